#include "HiveCache.h"

#include "FileStamp.h"

#include <map>
#include <mutex>

namespace pelorn {
namespace {

constexpr size_t kMaxFiles = 8;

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
  std::string bytes, why;
  const FileReadResult read = ReadSettingsFileBytes(file, bytes, &why);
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
  HiveText text = parse(read, bytes, why);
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
