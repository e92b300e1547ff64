#include <gtest/gtest.h>

#include <algorithm>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/CommandNames.h>
#include <pelorn/keymap/KeyMapManager.h>
#include <pelorn/keymap/KeymapFile.h>
#include <pelorn/keymap/KeymapItemList.h>
#include <pelorn/platform/IniFile.h>

#include "KeymapTestSupport.h"

using pelorn::test::InstallKeymapFixture;
using pelorn::test::KeymapPath;
using pelorn::test::ReadTextFile;
using pelorn::test::WriteKeymap;

namespace {

constexpr unsigned kNoResource = 7002;
// The flags of an entry made from a key text without modifiers; FindKey compares flags exactly, so
// they have to be spelled out in full.
constexpr unsigned char kVirt = FVIRTKEY | FNOINVERT;

// Exposes the protected table edit.
class TestManager : public CKeyMapManager {
 public:
  using CKeyMapManager::CKeyMapManager;
  using CKeyMapManager::ModifyAccel;
};

// Ties the table to the manager that loaded it, since commands in the table have a meaning only
// through that manager's action lists. The destructor frees the table.
struct Loaded {
  TestManager manager{kNoResource, 0};
  HACCEL table = nullptr;
  std::vector<ACCEL> entries;
  ~Loaded() { DestroyAcceleratorTable(table); }
};

// Saving is off by default, so a test that expects changes on disk has to pass 0. The entries are
// fetched after loading, as loading may replace the table handle.
void Load(Loaded& loaded, int noSave = 1) {
  loaded.manager.LoadKeymapFile(loaded.table, noSave);
  loaded.entries = pelorn::AcceleratorEntries(loaded.table);
}

// The pointer leads into the vector passed in and lasts only as long as that vector is unchanged;
// null means not bound.
const ACCEL* FindKey(const std::vector<ACCEL>& entries, unsigned char flags, unsigned short key) {
  auto it = std::find_if(entries.begin(), entries.end(),
                         [&](const ACCEL& e) { return e.fVirt == flags && e.key == key; });
  return it == entries.end() ? nullptr : &*it;
}

// Reads the file anew on each call, so the checks see what was written and not what the manager
// holds.
CIniFile KeymapOnDisk() {
  CIniFile ini;
  ini.Read(pelorn::FromUtf8(KeymapPath()));
  return ini;
}

}  // namespace

TEST(KeyMapManager, BuildsTheTableAndTheActionListsFromTheFile) {
  InstallKeymapFixture("version-7.4.ckm");
  Loaded loaded;
  Load(loaded);
  const auto& m = loaded.manager;

  const ACCEL* copy = FindKey(loaded.entries, kVirt | FCONTROL | FSHIFT, 'C');
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->cmd, 57634);

  ASSERT_EQ(m.m_sendTextActions.size(), 3u);
  EXPECT_EQ(FindKey(loaded.entries, kVirt, 0x72)->cmd, 11001);  // F3: the second send text
  EXPECT_EQ(FindKey(loaded.entries, kVirt, 0x73)->cmd, 11002);
  // Numbers in the send text range start at 11000, so 11001 is index 1, the second text. 11005
  // would be index 5 of a list of three and gives an empty string.
  EXPECT_EQ(loaded.manager.GetCurActionString(1, 11001), u"echo one");
  EXPECT_EQ(loaded.manager.GetCurActionString(1, 11005), u"");
  EXPECT_EQ(loaded.manager.GetCurActionString(0, 57634), GetCommandString(57634));
  EXPECT_EQ(loaded.manager.GetCurActionString(2, 12000), u"/opt/run.sh|-q");
  EXPECT_EQ(loaded.manager.GetCurActionString(3, 30000), u"/usr/bin/xterm|");
  EXPECT_EQ(loaded.manager.GetCurActionString(4, 14000), u"/tmp/lines.txt");
  // Kind 9 does not exist, and it too gives an empty string, even with a number that is valid for
  // kind 4.
  EXPECT_EQ(loaded.manager.GetCurActionString(9, 14000), u"");

  EXPECT_EQ(m.m_strLocalShellKey, u"Ctrl+Alt+]");
  // Delete is bound but kept out of the table.
  EXPECT_EQ(FindKey(loaded.entries, kVirt, 0x2E), nullptr);
  // Keys left out of the table are remembered with their command, so the editor can still list
  // them.
  ASSERT_EQ(m.m_keptOutKeys.size(), 1u);
  EXPECT_EQ(m.m_keptOutKeys[0].key, 0x2E);
  EXPECT_EQ(m.m_keptOutKeys[0].cmd, 57637);
  // Ctrl+A+B does not parse: it binds nothing, not Ctrl+A.
  EXPECT_EQ(FindKey(loaded.entries, kVirt | FCONTROL, 'A'), nullptr);
  // Neither does a value whose head is no action kind (a command 0 would eat the key).
  EXPECT_EQ(FindKey(loaded.entries, kVirt, 0x78), nullptr);
  for (const ACCEL& entry : loaded.entries) {
    // A zero command is tolerated only in an entry that is zero throughout and so binds no key.
    EXPECT_TRUE(entry.cmd != 0 || entry == ACCEL{}) << entry.key;
  }
}

