/*
 * Tests how the key map file is seeded, upgraded, edited, written and cleared, and how its entries
 * become list items. CKeymapFile reads the file in its constructor, keeps edits in memory and
 * sends them to disk in Write, so a test must put its content in place before it constructs the
 * object. CKeyMapManager stamps older files with the current version and splits stored values into
 * texts, which CKeymapItemList shows as items. The tests share one path on disk, given by
 * KeymapPath, and compare the bytes found there with what the objects report.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/DefaultAcceleratorTable.h>
#include <pelorn/keymap/KeyMapManager.h>
#include <pelorn/keymap/KeymapFile.h>
#include <pelorn/keymap/KeymapItemList.h>
#include <pelorn/platform/ResourceModule.h>

#include "KeymapTestSupport.h"

using pelorn::test::KeymapPath;
using pelorn::test::ReadTextFile;
using pelorn::test::WriteKeymap;

namespace {

// Has entries only while a test installs a module that supplies them, so elsewhere a file built
// with this id shows just what the test wrote plus any version upgrade.
constexpr unsigned kTestResource = 7001;

// Keeps the order of the entries, so comparing the result also checks the order of enumeration.
std::vector<std::u16string> Keys(const std::vector<tagENUMKEYCOMBI>& entries) {
  std::vector<std::u16string> keys;
  for (const auto& e : entries) keys.push_back(e.key);
  return keys;
}

}  // namespace

TEST(KeymapFile, SeedsOneEntryPerKeyFromTheResourceTheLastOfEqualKeysWinning) {
  CResourceModule host;
  host.AddAccelerators(kTestResource, {{FVIRTKEY | FNOINVERT | FCONTROL, 'N', 57600},
                                       {FVIRTKEY | FALT, 0x70, 1},
                                       {FVIRTKEY | FNOINVERT | FCONTROL, 'N', 57634}});
  // The constructor below reads the accelerator table, so the module must be set before it. It is
  // reset afterwards because host is a local and the global pointer would outlive it.
  AfxSetResourceModule(&host);
  CKeymapFile file(kTestResource, nullptr);
  AfxSetResourceModule(nullptr);
  // Ctrl+N occurs twice in the table: it keeps the place of its first entry but takes the command
  // of its last, 57634, which is ID_EDIT_COPY.
  EXPECT_EQ(file.GetKeyNames(u"KeyMap"), (std::vector<std::u16string>{u"Ctrl+N", u"Alt+F1"}));
  EXPECT_EQ(file.GetValue(u"KeyMap", u"Ctrl+N", u""), u"[0]ID_EDIT_COPY");
  EXPECT_EQ(file.GetValue(u"KeyMap", u"Alt+F1", u""), u"[0]1");  // fallback name
  EXPECT_FALSE(file.HasSection(u"Info"));
  CIniFile onDisk;
  // Write was never called here, so finding the value on disk shows that seeding saves the file by
  // itself.
  ASSERT_EQ(onDisk.Read(pelorn::FromUtf8(KeymapPath())), 1);
  EXPECT_EQ(onDisk.GetValue(u"KeyMap", u"Ctrl+N", u""), u"[0]ID_EDIT_COPY");
}

TEST(KeymapFile, TheDefaultResourceSeedsKnownCommandsForDistinctKeys) {
  const auto defaults = pelorn::DefaultAcceleratorEntries();
  for (const ACCEL& entry : defaults) EXPECT_NE(entry.cmd, 0) << entry.key;
  CKeymapFile file(pelorn::kDefaultAcceleratorTableId, nullptr);
  // Equal keys would collapse into one entry, so equal counts mean that no two defaults share a
  // key.
  EXPECT_EQ(file.GetKeyNames(u"KeyMap").size(), defaults.size());
  EXPECT_EQ(file.GetValue(u"KeyMap", u"Ctrl+Shift+C", u""), u"[0]ID_EDIT_COPY");
  EXPECT_EQ(file.GetValue(u"KeyMap", u"Alt+Enter", u""), u"[0]ID_VIEW_FULLSCREEN");
}

TEST(KeymapFile, AResourceWithoutEntriesLeavesAnEmptyFile) {
  CKeymapFile file(kTestResource, nullptr);
  EXPECT_TRUE(file.GetKeyNames(u"KeyMap").empty());
  EXPECT_TRUE(std::filesystem::exists(KeymapPath()));
  EXPECT_EQ(ReadTextFile(KeymapPath()), "");
}

TEST(KeymapFile, OlderFilesGainTheDefaultBindingsOfNewerVersionsOnly) {
  // Each row pairs the version part of a file with the defaults it should gain. A file without a
  // version gains all eight, 6.2 gains the last three, and 8.1 or later gains none.
  struct Case {
    const char* info;
    std::vector<std::u16string> added;
  } cases[] = {
      {"", {u"Alt+M", u"Alt+J", u"Ctrl+Shift+L", u"Ctrl+Shift+B", u"Ctrl+Shift+A",
            u"Ctrl+Shift+F", u"Ctrl+Shift+C", u"Ctrl+Shift+V"}},
      {"[Info]\nVersion=6.2\n", {u"Ctrl+Shift+F", u"Ctrl+Shift+C", u"Ctrl+Shift+V"}},
      {"[Info]\nVersion=8.1\n", {}},
      {"[Info]\nVersion=8.2\n", {}},
  };
  for (const auto& c : cases) {
    // The user's own binding of Ctrl+Shift+V (in other case) keeps its key.
    WriteKeymap(std::string("[KeyMap]\nAlt+N=[0]ID_FILE_NEW\nctrl+shift+V=[1]paste\n") + c.info);
    CKeymapFile file(kTestResource, nullptr);
    std::vector<tagENUMKEYCOMBI> entries;
    file.EnumerateKeyCombination(entries, 0);
    // The user's keys come first in file order, then the added ones. For version 6.2 that makes
    // four keys: Alt+N, ctrl+shift+V, Ctrl+Shift+F and Ctrl+Shift+C.
    std::vector<std::u16string> expected{u"Alt+N", u"ctrl+shift+V"};
    for (const auto& key : c.added) {
      if (key != u"Ctrl+Shift+V") expected.push_back(key);
    }
    EXPECT_EQ(Keys(entries), expected) << c.info;
    EXPECT_EQ(file.GetValue(u"KeyMap", u"ctrl+shift+V", u""), u"[1]paste");
    if (!c.added.empty()) {
      // Indexes 0 and 1 are the user's own keys, so entries[2] is the first added default.
      EXPECT_EQ(file.GetValue(u"KeyMap", c.added.front(), u""), entries[2].value);
    }
  }
}

TEST(KeymapFile, SetActionJoinsPathAndParameterForScriptsAndPrograms) {
  // Kinds 2 and 3 store path and parameter with a "|" between them, even when the parameter is
  // empty; kind 0 drops the parameter.
  struct Case {
    int function;
    const char16_t* action;
    const char16_t* parameter;
    const char16_t* stored;
  } cases[] = {
      {3, u"C:\\a.exe", u"", u"[3]C:\\a.exe|"},
      {2, u"/s/run.sh", u"-v x", u"[2]/s/run.sh|-v x"},
      {0, u"ID_EDIT_COPY", u"ignored", u"[0]ID_EDIT_COPY"},
      {1, u"ls\\r\\n", u"", u"[1]ls\\r\\n"},
      // A ";" in the data would otherwise start a description when read back.
      {1, u"cd /; ls", u"", u"[1]cd /; ls;"},
  };
  CKeymapFile file(kTestResource, nullptr);
  for (const auto& c : cases) {
    file.SetAction(u"F5", pelorn::ActionKindName(c.function), c.action, c.parameter);
    EXPECT_EQ(file.GetValue(u"KeyMap", u"F5", u""), c.stored);
  }
  EXPECT_EQ(ReadTextFile(KeymapPath()), "");  // not written until Write
  ASSERT_EQ(file.Write(), 1);
  CKeyMapManager manager(kTestResource, 0);
  CKeymapItem item;
  // The last ";" splits action from description, so the one appended on storing leaves "cd /; ls"
  // whole and the description empty.
  ASSERT_TRUE(manager.GetEnumStrings(&item, tagENUMKEYCOMBI{u"F5", u"[1]cd /; ls;"}));
  EXPECT_EQ(item.m_strAction, u"cd /; ls");
  EXPECT_EQ(item.m_strDescription, u"");
}

TEST(KeymapFile, ClearAllTruncatesTheFileAndResetDeletesIt) {
  WriteKeymap("[KeyMap]\nAlt+N=[0]ID_FILE_NEW\n");
  CKeymapFile file(kTestResource, nullptr);
  ASSERT_EQ(file.ClearAll(), 1);
  EXPECT_EQ(ReadTextFile(KeymapPath()), "");
  // ClearAll empties only the file; the object still holds the entries it read.
  EXPECT_EQ(file.GetValue(u"KeyMap", u"Alt+N", u""), u"[0]ID_FILE_NEW");
  ASSERT_EQ(file.Reset(), 1);
  EXPECT_FALSE(std::filesystem::exists(KeymapPath()));
}

TEST(KeymapFile, WriteSendsOnlyItsOwnChangesSoAnotherWritersKeysStay) {
  WriteKeymap("[KeyMap]\nAlt+N=[0]ID_FILE_NEW\nAlt+O=[0]ID_FILE_OPEN\n[Info]\nVersion=8.1\n");
  // Two editors open the file before either writes, as two processes would.
  CKeymapFile first(kTestResource, nullptr);
  CKeymapFile second(kTestResource, nullptr);
  first.SetAction(u"F5", pelorn::ActionKindName(0), u"ID_EDIT_COPY", u"");
  first.DeleteKey(u"KeyMap", u"Alt+O");
  ASSERT_EQ(first.Write(), 1);
  // This object was loaded before the first write, so it still knows Alt+O and has never seen F5.
  // Writing its whole content would bring back the one and lose the other.
  second.SetAction(u"F6", pelorn::ActionKindName(0), u"ID_EDIT_PASTE", u"");
  second.SetValue(u"KeyMap", u"Alt+N", u"[0]ID_FILE_CLOSE");
  ASSERT_EQ(second.Write(), 1);
  EXPECT_EQ(ReadTextFile(KeymapPath()),
            "[KeyMap]\nAlt+N=[0]ID_FILE_CLOSE\nF5=[0]ID_EDIT_COPY\nF6=[0]ID_EDIT_PASTE\n\n"
            "[Info]\nVersion=8.1\n");
  // A second write of the same object sends nothing again (the removal of Alt+O stays).
  first.SetAction(u"F7", pelorn::ActionKindName(0), u"ID_FILE_NEW", u"");
  ASSERT_EQ(first.Write(), 1);
  CIniFile onDisk;
  ASSERT_EQ(onDisk.Read(pelorn::FromUtf8(KeymapPath())), 1);
  EXPECT_EQ(onDisk.GetValue(u"KeyMap", u"Alt+N", u""), u"[0]ID_FILE_CLOSE");
  EXPECT_EQ(onDisk.GetValue(u"KeyMap", u"F7", u""), u"[0]ID_FILE_NEW");
  EXPECT_EQ(onDisk.HasKey(u"KeyMap", u"Alt+O"), 0);
}

TEST(KeymapFile, StampingAnOlderFileKeepsTheOriginalOnce) {
  // The escaped line break in the value makes the comparison with the backup strict: a copy that
  // had been parsed and written again could differ from these bytes.
  const std::string original = "[KeyMap]\nAlt+N=[1]one\\ntwo\n[Info]\nVersion=7.4\n";
  WriteKeymap(original);
  CKeyMapManager manager(pelorn::kDefaultAcceleratorTableId, 0);
  HACCEL table = nullptr;
  manager.LoadKeymapFile(table, 0);
  EXPECT_EQ(ReadTextFile(KeymapPath() + ".bak"), original);
  EXPECT_NE(ReadTextFile(KeymapPath()).find("Version=8.1"), std::string::npos);
  // Another older file later: the first original stays.
  WriteKeymap("[KeyMap]\nAlt+O=[0]ID_FILE_OPEN\n");
  manager.LoadKeymapFile(table, 0);
  EXPECT_EQ(ReadTextFile(KeymapPath() + ".bak"), original);
  // A current file written again is no upgrade.
  std::filesystem::remove(KeymapPath() + ".bak");
  manager.LoadKeymapFile(table, 0);
  EXPECT_FALSE(std::filesystem::exists(KeymapPath() + ".bak"));
  DestroyAcceleratorTable(table);
}

TEST(KeymapFile, ClearAllOfAFileThatIsNotTextKeepsItBesideFirst) {
  const std::string damaged = std::string("[KeyMap]\nAlt+N=[0]ID_FILE_NEW\n") + '\0';
  for (int round = 1; round <= 2; ++round) {
    // The NUL makes the file count as not text, and the round number after it tells the two kept
    // copies apart.
    WriteKeymap(damaged + std::to_string(round));
    CKeymapFile file(kTestResource, nullptr);
    ASSERT_EQ(file.ClearAll(), 1);
    EXPECT_EQ(ReadTextFile(KeymapPath()), "");
  }
  // Each clear kept its own copy; the second never replaced the first.
  EXPECT_EQ(ReadTextFile(KeymapPath() + ".damaged"), damaged + "1");
  EXPECT_EQ(ReadTextFile(KeymapPath() + ".damaged.2"), damaged + "2");
}

TEST(KeymapFile, AFileThatCannotBeReadIsNeverReplaced) {
  const std::string damaged = std::string("[KeyMap]\nAlt+N=[0]ID_FILE_NEW\n") + '\0' + "\xff";
  WriteKeymap(damaged);
  // Uses the table that does have defaults, so seeding a file that could not be read would show up
  // as keys here.
  CKeymapFile file(pelorn::kDefaultAcceleratorTableId, nullptr);
  EXPECT_EQ(file.IsUnreadable(), 1);
  EXPECT_TRUE(file.GetKeyNames(u"KeyMap").empty());
  file.SetAction(u"F5", pelorn::ActionKindName(0), u"ID_EDIT_COPY", u"");
  EXPECT_EQ(file.Write(), 0);
  EXPECT_EQ(ReadTextFile(KeymapPath()), damaged);
  // The editor shows no bindings for it (not the defaults an empty file would gain).
  CKeyMapManager manager(pelorn::kDefaultAcceleratorTableId, 0);
  CKeymapItemList list(&manager);
  list.Load(pelorn::kDefaultAcceleratorTableId);
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(KeymapItemList, OwnsItsItemsAndDeletesOnlyItsOwn) {
  CKeyMapManager manager(kTestResource, 0);
  CKeymapItemList list(&manager);
  CKeymapItem* first = list.Add(u"F1", u"f", u"a", u"p", u"d");
  CKeymapItem* second = list.Add(u"F2", u"f", u"a", u"p", u"d");
  // Lives on the stack and was never added, so the list must neither find nor delete it.
  CKeymapItem stranger;
  EXPECT_EQ(list.Delete(&stranger), 0);
  EXPECT_EQ(list.FindPosition(&stranger), nullptr);
  EXPECT_EQ(list.GetCount(), 2);
  // Delete frees the item, so first must not be used after this line.
  EXPECT_EQ(list.Delete(first), 1);
  EXPECT_EQ(list.GetHead(), second);
  auto pos = list.GetHeadPosition();
  EXPECT_EQ(list.GetNext(pos), second);
  // GetNext returns the current item and moves pos on; past the last item pos becomes nullptr.
  EXPECT_EQ(pos, nullptr);
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.GetHead(), nullptr);
}

TEST(KeymapItemList, LoadShowsEveryEntryWithAKeySplitIntoItsTexts) {
  // Version 8.1 keeps upgrade defaults out, so the count is exactly these three. F5 has spaces
  // around its parts, which are trimmed, and an escaped line break in its description. F6 has no
  // "[n]" head, so its function stays empty while key and description are still shown.
  WriteKeymap(
      "[KeyMap]\n"
      "Ctrl+Shift+C=[0]ID_EDIT_COPY;copy it\n"
      "F5=[2] /s/run.sh | -v ;two\\r\\nlines\n"
      "F6=no head;note\n"
      "[Info]\nVersion=8.1\n");
  CKeyMapManager manager(kTestResource, 0);
  CKeymapItemList list(&manager);
  list.Load(kTestResource);
  ASSERT_EQ(list.GetCount(), 3);
  auto pos = list.GetHeadPosition();
  const CKeymapItem* copy = list.GetNext(pos);
  const CKeymapItem* script = list.GetNext(pos);
  const CKeymapItem* bare = list.GetNext(pos);
  EXPECT_EQ(copy->m_strAction, u"ID_EDIT_COPY");
  EXPECT_EQ(copy->m_strFunction, pelorn::ActionKindName(0));
  EXPECT_EQ(copy->m_strDescription, u"copy it");
  EXPECT_EQ(script->m_strFunction, pelorn::ActionKindName(2));
  EXPECT_EQ(script->m_strAction, u"/s/run.sh");
  EXPECT_EQ(script->m_strParameter, u"-v");
  EXPECT_EQ(script->m_strDescription, u"two\r\nlines");
  EXPECT_EQ(bare->m_strKey, u"F6");
  EXPECT_EQ(bare->m_strFunction, u"");
  EXPECT_EQ(bare->m_strDescription, u"note");
}
