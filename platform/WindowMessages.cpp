/*
 * Hands out message numbers for names from one table shared by the whole process, and turns a
 * number back into its name. Numbers follow the order of first registration, so the number of a
 * name can differ between runs. Both functions hold the table's lock for their whole lookup.
 */
#include <pelorn/platform/WindowMessages.h>

#include <map>
#include <mutex>
#include <vector>

#include <pelorn/platform/Text.h>

namespace {

constexpr UINT kFirstRegistered = 0xC000;
constexpr UINT kLastRegistered = 0xFFFF;

struct MessageTable {
  std::mutex lock;
  std::map<std::u16string, UINT> byFoldedName;
  std::vector<std::u16string> names;  // index = message - kFirstRegistered
};

MessageTable& Table() {
  static MessageTable table;
  return table;
}

}  // namespace

UINT RegisterWindowMessageW(const char16_t* name) {
  if (!name || !*name) return 0;
  std::u16string folded = pelorn::FoldCase(name);
  MessageTable& table = Table();
  std::lock_guard<std::mutex> guard(table.lock);
  auto it = table.byFoldedName.find(folded);
  if (it != table.byFoldedName.end()) return it->second;
  // The range holds 0x4000 numbers. Once that many names are stored, a new name gets 0, while
  // names already known are still found above.
  if (table.names.size() > kLastRegistered - kFirstRegistered) return 0;
  UINT message = kFirstRegistered + static_cast<UINT>(table.names.size());
  // Keeps the spelling of the first registration; a later one that differs only in case gets the
  // same number back.
  table.names.emplace_back(name);
  table.byFoldedName.emplace(std::move(folded), message);
  return message;
}

namespace pelorn {
std::u16string RegisteredMessageName(UINT message) {
  MessageTable& table = Table();
  std::lock_guard<std::mutex> guard(table.lock);
  if (message < kFirstRegistered || message - kFirstRegistered >= table.names.size()) return {};
  return table.names[message - kFirstRegistered];
}
}  // namespace pelorn
