/*
 * Checks the lookups between characters and virtual keys, and the numbering of registered window
 * messages. Passing nullptr as the layout means the currently selected one, which the first test
 * switches and then restores. The second test passes explicit layouts, so it doesn't depend on
 * that selection.
 */
#include <gtest/gtest.h>

#include <pelorn/platform/KeyboardLayout.h>
#include <pelorn/platform/VirtualKeys.h>
#include <pelorn/platform/WindowMessages.h>

TEST(KeyboardLayout, UsIsTheDefaultAndGermanCanBeSelected) {
  EXPECT_STREQ(GetKeyboardLayout(0)->name, "us");
  EXPECT_EQ(VkKeyScanExW(u'[', nullptr), VK_OEM_4);
  // The high byte holds the modifiers: 1 is Shift, 2 Ctrl and 4 Alt. So 0x100 is Shift, and the
  // 0x600 expected below for the German bracket is Ctrl+Alt, which is AltGr.
  EXPECT_EQ(VkKeyScanExW(u'+', nullptr), 0x100 | VK_OEM_PLUS);
  EXPECT_EQ(VkKeyScanExW(u'a', nullptr), 'A');
  EXPECT_EQ(VkKeyScanExW(u'\u00e9', nullptr), -1);
  EXPECT_FALSE(pelorn::SelectKeyboardLayout("xx"));
  ASSERT_TRUE(pelorn::SelectKeyboardLayout("de"));
  EXPECT_EQ(VkKeyScanExW(u'[', nullptr), 0x600 | '8');
  EXPECT_STREQ(GetKeyboardLayout(0)->name, "de");
  EXPECT_EQ(VkKeyScanExW(u'z', nullptr), 'Y');
  // An explicit layout wins over the selected one, still German here.
  EXPECT_EQ(VkKeyScanExW(u'[', pelorn::FindKeyboardLayout("us")), VK_OEM_4);
  ASSERT_TRUE(pelorn::SelectKeyboardLayout("us"));  // for the tests after this one
  EXPECT_EQ(VkKeyScanExW(u'[', nullptr), VK_OEM_4);
}

TEST(KeyboardLayout, AKeyTypesItsUnshiftedCharacter) {
  const HKL us = pelorn::FindKeyboardLayout("us");
  const HKL de = pelorn::FindKeyboardLayout("de");
  EXPECT_EQ(MapVirtualKeyExW(VK_OEM_PLUS, MAPVK_VK_TO_CHAR, us), unsigned(u'='));
  EXPECT_EQ(MapVirtualKeyExW(VK_OEM_COMMA, MAPVK_VK_TO_CHAR, us), unsigned(u','));
  EXPECT_EQ(MapVirtualKeyExW(VK_OEM_7, MAPVK_VK_TO_CHAR, us), unsigned(u'\''));
  EXPECT_EQ(MapVirtualKeyExW(VK_OEM_PLUS, MAPVK_VK_TO_CHAR, de), unsigned(u'+'));
  EXPECT_EQ(MapVirtualKeyExW(VK_OEM_2, MAPVK_VK_TO_CHAR, de), unsigned(u'#'));
  EXPECT_EQ(MapVirtualKeyExW(VK_OEM_102, MAPVK_VK_TO_CHAR, us), 0u) << "no such key on the US layout";
  EXPECT_EQ(MapVirtualKeyExW(VK_OEM_PLUS, 0, us), 0u) << "only the translation to a character";
}

TEST(WindowMessages, SameNameSameNumberWithoutRegardToCase) {
  UINT a = RegisterWindowMessageW(u"TEST_MESSAGE_A");
  UINT b = RegisterWindowMessageW(u"TEST_MESSAGE_B");
  EXPECT_GE(a, 0xC000u);
  EXPECT_NE(a, b);
  EXPECT_EQ(RegisterWindowMessageW(u"test_message_a"), a);
  // Zero means failure and can't clash with a real number, since those start at 0xC000.
  EXPECT_EQ(RegisterWindowMessageW(u""), 0u);
  EXPECT_EQ(RegisterWindowMessageW(nullptr), 0u);
}
