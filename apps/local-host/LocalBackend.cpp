/*
 * Reads, writes and changes files on this machine, for a served folder and for single paths.
 * LocalBackend turns a path into one relative to its root with Relative, then opens the entry or
 * its parent folder beneath m_rootFd and acts through that descriptor. Writing goes through
 * CreateIn, which makes a part file and gives it to a LocalSink, whose Finish renames or removes
 * it. Failures come back as false, -1, null or Kind::Missing, with the reason in why. Descriptors
 * change owner on the way: RegularSource and CreateIn take the one they are given and close it on
 * failure.
 */
#include "LocalBackend.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <pelorn/file_manager/LocalFolder.h>

#include "BeneathRoot.h"
#include "PartFiles.h"

namespace pelorn::host {
namespace {

// Turns errno into words and returns false, so a caller can chain it with || after the call that
// failed. It has to run before another call that may change errno.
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

// Writes the part file in its folder (held by descriptor, so a folder swapped meanwhile
// changes nothing), and moves it to its name there once it is complete.
class LocalSink : public FileSink {
 public:
  LocalSink(int dirFd, int fd, std::string partName, std::string name, bool replace)
      : m_dirFd(dirFd), m_fd(fd), m_partName(std::move(partName)), m_name(std::move(name)), m_replace(replace) {}
  ~LocalSink() override {
    std::string ignored;
    // A sink dropped without Finish still removes its part file here. The folder's descriptor
    // closes last because that removal needs it.
    if (m_fd >= 0) Finish(false, ignored);
    close(m_dirFd);
  }
  LocalSink(const LocalSink&) = delete;
  LocalSink& operator=(const LocalSink&) = delete;

