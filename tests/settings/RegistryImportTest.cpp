// Importing registry editor exports: which keys are taken, both file forms, and refusal of
// damaged or foreign files (directly and through pelornctl import-reg).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <pelorn/platform/Registry.h>
#include <pelorn/platform/RegistryText.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/RegistryImport.h>

#include "support/RegistryValuesAt.h"
#include "support/RunPelornctl.h"
#include "support/ScopedEnvironment.h"
#include "support/TestEnvironment.h"

using pelorn::RegistryText;
using pelorn::ToUtf8;
using pelorn::test::RunPelornctl;
using pelorn::test::ScopedVariable;

namespace {

// Takes registry exports through the import at two levels: as parsed text applied to a hive in
// memory or to the user hive by a direct call, and as files given to pelornctl import-reg. The
// tests in memory look at the counts in the report and at the keys and values left in the hive.
// Those that run the command look at the status, the messages and the bytes of the hive and
// options files, which must stay the same after a refusal. Several go on from an imported hive to
// the migrate, policy and options commands, so there the import has to come first.
std::string Fixture(const char* name) { return std::string(PELORN_TEST_DATA_DIR) + "/settings/" + name; }

// A text that does not parse marks the test as failed but does not stop it; the caller then goes
// on with whatever was read.
RegistryText Parse(const std::string& text) {
  RegistryText out;
  std::string error;
  EXPECT_TRUE(pelorn::ReadRegistryExport(text, out, error)) << error;
  return out;
}

// The two markers tell a key that cannot be opened from a value that is missing in it, so a failed
// comparison shows which of them it was.
std::u16string UserText(const std::u16string& subkey, const char16_t* name) {
  CRegistry key;
  if (!key.Open(HKEY_CURRENT_USER, subkey, 0, KEY_READ)) return u"<no key>";
  return key.GetValue(name, u"<absent>");
}

}  // namespace

TEST(RegistryImport, OnlyKeysBelowTheMakersKeyAreTaken) {
  struct Case { const char* key; bool taken; };
  // A key is taken only from below Software\Quintaro in the user hive. Case does not matter, but
  // the maker's key itself is left out, "QuintaroX" is another name and not a longer match, an
  // empty part between two backslashes is refused, and so is the same path in the machine hive.
  const Case cases[] = {
      {"HKEY_CURRENT_USER\\Software\\Quintaro\\Pelorn\\8", true},
      {"hkey_current_user\\SOFTWARE\\quintaro\\Other", true},
      {"HKEY_CURRENT_USER\\Software\\Quintaro", false},
      {"HKEY_CURRENT_USER\\Software\\QuintaroX\\Pelorn", false},
      {"HKEY_CURRENT_USER\\Software\\Quintaro\\\\Pelorn", false},
      {"HKEY_LOCAL_MACHINE\\Software\\Quintaro\\Pelorn\\8", false},
      {"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run", false},
  };
  for (const Case& c : cases) {
    // A new hive for each case, so its number of keys counts this import alone.
    RegistryText hive;
    const auto report = pelorn::ApplyRegistryImport(
        Parse(std::string("REGEDIT4\n\n[") + c.key + "]\n\"v\"=dword:00000001\n"), hive);
    // A taken key must show in the report and in the hive and not be listed as skipped; a key that
    // is not taken must do exactly the reverse.
    EXPECT_EQ(report.keys, c.taken ? 1 : 0) << c.key;
    EXPECT_EQ(report.skipped.size(), c.taken ? 0u : 1u) << c.key;
    EXPECT_EQ(hive.keys.size(), c.taken ? 1u : 0u) << c.key;
  }
}

