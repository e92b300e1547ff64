#include "BeneathRoot.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace pelorn::host {
namespace {

// The components of `relative`; false for one that is "." or ".." or a path that starts at
// "/" (both would name something else than an entry beneath the root). Empty components
// (doubled slashes) are dropped.
bool SplitComponents(const std::string& relative, std::vector<std::string>& components) {
  if (relative.starts_with('/')) return false;
  std::string_view rest = relative;
  while (!rest.empty()) {
    const std::size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    if (part.empty()) continue;
    if (part == "." || part == "..") return false;
    components.emplace_back(part);
  }
  return true;
}

// -1 with errno ENOSYS where the kernel (or a sandbox's filter) has no openat2.
int OpenAt2(int rootFd, const std::string& relative, int flags) {
#ifdef SYS_openat2
  open_how how{};
  how.flags = static_cast<unsigned long long>(flags);
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  const char* path = relative.empty() ? "." : relative.c_str();
  for (;;) {
    const long fd = syscall(SYS_openat2, rootFd, path, &how, sizeof how);
    if (fd >= 0 || errno != EINTR) return static_cast<int>(fd);
  }
#else
  (void)rootFd;
  (void)relative;
  (void)flags;
  errno = ENOSYS;
  return -1;
#endif
}

int OpenAtRetrying(int dirFd, const char* name, int flags) {
  for (;;) {
    const int fd = openat(dirFd, name, flags);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

int OpenByComponents(int rootFd, const std::vector<std::string>& components, int flags) {
  if (components.empty()) return OpenAtRetrying(rootFd, ".", flags);
  int dir = -1;  // the folder reached so far (-1: the root, not ours to close)
  for (std::size_t i = 0; i + 1 < components.size(); ++i) {
    const int next = OpenAtRetrying(dir < 0 ? rootFd : dir, components[i].c_str(),
                                    O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const int saved = errno;
    if (dir >= 0) close(dir);
    errno = saved;
    if (next < 0) return -1;
    dir = next;
  }
  const int fd = OpenAtRetrying(dir < 0 ? rootFd : dir, components.back().c_str(), flags);
  const int saved = errno;
  if (dir >= 0) close(dir);
  errno = saved;
  return fd;
}

// Opens the path of `components` beneath `rootFd` with `flags` (O_NOFOLLOW and O_CLOEXEC
// among them), by openat2 where `walk` lets it and the kernel has it, else component by component.
int OpenComponents(int rootFd, const std::vector<std::string>& components, int flags, BeneathWalk walk) {
  if (walk == BeneathWalk::Auto) {
    std::string joined;
    for (const std::string& part : components) joined += (joined.empty() ? "" : "/") + part;
    const int fd = OpenAt2(rootFd, joined, flags);
    if (fd >= 0 || (errno != ENOSYS && errno != EPERM && errno != E2BIG)) return fd;
    // No openat2 here (a seccomp filter may answer EPERM): the walk below is as strict.
  }
  return OpenByComponents(rootFd, components, flags);
}

}  // namespace

int OpenBeneath(int rootFd, const std::string& relative, int flags, BeneathWalk walk) {
  // Creating is left to the *at calls on the parent, which never follow the new name.
  if (flags & O_CREAT) {
    errno = EINVAL;
    return -1;
  }
  std::vector<std::string> components;
  if (!SplitComponents(relative, components)) {
    errno = EXDEV;
    return -1;
  }
  return OpenComponents(rootFd, components, flags | O_NOFOLLOW | O_CLOEXEC, walk);
}

int OpenParentBeneath(int rootFd, const std::string& relative, std::string& leaf, BeneathWalk walk) {
  std::vector<std::string> components;
  if (!SplitComponents(relative, components)) {
    errno = EXDEV;
    return -1;
  }
  if (components.empty()) {
    errno = EINVAL;
    return -1;
  }
  leaf = components.back();
  components.pop_back();
  return OpenComponents(rootFd, components, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, walk);
}

FdHolder::~FdHolder() {
  if (m_fd >= 0) close(m_fd);
}

}  // namespace pelorn::host
