// Every key the key map can name can be pressed: its name gives a virtual key, the key sequence
// a person presses for that virtual key gives it back, and so the same name.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <string>
#include <vector>

#include <pelorn/keymap/KeyCombination.h>
#include <pelorn/keymap/KeyNames.h>
#include <pelorn/platform/KeyboardLayout.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/KeyTranslation.h>

namespace {

struct NamedKey {
  std::u16string name;
  unsigned short vk;       // its virtual key on the US layout (Windows values)
  std::string pressed;     // the key sequence pressed for it, Qt's portable text, with Ctrl
  std::u16string nameBack; // the name the pressed key is given
};

// The key names of the key map format, in table order, as the format defines them.
std::vector<NamedKey> KeyNamesOfTheFormat() {
  std::vector<NamedKey> keys = {
      {u"Enter", 0x0D, "Ctrl+Return", u"Enter"},
      {u"Back", 0x08, "Ctrl+Backspace", u"Back"},
      {u"Tab", 0x09, "Ctrl+Tab", u"Tab"},
      {u"Esc", 0x1B, "Ctrl+Esc", u"Esc"},
      {u"Space", 0x20, "Ctrl+Space", u"Space"},
      {u"Page Up", 0x21, "Ctrl+PgUp", u"Page Up"},
      {u"Page Down", 0x22, "Ctrl+PgDown", u"Page Down"},
      {u"End", 0x23, "Ctrl+End", u"End"},
      {u"Home", 0x24, "Ctrl+Home", u"Home"},
      {u"Left", 0x25, "Ctrl+Left", u"Left"},
      {u"Up", 0x26, "Ctrl+Up", u"Up"},
      {u"Right", 0x27, "Ctrl+Right", u"Right"},
      {u"Down", 0x28, "Ctrl+Down", u"Down"},
      {u"Insert", 0x2D, "Ctrl+Ins", u"Insert"},
      {u"Delete", 0x2E, "Ctrl+Del", u"Delete"},
  };
  for (int i = 0; i <= 9; ++i) {
    const std::string digit(1, static_cast<char>('0' + i));
    keys.push_back({u"Num " + pelorn::FromUtf8(digit), static_cast<unsigned short>(0x60 + i), "Ctrl+Num+" + digit,
                    u"Num " + pelorn::FromUtf8(digit)});
  }
  const std::vector<NamedKey> more = {
      {u"Num *", 0x6A, "Ctrl+Num+*", u"Num *"},
      {u"Num +", 0x6B, "Ctrl+Num++", u"Num +"},
      {u"Num -", 0x6D, "Ctrl+Num+-", u"Num -"},
      {u"Num /", 0x6F, "Ctrl+Num+/", u"Num /"},
  };
  keys.insert(keys.end(), more.begin(), more.end());
  for (int i = 1; i <= 12; ++i) {
    const std::string f = "F" + std::to_string(i);
    keys.push_back({pelorn::FromUtf8(f), static_cast<unsigned short>(0x6F + i), "Ctrl+" + f, pelorn::FromUtf8(f)});
  }
  const std::vector<NamedKey> rest = {
      {u"Num Lock", 0x90, "Ctrl+NumLock", u"Num Lock"},
      {u"Scroll Lock", 0x91, "Ctrl+ScrollLock", u"Scroll Lock"},
      {u"Pause", 0x13, "Ctrl+Pause", u"Pause"},
      {u"Break", 0x03, "Ctrl+Cancel", u"Break"},
      // The punctuation keys, on the US layout.
      {u"[", 0xDB, "Ctrl+[", u"["},
      {u"]", 0xDD, "Ctrl+]", u"]"},
      {u"\\", 0xDC, "Ctrl+\\", u"\\"},
      {u";", 0xBA, "Ctrl+;", u";"},
      {u"Equal", 0xBB, "Ctrl+=", u"Equal"},
      {u"+", 0xBB, "Ctrl+=", u"Equal"},  // "=" and "+" share a key; the earlier name is given
      {u",", 0xBC, "Ctrl+,", u","},
      {u"-", 0xBD, "Ctrl+-", u"-"},
      {u".", 0xBE, "Ctrl+.", u"."},
      {u"/", 0xBF, "Ctrl+/", u"/"},
      {u"`", 0xC0, "Ctrl+`", u"`"},
  };
  keys.insert(keys.end(), rest.begin(), rest.end());
  // Letters and digits are their own names.
  for (char c = 'A'; c <= 'Z'; ++c)
    keys.push_back({std::u16string(1, c), static_cast<unsigned short>(c), std::string("Ctrl+") + c, std::u16string(1, c)});
  for (char c = '0'; c <= '9'; ++c)
    keys.push_back({std::u16string(1, c), static_cast<unsigned short>(c), std::string("Ctrl+") + c, std::u16string(1, c)});
  return keys;
}

// The name, through the key a person presses, back to a name; false (with a failure) when a
// step loses the key.
void ExpectPressedKeyKeepsItsName(const NamedKey& key) {
  SCOPED_TRACE(pelorn::ToUtf8(key.name));
  std::u16string text = u"Ctrl+" + key.name;
  ACCEL entry{};
  ASSERT_TRUE(AccelFromKeyText(text, entry));
  EXPECT_EQ(entry.key, key.vk);
  const QKeySequence sequence = pelorn::ui::KeySequenceFromAccel(entry);
  EXPECT_EQ(sequence.toString(QKeySequence::PortableText).toStdString(), key.pressed);
  ASSERT_EQ(sequence.count(), 1);
  const std::optional<ACCEL> pressed = pelorn::ui::AccelFromKeyCombination(sequence[0]);
  ASSERT_TRUE(pressed);
  EXPECT_EQ(pressed->key, key.vk);
  EXPECT_EQ(KeyTextFromAccel(*pressed), u"Ctrl+" + key.nameBack);
}

TEST(KeyNamePress, EveryKeyNameIsAKeyThatCanBePressed) {
  const std::vector<NamedKey> keys = KeyNamesOfTheFormat();
  ASSERT_EQ(keys.size(), 56u + 26u + 10u);
  for (const NamedKey& key : keys) ExpectPressedKeyKeepsItsName(key);
}

// The US layout and the key names completed from it again when the case ends, however it ends.
struct BackToUsLayout {
  ~BackToUsLayout() {
    pelorn::SelectKeyboardLayout("us");
    pelorn::CompleteKeyNamesFromLayout(nullptr);
  }
};

TEST(KeyNamePress, ThePunctuationKeysFollowTheLayoutTheNamesWereCompletedFrom) {
  const BackToUsLayout restore;
  ASSERT_TRUE(pelorn::SelectKeyboardLayout("de"));
  pelorn::CompleteKeyNamesFromLayout(nullptr);
  // On the German layout "+" and "-" are keys of their own, ";" is Shift+, (so the comma key
  // takes the earlier name ";"), "=" is Shift+0 and "[" AltGr+8.
  const NamedKey cases[] = {
      {u"+", 0xBB, "Ctrl++", u"+"},
      {u"-", 0xBD, "Ctrl+-", u"-"},
      {u",", 0xBC, "Ctrl+,", u";"},
      {u"Equal", '0', "Ctrl+0", u"0"},
      {u"[", '8', "Ctrl+8", u"8"},
  };
  for (const NamedKey& key : cases) ExpectPressedKeyKeepsItsName(key);
  // The key that types "#" alone: pressed, it is that layout's key.
  EXPECT_EQ(pelorn::ui::VirtualKeyFromQtKey(Qt::Key_NumberSign), 0xBFu);
  // A character typed with AltGr is no key of its own: AltGr+Q types "@", AltGr+8 "[", and
  // neither may be taken for Q or 8 pressed alone.
  EXPECT_EQ(pelorn::ui::VirtualKeyFromQtKey(Qt::Key_At), 0u);
  EXPECT_EQ(pelorn::ui::VirtualKeyFromQtKey(Qt::Key_BracketLeft), 0u);
  EXPECT_EQ(pelorn::ui::VirtualKeyFromQtKey(Qt::Key_BraceRight), 0u);
  EXPECT_FALSE(pelorn::ui::AccelFromKeyCombination(QKeyCombination(Qt::ControlModifier, Qt::Key_At)));
}

}  // namespace