  bool Write(const char* data, std::size_t size, std::string& why) override {
    // One write may take fewer bytes than asked: with 100 to write and 60 taken, data moves on by
    // 60 and the next turn writes the other 40.
    while (size > 0) {
      const ssize_t n = write(m_fd, data, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return Failed(why);
      data += n;
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }

  // Can end the file once: m_fd becomes -1, so a second call only reports that, and the destructor
  // leaves the file alone. A failed fsync or close counts as an incomplete file. With keep false
  // the answer is false even when the removal went well.
  bool Finish(bool keep, std::string& why) override {
    if (m_fd < 0) {
      why = "already finished";
      return false;
    }
    // On disk before it has the real name: a crash after the rename never shows a cut file.
    bool ok = (!keep || fsync(m_fd) == 0 || Failed(why));
    ok = (close(m_fd) == 0 || Failed(why)) && ok;
    m_fd = -1;
    // Flag 0 lets the rename take the place of an existing file in one step. RENAME_NOREPLACE
    // makes it fail if an entry of that name has appeared since CreateIn looked.
    if (keep && ok)
      ok = renameat2(m_dirFd, m_partName.c_str(), m_dirFd, m_name.c_str(), m_replace ? 0 : RENAME_NOREPLACE) == 0 ||
           Failed(why);
    if (!keep || !ok) {
      unlinkat(m_dirFd, m_partName.c_str(), 0);
      ok = false;
    }
    return ok;
  }

 private:
  int m_dirFd;
  int m_fd;
  std::string m_partName, m_name;
  bool m_replace;
};

// A regular file opened from the descriptor `fd` (taken), else null and `why`.
std::unique_ptr<FileSource> RegularSource(int fd, std::string& why) {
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

// A new file `name` of the folder `dirFd` (taken), written as its part file there; with
// `replace`, to take the place of a file of that name.
std::unique_ptr<FileSink> CreateIn(int dirFd, const std::string& name, bool replace, std::string& why) {
  struct stat st {};
  // With replace set, a missing entry or one that is not a folder passes, and the rename in Finish
  // deals with it. Without it, an entry of any kind under the name ends the attempt before a part
  // file is made.
  if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && (!replace || S_ISDIR(st.st_mode))) {
    close(dirFd);
    errno = S_ISDIR(st.st_mode) && replace ? EISDIR : EEXIST;
    Failed(why);
    return nullptr;
  }
  const std::string part = PartFileName(name);
  const int fd = openat(dirFd, part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    Failed(why);
    if (errno == EEXIST) why = PartCopyRunsReason(part);
    close(dirFd);
    return nullptr;
  }
  return std::make_unique<LocalSink>(dirFd, fd, part, name, replace);
}

}  // namespace

std::unique_ptr<FileSource> OpenLocalFile(const std::string& path, bool servedOnly, std::string& why) {
  // Only a regular file is copied: a FIFO or a device would hold the copy forever (opening
  // without O_NONBLOCK already waits for a FIFO's writer), and a folder is not a file. A
  // served entry is read as itself: a link there is not followed out of the served folder.
  return RegularSource(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (servedOnly ? O_NOFOLLOW : 0)), why);
}

namespace {
// Splits at the last slash: /a/b.txt gives folder /a and name b.txt, /b.txt gives / and b.txt, and
// a bare b.txt gives the current folder.
std::unique_ptr<FileSink> MakeLocalFile(const std::string& path, bool replace, std::string& why) {
  const std::string::size_type slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const int dirFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) {
    Failed(why);
    return nullptr;
  }
  return CreateIn(dirFd, name, replace, why);
}
}  // namespace

std::unique_ptr<FileSink> CreateLocalFile(const std::string& path, std::string& why) {
  return MakeLocalFile(path, false, why);
}

std::unique_ptr<FileSink> ReplaceLocalFile(const std::string& path, std::string& why) {
  return MakeLocalFile(path, true, why);
}

LocalBackend::LocalBackend(const std::string& root)
    : m_root(root), m_rootFd(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (m_rootFd < 0) m_rootErrno = errno;
  while (m_root.size() > 1 && m_root.ends_with('/')) m_root.pop_back();
  // Relative expects a slash right after the root's text. An empty root lets /etc pass that test
  // at its first character; a root of / would make it look at the e and refuse the path.
  if (m_root == "/") m_root.clear();
}

LocalBackend::~LocalBackend() {
  if (m_rootFd >= 0) close(m_rootFd);
}

bool LocalBackend::Relative(const std::string& path, std::string& relative, std::string& why) const {
  if (m_rootFd < 0) {
    why = "cannot open the served folder: " + std::string(std::strerror(m_rootErrno));
    return false;
  }
  // The character after the root must be a slash, or a sibling would pass: with root /srv/a, the
  // path /srv/ab is refused and /srv/a//x becomes x. The root itself becomes an empty relative
  // path.
  if (!path.starts_with(m_root) || (path.size() > m_root.size() && path[m_root.size()] != '/')) {
    why = "not in the served folder";
    return false;
  }
  relative = path.substr(m_root.size());
  relative.erase(0, relative.find_first_not_of('/'));
  return true;
}

// The caller owns the descriptor returned. The root itself has no parent beneath it, so it fails
// here, and with it a rename, removal or creation aimed at the root.
int LocalBackend::OpenParent(const std::string& path, std::string& leaf, std::string& why) const {
  std::string relative;
  if (!Relative(path, relative, why)) return -1;
  const int fd = OpenParentBeneath(m_rootFd, relative, leaf);
  if (fd < 0) Failed(why);
  return fd;
}

bool LocalBackend::OwnsEntry(const BackendEntry& entry) const { return entry.attrs.uid == geteuid(); }

bool LocalBackend::List(const std::string& folder, std::vector<BackendEntry>& entries, std::string& why) {
  std::string relative;
  if (!Relative(folder, relative, why)) return false;
  const FdHolder dir(OpenBeneath(m_rootFd, relative, O_RDONLY | O_DIRECTORY));
  std::vector<LocalEntry> read;
  if (!dir || !ReadLocalFolderAt(dir.Get(), read)) return Failed(why);
  entries.reserve(read.size());
  for (LocalEntry& entry : read) entries.push_back({std::move(entry.bytes), entry.Attributes()});
  return true;
}

FileBackend::Kind LocalBackend::KindOf(const std::string& path, std::string& why) {
  std::string relative;
  if (!Relative(path, relative, why)) return Kind::Missing;
  struct stat st {};
  std::string leaf;
  // The root has no leaf to look up from a parent, so it is asked about through its own descriptor
  // and this holder stays empty.
  const FdHolder parent(relative.empty() ? -1 : OpenParent(path, leaf, why));
  if (!relative.empty() && !parent) return Kind::Missing;
  const int status = relative.empty() ? fstat(m_rootFd, &st) : fstatat(parent.Get(), leaf.c_str(), &st, AT_SYMLINK_NOFOLLOW);
  if (status != 0) {
    Failed(why);
    return Kind::Missing;
  }
  return S_ISDIR(st.st_mode) ? Kind::Folder : Kind::Other;
}

bool LocalBackend::Rename(const std::string& from, const std::string& to, std::string& why) {
  std::string fromLeaf, toLeaf;
  const FdHolder fromParent(OpenParent(from, fromLeaf, why));
  if (!fromParent) return false;
  const FdHolder toParent(OpenParent(to, toLeaf, why));
  if (!toParent) return false;
  return renameat2(fromParent.Get(), fromLeaf.c_str(), toParent.Get(), toLeaf.c_str(), RENAME_NOREPLACE) == 0 ||
         Failed(why);
}

bool LocalBackend::RemoveFile(const std::string& path, std::string& why) {
  std::string leaf;
  const FdHolder parent(OpenParent(path, leaf, why));
  return parent && (unlinkat(parent.Get(), leaf.c_str(), 0) == 0 || Failed(why));
}

bool LocalBackend::RemoveFolder(const std::string& path, std::string& why) {
  std::string leaf;
  const FdHolder parent(OpenParent(path, leaf, why));
  return parent && (unlinkat(parent.Get(), leaf.c_str(), AT_REMOVEDIR) == 0 || Failed(why));
}

bool LocalBackend::MakeFolder(const std::string& path, std::string& why) {
  std::string leaf;
  const FdHolder parent(OpenParent(path, leaf, why));
  return parent && (mkdirat(parent.Get(), leaf.c_str(), 0755) == 0 || Failed(why));
}

std::unique_ptr<FileSource> LocalBackend::OpenServedFile(const std::string& path, std::string& why) {
  std::string relative;
  if (!Relative(path, relative, why)) return nullptr;
  return RegularSource(OpenBeneath(m_rootFd, relative, O_RDONLY | O_NONBLOCK), why);
}

std::unique_ptr<FileSink> LocalBackend::CreateServedFile(const std::string& path, std::string& why) {
  std::string leaf;
  // A plain int, not an FdHolder: CreateIn takes the descriptor over, and the sink closes it in
  // the end.
  const int parent = OpenParent(path, leaf, why);
  return parent < 0 ? nullptr : CreateIn(parent, leaf, false, why);
}

std::unique_ptr<FileSink> LocalBackend::ReplaceServedFile(const std::string& path, std::string& why) {
  std::string leaf;
  const int parent = OpenParent(path, leaf, why);
  return parent < 0 ? nullptr : CreateIn(parent, leaf, true, why);
}

}  // namespace pelorn::host
