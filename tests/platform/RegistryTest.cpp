/*
 * Exercises a registry kept as text files, writing and reading through CRegistry and
 * CPelornRegistry and then looking at the files themselves. Several tests write through one object
 * and read through a second, or put a handmade hive on disk and compare its bytes afterwards, so
 * the file is what counts. Calls return 1 for success and 0 for failure. The user hive can be
 * changed while the machine hive is read-only, and a hive that does not parse cleanly must keep
 * its content.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>

#include "support/TestEnvironment.h"

using pelorn::test::ReadTextFile;
using pelorn::test::TestRoot;
using pelorn::test::WriteTextFile;

namespace {
const std::u16string kKey = u"Software\\Quintaro\\Pelorn\\8";

std::string UserHive() { return pelorn::ToUtf8(pelorn::UserHivePath()); }

// Counts up from index 0 until the enumeration call fails, so names come back in the registry's
// own order and a gap in the indexes would end the list early.
std::vector<std::u16string> Names(const CRegistry& reg, bool keys) {
  std::vector<std::u16string> names;
  std::u16string name;
  for (int i = 0; keys ? reg.EnumKey(i, name) : reg.EnumValue(i, name); ++i) names.push_back(name);
  return names;
}
}  // namespace

TEST(Registry, HivesLiveInTheXdgFolders) {
  EXPECT_EQ(UserHive(), TestRoot() + "/home/.config/Quintaro/user.reg");
  // The relative entry is passed over. While neither absolute folder holds a hive, the first one
  // gives the path.
  setenv("XDG_CONFIG_DIRS", (TestRoot() + "/a:relative:" + TestRoot() + "/b").c_str(), 1);
  EXPECT_EQ(pelorn::ToUtf8(pelorn::MachineHivePath()), TestRoot() + "/a/Quintaro/system.reg");
  // With a file only in the second folder the answer moves there, so an existing hive beats an
  // earlier folder without one. The path must be worked out again at each call for this to be
  // seen.
  WriteTextFile(TestRoot() + "/b/Quintaro/system.reg", "REGEDIT4\n");
  EXPECT_EQ(pelorn::ToUtf8(pelorn::MachineHivePath()), TestRoot() + "/b/Quintaro/system.reg");
}

TEST(Registry, TypedValuesRoundTripThroughTheHiveFile) {
  CRegistry reg;
  ASSERT_EQ(reg.Open(HKEY_CURRENT_USER, kKey + u"\\Layout", 1), 1);
  const unsigned char blob[] = {0, 1, 2, 255};
  EXPECT_EQ(reg.SetValue(u"Number", -5), 1);
  // Stored as 32 bits without a sign, so the signed read below gives -1.
  EXPECT_EQ(reg.SetValue(u"Unsigned", 0xFFFFFFFFu), 1);
  EXPECT_EQ(reg.SetValue(u"Text", u"C:\\x \"y\" \u00e9"), 1);
  EXPECT_EQ(reg.SetValue(u"Blob", blob, sizeof blob), 1);
  // A line break in a name is refused, since each value name has to fit on a line of the hive.
  EXPECT_EQ(reg.SetValue(u"Bad\nName", 1), 0);

  CRegistry again;
  // Key and value names are matched without regard to case, so this spelling reaches the same key.
  ASSERT_EQ(again.Open(HKEY_CURRENT_USER, u"SOFTWARE\\quintaro\\PELORN\\8\\layout", 0, KEY_READ), 1);
  EXPECT_EQ(again.GetValue(u"number", 0), -5);
  EXPECT_EQ(again.GetValue(u"Unsigned", 0), -1);
  EXPECT_EQ(again.GetValue(u"TEXT", u""), u"C:\\x \"y\" \u00e9");
  EXPECT_EQ(again.GetValue(u"Text", 7), 7);           // a text is no number
  EXPECT_EQ(again.GetValue(u"Number", u"d"), u"d");  // nor the other way round
  unsigned char buf[8];
  // len is the buffer's size on entry and the data's size on return. With 2 for a blob of 4 bytes
  // the call fails and sets len to 4; a null buffer asks for the size alone and succeeds.
  unsigned len = 2, type = 0;
  EXPECT_EQ(again.QueryValue(u"Blob", buf, &len, &type), 0);  // too small: the size needed
  EXPECT_EQ(len, 4u);
  EXPECT_EQ(again.QueryValue(u"Blob", nullptr, &len, &type), 1);
  len = sizeof buf;
  ASSERT_EQ(again.QueryValue(u"Blob", buf, &len, &type), 1);
  EXPECT_EQ(type, REG_BINARY);
  EXPECT_EQ(std::vector<unsigned char>(buf, buf + len), std::vector<unsigned char>(blob, blob + 4));
  EXPECT_EQ(again.SetValue(u"x", 1), 0);  // opened for reading only
  // -5 in 32-bit two's complement is fffffffb. The key line keeps the spelling with which the key
  // was created.
  EXPECT_NE(ReadTextFile(UserHive()).find("[HKEY_CURRENT_USER\\Software\\Quintaro\\Pelorn\\8\\Layout]\n"
                                          "\"Number\"=dword:fffffffb\n"),
            std::string::npos);
}

TEST(Registry, EnumerationDeletionAndMissingKeys) {
  CRegistry reg;
  EXPECT_EQ(reg.Open(HKEY_CURRENT_USER, kKey, 0), 0);  // absent and not created
  ASSERT_EQ(reg.Open(HKEY_CURRENT_USER, kKey, 1), 1);
  // Opening Zeta\Deep with creation also makes Zeta itself, which is why Zeta is listed below.
  for (const char16_t* sub : {u"Zeta\\Deep", u"alpha", u"Beta"}) {
    CRegistry child;
    ASSERT_EQ(child.Open(HKEY_CURRENT_USER, kKey + u"\\" + sub, 1), 1);
    child.SetValue(u"v", 1);
  }
  reg.SetValue(u"B", 1);
  reg.SetValue(u"a", 2);
  reg.SetValue(u"b", 3);  // the same value, first spelling kept
  // Subkeys are listed in order without regard to case, not in the order Zeta, alpha, Beta in
  // which they were made.
  EXPECT_EQ(Names(reg, true), (std::vector<std::u16string>{u"alpha", u"Beta", u"Zeta"}));
  // Values keep the order in which they were first set; sorting would put a before B.
  EXPECT_EQ(Names(reg, false), (std::vector<std::u16string>{u"B", u"a"}));
  EXPECT_EQ(reg.GetValue(u"B", 0), 3);
  EXPECT_EQ(reg.DeleteValue(u"A"), 1);
  EXPECT_EQ(reg.DeleteValue(u"A"), 0);
  // Deleting a key takes its subkeys along, so the open of Zeta\Deep below finds nothing.
  EXPECT_EQ(reg.DeleteKey(u"ZETA"), 1);
  EXPECT_EQ(reg.DeleteKey(u"Zeta"), 0);
  EXPECT_EQ(Names(reg, true), (std::vector<std::u16string>{u"alpha", u"Beta"}));
  CRegistry deep;
  EXPECT_EQ(deep.Open(HKEY_CURRENT_USER, kKey + u"\\Zeta\\Deep", 0), 0);
  // A doubled backslash leaves an empty part in the path, which fails even when creation is asked
  // for.
  EXPECT_EQ(deep.Open(HKEY_CURRENT_USER, kKey + u"\\Bad\\\\Name", 1), 0);
}

TEST(Registry, SubkeyNamesTheHiveCannotKeepAreRefused) {
  // An empty part, a blank or tab at the end of a part, and a control character. The parser drops
  // blanks before the closing bracket, so a key with a trailing blank would read back under
  // another name.
  const std::u16string refused[] = {u"Bad\\\\Name", u"Trailing ", u"Tab\t", u"Inner \\Name",
                                    u"Control\x01"};
  for (const auto& sub : refused) {
    CRegistry reg;
    EXPECT_EQ(reg.Open(HKEY_CURRENT_USER, kKey + u"\\" + sub, 1), 0) << pelorn::ToUtf8(sub);
  }
  EXPECT_FALSE(std::filesystem::exists(UserHive()));  // nothing was written for them
  // A leading blank is kept by the hive, so such a name works.
  CRegistry leading;
  ASSERT_EQ(leading.Open(HKEY_CURRENT_USER, kKey + u"\\ Leading", 1), 1);
  ASSERT_EQ(leading.SetValue(u"n", 5), 1);
  CRegistry again;
  ASSERT_EQ(again.Open(HKEY_CURRENT_USER, kKey + u"\\ Leading", 0, KEY_READ), 1);
  EXPECT_EQ(again.GetValue(u"n", 0), 5);
}

TEST(Registry, DeletingAValueMarkedDeletedReportsItMissing) {
  // The dash marks Gone as deleted, so there is no value to remove. DeleteValue returns 0 and must
  // leave the file's bytes alone.
  const std::string hive =
      "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Quintaro\\Pelorn\\8]\n"
      "\"Gone\"=-\n\"Kept\"=dword:00000001\n";
  WriteTextFile(UserHive(), hive);
  CRegistry reg;
  ASSERT_EQ(reg.Open(HKEY_CURRENT_USER, kKey, 0), 1);
  EXPECT_EQ(reg.DeleteValue(u"Gone"), 0);
  EXPECT_EQ(ReadTextFile(UserHive()), hive);
  // Success through the same object shows that the 0 above came from the mark and not from a lack
  // of write access.
  EXPECT_EQ(reg.DeleteValue(u"Kept"), 1);
}

TEST(Registry, MachineHiveIsReadOnly) {
  const std::string machine = TestRoot() + "/etc-xdg/Quintaro/system.reg";
  WriteTextFile(machine,
                "Windows Registry Editor Version 5.00\n\n"
                "[HKEY_LOCAL_MACHINE\\Software\\Quintaro\\Pelorn\\8]\n\"Policy\"=dword:00000001\n");
  const std::string before = ReadTextFile(machine);
  CRegistry reg;
  // Any access that includes a write right is refused at Open, although the key exists.
  for (unsigned access : {KEY_ALL_ACCESS, KEY_WRITE, KEY_SET_VALUE, KEY_CREATE_SUB_KEY})
    EXPECT_EQ(reg.Open(HKEY_LOCAL_MACHINE, kKey, 0, access), 0) << access;
  // Read access does not help when the key is absent and would have to be created.
  EXPECT_EQ(reg.Open(HKEY_LOCAL_MACHINE, kKey + u"\\New", 1, KEY_READ), 0);
  ASSERT_EQ(reg.Open(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ), 1);
  EXPECT_EQ(reg.GetValue(u"Policy", 0), 1);
  // Changes are refused on a key that is open for reading too, and the file comparison below
  // confirms that nothing reached the disk.
  EXPECT_EQ(reg.SetValue(u"Policy", 0), 0);
  EXPECT_EQ(reg.DeleteValue(u"Policy"), 0);
  EXPECT_EQ(ReadTextFile(machine), before);
  CRegistry user;
  EXPECT_EQ(user.Open(HKEY_CURRENT_USER, kKey, 0, KEY_READ), 0);  // hives are separate
}

TEST(Registry, AMalformedValueIsSkippedWithItsLineAndTheHiveIsNeverOverwritten) {
  std::vector<std::u16string> lines;
  pelorn::SetAppLogSink([&](int, const std::u16string& text) { lines.push_back(text); });
  const std::string damaged =
      "Windows Registry Editor Version 5.00\n; written by hand\n"
      "[HKEY_CURRENT_USER\\Software\\Quintaro\\Pelorn\\8]\n"
      "\"Count\"=dword:zz\n"
      "# another comment\n"
      "\"Kept\"=dword:00000007\n";
  WriteTextFile(UserHive(), damaged);
  // One bad line does not stop the key from opening: Count falls back to the caller's default of
  // 9, and Kept is read as 7.
  CPelornRegistry product;
  ASSERT_EQ(product.IsOpen(), 1);
  EXPECT_EQ(product.GetValue(u"Count", 9), 9);
  EXPECT_EQ(product.GetValue(u"Kept", 0), 7);
  EXPECT_EQ(product.GetValue(u"Kept", 0), 7);
  // Writing the hive anew from its parsed form would lose the line that could not be read, so the
  // change is refused.
  EXPECT_EQ(product.SetValue(u"Count", 1), 0);
  EXPECT_EQ(ReadTextFile(UserHive()), damaged);
  // Logged once, with the line and the fault, however often the hive is read.
  const auto located = std::count_if(lines.begin(), lines.end(), [](const std::u16string& l) {
    return l.find(u"line 4: hex digit expected in dword:; the value is skipped") != std::u16string::npos;
  });
  EXPECT_EQ(located, 1);
  EXPECT_EQ(pelorn::HiveReadProblems(pelorn::FromUtf8(UserHive())),
            (std::vector<std::string>{"line 4: hex digit expected in dword:; the value is skipped"}));
  // The sink holds a reference to lines, so it is removed before that vector goes out of scope.
  pelorn::SetAppLogSink({});
}

TEST(Registry, AHiveThatIsNoExportReadsEmptyAndIsNeverOverwritten) {
  // The key and value look sound, but without the header line nothing in the file is taken as
  // registry data.
  const std::string foreign = "[HKEY_CURRENT_USER\\Software\\Quintaro\\Pelorn\\8]\n\"A\"=dword:1\n";
  WriteTextFile(UserHive(), foreign);
  CRegistry reg;
  EXPECT_EQ(reg.Open(HKEY_CURRENT_USER, kKey, 0, KEY_READ), 0);
  // Creating the key is refused as well, because it would replace the foreign content.
  EXPECT_EQ(reg.Open(HKEY_CURRENT_USER, kKey, 1), 0);
  CPelornRegistry product;
  EXPECT_EQ(product.SetValue(u"A", 2), 0);
  EXPECT_EQ(ReadTextFile(UserHive()), foreign);
  EXPECT_EQ(pelorn::HiveReadProblems(pelorn::FromUtf8(UserHive())),
            (std::vector<std::string>{"line 1: registry export header expected"}));
}

TEST(Registry, TheHiveRootHoldsValuesToo) {
  CRegistry root;
  // An empty subkey and a single backslash both name the root of the hive.
  ASSERT_EQ(root.Open(HKEY_CURRENT_USER, u""), 1);
  EXPECT_EQ(root.SetValue(u"AtRoot", 3), 1);
  CRegistry again;
  ASSERT_EQ(again.Open(HKEY_CURRENT_USER, u"\\"), 1);
  EXPECT_EQ(again.GetValue(u"atroot", 0), 3);
  EXPECT_EQ(again.DeleteKey(u""), 0);  // the root itself cannot go
}

TEST(Registry, ProductKeyOpensCreated) {
  // The constructor creates Layout beneath the product key. The second open does not ask for
  // creation, so it succeeds only if the key reached the hive.
  CPelornRegistry layout(u"Layout");
  ASSERT_EQ(layout.IsOpen(), 1);
  EXPECT_EQ(layout.SetValue(u"FileManagerColumnNameWidth", 150), 1);
  CRegistry reg;
  ASSERT_EQ(reg.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey() + u"\\Layout", 0, KEY_READ), 1);
  EXPECT_EQ(reg.GetValue(u"FileManagerColumnNameWidth", 0), 150);
}