TEST(KeyMapManager, SendTextsOfOldFilesGetCrLfUnderTheCanonicalKeyKeepingTheDescription) {
  InstallKeymapFixture("version-7.4.ckm");
  Loaded loaded;
  Load(loaded, 0);
  // Each "\\n" that stood alone becomes "\\r\\n" in the text to send, while the description behind
  // the semicolon keeps its "\\n". The repaired entry moves to the canonical spelling and the old
  // spelling disappears; F3 has no line break and stays as it was.
  EXPECT_EQ(loaded.manager.GetCurActionString(1, 11000), u"ls\\r\\ncd /\\r\\npwd");
  CIniFile disk = KeymapOnDisk();
  EXPECT_EQ(disk.GetValue(u"Info", u"Version", u""), u"8.1");
  EXPECT_EQ(disk.GetValue(u"KeyMap", u"Ctrl+Shift+F2", u""),
            u"[1]ls\\r\\ncd /\\r\\npwd;lists\\nfolders");
  EXPECT_FALSE(disk.HasKey(u"KeyMap", u"shift+ctrl+F2"));
  EXPECT_EQ(disk.GetValue(u"KeyMap", u"F3", u""), u"[1]echo one");
}

TEST(KeyMapManager, TheCrLfRepairNeverOverwritesAnotherEntryOfTheCanonicalKey) {
  // Both lines name the same key. Moving the repaired text to the canonical spelling would wipe
  // out the command already there, so it is repaired under its own spelling.
  WriteKeymap("[KeyMap]\nShift+Ctrl+F2=[1]a\\nb\nCtrl+Shift+F2=[0]ID_EDIT_COPY\n");
  Loaded loaded;
  Load(loaded, 0);
  CIniFile disk = KeymapOnDisk();
  EXPECT_EQ(disk.GetValue(u"KeyMap", u"Ctrl+Shift+F2", u""), u"[0]ID_EDIT_COPY");
  EXPECT_EQ(disk.GetValue(u"KeyMap", u"Shift+Ctrl+F2", u""), u"[1]a\\r\\nb");
}

TEST(KeyMapManager, StampsTheVersionOnlyWhenSavingIsAllowed) {
  for (int noSave : {0, 1}) {
    const std::string text = "[KeyMap]\nF3=[1]echo\n[Info]\nVersion=7.5\n";
    WriteKeymap(text);
    Loaded loaded;
    Load(loaded, noSave);
    if (noSave) {
      // The comparison covers the whole text, so neither the version nor a single added binding
      // may reach the disk.
      EXPECT_EQ(ReadTextFile(KeymapPath()), text);
    } else {
      EXPECT_EQ(KeymapOnDisk().GetValue(u"Info", u"Version", u""), u"8.1");
      // The bindings that 8.1 brought were added and written.
      EXPECT_TRUE(KeymapOnDisk().HasKey(u"KeyMap", u"Ctrl+Shift+C"));
    }
  }
}