TEST(RegistryImport, ValuesAreReplacedAndDeletionsApplied) {
  RegistryText hive = Parse(
      "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Quintaro\\A]\n\"keep\"=\"1\"\n\"drop\"=\"2\"\n"
      "\"change\"=\"old\"\n[HKEY_CURRENT_USER\\Software\\Quintaro\\B]\n\"x\"=\"1\"\n"
      "[HKEY_CURRENT_USER\\Software\\Quintaro\\B\\Sub]\n\"y\"=\"1\"\n");
  // The export writes "a" and "CHANGE" where the hive has "A" and "change". They must be matched
  // without regard to case, or the hive would gain a second key and a second value.
  const auto report = pelorn::ApplyRegistryImport(
      Parse("REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Quintaro\\a]\n\"drop\"=-\n\"CHANGE\"=\"new\"\n"
            "[-HKEY_CURRENT_USER\\Software\\Quintaro\\B]\n"),
      hive);
  // The key that is deleted counts as a key as well: A and B make 2. Only "CHANGE" counts as a
  // value written, because "drop" is a deletion.
  EXPECT_EQ(report.keys, 2);
  EXPECT_EQ(report.values, 1);
  EXPECT_EQ(report.deletions, 3);  // one value, key B and its subkey
  ASSERT_EQ(hive.keys.size(), 1u);
  ASSERT_EQ(hive.keys[0].values.size(), 2u);
  // "change" was third, at index 2, and moved up to 1 when "drop" went. It was replaced where it
  // stood and not removed and added at the end.
  EXPECT_EQ(pelorn::RegistryStringFromData(hive.keys[0].values[1].data), u"new");
}

// In a key of many values: a value deleted and given again goes to the end, one changed far
// down keeps its place, and names that fold alike are one name.
TEST(RegistryImport, ManyValuesChangedDeletedAndGivenAgain) {
  std::string hiveText = "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Quintaro\\A]\n";
  // Each value's number is also its index and its text, which makes the expected places below easy
  // to work out.
  for (int i = 0; i < 60; ++i) hiveText += "\"v" + std::to_string(i) + "\"=\"" + std::to_string(i) + "\"\n";
  // Stands at index 60, so the hive starts with 61 values. Its name is the one that the Kelvin
  // sign below has to match.
  hiveText += "\"key\"=\"k\"\n";
  RegistryText hive = Parse(hiveText);
  // Built as it stands: a parsed export holds each name once.
  auto text = [](const std::u16string& name, const std::u16string& value) {
    return pelorn::RegistryTextValue{name, 1, pelorn::RegistryStringData(value), false};
  };
  // The last field set to true is what makes this a deletion; the type and the data are left
  // empty.
  auto deleted = [](const std::u16string& name) { return pelorn::RegistryTextValue{name, 0, {}, true}; };
  RegistryText exportText;
  // The order is the point. "V3" deletes v3 before v3 is given again, so the new one is an
  // addition. U+212A is the Kelvin sign, which folds to "k", so the name is the same as "key" and
  // replaces that value. v59 is deleted twice.
  exportText.keys.push_back({u"HKEY_CURRENT_USER\\Software\\Quintaro\\A",
                             {deleted(u"V3"), text(u"v50", u"fifty"), text(u"v3", u"three"),
                              deleted(u"v59"), text(u"\u212AEY", u"K"), deleted(u"v59")},
                             false});
  const auto report = pelorn::ApplyRegistryImport(exportText, hive);
  // Written are v50, v3 and the value named with the Kelvin sign.
  EXPECT_EQ(report.values, 3);
  EXPECT_EQ(report.deletions, 2);  // the second deletion of v59 finds nothing
  ASSERT_EQ(hive.keys.size(), 1u);
  const auto& values = hive.keys[0].values;
  // 61 at the start, less v3 and v59, plus the v3 given again.
  ASSERT_EQ(values.size(), 60u);
  // With v3 gone from index 3, every later value moves up by one: v4 to 3, v50 to 49, v58 to 57.
  // The deletion of v59 then brings "key" from 60 to 58, where it now has the spelling of the
  // export. The new v3 comes last, at 59.
  pelorn::test::ExpectTextValuesAt(values, {{2, u"v2", u"2"}, {3, u"v4", u"4"}, {49, u"v50", u"fifty"},
                                            {57, u"v58", u"58"}, {58, u"\u212AEY", u"K"}, {59, u"v3", u"three"}});
}

