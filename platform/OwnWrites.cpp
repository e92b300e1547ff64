#include <pelorn/platform/OwnWrites.h>

#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <tuple>

namespace pelorn {
namespace {
using Identity = std::tuple<dev_t, ino_t, off_t, long long>;

bool IdentityOf(const std::string& path, Identity& identity) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  identity = {st.st_dev, st.st_ino, st.st_size,
              static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
  return true;
}

// The identities of the last writes (a file written through a link is known by its target's).
constexpr size_t kRemembered = 256;
std::mutex g_mutex;
std::deque<Identity>& Written() {
  static auto* written = new std::deque<Identity>();  // kept until the process ends
  return *written;
}
std::deque<std::string>& Removed() {
  static auto* removed = new std::deque<std::string>();  // likewise
  return *removed;
}
}  // namespace

void NoteOwnWrite(const std::string& path) {
  Identity identity;
  if (!IdentityOf(path, identity)) return;
  std::lock_guard lock(g_mutex);
  std::erase(Removed(), path);
  Written().push_back(identity);
  if (Written().size() > kRemembered) Written().pop_front();
}

void NoteOwnRemoval(const std::string& path) {
  std::lock_guard lock(g_mutex);
  Removed().push_back(path);
  if (Removed().size() > kRemembered) Removed().pop_front();
}

bool IsOwnWrite(const std::string& path) {
  Identity now;
  if (!IdentityOf(path, now)) {
    std::lock_guard lock(g_mutex);
    return std::erase(Removed(), path) > 0;  // one report of a removal
  }
  std::lock_guard lock(g_mutex);
  return std::find(Written().begin(), Written().end(), now) != Written().end();
}
}  // namespace pelorn
