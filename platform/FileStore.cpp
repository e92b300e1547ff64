#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/FileStoreTestHooks.h>

#include <pelorn/platform/OwnWrites.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace pelorn {
namespace {

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool OwnedByUserOrRoot(const struct stat& st) { return st.st_uid == geteuid() || st.st_uid == 0; }

// Why a write must not follow the link at `path` (empty: it may). A link is followed only
// when this user (or root) made it, in a folder only this user (or root) can write: any
// other link may have been planted by another user to steer the write to a file of ours.
std::string LinkProblem(const std::string& path, const struct stat& link) {
  if (!OwnedByUserOrRoot(link)) return "it is a link made by another user (uid " + std::to_string(link.st_uid) + ")";
  struct stat folder;
  if (stat(FolderOf(path).c_str(), &folder) != 0 || !OwnedByUserOrRoot(folder) || (folder.st_mode & 022) != 0)
    return "it is a link in a folder other users can write, so anyone could have put it there";
  return {};
}

// The file a write must replace: the target of a chain of symbolic links, else the path
// itself. Empty, with the reason in `why`, when a link of the chain must not be followed or
// its target belongs to someone else.
std::string WriteTarget(const std::string& path, std::string* why = nullptr) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(current.c_str(), &st) != 0) return path;  // dangling: the rename replaces the link
    if (!S_ISLNK(st.st_mode)) {
      if (current != path && st.st_uid != geteuid()) {
        if (why) *why = "it is a link to a file of another user";
        return {};
      }
      return current;
    }
    const std::string problem = LinkProblem(current, st);
    if (!problem.empty()) {
      if (why) *why = problem;
      return {};
    }
    char target[PATH_MAX];
    const ssize_t n = readlink(current.c_str(), target, sizeof target - 1);
    if (n <= 0) return current;
    const std::string next(target, static_cast<size_t>(n));
    current = next.front() == '/' ? next : FolderOf(current) + "/" + next;
  }
  if (why) *why = "it is a chain of too many links";
  return {};
}

const char* FileTypeWord(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

// "64 MiB", "512 KiB", "100 bytes": a size limit in words.
std::string SizeText(std::size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

FileReadResult ReadFailure(std::string* reason, std::string text) {
  if (reason) *reason = std::move(text);
  return FileReadResult::Failed;
}

BeforeRenameHook g_beforeRename = nullptr;

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void SyncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool IsTemporaryName(const char* name, std::string& owner) {
  // ".<owner>.tmp-XXXXXX", as WriteFileAtomically makes them.
  const size_t length = std::strlen(name);
  constexpr size_t kTail = sizeof ".tmp-XXXXXX" - 1;
  if (length < 1 + 1 + kTail || name[0] != '.') return false;
  if (std::strncmp(name + length - kTail, ".tmp-", 5) != 0) return false;
  owner.assign(name + 1, length - 1 - kTail);
  return true;
}

// A writer that takes no lock is given this long between its temporary file and its rename.
constexpr time_t kUnlockedWriterGraceSeconds = 60;

// True when no writer of `owner` (a file of the folder) can be between its temporary file and
// its rename: its lock is free, or it has no lock file (a writer that takes no lock) and the
// temporary file is older than any write takes.
bool OwnerIsIdle(int folderFd, const std::string& owner, const char* temporaryName) {
  const std::string lockName = "." + owner + ".lock";
  int fd = openat(folderFd, lockName.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    struct stat st;
    return errno == ENOENT && fstatat(folderFd, temporaryName, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           st.st_mtime + kUnlockedWriterGraceSeconds < time(nullptr);
  }
  const bool idle = flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);  // releases the lock again
  return idle;
}

// Temporary files of writes that were killed before their rename. Only called with the lock
// of `target` held, so its own writers are all outside a write; another file's temporary file
// is removed only while that file's lock is free.
void RemoveStaleTemporaryFiles(const std::string& target, bool targetLocked = true) {
  const std::string self = targetLocked ? NameOf(target) : std::string();
  DIR* dir = opendir(FolderOf(target).c_str());
  if (!dir) return;
  std::string owner;
  while (const dirent* entry = readdir(dir)) {
    if (!IsTemporaryName(entry->d_name, owner)) continue;
    if (owner == self || OwnerIsIdle(dirfd(dir), owner, entry->d_name))
      unlinkat(dirfd(dir), entry->d_name, 0);
  }
  closedir(dir);
}

}  // namespace

void RemoveIdleTemporaryFiles(const std::string& path) { RemoveStaleTemporaryFiles(path, false); }

std::size_t MaxSettingsFileBytes() {
  static const std::size_t most = [] {
    constexpr std::size_t kDefaultMiB = 16;
    const char* text = std::getenv("PELORN_MAX_SETTINGS_FILE_MIB");
    char* end = nullptr;
    const unsigned long long mib = text && *text ? std::strtoull(text, &end, 10) : 0;
    const bool usable = mib > 0 && end && *end == '\0' && mib < (1ull << 20);
    return static_cast<std::size_t>(usable ? mib : kDefaultMiB) << 20;
  }();
  return most;
}

FileReadResult ReadFileBytes(const std::string& path, std::string& out) {
  return ReadFileBytes(path, out, nullptr);
}

FileReadResult ReadFileBytes(const std::string& path, std::string& out, std::string* reason) {
  return ReadFileBytes(path, out, reason, 0);
}

namespace {

// ReadFileBytes with its limit; `howToRaise` ends the refusal of a file above it.
FileReadResult ReadBoundedBytes(const std::string& path, std::string& out, std::string* reason,
                                std::size_t maxBytes, const char* howToRaise) {
  out.clear();
  // The type first: opening a FIFO or a device could block or act on the device.
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return FileReadResult::Missing;
    return ReadFailure(reason, std::strerror(errno));
  }
  if (!S_ISREG(st.st_mode))
    return ReadFailure(reason, std::string("it is ") + FileTypeWord(st.st_mode) +
                                   ", not a regular file");
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) return FileReadResult::Missing;
    return ReadFailure(reason, std::strerror(errno));
  }
  // The path may have been swapped between the check and the open.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return ReadFailure(reason, "it is not a regular file");
  }
  const auto TooLarge = [&] {
    close(fd);
    out.clear();
    return ReadFailure(reason, "it is larger than " + SizeText(maxBytes) + ", the most it may be" + howToRaise);
  };
  if (maxBytes && static_cast<std::uintmax_t>(st.st_size) > maxBytes) return TooLarge();
  out.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    if (maxBytes && out.size() > maxBytes) return TooLarge();  // it grew while being read
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int saved = errno;
      close(fd);
      out.clear();
      return ReadFailure(reason, std::string("reading failed: ") + std::strerror(saved));
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  close(fd);
  return FileReadResult::Ok;
}

}  // namespace

