#include "LocalBackend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <pelorn/file_manager/LocalFolder.h>

#include "PartFiles.h"

namespace pelorn::host {
namespace {

bool Failed(std::string& why) {
  why = std::strerror(errno);
  return false;
}

class LocalSource : public FileSource {
 public:
  explicit LocalSource(int fd) : m_fd(fd) {}
  ~LocalSource() override { close(m_fd); }
  LocalSource(const LocalSource&) = delete;
  LocalSource& operator=(const LocalSource&) = delete;

  long long Read(char* buffer, std::size_t size, std::string& why) override {
    for (;;) {
      const ssize_t n = read(m_fd, buffer, size);
      if (n >= 0) return n;
      if (errno != EINTR) {
        Failed(why);
        return -1;
      }
    }
  }

 private:
  int m_fd;
};

// Writes the part file beside the final name, and moves it there once it is complete.
class LocalSink : public FileSink {
 public:
  LocalSink(int fd, std::string partPath, std::string path)
      : m_fd(fd), m_partPath(std::move(partPath)), m_path(std::move(path)) {}
  ~LocalSink() override {
    std::string ignored;
    if (m_fd >= 0) Finish(false, ignored);
  }
  LocalSink(const LocalSink&) = delete;
  LocalSink& operator=(const LocalSink&) = delete;

  bool Write(const char* data, std::size_t size, std::string& why) override {
    while (size > 0) {
      const ssize_t n = write(m_fd, data, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return Failed(why);
      data += n;
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }

  bool Finish(bool keep, std::string& why) override {
    // On disk before it has the real name: a crash after the rename never shows a cut file.
    bool ok = (!keep || fsync(m_fd) == 0 || Failed(why));
    ok = (close(m_fd) == 0 || Failed(why)) && ok;
    m_fd = -1;
    if (keep && ok)
      ok = renameat2(AT_FDCWD, m_partPath.c_str(), AT_FDCWD, m_path.c_str(), RENAME_NOREPLACE) == 0 || Failed(why);
    if (!keep || !ok) {
      unlink(m_partPath.c_str());
      ok = false;
    }
    return ok;
  }

 private:
  int m_fd;
  std::string m_partPath, m_path;
};

}  // namespace

std::unique_ptr<FileSource> OpenLocalFile(const std::string& path, bool servedOnly, std::string& why) {
  // Only a regular file is copied: a FIFO or a device would hold the copy forever (opening
  // without O_NONBLOCK already waits for a FIFO's writer), and a folder is not a file. A
  // served entry is read as itself: a link there is not followed out of the served folder.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (servedOnly ? O_NOFOLLOW : 0));
  if (fd < 0) {
    Failed(why);
    return nullptr;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    close(fd);
    return nullptr;
  }
  return std::make_unique<LocalSource>(fd);
}

std::unique_ptr<FileSink> CreateLocalFile(const std::string& path, std::string& why) {
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0) {
    errno = EEXIST;
    Failed(why);
    return nullptr;
  }
  const std::string part = PartFilePath(path);
  const int fd = open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    Failed(why);
    if (errno == EEXIST) why = PartCopyRunsReason(part);
    return nullptr;
  }
  return std::make_unique<LocalSink>(fd, part, path);
}

bool LocalBackend::OwnsEntry(const BackendEntry& entry) const { return entry.attrs.uid == geteuid(); }

bool LocalBackend::List(const std::string& folder, std::vector<BackendEntry>& entries, std::string& why) {
  std::vector<LocalEntry> read;
  if (!ReadLocalFolder(folder, read)) return Failed(why);
  entries.reserve(read.size());
  for (LocalEntry& entry : read) entries.push_back({std::move(entry.bytes), entry.Attributes()});
  return true;
}

FileBackend::Kind LocalBackend::KindOf(const std::string& path, std::string& why) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) {
    Failed(why);
    return Kind::Missing;
  }
  return S_ISDIR(st.st_mode) ? Kind::Folder : Kind::Other;
}

bool LocalBackend::Rename(const std::string& from, const std::string& to, std::string& why) {
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0 || Failed(why);
}

bool LocalBackend::RemoveFile(const std::string& path, std::string& why) {
  return unlink(path.c_str()) == 0 || Failed(why);
}

bool LocalBackend::RemoveFolder(const std::string& path, std::string& why) {
  return rmdir(path.c_str()) == 0 || Failed(why);
}

bool LocalBackend::MakeFolder(const std::string& path, std::string& why) {
  return mkdir(path.c_str(), 0755) == 0 || Failed(why);
}

std::unique_ptr<FileSource> LocalBackend::OpenServedFile(const std::string& path, std::string& why) {
  return OpenLocalFile(path, true, why);
}

std::unique_ptr<FileSink> LocalBackend::CreateServedFile(const std::string& path, std::string& why) {
  return CreateLocalFile(path, why);
}

}  // namespace pelorn::host
