#include <pelorn/keymap/CommandNames.h>

#include <array>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include <pelorn/keymap/CommandTable.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>

namespace {

constexpr unsigned kFileCloseId = 57602;
constexpr unsigned kNoMessageType = 0xFFFFFFFFu;

const std::unordered_map<unsigned, int>& RowsById() {
  static const std::unordered_map<unsigned, int> rows = [] {
    std::unordered_map<unsigned, int> map;
    const auto& table = pelorn::CommandTable();
    // Walking from the last row to the first lets lower rows overwrite higher ones, so when two
    // rows share an identifier the first row wins.
    for (int i = static_cast<int>(table.size()) - 1; i >= 0; --i) map[table[i].id] = i;
    return map;
  }();
  return rows;
}

std::u16string FallbackName(unsigned id) {
  if (id == kFileCloseId) return u"ID_FILE_CLOSE";
  return csFmt(u"%d", static_cast<int>(id));
}

// The display names of every row, and for every display name and identifier name the first
// row that has it as either. Built from the resource module and rebuilt whenever its strings
// may have changed (a host module installed, a string added), so a host's own names take
// effect at once without a lookup per row.
struct DisplayNameIndex {
  unsigned long long generation = 0;
  bool built = false;
  std::array<std::u16string, pelorn::kCommandTableSize> names;
  std::unordered_map<std::u16string_view, int> firstRow;  // views into `names` and the table
};

std::mutex& DisplayNameLock() {
  static std::mutex lock;
  return lock;
}

// The current index, rebuilt first when stale. The caller holds DisplayNameLock().
const DisplayNameIndex& CurrentDisplayNames() {
  static DisplayNameIndex index;
  const unsigned long long generation = pelorn::ResourceStringsGeneration();
  if (index.built && index.generation == generation) return index;
  index.firstRow.clear();
  for (std::size_t i = 0; i < index.names.size(); ++i)
    index.names[i] = AfxLoadString(pelorn::kFirstCommandDisplayString + static_cast<unsigned>(i));
  // In row order, so that the first row with a name keeps it (emplace keeps the first).
  const auto& table = pelorn::CommandTable();
  for (std::size_t i = 0; i < index.names.size(); ++i) {
    if (!index.names[i].empty()) index.firstRow.emplace(index.names[i], static_cast<int>(i));
    index.firstRow.emplace(table[i].name, static_cast<int>(i));
  }
  index.generation = generation;
  index.built = true;
  return index;
}

// The first row whose display name or identifier name equals `text`, or -1.
int FindRowByText(std::u16string_view text) {
  std::lock_guard<std::mutex> guard(DisplayNameLock());
  const DisplayNameIndex& index = CurrentDisplayNames();
  auto it = index.firstRow.find(text);
  return it == index.firstRow.end() ? -1 : it->second;
}

// The row must be inside the table, since it is used as an index here without a check.
std::u16string RowString(int row) {
  std::u16string display = pelorn::CommandDisplayName(row);
  return display.empty() ? std::u16string(pelorn::CommandTable()[row].name) : display;
}

}  // namespace

namespace pelorn {

std::u16string CommandDisplayName(int row) {
  if (row < 0 || row >= static_cast<int>(kCommandTableSize)) return {};
  // Loads the string afresh rather than using the cached index, so no lock is taken here.
  return AfxLoadString(kFirstCommandDisplayString + static_cast<unsigned>(row));
}

int FindCommandRow(unsigned id) {
  auto it = RowsById().find(id);
  return it == RowsById().end() ? -1 : it->second;
}

}  // namespace pelorn

unsigned int pelorn::CommandIdOf(std::u16string_view name) {
  int row = FindRowByText(name);
  return row < 0 ? 0 : CommandTable()[row].id;
}

unsigned int GetCommandID(const std::u16string& name) { return pelorn::CommandIdOf(name); }

std::u16string GetCommandString(unsigned int id) {
  int row = pelorn::FindCommandRow(id);
  return row < 0 ? FallbackName(id) : RowString(row);
}

std::u16string GetCommandIDString(unsigned int id) {
  int row = pelorn::FindCommandRow(id);
  return row < 0 ? FallbackName(id) : std::u16string(pelorn::CommandTable()[row].name);
}

std::u16string GetCommandIDString(const std::u16string& text) {
  int row = FindRowByText(text);
  return row < 0 ? std::u16string() : std::u16string(pelorn::CommandTable()[row].name);
}

std::u16string GetMenuIDString(const std::u16string& text) { return GetCommandIDString(text); }

int GetAllowedTextCount() { return static_cast<int>(pelorn::kCommandTableSize); }

std::u16string GetAllowedTextAt(int index) {
  if (index < 0 || index >= GetAllowedTextCount()) return {};
  return RowString(index);
}

unsigned int AfxGetMessageType(const MSG* msg) {
  if (!msg) return kNoMessageType;
  int row = pelorn::FindCommandRow(msg->message);
  return row < 0 ? kNoMessageType : pelorn::CommandTable()[row].messageType;
}
