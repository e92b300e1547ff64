#include <gtest/gtest.h>

#include <pelorn/keymap/KeyCombination.h>
#include <pelorn/keymap/KeyNames.h>
#include <pelorn/keymap/ViewOnlyKeys.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/KeyboardLayout.h>
#include <pelorn/platform/VirtualKeys.h>

namespace {

// The flags that a parsed text gets before its modifiers are added. A comparison with entries from
// elsewhere has to allow for FNOINVERT, which those may lack.
constexpr unsigned char kBase = FVIRTKEY | FNOINVERT;

struct ParseCase {
  const char16_t* text;
  unsigned char flags;
  unsigned short key;
  const char16_t* canonical;
};

}  // namespace

TEST(KeyCombination, ParsesAndRewritesInCanonicalForm) {
  // The plus sign is both separator and key name: "Ctrl++" is Ctrl with the plus key, "Ctrl+Num +"
  // is Ctrl with the keypad one. Modifiers are put in the order Ctrl, Shift, Alt, and case and
  // spaces around the separators do not matter for named keys.
  const ParseCase cases[] = {
      {u"ctrl+shift+f1", kBase | FCONTROL | FSHIFT, VK_F1, u"Ctrl+Shift+F1"},
      {u"Shift+Ctrl+F1", kBase | FCONTROL | FSHIFT, VK_F1, u"Ctrl+Shift+F1"},
      {u"Alt+Shift+Ctrl+X", kBase | FCONTROL | FSHIFT | FALT, 'X', u"Ctrl+Shift+Alt+X"},
      {u"Ctrl+Num +", kBase | FCONTROL, VK_ADD, u"Ctrl+Num +"},
      {u"Ctrl + Num +", kBase | FCONTROL, VK_ADD, u"Ctrl+Num +"},
      {u"Num +", kBase, VK_ADD, u"Num +"},
      {u"Ctrl++", kBase | FCONTROL, VK_OEM_PLUS, u"Ctrl+Equal"},  // "=" and "+" share a key
      {u"Ctrl+Equal", kBase | FCONTROL, VK_OEM_PLUS, u"Ctrl+Equal"},
      {u" alt + page down ", kBase | FALT, VK_NEXT, u"Alt+Page Down"},
      {u"Ctrl+7", kBase | FCONTROL, '7', u"Ctrl+7"},
      {u"Delete", kBase, VK_DELETE, u"Delete"},
      {u"Ctrl+[", kBase | FCONTROL, VK_OEM_4, u"Ctrl+["},
      {u"Ctrl+`", kBase | FCONTROL, VK_OEM_3, u"Ctrl+`"},
      {u"Ctrl+Break", kBase | FCONTROL, VK_CANCEL, u"Ctrl+Break"},
  };
  for (const ParseCase& c : cases) {
    std::u16string text = c.text;
    ACCEL accel;
    // The parser has no command to give, so the caller's value must survive it.
    accel.cmd = 77;
    ASSERT_NE(AccelFromKeyText(text, accel), 0) << pelorn::ToUtf8(c.text);
    EXPECT_EQ(accel.fVirt, c.flags);
    EXPECT_EQ(accel.key, c.key);
    EXPECT_EQ(accel.cmd, 77);
    EXPECT_EQ(text, c.canonical);
    EXPECT_EQ(KeyTextFromAccel(accel), c.canonical);
  }
}

TEST(KeyCombination, RejectsTextsWithoutExactlyOneKnownKey) {
  // Refused are texts with two keys, with modifiers alone, with an unknown name or with a
  // lower-case letter. "Num+" lacks the space of "Num +" and is no key. The text stays as it was.
  const char16_t* bad[] = {u"Ctrl+a",      u"Ctrl+A+B", u"Ctrl+Shift", u"",     u"Ctrl+",
                           u"Ctrl+Nope",   u"F13",      u"Num+",       u"+Ctrl", u"Ctrl+Num+"};
  for (const char16_t* b : bad) {
    std::u16string text = b;
    ACCEL accel;
    EXPECT_EQ(AccelFromKeyText(text, accel), 0) << pelorn::ToUtf8(b);
    EXPECT_EQ(text, b);
  }
}