TEST(KeyMapManager, AFileWithoutEntriesOrOneThatCannotBeReadLeavesTheTableAsItWas) {
  // The first file has no bindings at all, the second has one but ends in a NUL character, which
  // makes it unreadable.
  const std::string cases[] = {
      "[Info]\nVersion=8.1\n",
      std::string("[KeyMap]\nF3=[1]echo\n") + '\0',
  };
  for (const auto& text : cases) {
    WriteKeymap(text);
    const ACCEL host{kVirt, 'Q', 57600};
    Loaded loaded;
    // A table the caller already has. The same handle and the same single entry must still be
    // there afterwards, so a bad file does not cost the user the keys that work.
    loaded.table = CreateAcceleratorTableW(&host, 1);
    HACCEL before = loaded.table;
    // Saving is allowed here on purpose: the unreadable file must stay untouched even then.
    Load(loaded, 0);
    EXPECT_EQ(loaded.table, before);
    EXPECT_EQ(loaded.entries, std::vector<ACCEL>{host});
    EXPECT_TRUE(loaded.manager.m_sendTextActions.empty());
    if (text.back() == '\0') {
      EXPECT_EQ(loaded.manager.IsLastFileUnreadable(), 1);
      EXPECT_EQ(ReadTextFile(KeymapPath()), text);  // never written back
    }
  }
}

TEST(KeyMapManager, ActionsBeyondTheirRangeBindNothing) {
  // Entries whose key text does not parse still take their place in the range.
  std::string text = "[KeyMap]\n";
  // These 1000 entries use up 11000 to 11999. The text on F5 would get 12000, which belongs to the
  // first script, so it is dropped and F6 can have that number.
  for (int i = 0; i < 1000; ++i) text += "k" + std::to_string(i) + "=[1]t\n";
  text += "F5=[1]one too many\nF6=[2]/bin/script|\n[Info]\nVersion=8.1\n";
  WriteKeymap(text);
  Loaded loaded;
  Load(loaded);
  EXPECT_EQ(loaded.manager.m_sendTextActions.size(), 1000u);
  EXPECT_EQ(loaded.manager.m_sendTextActions.back().command, 11999u);
  EXPECT_EQ(FindKey(loaded.entries, kVirt, 0x74), nullptr);  // not 12000, a script's
  EXPECT_EQ(FindKey(loaded.entries, kVirt, 0x75)->cmd, 12000);
}

TEST(KeyMapManager, ModifyAccelReplacesTheBindingOfTheSameKeyWithOrWithoutNoInvert) {
  const ACCEL entries[] = {{kVirt | FCONTROL, 'C', 57634}, {kVirt, 0x70, 1}};
  TestManager manager(kNoResource, 0);
  HACCEL table = CreateAcceleratorTableW(entries, 2);
  // The entries differ in FNOINVERT alone and count as the same key. The new one takes over the
  // place of the old, with its own flags and command.
  ASSERT_EQ(manager.ModifyAccel(table, {FVIRTKEY | FCONTROL, 'C', 57637}), 1);
  EXPECT_EQ(pelorn::AcceleratorEntries(table),
            (std::vector<ACCEL>{{FVIRTKEY | FCONTROL, 'C', 57637}, entries[1]}));
  ASSERT_EQ(manager.ModifyAccel(table, {kVirt | FALT, 'C', 5}), 1);
  // Alt+C has another modifier than Ctrl+C, so it is added as a third entry.
  EXPECT_EQ(pelorn::AcceleratorEntries(table).size(), 3u);
  DestroyAcceleratorTable(table);
}

