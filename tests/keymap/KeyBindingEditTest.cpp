// Binding a key as the key customisation dialog's result is stored: what reaches the key map
// file, and that the key map editor reads the same binding back.
#include <gtest/gtest.h>

#include <string>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/CommandNames.h>
#include <pelorn/keymap/KeyBindingEdit.h>
#include <pelorn/keymap/KeyMapManager.h>
#include <pelorn/keymap/KeymapFile.h>
#include <pelorn/keymap/KeymapItemList.h>

#include "KeymapTestSupport.h"

using pelorn::KeyBindingFault;
using pelorn::test::KeymapPath;
using pelorn::test::ReadTextFile;
using pelorn::test::WriteKeymap;

namespace {

constexpr unsigned kNoDefaults = 7001;  // a resource without entries: nothing is seeded

// The binding of `key` as the key map editor lists it after reading the file.
CKeymapItem ReadBack(const std::u16string& key) {
  // With a resource that has no entries, the list holds what the file holds and no default
  // bindings.
  CKeyMapManager manager(kNoDefaults, 0);
  CKeymapItemList items(&manager);
  items.Load(kNoDefaults);
  // GetNext returns the current item and moves `pos` on; the loop ends when `pos` is no longer
  // valid.
  for (auto pos = items.GetHeadPosition(); pos;) {
    CKeymapItem* item = items.GetNext(pos);
    if (item->m_strKey == key) return *item;
  }
  // Records the failure without stopping the test. The empty item returned then fails the
  // comparisons of the caller as well.
  ADD_FAILURE() << "no binding read back";
  return {};
}

}  // namespace

TEST(KeyBindingEdit, StoresEachKindUnderTheCanonicalKeyAndReadsBackAsGiven) {
  const std::u16string copy = GetCommandString(57634);  // the command list's text of ID_EDIT_COPY
  struct Case {
    const char16_t* key;
    int function;
    std::u16string action, parameter, description;
    const char16_t* canonical;
    // The stored form is "[kind]action", then "|parameter" for kinds 2 and 3 even if it is empty,
    // then ";description" if there is one. In "/notes;old.txt;mine" the last semicolon is the
    // divider, so the path keeps its own.
    const char16_t* stored;
    // What the editor lists can differ from what was given: a command returns as its identifier
    // name, line breaks in a text to send stay escaped as \\r\\n, and kind 1 drops the parameter.
    std::u16string readAction, readParameter;
  } cases[] = {
      {u"shift+ctrl+f5", 0, copy, u"", u"", u"Ctrl+Shift+F5", u"[0]ID_EDIT_COPY", u"ID_EDIT_COPY", u""},
      {u"Ctrl+Shift+T", 1, u"cd /tmp\r\nls", u"ignored", u"two\r\nlines", u"Ctrl+Shift+T",
       u"[1]cd /tmp\\r\\nls;two\\r\\nlines", u"cd /tmp\\r\\nls", u""},
      {u"alt+F2", 3, u"/usr/bin/htop", u"-d 5", u"", u"Alt+F2", u"[3]/usr/bin/htop|-d 5", u"/usr/bin/htop",
       u"-d 5"},
      {u"Alt+F3", 2, u"/home/sam/s.py", u"", u"", u"Alt+F3", u"[2]/home/sam/s.py|", u"/home/sam/s.py", u""},
      {u"Alt+F4", 4, u"/notes;old.txt", u"", u"mine", u"Alt+F4", u"[4]/notes;old.txt;mine", u"/notes;old.txt",
       u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pelorn::ToUtf8(c.canonical));
    // A copy, because SetKeyBinding rewrites the key in place: "shift+ctrl+f5" becomes
    // "Ctrl+Shift+F5".
    std::u16string key = c.key;
    {
      CKeymapFile file(kNoDefaults, nullptr);
      ASSERT_EQ(pelorn::SetKeyBinding(file, key, c.function, c.action, c.parameter, c.description),
                KeyBindingFault::kNone);
      ASSERT_EQ(file.Write(), 1);
    }
    EXPECT_EQ(key, c.canonical);
    // A separate reader shows what reached the disk, not what the writing object still holds in
    // memory.
    CIniFile onDisk;
    ASSERT_EQ(onDisk.Read(pelorn::FromUtf8(KeymapPath())), 1);
    EXPECT_EQ(onDisk.GetValue(u"KeyMap", c.canonical, u""), c.stored);
    const CKeymapItem item = ReadBack(c.canonical);
    EXPECT_EQ(item.m_strFunction, pelorn::ActionKindName(c.function));
    EXPECT_EQ(item.m_strAction, c.readAction);
    EXPECT_EQ(item.m_strParameter, c.readParameter);
    // Unlike the action, a description comes back with real line breaks, although the file holds
    // them escaped.
    EXPECT_EQ(item.m_strDescription, c.description);
  }
}

