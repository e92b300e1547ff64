#include <pelorn/keymap/KeyNames.h>

#include <pelorn/platform/VirtualKeys.h>

namespace pelorn {
namespace {

std::array<KeyNameRow, kKeyNameCount>& Rows() {
  // A local static is built on first use, so the load-time call below finds the table ready.
  static std::array<KeyNameRow, kKeyNameCount> rows{{
      {u"Enter", VK_RETURN},        {u"Back", VK_BACK},        {u"Tab", VK_TAB},
      {u"Esc", VK_ESCAPE},          {u"Space", VK_SPACE},      {u"Page Up", VK_PRIOR},
      {u"Page Down", VK_NEXT},      {u"End", VK_END},          {u"Home", VK_HOME},
      {u"Left", VK_LEFT},           {u"Up", VK_UP},            {u"Right", VK_RIGHT},
      {u"Down", VK_DOWN},           {u"Insert", VK_INSERT},    {u"Delete", VK_DELETE},
      {u"Num 0", VK_NUMPAD0 + 0},   {u"Num 1", VK_NUMPAD0 + 1}, {u"Num 2", VK_NUMPAD0 + 2},
      {u"Num 3", VK_NUMPAD0 + 3},   {u"Num 4", VK_NUMPAD0 + 4}, {u"Num 5", VK_NUMPAD0 + 5},
      {u"Num 6", VK_NUMPAD0 + 6},   {u"Num 7", VK_NUMPAD0 + 7}, {u"Num 8", VK_NUMPAD0 + 8},
      {u"Num 9", VK_NUMPAD0 + 9},   {u"Num *", VK_MULTIPLY},   {u"Num +", VK_ADD},
      {u"Num -", VK_SUBTRACT},      {u"Num /", VK_DIVIDE},     {u"F1", VK_F1 + 0},
      {u"F2", VK_F1 + 1},           {u"F3", VK_F1 + 2},        {u"F4", VK_F1 + 3},
      {u"F5", VK_F1 + 4},           {u"F6", VK_F1 + 5},        {u"F7", VK_F1 + 6},
      {u"F8", VK_F1 + 7},           {u"F9", VK_F1 + 8},        {u"F10", VK_F1 + 9},
      {u"F11", VK_F1 + 10},         {u"F12", VK_F1 + 11},      {u"Num Lock", VK_NUMLOCK},
      {u"Scroll Lock", VK_SCROLL},  {u"Pause", VK_PAUSE},      {u"Break", VK_CANCEL},
      // Completed from the keyboard layout.
      {u"[", 0}, {u"]", 0}, {u"\\", 0}, {u";", 0}, {u"Equal", 0}, {u"+", 0}, {u",", 0},
      {u"-", 0}, {u".", 0}, {u"/", 0}, {u"`", 0},
  }};
  return rows;
}

// The character each layout row stands for, in row order from kFirstLayoutKeyRow.
constexpr std::u16string_view kLayoutCharacters = u"[]\\;=+,-./`";
// 45 + 11 characters = 56: a row added without its character does not compile.
static_assert(kFirstLayoutKeyRow + kLayoutCharacters.size() == kKeyNameCount);

// Completed once when the library is loaded.
const bool g_completedAtLoad = (CompleteKeyNamesFromLayout(nullptr), true);

char16_t AsciiLower(char16_t c) { return (c >= u'A' && c <= u'Z') ? c + (u'a' - u'A') : c; }

}  // namespace

const std::array<KeyNameRow, kKeyNameCount>& KeyNameTable() { return Rows(); }

void CompleteKeyNamesFromLayout(HKL layout) {
  if (!layout) layout = GetKeyboardLayout(0);
  for (std::size_t i = 0; i < kLayoutCharacters.size(); ++i) {
    // The high byte holds the shift state and is dropped: on a US layout "=" gives 0x0BB and "+"
    // 0x1BB, so both rows get 0xBB and a lookup by code finds "Equal". A character the layout
    // cannot type gives -1, stored as 0xFF.
    short scan = VkKeyScanExW(kLayoutCharacters[i], layout);
    Rows()[kFirstLayoutKeyRow + i].vk = static_cast<unsigned short>(scan & 0xFF);
  }
}

const char16_t* KeyNameFromCode(unsigned short vk) {
  for (const KeyNameRow& row : Rows())
    if (row.vk == vk) return row.name;
  return nullptr;
}

int KeyCodeFromName(std::u16string_view name) {
  if (name.empty()) return -1;  // every row has a name
  const char16_t first = AsciiLower(name[0]);
  for (const KeyNameRow& row : Rows())
    if (AsciiLower(row.name[0]) == first && EqualsAsciiNoCase(name, row.name)) return row.vk;
  return -1;
}

bool EqualsAsciiNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

}  // namespace pelorn
