#include <pelorn/platform/PrivateTempFolder.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {

std::string TempRoot() {
  const char* env = std::getenv("TMPDIR");
  struct stat st {};
  if (env && env[0] == '/' && stat(env, &st) == 0 && S_ISDIR(st.st_mode)) return env;
  return "/tmp";
}

// A real folder (not a link), ours, closed to group and others.
bool IsPrivateFolder(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

}  // namespace

std::u16string PrivateTempFolder() {
  const std::string root = TempRoot();
  const std::string fixed = root + "/pelorn-" + std::to_string(geteuid());
  if (mkdir(fixed.c_str(), 0700) == 0 || errno == EEXIST) {
    if (IsPrivateFolder(fixed)) return FromUtf8(fixed);
  }
  // Someone else holds the fixed name (or it is unsafe): take a fresh private folder instead.
  std::string unique = fixed + "-XXXXXX";
  if (mkdtemp(unique.data())) return FromUtf8(unique);
  return {};
}

std::u16string PrivateTempFolderFor(const std::u16string& name) {
  const std::u16string folder = PrivateTempFolder();
  return folder.empty() ? folder : folder + u"/" + name;
}

}  // namespace pelorn