TEST(KeyCombination, FailedParseLeavesTheEntryAsFarAsItWasFilled) {
  std::u16string text = u"Ctrl+A+B";
  ACCEL accel;
  // Ctrl and A were stored before B turned out to be one key too many. Callers must go by the
  // return value, as the entry looks usable.
  EXPECT_EQ(AccelFromKeyText(text, accel), 0);
  EXPECT_EQ(accel.fVirt, kBase | FCONTROL);
  EXPECT_EQ(accel.key, 'A');
}

TEST(KeyCombination, TextFromEntryOrdersModifiersAndNamesKeys) {
  const std::pair<ACCEL, const char16_t*> cases[] = {
      {{FVIRTKEY | FALT | FCONTROL, 'A', 0}, u"Ctrl+Alt+A"},
      {{FVIRTKEY, VK_RETURN, 0}, u"Enter"},
      {{FVIRTKEY | FSHIFT, VK_NUMPAD0 + 5, 0}, u"Shift+Num 5"},
      {{FVIRTKEY | FCONTROL, 0xE8, 0}, u"Ctrl+"},  // a code without a name
  };
  // An unnamed code yields a bare "Ctrl+", which the parser refuses, so such an entry does not
  // survive a round trip.
  for (const auto& [accel, text] : cases) EXPECT_EQ(KeyTextFromAccel(accel), text);
}

TEST(KeyNames, EveryNamedRowRoundTrips) {
  for (const auto& row : pelorn::KeyNameTable()) {
    ACCEL accel{FVIRTKEY, row.vk, 0};
    std::u16string text = KeyTextFromAccel(accel);
    if (text != row.name) continue;  // a later row sharing an earlier row's code
    ACCEL back;
    ASSERT_NE(AccelFromKeyText(text, back), 0) << pelorn::ToUtf8(row.name);
    EXPECT_EQ(back.key, row.vk);
  }
}

TEST(KeyNames, PunctuationRowsFollowTheLayoutAtCompletion) {
  const auto& rows = pelorn::KeyNameTable();
  ASSERT_EQ(rows.size(), 56u);
  EXPECT_EQ(rows[45].vk, VK_OEM_4);  // US layout by default
  EXPECT_EQ(rows[49].vk, VK_OEM_PLUS);
  EXPECT_EQ(rows[50].vk, VK_OEM_PLUS);

  // The US layout and its key names again afterwards, for the tests after this one in the
  // same process.
  struct BackToUs {
    ~BackToUs() {
      pelorn::SelectKeyboardLayout("us");
      pelorn::CompleteKeyNamesFromLayout(nullptr);
    }
  } backToUs;
  ASSERT_TRUE(pelorn::SelectKeyboardLayout("de"));
  pelorn::CompleteKeyNamesFromLayout(nullptr);
  EXPECT_EQ(rows[45].vk, '8');          // "[" is AltGr+8
  EXPECT_EQ(rows[48].vk, VK_OEM_COMMA);  // ";" is Shift+,
  EXPECT_EQ(rows[50].vk, VK_OEM_PLUS);  // "+"
  EXPECT_EQ(rows[49].vk, '0');          // "=" is Shift+0
  // "," shares the ";" key: code-to-name finds the earlier row.
  EXPECT_EQ(KeyTextFromAccel({FVIRTKEY | FCONTROL, VK_OEM_COMMA, 0}), u"Ctrl+;");
  std::u16string text = u"Ctrl++";
  ACCEL accel;
  ASSERT_NE(AccelFromKeyText(text, accel), 0);
  EXPECT_EQ(text, u"Ctrl++");
}

TEST(ViewOnlyKeys, ThirteenEmptyEntries) {
  ASSERT_EQ(GetViewOnlyKeyCmdCount(), 13);
  // Equal to ACCEL{} means that flags, key and command are all zero.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(GetViewOnlyKeyCmdAt(i), ACCEL{});
}
