#include "FileStamp.h"

#include <sys/stat.h>

#include <ctime>

namespace pelorn {
namespace {

constexpr time_t kSettleSeconds = 3;

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// More than the settle time lies between `then` and `now`.
bool RestedLongEnough(const timespec& now, const timespec& then) {
  const long long nanos = (static_cast<long long>(now.tv_sec) - then.tv_sec) * 1000000000LL +
                          (static_cast<long long>(now.tv_nsec) - then.tv_nsec);
  return nanos > static_cast<long long>(kSettleSeconds) * 1000000000LL;
}

}  // namespace

bool StampOf(const std::string& file, FileStamp& out) {
  struct stat st {};
  if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  out = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
  return true;
}

bool SameStamp(const FileStamp& a, const FileStamp& b) {
  return a.device == b.device && a.inode == b.inode && a.size == b.size &&
         SameTime(a.modified, b.modified) && SameTime(a.changed, b.changed);
}

bool Settled(const FileStamp& stamp) {
  // The kernel's own clock at full precision: the file's stamps come from it, and may be a
  // tick ahead of the coarse second std::time reports, which made a file that had rested for
  // the settle time look a second younger than it is.
  timespec now{};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
  return RestedLongEnough(now, stamp.modified) && RestedLongEnough(now, stamp.changed);
}

}  // namespace pelorn