TEST(RegistryImport, Utf16ExportOfTheRegistryEditor) {
  const auto r = RunPelornctl({"import-reg", Fixture("export-utf16.reg")});
  ASSERT_EQ(r.status, 0) << r.err;
  // What is not taken is named on stdout and does not make the import fail: the status above is
  // still 0.
  EXPECT_NE(r.out.find("skipped: HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\n"),
            std::string::npos) << r.out;
  EXPECT_NE(r.out.find("skipped: HKEY_LOCAL_MACHINE\\SOFTWARE\\Quintaro\\Pelorn\\8\n"), std::string::npos);
  EXPECT_NE(r.out.find("imported 3 keys and 10 values"), std::string::npos) << r.out;
  const std::u16string legacy = u"Software\\Quintaro\\Pelorn\\5";
  // Letters from outside ASCII must come through the UTF-16 file unchanged.
  EXPECT_EQ(UserText(legacy, u"TextEditorName"), u"\u00c9diteur \u4e2d\u6587");
  EXPECT_EQ(UserText(legacy, u"TextEditorPath"), u"C:\\Program Files\\Editor\\editor.exe");
  // This text contains a backslash and a double quote, both of which an export writes with a
  // backslash before them, so it shows that the escapes are undone.
  EXPECT_EQ(UserText(legacy, u"WordDelimiters"), u"\\ :;~`!@#$%^&*()-=+|[]{}'\",.<>/?");
  CRegistry key;
  ASSERT_TRUE(key.Open(HKEY_CURRENT_USER, legacy, 0, KEY_READ));
  // The import copies the number as it is, although the option allows only 10..90. The range is
  // applied later, by migrate.
  EXPECT_EQ(key.GetValue(u"TransPercent", 0), 95);
  unsigned char placement[64];
  // length goes in as the size of the buffer and comes back as the size of the data, so it has to
  // be set before the call.
  unsigned length = sizeof placement, type = 0;
  ASSERT_TRUE(key.QueryValue(u"WindowPlacement", placement, &length, &type));
  EXPECT_EQ(length, 44u);
  EXPECT_EQ(type, REG_BINARY);
  CRegistry sub;
  EXPECT_TRUE(sub.Open(HKEY_CURRENT_USER, u"Software\\Quintaro\\Pelorn\\8\\TermColors", 0, KEY_READ));
  // The skipped key must not exist in the hive, not even empty.
  EXPECT_FALSE(sub.Open(HKEY_CURRENT_USER, u"Software\\Microsoft\\Windows\\CurrentVersion\\Run", 0, KEY_READ));

  // The imported settings of the older generation then migrate.
  const auto m = RunPelornctl({"migrate"});
  ASSERT_EQ(m.status, 0) << m.err;
  EXPECT_NE(m.out.find("StartTabType = 2\n"), std::string::npos) << m.out;
  // 95 is outside what the library keeps (Load would take 60 for it): not carried, and said.
  EXPECT_NE(m.out.find("TransPercent: the older value 95 is outside 10..90; stored the default 60\n"),
            std::string::npos) << m.out;
  // The default is really stored in the options file; the message about 95 alone would not show
  // that.
  EXPECT_NE(m.out.find("TransPercent = 60\n"), std::string::npos);
  EXPECT_NE(m.out.find("TextEditorCmdOpts = \"-n %FILEPATH\"\n"), std::string::npos);
  EXPECT_NE(m.out.find("66 keys in "), std::string::npos) << m.out;
}