TEST(KeyMapManager, EditorStringsComeFromEntriesAndFromTheLoadedTable) {
  InstallKeymapFixture("version-7.4.ckm");
  Loaded loaded;
  Load(loaded);
  CKeymapItemList list(&loaded.manager);
  // Works back from command numbers to texts through the manager's lists, so the table must come
  // from this same manager.
  list.EnumerateAccelerator(loaded.table);
  std::vector<std::u16string> rows;
  for (auto pos = list.GetHeadPosition(); pos;) {
    const CKeymapItem* item = list.GetNext(pos);
    rows.push_back(item->m_strKey + u"|" + item->m_strFunction + u"|" + item->m_strAction +
                   u"|" + item->m_strParameter);
  }
  // Names are fetched rather than written out, since they come from the resource module and can
  // differ by language.
  const std::u16string script = pelorn::ActionKindName(2);
  EXPECT_NE(std::find(rows.begin(), rows.end(), u"Alt+S|" + script + u"|/opt/run.sh|-q"),
            rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(),
                      u"Delete|" + pelorn::ActionKindName(0) + u"|" + GetCommandString(57637) +
                          u"|"),
            rows.end());  // kept-out keys are listed last
  EXPECT_EQ(rows.back().substr(0, 7), u"Delete|");

  CKeymapItem item;
  // An entry of zeros has no key and no command to describe, so 0 is returned.
  EXPECT_EQ(loaded.manager.GetEnumStrings(&item, ACCEL{}), 0);
  EXPECT_EQ(loaded.manager.GetCmdId(u"[0]ID_FILE_NEW"), 57600u);
  EXPECT_EQ(loaded.manager.GetCmdId(u"[0]nothing"), 0u);
}

TEST(KeyMapManager, SetActionClearAllAndResetWorkOnTheFile) {
  TestManager manager(kNoResource, 0);
  // The change is on disk as soon as the call returns, without a separate save.
  ASSERT_EQ(manager.SetAction(nullptr, u"F7", u"[0]ID_FILE_NEW"), 1);
  EXPECT_EQ(KeymapOnDisk().GetValue(u"KeyMap", u"F7", u""), u"[0]ID_FILE_NEW");
  ASSERT_EQ(manager.ClearAll(), 1);
  // Clearing leaves an empty file, whereas Reset below removes it, so that reading it fails.
  EXPECT_EQ(ReadTextFile(KeymapPath()), "");
  ASSERT_EQ(manager.Reset(), 1);
  CIniFile gone;
  EXPECT_EQ(gone.Read(pelorn::FromUtf8(KeymapPath())), 0);
}

// A manager kept while its file is rewritten reads the new file in full: nothing it holds
// after a load still points into the content of an earlier one (long texts, as a send text
// beyond a short string's room would show under the address sanitizer).
TEST(KeyMapManager, ALoadAfterTheFileChangedHoldsOnlyTheNewTexts) {
  const std::u16string first(300, u'a');
  const std::u16string second = u"echo " + std::u16string(400, u'b');
  Loaded loaded;
  WriteKeymap("[KeyMap]\nF3=[1]" + pelorn::ToUtf8(first) +
              "\nshift+alt+]=[0]ID_ESCAPE_TO_LOCALSHELL\n[Info]\nVersion=8.1\n");
  Load(loaded);
  EXPECT_EQ(loaded.manager.GetCurActionString(1, 11000), first);
  EXPECT_EQ(loaded.manager.m_strLocalShellKey, u"Shift+Alt+]");

  WriteKeymap("[KeyMap]\nF4=[2]/opt/x.sh|-v\nF3=[1]" + pelorn::ToUtf8(second) +
              ";said twice\nctrl+f12=[0]ID_ESCAPE_TO_LOCALSHELL\n[Info]\nVersion=8.1\n");
  Load(loaded);
  EXPECT_EQ(loaded.manager.GetCurActionString(1, 11000), second);
  EXPECT_EQ(loaded.manager.GetCurActionString(1, 11001), u"");
  EXPECT_EQ(loaded.manager.GetCurActionString(2, 12000), u"/opt/x.sh|-v");
  EXPECT_EQ(loaded.manager.m_strLocalShellKey, u"Ctrl+F12");
  const ACCEL* f3 = FindKey(loaded.entries, kVirt, 0x72);
  ASSERT_NE(f3, nullptr);
  EXPECT_EQ(f3->cmd, 11000);
}
