#include <pelorn/file_manager/LocalFolder.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>

#include <algorithm>
#include <cstring>

#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {
void CopyField(char (&field)[260], const char* text) {
  std::strncpy(field, text ? text : "", sizeof field - 1);
  field[sizeof field - 1] = '\0';
}
}  // namespace

sfx_attrs LocalEntryAttributes(const struct stat& st) {
  sfx_attrs attrs;
  std::memset(&attrs, 0, sizeof attrs);
  attrs.size = static_cast<std::uint64_t>(st.st_size);
  attrs.uid = st.st_uid;
  attrs.gid = st.st_gid;
  attrs.permissions = st.st_mode;
  attrs.atime = static_cast<std::uint32_t>(std::clamp<long long>(st.st_atime, 0, 0xFFFFFFFFll));
  attrs.mtime = static_cast<std::uint32_t>(std::clamp<long long>(st.st_mtime, 0, 0xFFFFFFFFll));
  const passwd* user = getpwuid(st.st_uid);
  CopyField(attrs.owner, user ? user->pw_name : std::to_string(st.st_uid).c_str());
  const group* grp = getgrgid(st.st_gid);
  CopyField(attrs.group, grp ? grp->gr_name : std::to_string(st.st_gid).c_str());
  return attrs;
}

bool ReadLocalFolder(const std::string& folder, std::vector<LocalEntry>& entries) {
  DIR* dir = opendir(folder.c_str());
  if (!dir) return false;
  while (const dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    struct stat st {};
    if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    entries.push_back({FromUtf8(entry->d_name), LocalEntryAttributes(st)});
  }
  closedir(dir);
  return true;
}

}  // namespace pelorn