TEST(RegistryImport, EightBitRegedit4Export) {
  const auto r = RunPelornctl({"import-reg", Fixture("export-regedit4.reg")});
  ASSERT_EQ(r.status, 0) << r.err;
  // The maker's key itself is skipped here too, as only keys below it are taken.
  EXPECT_NE(r.out.find("skipped: HKEY_CURRENT_USER\\Software\\Quintaro\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("skipped: HKEY_CURRENT_USER\\Software\\Other\n"), std::string::npos);
  EXPECT_NE(r.out.find("imported 1 keys and 3 values"), std::string::npos) << r.out;
  const std::u16string legacy = u"Software\\Quintaro\\Pelorn\\5";
  // The accented letter comes out as the same character as from the UTF-16 export, although this
  // file has one byte per character.
  EXPECT_EQ(UserText(legacy, u"TextEditorName"), u"\u00c9diteur");
  CRegistry key;
  ASSERT_TRUE(key.Open(HKEY_CURRENT_USER, legacy, 0, KEY_READ));
  EXPECT_EQ(key.GetValue(u"MouseMiddleButton", 0), 3);
  // The value is read as raw bytes, because reading it as text would hide how it is stored. The 14
  // bytes expected are 7 UTF-16 units: the six characters of %HOME% and the closing NUL. The name
  // between the percent signs stays as it is and is not expanded.
  unsigned char data[32];
  unsigned length = sizeof data;
  ASSERT_TRUE(key.QueryValue(u"HomeFolder", data, &length));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(data), length),
            std::string("%\0H\0O\0M\0E\0%\0\0\0", 14));  // widened to UTF-16 as the registry keeps it
}

