#pragma once
// Internal: whether a file is provably unchanged since it was last read, for the caches that
// keep a parse of a settings file (registry hives, the ignore list) instead of reading the
// file again for every value.
#include <sys/types.h>

#include <ctime>
#include <string>

namespace pelorn {

struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};
};

// The stamp of a regular file; false when there is none (missing, or not a regular file).
bool StampOf(const std::string& file, FileStamp& out);
bool SameStamp(const FileStamp& a, const FileStamp& b);
// True when the file was last changed long enough ago that any later change must move its
// time stamps (their granularity runs up to two seconds on some file systems); only such a
// file's content may be kept and handed out again while its stamp stays the same.
bool Settled(const FileStamp& stamp);

}  // namespace pelorn