TEST(KeyBindingEdit, ReplacesOtherSpellingsOfTheSameKeyAndKeepsOtherKeys) {
  // Two spellings of one key stand in the file beside an unrelated one. Both have to go, or the
  // key would keep several bindings.
  WriteKeymap(
      "[KeyMap]\nShift+Ctrl+F5=[0]ID_FILE_NEW\nctrl+shift+f5=[0]ID_FILE_OPEN\nAlt+X=[0]ID_EDIT_PASTE\n");
  std::u16string key = u"Ctrl+Shift+F5";
  CKeymapFile file(kNoDefaults, nullptr);
  ASSERT_EQ(pelorn::SetKeyBinding(file, key, 1, u"uptime", u"", u""), KeyBindingFault::kNone);
  ASSERT_EQ(file.Write(), 1);
  CIniFile onDisk;
  ASSERT_EQ(onDisk.Read(pelorn::FromUtf8(KeymapPath())), 1);
  // The new binding stands behind Alt+X, so the old entries were removed and the new one added at
  // the end, not written in their place.
  EXPECT_EQ(onDisk.GetKeyNames(u"KeyMap"), (std::vector<std::u16string>{u"Alt+X", u"Ctrl+Shift+F5"}));
  EXPECT_EQ(onDisk.GetValue(u"KeyMap", u"Ctrl+Shift+F5", u""), u"[1]uptime");
}

TEST(KeyBindingEdit, WhatCouldNotReadBackIsRefusedAndChangesNothing) {
  const std::string before = "[KeyMap]\nAlt+X=[0]ID_EDIT_PASTE\n";
  // Each fault names something that would be lost on reading: a bar would cut the path in two, a
  // semicolon would split the description, and "Ctrl+a" is no known key because letters are upper
  // case.
  struct Case {
    const char16_t* key;
    int function;
    const char16_t* action;
    const char16_t* description;
    KeyBindingFault fault;
  } cases[] = {
      {u"Ctrl+a", 1, u"text", u"", KeyBindingFault::kBadKeyText},
      {u"Alt+X", 3, u"/opt/a|b", u"", KeyBindingFault::kBarInPath},
      {u"Alt+X", 2, u"/opt/a|b", u"", KeyBindingFault::kBarInPath},
      {u"Alt+X", 1, u"text", u"one;two", KeyBindingFault::kSemicolonInDescription},
      {u"Alt+X", 0, u"No Such Command", u"", KeyBindingFault::kUnknownCommand},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pelorn::ToUtf8(c.action));
    // Every case starts from the same file, so a change made by one cannot hide in the next.
    WriteKeymap(before);
    std::u16string key = c.key;
    CKeymapFile file(kNoDefaults, nullptr);
    EXPECT_EQ(pelorn::SetKeyBinding(file, key, c.function, c.action, u"", c.description), c.fault);
    // A refusal leaves the caller's key text as it was, and the checks below show that the
    // existing binding is neither replaced nor joined by another.
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(file.GetValue(u"KeyMap", u"Alt+X", u""), u"[0]ID_EDIT_PASTE");
    EXPECT_EQ(file.GetKeyNames(u"KeyMap").size(), 1u);
  }
  // A "|" in a text to send or a file to send is kept: only the two path kinds split there.
  EXPECT_EQ(pelorn::CheckKeyBindingTexts(1, u"a|b", u""), KeyBindingFault::kNone);
  // Kinds 1 and 4 have no parameter, so a bar in them is ordinary text.
  EXPECT_EQ(pelorn::CheckKeyBindingTexts(4, u"/a|b", u""), KeyBindingFault::kNone);
}
