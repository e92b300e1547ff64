#include "PartFiles.h"

#include <sys/stat.h>

namespace pelorn::host {
namespace {
constexpr std::string_view kSuffix = ".pelorn-part";
}

std::string PartFileName(const std::string& name) { return "." + name + std::string(kSuffix); }

std::string PartFilePath(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return PartFileName(path);
  return path.substr(0, slash + 1) + PartFileName(path.substr(slash + 1));
}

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
