#pragma once
// Opening an entry beneath a folder held open by its descriptor, so that no path ever leads
// out of it: no link is followed (the last component's neither), no ".." or absolute path is
// taken, whatever another user renames or swaps in the tree meanwhile. Where the kernel has
// openat2, it resolves the whole path with RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS; elsewhere
// the path is walked one component at a time with O_NOFOLLOW.
#include <string>

namespace pelorn::host {

enum class BeneathWalk {
  Auto,        // openat2 where the kernel has it, else component by component
  Components,  // component by component always
};

// Opens `relative` (components separated by '/', "" for the root itself) beneath `rootFd`
// with `flags` (O_NOFOLLOW and O_CLOEXEC are added; O_CREAT is refused). A descriptor, or
// -1 with errno set: ELOOP or ENOTDIR where a link or a non-folder stands in the way, EXDEV
// for a component that would leave the root ("." and ".." included).
int OpenBeneath(int rootFd, const std::string& relative, int flags, BeneathWalk walk = BeneathWalk::Auto);

// The folder that holds `relative`'s last component, opened beneath `rootFd` (O_DIRECTORY),
// and that component in `leaf`: for the *at calls that act on an entry as itself (unlinkat,
// renameat2, mkdirat, fstatat with AT_SYMLINK_NOFOLLOW). -1 with errno set as by
// OpenBeneath; EINVAL for the root itself, which has no leaf.
int OpenParentBeneath(int rootFd, const std::string& relative, std::string& leaf,
                      BeneathWalk walk = BeneathWalk::Auto);

// A descriptor closed when it goes.
class FdHolder {
 public:
  explicit FdHolder(int fd = -1) : m_fd(fd) {}
  ~FdHolder();
  FdHolder(const FdHolder&) = delete;
  FdHolder& operator=(const FdHolder&) = delete;
  int Get() const { return m_fd; }
  explicit operator bool() const { return m_fd >= 0; }

 private:
  int m_fd;
};

}  // namespace pelorn::host