TEST(RegistryImport, DamagedOrForeignFilesAreRefusedAndTheHiveStaysAsItWas) {
  // A good import comes first so that there is a hive file whose bytes a refused import could
  // damage.
  ASSERT_EQ(RunPelornctl({"import-reg", Fixture("export-regedit4.reg")}).status, 0);
  const std::string hive = ToUtf8(pelorn::UserHivePath());
  const std::string before = pelorn::test::ReadTextFile(hive);
  // The content is a std::string so that it can hold NULs; the binary case gives its length, 11,
  // for that reason.
  struct Case { const char* what; std::string content; };
  // The fourth case matters most for the order of work: key A is complete and only the later key B
  // lacks its bracket. Nothing of A may reach the hive, so the whole file has to be read before
  // any of it is written.
  const Case cases[] = {
      {"an ini file", "[PelornOptions]\nTransPercent=60\n"},
      {"a bad hex digit",
       "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Quintaro\\A]\n\"v\"=hex:4g\n"},
      {"a value before any key", "REGEDIT4\n\"v\"=dword:00000001\n"},
      {"a damaged later key after a good one",
       "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Quintaro\\A]\n"
       "\"v\"=dword:1\n[HKEY_CURRENT_USER\\Software\\Quintaro\\B\n"},
      {"binary bytes", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)},
      {"an empty file", ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The counter gives each case a file of its own.
    const std::string file = pelorn::test::TestRoot() + "/bad" + std::to_string(n++) + ".reg";
    pelorn::test::WriteTextFile(file, c.content);
    const auto r = RunPelornctl({"import-reg", file});
    EXPECT_EQ(r.status, 2) << c.what;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << r.err;
    // The message must say outright that nothing was taken, and the bytes compared below must bear
    // it out.
    EXPECT_NE(r.err.find("nothing was imported"), std::string::npos) << c.what << r.err;
    EXPECT_EQ(pelorn::test::ReadTextFile(hive), before) << c.what;
  }
  const auto missing = RunPelornctl({"import-reg", pelorn::test::TestRoot() + "/none.reg"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(RunPelornctl({"import-reg"}).status, 2);
}

TEST(RegistryImport, WithoutAnAbsoluteHomeNothingIsImportedAndTheReasonSaysSo) {
  // Set but relative: they name no folder, and the message must not claim they are unset.
  ScopedVariable config("XDG_CONFIG_HOME", "rel/config");
  // Both variables have to be relative, since HOME is the second choice when XDG_CONFIG_HOME gives
  // no folder.
  ScopedVariable home("HOME", "rel/home");
  pelorn::RegistryImportReport report;
  std::string error;
  // Called directly and not through pelornctl, so the two variables act on this process and the
  // error text comes back without the command's prefix.
  EXPECT_FALSE(pelorn::ImportIntoUserHive(
      Parse("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Quintaro\\Pelorn\\8]\n\"v\"=dword:00000001\n"),
      report, error));
  EXPECT_EQ(error, "no user hive: neither XDG_CONFIG_HOME nor HOME is an absolute path");
}

TEST(RegistryImport, AHiveThatCannotBeWrittenIsAFailureAndStaysAsItWas) {
  // Leaves a hive with known bytes, and perhaps a lock file, before the next write is made to
  // fail.
  ASSERT_EQ(RunPelornctl({"import-reg", Fixture("export-regedit4.reg")}).status, 0);
  const std::string hive = ToUtf8(pelorn::UserHivePath());
  const std::string before = pelorn::test::ReadTextFile(hive);
  // The lock file beside the hive cannot be opened when a folder stands in its place.
  const std::filesystem::path lock = std::filesystem::path(hive).parent_path() / ".user.reg.lock";
  // The lock file must go first, because a folder cannot be created where a file stands.
  std::filesystem::remove(lock);
  std::filesystem::create_directory(lock);
  // This is a different export from the first one, so a write that got through would change the
  // bytes of the hive.
  const auto r = RunPelornctl({"import-reg", Fixture("export-utf16.reg")});
  EXPECT_EQ(r.status, 2);
  // No "imported" line may appear on stdout for an import that did not reach the file.
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_EQ(pelorn::test::ReadTextFile(hive), before);
}

TEST(RegistryImport, PolicyCommandNamesTheHiveOfEachValue) {
  const std::string reg = pelorn::test::TestRoot() + "/policy.reg";
  pelorn::test::WriteTextFile(reg,
                              "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Quintaro\\Pelorn\\8]\n"
                              "\"SaveConnPassword\"=dword:00000000\n\"kbishowaspw\"=\"on\"\n");
  ASSERT_EQ(RunPelornctl({"import-reg", reg}).status, 0);
  // The machine hive is written as a file because import-reg skips keys of HKEY_LOCAL_MACHINE.
  pelorn::test::WriteTextFile(std::string(std::getenv("XDG_CONFIG_DIRS")) + "/Quintaro/system.reg",
                              "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\Quintaro\\Pelorn\\8]\n"
                              "\"SaveProxyPassword\"=dword:00000000\n");
  const auto r = RunPelornctl({"policy"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The three possible origins are all covered: SaveConnPassword and kbishowaspw come from the
  // user hive, SaveProxyPassword from the machine hive, and the rest are shown with their defaults
  // as not set.
  EXPECT_EQ(r.out,
            "SaveConnPassword: 0 (user hive)\n"
            "SaveProxyPassword: 0 (machine hive)\n"
            "SaveLastPosition: 1 (not set)\n"
            "kbishowaspw: \"on\" (user hive)\n"
            "ForceSaveLogFile: 0 (not set)\n"
            "ForceSaveLogPath: \"\" (not set)\n");
  // "options get" must name the origin as well, so a user can see why the value loaded is 0.
  const auto get = RunPelornctl({"options", "get", "SaveProxyPassword"});
  EXPECT_NE(get.out.find("loaded: 0 [policy: machine hive]"), std::string::npos) << get.out;
}

TEST(RegistryImport, MigrateWithoutOlderSettingsChangesNothing) {
  // Neither hive nor older settings exist here. Having nothing to migrate is a success and not an
  // error.
  const auto r = RunPelornctl({"migrate"});
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("nothing changed"), std::string::npos) << r.out;
}

TEST(RegistryImport, CommandsThatReadTheHivesNameEachUnreadableHiveAndKeepTheRestOfIt) {
  const std::string machine = std::string(std::getenv("XDG_CONFIG_DIRS")) + "/Quintaro/system.reg";
  const std::string user = pelorn::ToUtf8(pelorn::UserHivePath());
  const std::string policyKey = "[HKEY_LOCAL_MACHINE\\Software\\Quintaro\\Pelorn\\8]\n";
  // Each entry fills only one of the two hive texts; the empty one means that its file is not
  // written. The expected status is 1 for a problem in the machine hive and 0 for a skipped value
  // in the user hive, though both are reported on stderr.
  struct Hive {
    const char* what;
    std::string machineText, userText;
    int status;
    std::string err;  // the one line, after the file name
  } hives[] = {
      {"a bad value in the machine hive",
       "REGEDIT4\n; policy\n" + policyKey + "\"SaveProxyPassword\"=dword:0\n\"SaveConnPassword\"=dword:zz\n",
       "", 1, ": line 5: hex digit expected in dword:; the value is skipped\n"},
      {"a machine hive that is no export", policyKey + "\"SaveProxyPassword\"=dword:0\n", "", 1,
       ": line 1: registry export header expected\n"},
      {"a bad value in the user hive", "",
       "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Quintaro\\Pelorn\\8]\n\"SessionPath\"=\"x\n", 0,
       ": line 3: closing quote missing; the value is skipped\n"},
  };
  for (const Hive& h : hives) {
    // Removes the hives of the entry before. Otherwise a damaged machine hive would still be
    // reported while the user hive is the one being tested.
    std::filesystem::remove(machine);
    std::filesystem::remove(user);
    if (!h.machineText.empty()) pelorn::test::WriteTextFile(machine, h.machineText);
    if (!h.userText.empty()) pelorn::test::WriteTextFile(user, h.userText);
    // Relies on exactly one text being filled: with both, only the machine hive would be looked
    // at.
    const std::string file = h.machineText.empty() ? user : machine;
    const std::string before = pelorn::test::ReadTextFile(file);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"policy"}, {"options", "list"}, {"options", "get", "SaveProxyPassword"}, {"paths"},
             {"migrate"}}) {
      const auto r = RunPelornctl(args);
      EXPECT_EQ(r.status, h.status) << h.what << " / " << args[0] << r.err;
      // The whole of stderr is compared, so each command must report the problem once, on one
      // line, with nothing added.
      EXPECT_EQ(r.err, "pelornctl: " + file + h.err) << h.what << " / " << args[0];
      EXPECT_EQ(pelorn::test::ReadTextFile(file), before) << h.what << " / " << args[0];
    }
    // The policy values that could be read still apply.
    if (h.machineText.find("dword:zz") != std::string::npos) {
      EXPECT_NE(RunPelornctl({"policy"}).out.find("SaveProxyPassword: 0 (machine hive)"),
                std::string::npos) << h.what;
    }
  }
}

