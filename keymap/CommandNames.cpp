#include <pelorn/keymap/CommandNames.h>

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
    for (int i = static_cast<int>(table.size()) - 1; i >= 0; --i) map[table[i].id] = i;
    return map;
  }();
  return rows;
}

std::u16string FallbackName(unsigned id) {
  if (id == kFileCloseId) return u"ID_FILE_CLOSE";
  return csFmt(u"%d", static_cast<int>(id));
}

const std::unordered_map<std::u16string_view, int>& RowsByIdentifierName() {
  static const std::unordered_map<std::u16string_view, int> rows = [] {
    std::unordered_map<std::u16string_view, int> map;
    const auto& table = pelorn::CommandTable();
    for (int i = static_cast<int>(table.size()) - 1; i >= 0; --i) map[table[i].name] = i;
    return map;
  }();
  return rows;
}

// The first row whose display name or identifier name equals `text`, or -1. Display names
// can change with the resource module, so only the rows before an identifier match (or all,
// without one) need their display name compared.
int FindRowByText(const std::u16string& text) {
  auto named = RowsByIdentifierName().find(text);
  const int end = named == RowsByIdentifierName().end()
                      ? static_cast<int>(pelorn::kCommandTableSize)
                      : named->second;
  if (!text.empty()) {
    for (int i = 0; i < end; ++i)
      if (pelorn::CommandDisplayName(i) == text) return i;
  }
  return named == RowsByIdentifierName().end() ? -1 : named->second;
}

std::u16string RowString(int row) {
  std::u16string display = pelorn::CommandDisplayName(row);
  return display.empty() ? std::u16string(pelorn::CommandTable()[row].name) : display;
}

}  // namespace

namespace pelorn {

std::u16string CommandDisplayName(int row) {
  if (row < 0 || row >= static_cast<int>(kCommandTableSize)) return {};
  return AfxLoadString(kFirstCommandDisplayString + static_cast<unsigned>(row));
}

int FindCommandRow(unsigned id) {
  auto it = RowsById().find(id);
  return it == RowsById().end() ? -1 : it->second;
}

}  // namespace pelorn

unsigned int GetCommandID(const std::u16string& name) {
  int row = FindRowByText(name);
  return row < 0 ? 0 : pelorn::CommandTable()[row].id;
}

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
