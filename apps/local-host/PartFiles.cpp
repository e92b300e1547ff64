#include "PartFiles.h"

#include <sys/stat.h>

namespace pelorn::host {
namespace {
constexpr std::string_view kSuffix = ".pelorn-part";
}

std::string PartFileName(const std::string& name) { return "." + name + std::string(kSuffix); }

namespace {
// `path` with its last component NAME as ".NAME" + `suffix`.
std::string HiddenBeside(const std::string& path, std::string_view suffix) {
  const std::string::size_type slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  return folder + "." + path.substr(slash == std::string::npos ? 0 : slash + 1) + std::string(suffix);
}
}  // namespace

std::string PartFilePath(const std::string& path) { return HiddenBeside(path, kSuffix); }

std::string ReplacedFilePath(const std::string& path) { return HiddenBeside(path, ".pelorn-replaced"); }

std::string PartCopyRunsReason(const std::string& partPath) {
  const std::string::size_type slash = partPath.rfind('/');
  return (slash == std::string::npos ? partPath : partPath.substr(slash + 1)) +
         " exists: another copy of it runs, or one was cut short";
}

bool IsPartFileName(const std::string& name) {
  return name.size() > kSuffix.size() + 1 && name.front() == '.' && name.ends_with(kSuffix);
}

bool IsStalePartFile(const BackendEntry& entry, std::int64_t now) {
  // A time of 0 is one the server did not send: it says nothing of the file's age.
  return IsPartFileName(entry.name) && S_ISREG(entry.attrs.permissions) && entry.attrs.mtime != 0 &&
         static_cast<std::int64_t>(entry.attrs.mtime) < now - kStalePartSeconds;
}

}  // namespace pelorn::host
