/*
 * Records a file's identity, size and times through stat, and compares such records so that a
 * cache can tell whether its copy is still current.
 */
#include "FileStamp.h"

#include <sys/stat.h>

namespace pelorn {
namespace {

constexpr time_t kSettleSeconds = 3;

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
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
  const time_t now = std::time(nullptr);
  // Both ages must exceed 3 seconds; a time in the future gives a negative age and so counts as
  // unsettled.
  return now - stamp.modified.tv_sec > kSettleSeconds && now - stamp.changed.tv_sec > kSettleSeconds;
}

}  // namespace pelorn