TEST(RegistryImport, MigrateShowsWhatItWouldReplaceAndChangesNothingWithoutForce) {
  const auto imported = RunPelornctl({"import-reg", Fixture("export-utf16.reg")});
  ASSERT_EQ(imported.status, 0) << imported.err;
  const std::string options = pelorn::test::TestRoot() + "/home/.config/Pelorn/Pelorn.ini";
  // Each line tests something else: StartTabType differs from the imported 2, TransPercent meets
  // an older value that is out of range, and Other is a key that the migration must leave alone.
  const std::string held = "[PelornOptions]\nStartTabType=1\nTransPercent=70\nOther=kept\n";
  pelorn::test::WriteTextFile(options, held);
  // The older TransPercent (95) is outside 10..90: it would not replace the 70 held.
  const auto preview = RunPelornctl({"migrate"});
  // Status 1 says that values would be replaced and --force was not given. It is neither a success
  // nor the 2 of a refused file.
  EXPECT_EQ(preview.status, 1);
  EXPECT_EQ(preview.out, "StartTabType: 1 -> 2\n");
  EXPECT_EQ(std::count(preview.err.begin(), preview.err.end(), '\n'), 1) << preview.err;
  EXPECT_EQ(pelorn::test::ReadTextFile(options), held);

  const auto forced = RunPelornctl({"migrate", "--force"});
  ASSERT_EQ(forced.status, 0) << forced.err;
  // --force carries out the change that the preview showed, and the out-of-range 95 still does not
  // replace the 70.
  EXPECT_NE(forced.out.find("StartTabType = 2\n"), std::string::npos) << forced.out;
  EXPECT_NE(forced.out.find("TransPercent: the older value 95 is outside 10..90; kept 70\n"),
            std::string::npos) << forced.out;
  EXPECT_NE(forced.out.find("TransPercent = 70\n"), std::string::npos) << forced.out;
  // The migration changes the file in place and does not write it anew, so keys it does not handle
  // stay.
  EXPECT_NE(pelorn::test::ReadTextFile(options).find("Other=kept"), std::string::npos);

  // A damaged options file is refused before anything is read from it.
  const std::string damaged("[PelornOptions]\nTransPercent=\0\n", 31);
  pelorn::test::WriteTextFile(options, damaged);
  const auto refused = RunPelornctl({"migrate", "--force"});
  // --force allows values to be replaced; it does not make the command accept a file that is not
  // text.
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(pelorn::test::ReadTextFile(options), damaged);
}

