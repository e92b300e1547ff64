// The scheme list: the folder, its upgrade, and every change made to the files at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <pelorn/colour_schemes/ColorText.h>
#include <pelorn/colour_schemes/SchemeImportPrompt.h>
#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/platform/Registry.h>

#include "SchemeTestSupport.h"

using namespace pelorn::test;
namespace fs = std::filesystem;

namespace {

// The order is that of the built-in numbers: New White is CTermColors(0), New Black 1 and XTerm 8.
// Tests below use these numbers directly, so a change of order here has to be carried through to
// them.
const std::vector<std::u16string> kBuiltinNames = {
    u"New White",      u"New Black",       u"ANSI Colors on Black",
    u"ANSI Colors on White", u"White on Black", u"Black on White",
    u"Pastel on Black", u"Pastel on White", u"XTerm"};

std::string SchemeText(const std::string& textColor) {
  return "[Color Scheme]\ntext=" + textColor + "\n";
}

// Every file of the scheme folder with its content (hidden files, such as the ini
// service's lock files, left out).
std::map<std::string, std::string> FolderContent() {
  // A map sorts by file name, so two snapshots compare equal whatever order the folder is read in.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(SchemeFolder())) {
    const std::string name = entry.path().filename().string();
    if (name[0] != '.') files[name] = ReadTextFile(entry.path().string());
  }
  return files;
}

// Reads the version from disk, apart from what the list reports in GetVersion, so that a test can
// tell a version kept in memory from one that was written.
std::u16string InfoVersion() {
  CIniFile info;
  info.Read(pelorn::FromUtf8(SchemeFolder() + "/ColorInfo.ini"));
  return info.GetValue(u"Info", u"Version", u"");
}

// A product installation at <root>/opt/bin/pelorn shipping the given scheme files.
void ShipSchemes(const std::map<std::string, std::string>& files) {
  const std::string bin = TestRoot() + "/opt/bin";
  // The program file is empty because only its path counts: the shipped schemes are looked for in
  // ColorSchemes beside it. The path has to be set before a list is built, as the constructor
  // already reads and upgrades the folder.
  WriteTextFile(bin + "/pelorn", "");
  for (const auto& [name, content] : files) WriteTextFile(bin + "/ColorSchemes/" + name, content);
  ASSERT_EQ(SetProductPath(u"Pelorn", pelorn::FromUtf8(bin + "/pelorn")), 1);
}

