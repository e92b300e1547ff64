#include "SchemeFiles.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pelorn/platform/Folders.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

namespace pelorn {
namespace {

// Closes a descriptor when it goes out of scope.
struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

bool CopyContent(int from, int to) {
  char buffer[16384];
  for (;;) {
    ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    for (ssize_t done = 0; done < got;) {
      ssize_t put = ::write(to, buffer + done, static_cast<size_t>(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      done += put;
    }
  }
}

}  // namespace

std::u16string SchemeFolderPath() {
  std::u16string folder;
  AfxGetColorSchemePath(folder, nullptr);
  return folder;
}

int SchemeFilePath(const std::u16string& name, std::u16string& path) {
  path.clear();
  if (!IsSafeSchemeName(name)) return 0;
  AfxGetColorSchemePath(path, name.c_str());
  return 1;
}

std::u16string SchemeInfoPath() {
  std::u16string path = SchemeFolderPath();
  AppendPath(path, u"ColorInfo.ini");
  return path;
}

int CopyFileNoReplace(const std::u16string& source, const std::u16string& target) {
  // A FIFO or a device of that name is refused at once, never waited on.
  FileDescriptor in{::open(CAnsiString(source), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
  struct stat st;
  if (in.fd < 0 || ::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  CAnsiString targetPath(target);
  FileDescriptor out{::open(targetPath, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600)};
  if (out.fd < 0) return 0;
  if (!CopyContent(in.fd, out.fd) || ::fsync(out.fd) != 0) {
    ::unlink(targetPath);
    return 0;
  }
  return 1;
}

int MoveFileNoReplace(const std::u16string& source, const std::u16string& target) {
  CAnsiString from(source), to(target);
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 1;
  if (errno != EINVAL && errno != ENOSYS) return 0;
  // File systems without no-replace renames: a hard link fails when the target exists.
  if (::link(from, to) != 0) return 0;
  ::unlink(from);
  return 1;
}

int RemoveFile(const std::u16string& path) { return ::unlink(CAnsiString(path)) == 0 ? 1 : 0; }

}  // namespace pelorn
