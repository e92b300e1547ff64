#include <pelorn/platform/KeyboardLayout.h>

#include <cstdlib>
#include <string_view>

#include <pelorn/platform/VirtualKeys.h>

namespace pelorn {
namespace {

constexpr unsigned char kShift = 1;
constexpr unsigned char kAltGr = 6;

// Letters and space are the same key on every layout kept here, apart from the letters
// that a layout moves (given in its own table).
std::vector<LayoutKey> CommonKeys() {
  std::vector<LayoutKey> keys;
  // A letter's virtual-key code is its capital's ASCII code: 'c' gives 2 + 65 = 67, the code of
  // 'C'.
  for (char16_t c = u'a'; c <= u'z'; ++c)
    keys.push_back({c, static_cast<unsigned char>(c - u'a' + 'A'), 0});
  for (char16_t c = u'A'; c <= u'Z'; ++c)
    keys.push_back({c, static_cast<unsigned char>(c), kShift});
  keys.push_back({u' ', VK_SPACE, 0});
  return keys;
}

std::vector<LayoutKey> With(std::vector<LayoutKey> keys, std::initializer_list<LayoutKey> more) {
  // Entries given later win over the common ones.
  for (const LayoutKey& k : more) {
    // The lookup returns the first match, so the old entry must go: otherwise German 'y' would
    // still find the common 'Y' key instead of 'Z'.
    std::erase_if(keys, [&](const LayoutKey& old) { return old.character == k.character; });
    keys.push_back(k);
  }
  return keys;
}

// The digit keys: the digit itself, and with Shift the character of `shifted` (key 0 first).
std::vector<LayoutKey> WithDigitRow(std::vector<LayoutKey> keys, std::u16string_view shifted) {
  for (int i = 0; i < 10; ++i) {
    const auto vk = static_cast<unsigned char>('0' + i);
    keys.push_back({static_cast<char16_t>(u'0' + i), vk, 0});
    // `shifted` must hold at least ten characters, as the index is not checked. In the US row
    // index 1 is '!', so Shift+1 types it.
    keys.push_back({shifted[static_cast<std::size_t>(i)], vk, kShift});
  }
  return keys;
}

std::vector<LayoutKey> UsKeys() {
  std::vector<LayoutKey> keys = WithDigitRow(CommonKeys(), u")!@#$%^&*(");
  return With(std::move(keys),
              {{u';', VK_OEM_1, 0},      {u':', VK_OEM_1, kShift},     {u'=', VK_OEM_PLUS, 0},
               {u'+', VK_OEM_PLUS, kShift}, {u',', VK_OEM_COMMA, 0},  {u'<', VK_OEM_COMMA, kShift},
               {u'-', VK_OEM_MINUS, 0},  {u'_', VK_OEM_MINUS, kShift}, {u'.', VK_OEM_PERIOD, 0},
               {u'>', VK_OEM_PERIOD, kShift}, {u'/', VK_OEM_2, 0},    {u'?', VK_OEM_2, kShift},
               {u'`', VK_OEM_3, 0},      {u'~', VK_OEM_3, kShift},     {u'[', VK_OEM_4, 0},
               {u'{', VK_OEM_4, kShift}, {u'\\', VK_OEM_5, 0},        {u'|', VK_OEM_5, kShift},
               {u']', VK_OEM_6, 0},      {u'}', VK_OEM_6, kShift},     {u'\'', VK_OEM_7, 0},
               {u'"', VK_OEM_7, kShift}});
}

// German (QWERTZ): Y and Z swap; most punctuation is on the digit row or behind AltGr.
std::vector<LayoutKey> GermanKeys() {
  // Characters this row already supplies, such as '/' on Shift+7, need no entry in the list below.
  std::vector<LayoutKey> keys = WithDigitRow(CommonKeys(), u"=!\"\u00a7$%&/()");
  return With(std::move(keys),
              {{u'y', 'Z', 0},  {u'Y', 'Z', kShift}, {u'z', 'Y', 0},  {u'Z', 'Y', kShift},
               {u'[', '8', kAltGr}, {u']', '9', kAltGr}, {u'{', '7', kAltGr}, {u'}', '0', kAltGr},
               {u'\\', VK_OEM_4, kAltGr}, {u'?', VK_OEM_4, kShift}, {u'+', VK_OEM_PLUS, 0},
               {u'*', VK_OEM_PLUS, kShift}, {u'~', VK_OEM_PLUS, kAltGr}, {u',', VK_OEM_COMMA, 0},
               {u';', VK_OEM_COMMA, kShift}, {u'.', VK_OEM_PERIOD, 0}, {u':', VK_OEM_PERIOD, kShift},
               {u'-', VK_OEM_MINUS, 0}, {u'_', VK_OEM_MINUS, kShift}, {u'#', VK_OEM_2, 0},
               {u'\'', VK_OEM_2, kShift}, {u'`', VK_OEM_6, kShift}, {u'<', VK_OEM_102, 0},
               {u'>', VK_OEM_102, kShift}, {u'|', VK_OEM_102, kAltGr}, {u'@', 'Q', kAltGr}});
}

const std::vector<KeyboardLayout>& Layouts() {
  // The vector never changes after it is built, so pointers to its elements stay valid. US must
  // stay first: InitialLayout falls back to the front element.
  static const std::vector<KeyboardLayout> layouts{
      {"us", UsKeys()}, {"de", GermanKeys()}};
  return layouts;
}

HKL InitialLayout() {
  const char* chosen = std::getenv("PELORN_KEYBOARD_LAYOUT");
  HKL layout = chosen ? FindKeyboardLayout(chosen) : nullptr;
  return layout ? layout : &Layouts().front();
}

HKL& CurrentLayout() {
  // The environment is read on the first call only; later changes to the variable have no effect.
  static HKL current = InitialLayout();
  return current;
}

}  // namespace

const KeyboardLayout* FindKeyboardLayout(const std::string& name) {
  // The comparison is exact, so "US" does not find "us".
  for (const KeyboardLayout& layout : Layouts())
    if (name == layout.name) return &layout;
  return nullptr;
}

bool SelectKeyboardLayout(const std::string& name) {
  HKL layout = FindKeyboardLayout(name);
  if (!layout) return false;
  CurrentLayout() = layout;
  return true;
}

}  // namespace pelorn

HKL GetKeyboardLayout(unsigned /*threadId*/) { return pelorn::CurrentLayout(); }

short VkKeyScanExW(char16_t ch, HKL layout) {
  if (!layout) layout = GetKeyboardLayout(0);
  // German '@' is AltGr+Q: (6 << 8) | 0x51 gives 0x0651. Shift states here go no higher than 6, so
  // no result can equal -1.
  for (const pelorn::LayoutKey& key : layout->keys)
    if (key.character == ch) return static_cast<short>((key.shiftState << 8) | key.vk);
  return -1;
}

unsigned MapVirtualKeyExW(unsigned code, unsigned mapType, HKL layout) {
  if (mapType != MAPVK_VK_TO_CHAR) return 0;
  if (!layout) layout = GetKeyboardLayout(0);
  for (const pelorn::LayoutKey& key : layout->keys)
    if (key.vk == code && key.shiftState == 0) return key.character;
  return 0;
}
