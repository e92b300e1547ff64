#include "HiveCache.h"

#include "FileStamp.h"

#include <map>
#include <mutex>

namespace pelorn {
namespace {

constexpr size_t kMaxFiles = 8;

struct KeptHive {
  FileStamp stamp;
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
    if (it != g_kept.end() && SameStamp(it->second.stamp, before)) return it->second.text;
  }
  std::string bytes;
  const FileReadResult read = ReadFileBytes(file, bytes);
  HiveText text = parse(read, bytes);
  // Kept only when the bytes read are those of the file stamped before and after reading.
  FileStamp after;
  if (exists && text && read == FileReadResult::Ok && StampOf(file, after) &&
      SameStamp(before, after) && Settled(after)) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_kept.size() >= kMaxFiles) g_kept.clear();
    g_kept[file] = {after, text};
  }
  return text;
}

void ForgetHive(const std::string& file) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_kept.erase(file);
}

}  // namespace pelorn