FileReadResult ReadFileBytes(const std::string& path, std::string& out, std::string* reason,
                             std::size_t maxBytes) {
  return ReadBoundedBytes(path, out, reason, maxBytes, "");
}

FileReadResult ReadSettingsFileBytes(const std::string& path, std::string& out, std::string* reason) {
  return ReadBoundedBytes(path, out, reason, MaxSettingsFileBytes(),
                          " for a settings file (PELORN_MAX_SETTINGS_FILE_MIB in the environment sets more)");
}

void SetBeforeRenameHookForTesting(BeforeRenameHook hook) { g_beforeRename = hook; }

int ChmodNoFollow(const std::string& path, mode_t mode) {
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat st;
  const bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && fchmod(fd, mode) == 0;
  close(fd);
  return ok ? 1 : 0;
}

std::string LinkWriteProblem(const std::string& path) {
  std::string why;
  return WriteTarget(path, &why).empty() ? why : std::string();
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t newFileMode) {
  const std::string target = WriteTarget(path);
  if (target.empty()) {
    errno = EPERM;
    return false;
  }
  const std::string folder = FolderOf(target);
  mode_t mode = newFileMode;
  struct stat st;
  if (stat(target.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return false;
    mode = st.st_mode & 07777;
  }
  std::string temp = folder + "/." + NameOf(target) + ".tmp-XXXXXX";
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok && g_beforeRename) g_beforeRename(temp);
  if (ok) ok = rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    int saved = errno;
    unlink(temp.c_str());
    errno = saved;
    return false;
  }
  SyncFolder(folder);
  NoteOwnWrite(target);
  return true;
}

FileLock::FileLock(const std::string& path) {
  const std::string target = WriteTarget(path, &m_problem);
  if (target.empty()) {
    errno = EPERM;
    return;
  }
  const std::string lockPath = FolderOf(target) + "/." + NameOf(target) + ".lock";
  m_fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (m_fd < 0) {
    m_problem = "its lock file could not be made (" + std::string(std::strerror(errno)) + ")";
    return;
  }
  struct stat st;
  if (fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(m_fd);
    m_fd = -1;
    errno = EPERM;
    m_problem = "its lock file " + lockPath + " is not a regular file";
    return;
  }
  while (flock(m_fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    m_problem = "it could not be locked (" + std::string(std::strerror(errno)) + ")";
    close(m_fd);
    m_fd = -1;
    return;
  }
  RemoveStaleTemporaryFiles(target);
}

FileLock::~FileLock() {
  if (m_fd >= 0) close(m_fd);  // closing releases the lock
}

}  // namespace pelorn
