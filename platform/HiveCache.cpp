#include "HiveCache.h"

#include <sys/stat.h>

#include <ctime>
#include <map>
#include <mutex>

namespace pelorn {
namespace {

// A file changed within the last seconds may be changed again without its time stamps
// moving (their granularity runs up to two seconds on some file systems), so it is not kept.
constexpr time_t kSettleSeconds = 3;
constexpr size_t kMaxFiles = 8;

struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};
};

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool SameStamp(const FileStamp& a, const FileStamp& b) {
  return a.device == b.device && a.inode == b.inode && a.size == b.size &&
         SameTime(a.modified, b.modified) && SameTime(a.changed, b.changed);
}

bool StampOf(const std::string& file, FileStamp& out) {
  struct stat st {};
  if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  out = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
  return true;
}

bool Settled(const FileStamp& stamp) {
  const time_t now = std::time(nullptr);
  return now - stamp.modified.tv_sec > kSettleSeconds && now - stamp.changed.tv_sec > kSettleSeconds;
}

struct KeptHive {
  FileStamp stamp;
  std::string bytes;  // what was parsed
  HiveText text;
};

std::mutex g_mutex;
std::map<std::string, KeptHive> g_kept;

}  // namespace

HiveText CachedHive(const std::string& file, const HiveParser& parse) {
  FileStamp before;
  const bool exists = StampOf(file, before);
  if (exists) {
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto it = g_kept.find(file);
    if (it != g_kept.end() && SameStamp(it->second.stamp, before) && Settled(before))
      return it->second.text;
  }
  std::string bytes;
  const FileReadResult read = ReadFileBytes(file, bytes);
  // A file changed lately is read again, but parsed again only when its bytes differ from
  // those kept: reading is cheap, parsing a large hive is not.
  if (exists && read == FileReadResult::Ok) {
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto it = g_kept.find(file);
    FileStamp after;
    if (it != g_kept.end() && it->second.bytes == bytes) {
      if (StampOf(file, after) && SameStamp(before, after)) it->second.stamp = after;
      return it->second.text;
    }
  }
  HiveText text = parse(read, bytes);
  // Kept only when the bytes read are those of the file stamped before and after reading.
  FileStamp after;
  if (exists && text && read == FileReadResult::Ok && StampOf(file, after) &&
      SameStamp(before, after)) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_kept.size() >= kMaxFiles) g_kept.clear();
    g_kept[file] = {after, std::move(bytes), text};
  }
  return text;
}

void ForgetHive(const std::string& file) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_kept.erase(file);
}

}  // namespace pelorn