bool Contains(const std::vector<std::u16string>& names, const std::u16string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

TEST(TermColorListRefresh, FreshFolderWithoutShippedSchemesGetsTheNineInOrder) {
  CTermColorList list(1);
  EXPECT_EQ(Names(list), kBuiltinNames);
  EXPECT_EQ(list.GetVersion(), u"6.0");
  EXPECT_EQ(InfoVersion(), u"6.0");
  for (unsigned i = 0; i < 9; ++i) EXPECT_EQ(list.GetColors(i).GetSlots(), CTermColors(i).GetSlots());

  const auto before = FolderContent();
  EXPECT_EQ(before.size(), 10u);  // nine schemes and ColorInfo.ini
  // The version is now current, so a second Refresh has nothing to upgrade and must leave every
  // file as it is.
  list.Refresh();
  EXPECT_EQ(FolderContent(), before);
  EXPECT_EQ(list.GetCount(), 9u);
  EXPECT_EQ(list.GetDefaultCount(), 9u);
}

TEST(TermColorListRefresh, FreshFolderWithShippedSchemesAddsOnlyTheNewerBuiltins) {
  ShipSchemes({{"Solarized.scs", SchemeText("839496")}, {"XTerm.scs", SchemeText("123456")}});
  CTermColorList list(1);
  const auto names = Names(list);
  // The two shipped schemes and the two newer built-ins. The other six built-in schemes are not
  // added when the product ships its own set, and the shipped XTerm keeps its colour.
  EXPECT_EQ(names.size(), 4u);
  for (const char16_t* name : {u"Solarized", u"XTerm", u"New White", u"New Black"}) {
    EXPECT_TRUE(Contains(names, name)) << pelorn::ToUtf8(name);
  }
  EXPECT_EQ(pelorn::ColorToText(list.GetColors(u"XTerm").Foreground()), u"123456");
  EXPECT_EQ(InfoVersion(), u"6.0");
}

TEST(TermColorListRefresh, UpgradeKeepsTheUsersVersionOfAShippedScheme) {
  // The user's XTerm and the shipped one differ in colour, which shows whose file survives. Extra
  // is missing in the folder and so is copied.
  WriteFolderVersion("5.1");
  WriteTextFile(SchemeFile("XTerm"), SchemeText("abcdef"));
  ShipSchemes({{"XTerm.scs", SchemeText("123456")}, {"Extra.scs", SchemeText("654321")}});
  CTermColorList list(1);
  EXPECT_EQ(pelorn::ColorToText(list.GetColors(u"XTerm").Foreground()), u"abcdef");
  EXPECT_GE(list.Find(u"Extra"), 0);
}

TEST(TermColorListRefresh, OlderFoldersReceiveOnlyTheMissingNewerBuiltins) {
  // Versions are compared as text: "10.0" comes before "5.0" because "1" sorts before "5", and it
  // is therefore treated as a very old folder that gets all built-ins.
  const struct {
    const char* version;
    bool everyBuiltin;  // "10.0" sorts below "6.0" as text, and "5.0" sorts above it
  } cases[] = {{"5.1", false}, {"5.0", false}, {"10.0", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    fs::remove_all(SchemeFolder());
    WriteFolderVersion(c.version);
    WriteTextFile(SchemeFile("ANSI Colors on Black"), SchemeText("010101"));  // user's XTerm gone
    CTermColorList list(1);
    const auto names = Names(list);
    EXPECT_TRUE(Contains(names, u"New White"));
    EXPECT_TRUE(Contains(names, u"New Black"));
    EXPECT_EQ(Contains(names, u"XTerm"), c.everyBuiltin);
    // Three are the user's ANSI scheme, New White and New Black. In the other case the user's file
    // is one of the nine, because the built-in scheme of that name does not replace it.
    EXPECT_EQ(names.size(), c.everyBuiltin ? 9u : 3u);
    EXPECT_EQ(pelorn::ColorToText(list.GetColors(u"ANSI Colors on Black").Foreground()), u"010101");
    EXPECT_EQ(list.GetVersion(), u"6.0");
    EXPECT_EQ(InfoVersion(), u"6.0");
  }
}

TEST(TermColorListRefresh, EmptyFolderAtCurrentVersionStaysEmpty) {
  WriteFolderVersion("6.0");
  CTermColorList list(1);
  // A folder at the current version gets nothing added, so schemes that the user deleted do not
  // return.
  EXPECT_EQ(list.GetCount(), 0u);
  EXPECT_EQ(list.GetName(0), u"__NONE__");
  // Asking an empty list still gives a usable object: the colours of built-in 0 under the name
  // "__NONE__". Callers who need to know whether a scheme exists have to use Find, which returns
  // -1.
  EXPECT_EQ(list.GetColors(0u).Name(), u"__NONE__");
  EXPECT_EQ(list.GetColors(0u).GetSlots(), CTermColors(0u).GetSlots());
  EXPECT_EQ(list.GetColors(u"XTerm").Name(), u"__NONE__");
  EXPECT_EQ(list.Find(u"XTerm"), -1);
}

TEST(TermColorListRefresh, UnreadableFilesAreLeftOutAndTheRestRead) {
  WriteFolderVersion("6.0");
  WriteTextFile(SchemeFile("A"), SchemeText("111111"));
  WriteTextFile(SchemeFile("B"), std::string("\0\0\0", 3));
  WriteTextFile(SchemeFile("C"), SchemeText("333333"));
  WriteTextFile(SchemeFolder() + "/D.SCS", SchemeText("444444"));
  CTermColorList list(1);
  EXPECT_EQ(Names(list), (std::vector<std::u16string>{u"A", u"C"}));
  // The callback takes a name with or without the ending and adds without looking for duplicates.
  // Two calls succeed, so the two schemes listed before become four.
  EXPECT_EQ(CTermColorList::EnumFileProc(u"C.scs", &list), 1);
  EXPECT_EQ(CTermColorList::EnumFileProc(u"A", &list), 1);
  EXPECT_EQ(CTermColorList::EnumFileProc(u"B.scs", &list), 0);
  EXPECT_EQ(list.GetCount(), 4u);
}

TEST(TermColorListRefresh, OldestLayoutCarriesRegistrySchemesOver) {
  {
    // The inner block closes the key before the list is built and reads the same place.
    CRegistry key;
    ASSERT_EQ(key.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey() + u"\\TermColors", 1), 1);
    CTermColors legacy(6u);
    legacy.SetName(u"Legacy");
    legacy.SetForeground(pelorn::MakeColor(1, 2, 3));
    ASSERT_EQ(legacy.WriteToRegistry(key), 1);
    CTermColors evil(6u);
    evil.SetName(u"../Evil");
    ASSERT_EQ(evil.WriteToRegistry(key), 1);
    // Far too short for a scheme record; such a value is passed over and the rest is still carried
    // over.
    const unsigned char shortRecord[10] = {};
    ASSERT_EQ(key.SetValue(u"Short", shortRecord, sizeof shortRecord), 1);
  }
  CTermColorList list(1);
  // Schemes found in the registry make this an old installation and not a fresh one, so just the
  // two newer built-ins join them instead of all nine.
  EXPECT_EQ(Names(list), (std::vector<std::u16string>{u"Legacy", u"New White", u"New Black"}));
  EXPECT_EQ(list.GetColors(u"Legacy").Foreground(), pelorn::MakeColor(1, 2, 3));
  EXPECT_TRUE(fs::exists(SchemeFile("Legacy")));
  EXPECT_FALSE(fs::exists(fs::path(SchemeFolder()).parent_path() / "Evil.scs"));
  EXPECT_EQ(InfoVersion(), u"6.0");
}

class TermColorListEdit : public testing::Test {
 protected:
  void SetUp() override {
    WriteFolderVersion("6.0");
    CTermColors(8u).WriteColorFile(u"XTerm");
    CTermColors(1u).WriteColorFile(u"New Black");
    list.Refresh();
    // The tests below address the schemes by number, 0 for New Black and 1 for XTerm, so a
    // different order has to stop them here. XTerm was written first, so it is not the order of
    // writing.
    ASSERT_EQ(Names(list), (std::vector<std::u16string>{u"New Black", u"XTerm"}));
  }
  CTermColorList list;
};

TEST_F(TermColorListEdit, NewTakesTheFirstFreeNumberedName) {
  EXPECT_EQ(list.GetName(list.New()), u"New Scheme");
  // The number is free again after the deletion, and the next New takes it. Names are thus chosen
  // from what exists at the time and not from a running counter.
  list.Delete(list.New());  // "New Scheme (1)" comes and goes
  const unsigned first = list.New();
  EXPECT_EQ(list.GetName(first), u"New Scheme (1)");
  const unsigned second = list.New();
  EXPECT_EQ(second, list.GetCount() - 1);
  EXPECT_EQ(list.GetName(second), u"New Scheme (2)");
  // Starts from XTerm's colours, which are not the expected ones, so the comparison can hold only
  // if the file was really read.
  CTermColors onDisk(8u);
  ASSERT_EQ(onDisk.ReadColorFile(u"New Scheme (2)"), 1);
  EXPECT_EQ(onDisk.GetSlots(), CTermColors(0u).GetSlots());
}

TEST_F(TermColorListEdit, CopyTwiceAppendsTwoMarks) {
  EXPECT_EQ(list.Copy(1), 2);
  // "XTerm (2)" is taken by the first copy, so the mark is added to that name once more. Each call
  // returns the index of the new last element.
  EXPECT_EQ(list.Copy(1), 3);
  EXPECT_EQ(list.GetName(2), u"XTerm (2)");
  EXPECT_EQ(list.GetName(3), u"XTerm (2) (2)");
  EXPECT_EQ(list.GetColors(3).GetSlots(), CTermColors(8u).GetSlots());
  EXPECT_TRUE(fs::exists(SchemeFile("XTerm (2) (2)")));
}

TEST_F(TermColorListEdit, CopyPassesOverANameTakenOnDiskAndFailsWithoutASource) {
  EXPECT_EQ(list.Copy(99), -1);  // the fallback has no file
  EXPECT_EQ(list.GetCount(), 2u);
  // Taken by another process meanwhile (on disk, not listed): never written over.
  WriteTextFile(SchemeFile("New Black (2)"), SchemeText("777777"));
  // The index is 2, not 3: the file put there by hand blocks its name but does not become an
  // element of the list.
  EXPECT_EQ(list.Copy(0), 2);
  EXPECT_EQ(list.GetName(2), u"New Black (2) (2)");
  EXPECT_TRUE(fs::exists(SchemeFile("New Black (2) (2)")));
  EXPECT_EQ(ReadTextFile(SchemeFile("New Black (2)")), SchemeText("777777"));
}

TEST_F(TermColorListEdit, RenameMovesTheFileAndRefusesTakenOrUnsafeNames) {
  const struct {
    unsigned index;
    const char16_t* name;
    int result;
  } cases[] = {
      {1, u"XTerm", 0},      {1, u"New Black", 0}, {5, u"Other", 0},
      {1, u"../Out", 0},     {1, u"", 0},          {1, u"..", 0},
      {1, u"Clash", 0},      // a file of that name is on disk
      {1, u"xterm", 1},      // its own name in other case
  };
  // Written after the list was read, so the name is taken on disk only. A check against the list
  // alone would let the rename replace this file.
  WriteTextFile(SchemeFile("Clash"), SchemeText("999999"));
  // The cases share one list, and all refusals come before the single rename that succeeds and
  // changes the name of element 1. Exactly the same name is refused, while another case of it is
  // allowed.
  for (const auto& c : cases) {
    SCOPED_TRACE(pelorn::ToUtf8(c.name));
    EXPECT_EQ(list.Rename(c.index, c.name), c.result);
  }
  EXPECT_EQ(Names(list), (std::vector<std::u16string>{u"New Black", u"xterm"}));
  EXPECT_TRUE(fs::exists(SchemeFile("xterm")));
  EXPECT_FALSE(fs::exists(SchemeFile("XTerm")));
  EXPECT_EQ(ReadTextFile(SchemeFile("Clash")), SchemeText("999999"));
}

TEST_F(TermColorListEdit, DeleteRemovesFileAndElementEvenWhenTheFileIsGone) {
  list.Delete(7);
  list.Delete(u"Nothing");
  EXPECT_EQ(list.GetCount(), 2u);
  fs::remove(SchemeFile("New Black"));
  // The file was removed behind the list's back, and the element still has to go, or it could
  // never be deleted.
  list.Delete(0);
  EXPECT_EQ(Names(list), std::vector<std::u16string>{u"XTerm"});
  list.Delete(u"XTerm");
  EXPECT_EQ(list.GetCount(), 0u);
  EXPECT_FALSE(fs::exists(SchemeFile("XTerm")));
}

TEST_F(TermColorListEdit, SetColorsWritesTheFileAndReplacesTheElement) {
  CTermColors edited(8u);
  edited.SetBackground(pelorn::MakeColor(9, 9, 9));
  list.SetColors(u"XTerm", edited);
  EXPECT_EQ(list.GetColors(u"XTerm").Background(), pelorn::MakeColor(9, 9, 9));
  CTermColors onDisk(0u);
  ASSERT_EQ(onDisk.ReadColorFile(u"XTerm"), 1);
  EXPECT_EQ(onDisk.Background(), pelorn::MakeColor(9, 9, 9));

  CTermColors other(2u);
  // A wrong index or name must not turn into an addition. The file checked below is the one that
  // would appear if the colours were saved under their own name.
  list.SetColors(5, other);           // out of range
  list.SetColors(u"Nothing", other);  // not found
  EXPECT_FALSE(fs::exists(SchemeFile("ANSI Colors on Black")));
  EXPECT_EQ(list.GetCount(), 2u);

  CTermColors unsafe(2u);
  unsafe.SetName(u"../x");
  // The index is valid here and only the name inside the colours is not, so element 0 must stay as
  // it was.
  list.SetColors(0, unsafe);
  EXPECT_EQ(list.GetName(0), u"New Black");
  // AddColors returns an unsigned index, so failure is the highest value, -1 as unsigned. Callers
  // have to compare with it before using the result.
  EXPECT_EQ(list.AddColors(unsafe), 0xFFFFFFFFu);
  EXPECT_EQ(list.AddColors(other), 2u);
  EXPECT_TRUE(fs::exists(SchemeFile("ANSI Colors on Black")));
}

TEST(TermColorListRefresh, AnInfoFileThatCannotBeReadStopsTheUpgradeAndIsKept) {
  const std::string info = SchemeFolder() + "/ColorInfo.ini";
  for (const char* what : {"not text", "a folder"}) {
    SCOPED_TRACE(what);
    fs::remove_all(SchemeFolder());
    WriteTextFile(SchemeFile("Mine"), SchemeText("010101"));
    // A folder in place of the info file makes reading fail in a different way from bad content.
    // In the other branch the length of 20 takes in the zero bytes after "5.1" that keep the file
    // from counting as text.
    if (std::string(what) == "a folder") fs::create_directories(info);
    else WriteTextFile(info, std::string("[Info]\nVersion=5.1\0", 20));
    const auto before = fs::is_directory(info) ? std::string("folder") : ReadTextFile(info);
    CTermColorList list(1);
    // The folder's version is unknown: no built-in scheme comes back that the user removed.
    EXPECT_EQ(Names(list), std::vector<std::u16string>{u"Mine"});
    EXPECT_EQ(fs::is_directory(info) ? std::string("folder") : ReadTextFile(info), before);
    EXPECT_FALSE(fs::exists(SchemeFile("New White")));
  }
}

TEST(TermColorListRefresh, AnUpgradeKeepsTheOldInfoFileOnceAndWhatElseItHolds) {
  const std::string info = SchemeFolder() + "/ColorInfo.ini";
  WriteTextFile(info, "[Info]\nVersion=5.1\nNote=mine\n");
  // A temporary object is enough, because the constructor does the whole upgrade. The backup has
  // to hold the old text unchanged, while in the info file only the version is replaced and the
  // user's Note stays.
  CTermColorList(1);
  EXPECT_EQ(ReadTextFile(info + ".bak"), "[Info]\nVersion=5.1\nNote=mine\n");
  EXPECT_EQ(ReadTextFile(info), "[Info]\nVersion=6.0\nNote=mine\n");
  // A later upgrade never replaces the first original.
  WriteTextFile(info, "[Info]\nVersion=5.0\n");
  CTermColorList(1);
  // The backup still says 5.1 although the file was at 5.0 before this upgrade: an existing backup
  // is never written again.
  EXPECT_EQ(ReadTextFile(info + ".bak"), "[Info]\nVersion=5.1\nNote=mine\n");
  EXPECT_EQ(InfoVersion(), u"6.0");
  // An info file without a version is upgraded as "4.0" is, keeping its other keys.
  WriteTextFile(info, "[Other]\nKey=1\n");
  CTermColorList(1);
  EXPECT_EQ(ReadTextFile(info), "[Other]\nKey=1\n\n[Info]\nVersion=6.0\n");
}

TEST_F(TermColorListEdit, NothingIsWrittenOverASchemeFileTheListCouldNotRead) {
  // The 22 bytes are 15 for the heading line, 5 for "text=", the zero byte and the line break.
  // Without the length the string would end before the zero byte and be readable.
  const std::string damaged("[Color Scheme]\ntext=\0\n", 22);
  // Both files appear after SetUp has read the folder, so the list does not know them and each
  // writer has to look at the disk to find the name taken.
  WriteTextFile(SchemeFile("New Scheme"), damaged);
  WriteTextFile(SchemeFile("New White"), damaged);
  // New passes over the name taken on disk.
  EXPECT_EQ(list.GetName(list.New()), u"New Scheme (1)");
  // Writers report that they left it alone.
  CTermColors colors(0u);
  EXPECT_EQ(colors.WriteColorFile(u"New White"), 0);
  EXPECT_EQ(list.AddColors(colors), 0xFFFFFFFFu);
  // An import of that name does not take it either.
  WriteTextFile(TestRoot() + "/in.pcs", "[Names]\ncount=1\nname0=New White\n[New White]\ntext=123456\n");
  std::u16string last;
  pelorn::FixedSchemeImportAnswer skip(pelorn::kImportSkip);
  // The name is not in the list, yet it counts as a conflict because of the file, and the answer
  // is to skip it.
  EXPECT_EQ(list.Import(pelorn::FromUtf8(TestRoot() + "/in.pcs"), last, skip), 0);
  EXPECT_EQ(ReadTextFile(SchemeFile("New Scheme")), damaged);
  EXPECT_EQ(ReadTextFile(SchemeFile("New White")), damaged);
  EXPECT_EQ(Names(list), (std::vector<std::u16string>{u"New Black", u"XTerm", u"New Scheme (1)"}));
}

TEST_F(TermColorListEdit, DeleteSaysWhetherTheFileIsGone) {
  EXPECT_EQ(list.Delete(7u), 0);
  EXPECT_EQ(list.Delete(u"Nothing"), 0);
  fs::remove(SchemeFile("New Black"));
  EXPECT_EQ(list.Delete(0u), 1);  // already gone is gone
  fs::remove(SchemeFile("XTerm"));
  // A folder that is not empty stands where the file should be, which makes the removal fail even
  // for a user with full rights.
  fs::create_directories(SchemeFile("XTerm") + "/inside");  // cannot be unlinked
  EXPECT_EQ(list.Delete(u"XTerm"), 0);
  // The element is dropped from the list although Delete returned 0, so the result speaks of the
  // file alone and not of the list.
  EXPECT_EQ(list.GetCount(), 0u);
}
