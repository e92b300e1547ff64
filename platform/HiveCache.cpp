#include "HiveCache.h"

#include <pelorn/platform/Registry.h>

#include "FileStamp.h"

#include <cerrno>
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

// The read pass of this thread: how deep its scopes are nested, and what each hive file (and
// each memo) gave in it. Within one pass every file is looked at once.
struct ReadPass {
  int depth = 0;
  std::map<std::string, HiveText> hives;
  std::map<std::string, std::u16string> memos;
};
thread_local ReadPass t_pass;

HiveText LookAtHive(const std::string& file, const HiveParser& parse);

}  // namespace

HiveText CachedHive(const std::string& file, const HiveParser& parse) {
  if (t_pass.depth == 0) return LookAtHive(file, parse);
  if (const auto it = t_pass.hives.find(file); it != t_pass.hives.end()) return it->second;
  HiveText text = LookAtHive(file, parse);
  t_pass.hives[file] = text;
  return text;
}

std::u16string PassMemo(const std::string& name, const std::function<std::u16string()>& compute) {
  if (t_pass.depth == 0) return compute();
  if (const auto it = t_pass.memos.find(name); it != t_pass.memos.end()) return it->second;
  return t_pass.memos[name] = compute();
}

HiveReadPass::HiveReadPass() { ++t_pass.depth; }

HiveReadPass::~HiveReadPass() {
  if (--t_pass.depth == 0) {
    t_pass.hives.clear();
    t_pass.memos.clear();
  }
}

namespace {

HiveText LookAtHive(const std::string& file, const HiveParser& parse) {
  FileStamp before;
  errno = 0;
  const bool exists = StampOf(file, before);
  // No such file: nothing to read, and no second look to find that out.
  if (!exists && errno == ENOENT) return parse(FileReadResult::Missing, std::string(), std::string());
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

}  // namespace

void ForgetHive(const std::string& file) {
  t_pass.hives.erase(file);
  std::lock_guard<std::mutex> lock(g_mutex);
  g_kept.erase(file);
}

}  // namespace pelorn