// Every problem of a run is on its one stderr line: both hives' left-out values, and a
// failure of the command itself after them.
TEST(RegistryImport, UnreadableHivesAndAFailureShareTheOneStderrLine) {
  const std::string machine = std::string(std::getenv("XDG_CONFIG_DIRS")) + "/Quintaro/system.reg";
  const std::string user = pelorn::ToUtf8(pelorn::UserHivePath());
  pelorn::test::WriteTextFile(machine, "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software\\Quintaro\\Pelorn\\8]\n"
                                       "\"SaveConnPassword\"=dword:zz\n");
  pelorn::test::WriteTextFile(user, "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Quintaro\\Pelorn\\5]\n"
                                    "\"TransPercent\"=dword:00000050\n\"CopyOnSelect\"=dword:zz\n");
  const std::string machineNote = machine + ": line 3: hex digit expected in dword:; the value is skipped";
  const std::string userNote = user + ": line 4: hex digit expected in dword:; the value is skipped";
  const auto listed = RunPelornctl({"options", "list"});
  EXPECT_EQ(listed.status, 1);
  // Both notes stand on one line behind a single "pelornctl: ", the machine hive first, with "; "
  // between them.
  EXPECT_EQ(listed.err, "pelornctl: " + machineNote + "; " + userNote + "\n");

  // From here on only the user hive has a problem, so its note alone may appear.
  std::filesystem::remove(machine);
  const std::string options = pelorn::test::TestRoot() + "/home/.config/Pelorn/Pelorn.ini";
  pelorn::test::WriteTextFile(options, "[PelornOptions]\nTransPercent=70\n");
  const auto preview = RunPelornctl({"migrate"});
  EXPECT_EQ(preview.status, 1);
  EXPECT_EQ(preview.out, "TransPercent: 70 -> 80\n");
  // Here the command's own message stands first and the note about the hive follows it. Both share
  // the one prefix and the one line feed.
  EXPECT_EQ(preview.err, "pelornctl: the older settings would replace 1 value(s) of " + options +
                             " (listed above); nothing changed (--force migrates them); " +
                             userNote + "\n");
  EXPECT_EQ(pelorn::test::ReadTextFile(options), "[PelornOptions]\nTransPercent=70\n");

  // A user hive that cannot be read at all is no "no older settings".
  const std::string notText("REGEDIT4\n\0\n", 11);
  pelorn::test::WriteTextFile(user, notText);
  const auto unreadable = RunPelornctl({"migrate", "--force"});
  // A value that cannot be read is skipped, but a NUL makes the entire hive unreadable. migrate
  // must then fail with 2 even with --force, since it cannot tell whether there are older
  // settings.
  EXPECT_EQ(unreadable.status, 2);
  EXPECT_EQ(unreadable.out, "");
  EXPECT_EQ(std::count(unreadable.err.begin(), unreadable.err.end(), '\n'), 1) << unreadable.err;
  EXPECT_NE(unreadable.err.find("cannot read the older settings from " + user), std::string::npos)
      << unreadable.err;
  // Neither side may be touched: the options file keeps its 70 and the unreadable hive keeps its
  // bytes.
  EXPECT_EQ(pelorn::test::ReadTextFile(options), "[PelornOptions]\nTransPercent=70\n");
  EXPECT_EQ(pelorn::test::ReadTextFile(user), notText);
  std::filesystem::remove(user);
}
