// Load and Save of the option record: groups, defaults, the special rules, policy values,
// the start-up summary, and files that misbehave.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/settings/OptionTable.h>

#include "OptionFixture.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;
using namespace pelorn::test;
using pelorn::OptionKey;
using pelorn::OptionType;
using pelorn::ToUtf8;

namespace {

constexpr unsigned kAll = pelorn::kOptionGroupAll;

CGlobalOption& Record() { return CGlobalOption::GetInstance(); }

// The folder against which Load resolves relative auto-start entries, in UTF-8 for comparison with
// member texts.
std::string SessionFolder() {
  std::u16string s;
  AfxGetSessionPath(s, u"Pelorn");
  return ToUtf8(s);
}

// One key as the documentation's option table and Load and Save steps give it (tests/data).
struct DocumentedKey {
  std::string key;
  std::string type;  // int, text, list (the auto-start list), update (the update-check pair)
  unsigned loadGroup;
  unsigned saveGroup;  // 0: Save never writes it
  std::string stored;  // what FullOptionsFile holds for it
  std::string loaded;  // what Load makes of that
};

const std::vector<DocumentedKey>& DocumentedKeys() {
  static const std::vector<DocumentedKey> keys = [] {
    std::vector<DocumentedKey> rows;
    for (const std::vector<std::string>& f : DataRows("option-keys.tsv", 6)) {
      const auto group = [](const std::string& g) { return g == "never" ? 0u : unsigned(std::stoul(g, nullptr, 16)); };
      std::string loaded = f[5];
      const std::string session = "<session folder>";
      if (const auto at = loaded.find(session); at != std::string::npos) loaded.replace(at, session.size(), SessionFolder());
      rows.push_back({f[0], f[1], group(f[2]), group(f[3]), f[4], loaded});
    }
    return rows;
  }();
  return keys;
}

std::string Member(const CGlobalOption& o, const std::string& key) {
  const std::optional<std::string> text = MemberText(o, key);
  return text ? *text : "(no member " + key + ")";
}

// An options file in which every key holds a value that is neither its default nor a start
// value, and no two keys the same number.
std::string FullOptionsFile() {
  std::string text = "[PelornOptions]\n";
  std::string autoStart;
  for (const DocumentedKey& k : DocumentedKeys()) {
    if (k.type == "int" || k.type == "text") text += k.key + "=" + k.stored + "\n";
    if (k.type == "list") autoStart = "[AutoStart]\nCount=1\n0=" + k.stored + "\n";
  }
  return text + autoStart;
}

// Puts a value that no Load produces into every member.
void FillWithSentinels(CGlobalOption& o) { FillEveryMember(o, -99, u"sentinel"); }

std::string SentinelText(const DocumentedKey& k) {
  if (k.type == "int") return "-99";
  if (k.type == "text") return "\"sentinel\"";
  if (k.type == "list") return "[sentinel;]";
  return "-99/99";
}

}  // namespace

TEST(LoadSave, LoadReadsExactlyTheGroupsAsked) {
  WriteOptionsFile(FullOptionsFile());
  for (unsigned groups : {0u, 0x01u, 0x04u, 0x10u, 0x20u, 0x02u, 0x35u, 0xFFu}) {
    CGlobalOption& o = Record();
    FillWithSentinels(o);
    o.Load(groups);
    for (const DocumentedKey& k : DocumentedKeys()) {
      const bool read = (k.loadGroup & groups) != 0;
      EXPECT_EQ(Member(o, k.key), read ? k.loaded : SentinelText(k)) << "groups " << groups << " key " << k.key;
    }
  }
}

// The defaults as the documentation's option table gives them (tests/data), one per key.
std::map<std::string, std::string> DocumentedDefaults() {
  std::map<std::string, std::string> defaults;
  std::istringstream lines(ReadTextFile(std::string(PELORN_TEST_DATA_DIR) + "/settings/load-defaults.tsv"));
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    // The key stands before the tab and the value after it. Values are written as MemberText
    // prints them, texts in quotes, because the two are compared directly.
    const size_t tab = line.find('\t');
    std::u16string value = pelorn::FromUtf8(line.substr(tab + 1));
    // The default folders depend on the data folder of the run, so the data file holds
    // placeholders that are filled in here.
    pelorn::ReplaceAll(value, u"<default log folder>", AfxGetDefaultLogFolderPath());
    pelorn::ReplaceAll(value, u"<default script folder>", AfxGetDefaultScriptFolderPath());
    defaults[line.substr(0, tab)] = ToUtf8(value);
  }
  return defaults;
}

TEST(LoadSave, MissingFileGivesEveryDocumentedDefaultAndIsNotCreated) {
  CGlobalOption& o = Record();
  FillWithSentinels(o);
  o.Load(kAll);
  const std::map<std::string, std::string> expected = DocumentedDefaults();
  ASSERT_EQ(expected.size(), 101u);
  ASSERT_EQ(DocumentedKeys().size(), expected.size());
  for (const DocumentedKey& k : DocumentedKeys()) {
    const auto it = expected.find(k.key);
    ASSERT_NE(it, expected.end()) << k.key << " has no documented default";
    EXPECT_EQ(Member(o, k.key), it->second) << k.key;
  }
  EXPECT_EQ(o.m_UrlPrefixes.size(), 9u);
  EXPECT_FALSE(fs::exists(OptionsFilePath()));
}

TEST(LoadSave, TheOptionTableHoldsEveryDocumentedKeyAndNoOther) {
  std::set<std::string> documented;
  for (const DocumentedKey& k : DocumentedKeys()) documented.insert(k.key);
  std::set<std::string> table;
  for (const OptionKey& row : pelorn::OptionTable())
    table.insert(row.type == OptionType::UpdateCheck ? "(update check)" : ToUtf8(row.key));
  EXPECT_EQ(table, documented);
}

TEST(LoadSave, UnreadableFileGivesDefaultsAndIsLeftAsItIs) {
  // The length is needed because a plain C string would end at the first zero byte: 16 + 16 bytes
  // for the two lines, 2 zeros and 6 for "binary" make 40.
  const std::string damaged("[PelornOptions]\nTransPercent=20\n\0\0binary", 40);
  WriteOptionsFile(damaged);
  Record().Load(kAll);
  // The valid line TransPercent=20 comes before the zero bytes and still does not count: a damaged
  // file is refused as a whole.
  EXPECT_EQ(Record().TransPercent, 60);
  EXPECT_EQ(ReadOptionsFile(), damaged);
}

// An options file larger than any the library writes (16 MiB) is not read into memory: the
// defaults apply, the refusal is logged, and a Save does not replace the file.
TEST(LoadSave, AFileAboveTheSettingsLimitGivesDefaultsAndIsLeftAsItIs) {
  std::string huge = "[PelornOptions]\nTransPercent=20\n";
  const std::string comment = ";" + std::string(1022, 'x') + "\n";
  while (huge.size() <= (16u << 20)) huge += comment;
  WriteOptionsFile(huge);
  std::vector<std::u16string> logged;
  pelorn::SetAppLogSink([&](int, const std::u16string& line) { logged.push_back(line); });
  Record().Load(kAll);
  Record().TransPercent = 30;
  Record().Save(kAll);
  pelorn::SetAppLogSink({});
  Record().Load(kAll);
  EXPECT_EQ(Record().TransPercent, 60);
  EXPECT_EQ(ReadOptionsFile().size(), huge.size());
  const auto refusal = std::find_if(logged.begin(), logged.end(), [](const std::u16string& line) {
    return line.find(u"it is larger than 16 MiB, the most it may be") != std::u16string::npos;
  });
  EXPECT_NE(refusal, logged.end());
}

TEST(LoadSave, TransPercentOutsideTenToNinetyBecomesSixty) {
  struct Case { int stored, loaded; };
  // A value out of range falls back to the default and is not moved to the nearest limit: 9 gives
  // 60, not 10, and 91 gives 60, not 90.
  for (const Case c : {Case{9, 60}, {10, 10}, {90, 90}, {91, 60}, {-5, 60}}) {
    WriteOptionsFile("[PelornOptions]\nTransPercent=" + std::to_string(c.stored) + "\n");
    Record().Load(0x01);
    EXPECT_EQ(Record().TransPercent, c.loaded) << c.stored;
  }
  WriteOptionsFile("[PelornOptions]\nTransPercent=9\n");
  // 0 is out of range, so it would turn into 60 if the range check ran for groups that do not read
  // this key.
  Record().TransPercent = 0;
  Record().Load(0x04 | 0x10 | 0x20);
  EXPECT_EQ(Record().TransPercent, 0);  // not clamped without group 0x01
}

TEST(LoadSave, OldFilePathMacroIsReplacedAndSavedInTheNewForm) {
  struct Case { std::string stored, loaded; };
  // Covers two occurrences in one text, one in the middle of other text, and a text already in the
  // new form, which stays as it is.
  const Case cases[] = {{"$(FILE_PATH) -x $(FILE_PATH)", "%FILEPATH -x %FILEPATH"},
                        {"--goto=$(FILE_PATH):1", "--goto=%FILEPATH:1"},
                        {"-n %FILEPATH", "-n %FILEPATH"}};
  for (const Case& c : cases) {
    WriteOptionsFile("[PelornOptions]\nTextEditorCmdOpts=" + c.stored + "\n");
    Record().Load(0x01);
    EXPECT_EQ(ToUtf8(Record().TextEditorCmdOpts), c.loaded);
    Record().Save(0x01);
    // A new reader on the path shows what Save wrote, apart from the record's own members.
    EXPECT_EQ(ToUtf8(CIniFile(pelorn::FromUtf8(OptionsFilePath()).c_str())
                         .GetValue(u"PelornOptions", u"TextEditorCmdOpts", u"")),
              c.loaded);
  }
}

TEST(LoadSave, AutoSaveFwdRuleDefaultsToAutoSaveSession) {
  struct Case { std::string file; int fwdRule; };
  // A missing AutoSaveFwdRule takes the value AutoSaveSession has after loading: 0 in the first
  // case, its default 1 in the second. A stored rule wins in both directions.
  const Case cases[] = {{"AutoSaveSession=0\n", 0},
                        {"", 1},
                        {"AutoSaveSession=0\nAutoSaveFwdRule=1\n", 1},
                        {"AutoSaveSession=1\nAutoSaveFwdRule=0\n", 0}};
  for (const Case& c : cases) {
    WriteOptionsFile("[PelornOptions]\n" + c.file);
    Record().Load(0x01);
    EXPECT_EQ(Record().AutoSaveFwdRule, c.fwdRule) << c.file;
  }
}

TEST(LoadSave, AutoStartListIsAbsoluteInMemoryAndRelativeInTheFile) {
  const std::string sessions = SessionFolder();
  for (const bool changedOnDisk : {false, true}) {  // Save writes the content, or merges
    WriteOptionsFile("[AutoStart]\nCount=3\n0=a.pln\n1=/elsewhere/b.pln\n2=group/c.pln\n");
    CGlobalOption& o = Record();
    o.Load(0x01);
    ASSERT_EQ(o.m_AutoStartList.size(), 3u);
    EXPECT_EQ(ToUtf8(o.m_AutoStartList[0]), sessions + "/a.pln");
    EXPECT_EQ(ToUtf8(o.m_AutoStartList[1]), "/elsewhere/b.pln");
    EXPECT_EQ(ToUtf8(o.m_AutoStartList[2]), sessions + "/group/c.pln");

    if (changedOnDisk) {
      // This changes the file after Load, so Save finds it different from what was read and has to
      // merge instead of writing its own content.
      ASSERT_EQ(o.SetValue(u"MaxRecentSessions", 5), 1);
    }
    // Removing entry 1 moves group/c.pln from index 2 to 1 and lowers Count to 2. Key 2 stays in
    // the file, so Load has to go by Count or the reload below would give three entries.
    o.m_AutoStartList.erase(o.m_AutoStartList.begin() + 1);  // the host removes one of three
    o.Save(0x01);
    const CIniFile file(pelorn::FromUtf8(OptionsFilePath()).c_str());
    EXPECT_EQ(file.GetValue(u"AutoStart", u"Count", 0), 2) << changedOnDisk;
    EXPECT_EQ(file.GetValue(u"AutoStart", u"0", u""), u"a.pln") << changedOnDisk;
    EXPECT_EQ(file.GetValue(u"AutoStart", u"1", u""), u"group/c.pln") << changedOnDisk;
    // Left over, never read again.
    EXPECT_EQ(file.GetValue(u"AutoStart", u"2", u""), u"group/c.pln") << changedOnDisk;
    o.Load(0x01);
    EXPECT_EQ(o.m_AutoStartList.size(), 2u);
  }
}

TEST(LoadSave, ADamagedAutoStartCountMakesNoMoreEntriesThanTheSectionHolds) {
  // Count is the largest 32-bit int, but the section holds just two keys, Count and 0. That number
  // of keys is the upper bound, so a wild count cannot cause a huge allocation.
  WriteOptionsFile("[AutoStart]\nCount=2147483647\n0=a.pln\n");
  Record().Load(0x01);
  EXPECT_LE(Record().m_AutoStartList.size(), 2u);
  // A negative count gives an empty list even though entry 0 is present.
  WriteOptionsFile("[AutoStart]\nCount=-4\n0=a.pln\n");
  Record().Load(0x01);
  EXPECT_TRUE(Record().m_AutoStartList.empty());
}

TEST(LoadSave, LogAndScriptFoldersAreAbsoluteUnderTheDataFolder) {
  const std::string data = ToUtf8(AfxGetDataFolderPath());
  struct Case { std::string stored, log; };
  // An empty stored value counts as not set and gives the default folder; a relative one goes
  // under the data folder; an absolute one is kept.
  const Case cases[] = {{"", ToUtf8(AfxGetDefaultLogFolderPath())},
                        {"MyLogs", data + "/MyLogs"},
                        {"/var/log/pelorn", "/var/log/pelorn"}};
  for (const Case& c : cases) {
    WriteOptionsFile("[PelornOptions]\nLogFolderPath=" + c.stored + "\nScriptFolderPath=" + c.stored + "\n");
    Record().Load(0x04);
    EXPECT_EQ(ToUtf8(Record().LogFolderPath), c.log) << c.stored;
    // The two folders differ only in the empty case, where each has its own default.
    const std::string script = c.stored.empty() ? ToUtf8(AfxGetDefaultScriptFolderPath()) : c.log;
    EXPECT_EQ(ToUtf8(Record().ScriptFolderPath), script) << c.stored;
  }
}

TEST(LoadSave, ConnectionLogPathsAreStoredRelative) {
  CGlobalOption& o = Record();
  o.Load(kAll);
  const std::string data = ToUtf8(AfxGetDataFolderPath());
  // The folder is stored relative to the data folder and the file relative to the log folder, so
  // data/Logs/session.log becomes session.log and not Logs/session.log.
  o.LogFolderPath = pelorn::FromUtf8(data + "/Logs");
  o.LogFilePath = pelorn::FromUtf8(data + "/Logs/session.log");
  o.Save(0x20);
  const CIniFile file(pelorn::FromUtf8(OptionsFilePath()).c_str());
  EXPECT_EQ(file.GetValue(u"PelornOptions", u"LogFolderPath", u"?"), u"Logs");
  EXPECT_EQ(file.GetValue(u"PelornOptions", u"LogFilePath", u"?"), u"session.log");
  // Save shortens LogFilePath in the record too, while LogFolderPath stays absolute in memory.
  // Code that uses the file path after a Save has to join it to the folder again.
  EXPECT_EQ(o.LogFilePath, u"session.log");  // the member itself is relative afterwards
  EXPECT_EQ(ToUtf8(o.LogFolderPath), data + "/Logs");
  // Save made this file, so a key of a group that was not asked for is missing altogether, not
  // stored with its default.
  EXPECT_FALSE(file.HasKey(u"PelornOptions", u"TransPercent"));  // group 0x01 not stored

  o.LogFilePath = u"/elsewhere/x.log";  // outside the log folder: stays absolute
  o.Save(0x20);
  EXPECT_EQ(CIniFile(pelorn::FromUtf8(OptionsFilePath()).c_str())
                .GetValue(u"PelornOptions", u"LogFilePath", u"?"),
            u"/elsewhere/x.log");
}

TEST(LoadSave, PolicyFromTheUserHiveThenTheMachineHive) {
  using V = std::vector<HiveValue>;
  // The two lists are written to the hives before Load; the fields after them are the values
  // expected in the record, and a value that is not listed is absent from its hive.
  struct Case {
    const char* what;
    V user, machine;
    int conn, proxy, lastPosition;
    std::string kbi;
    int forceLog;
    std::string forcePath;
  };
  // The machine value wins per value: a user 0 and machine 1 for SaveConnPassword give 1, while
  // the user's 0 for SaveProxyPassword stays. ForceSaveLogFile is different: once the user hive
  // sets it, a machine 0 does not clear it. The path counts only when the log is forced by either
  // hive, and then the machine path replaces the user's.
  const Case cases[] = {
      {"nothing set", {}, {}, 1, 1, 1, "", 0, ""},
      {"user only",
       {{"SaveConnPassword", false, 0, ""}, {"SaveLastPosition", false, 0, ""},
        {"kbishowaspw", true, 0, "yes"}, {"ForceSaveLogFile", false, 1, ""},
        {"ForceSaveLogPath", true, 0, "/u/logs"}},
       {}, 0, 1, 0, "yes", 1, "/u/logs"},
      {"machine overrides user",
       {{"SaveConnPassword", false, 0, ""}, {"SaveProxyPassword", false, 0, ""}},
       {{"SaveConnPassword", false, 1, ""}}, 1, 0, 1, "", 0, ""},
      {"user-forced log stays forced, machine redirects it",
       {{"ForceSaveLogFile", false, 1, ""}, {"ForceSaveLogPath", true, 0, "/u/logs"}},
       {{"ForceSaveLogFile", false, 0, ""}, {"ForceSaveLogPath", true, 0, "/m/logs"}}, 1, 1, 1, "", 1,
       "/m/logs"},
      {"machine forces the log",
       {{"ForceSaveLogPath", true, 0, "/u/ignored"}},
       {{"ForceSaveLogFile", false, 1, ""}, {"ForceSaveLogPath", true, 0, "/m/logs"}}, 1, 1, 1, "", 1,
       "/m/logs"},
      {"path without a forced log is not read",
       {{"ForceSaveLogPath", true, 0, "/u/logs"}}, {{"SaveLastPosition", false, 0, ""}}, 1, 1, 1, "",
       0, ""},
      {"machine redirects a forced log with an expandable string",
       {{"ForceSaveLogFile", false, 1, ""}},
       {{"ForceSaveLogPath", true, 0, "%LOGS%/m", true}}, 1, 1, 1, "", 1, "%LOGS%/m"},
      {"machine SaveLastPosition and kbishowaspw are not read",
       {}, {{"SaveLastPosition", false, 0, ""}, {"kbishowaspw", true, 0, "m"}}, 1, 1, 1, "", 0, ""},
  };
  for (const Case& c : cases) {
    // SetUserHiveValues only adds values, so the old hive has to go or the values of the previous
    // case would still apply. WriteMachineHive replaces its file and needs no such step.
    fs::remove(ToUtf8(pelorn::UserHivePath()));
    SetUserHiveValues(pelorn::ProductRegistryKey(), c.user);
    WriteMachineHive(c.machine);
    CGlobalOption& o = Record();
    // Load does not reset SaveLastPosition when there is no user key, as the next test shows. Both
    // members are put back by hand so that no case inherits the result of the one before.
    o.SaveLastPosition = 1;
    o.kbishowaspw.clear();
    // Policy is applied whatever the mask, so asking for no group leaves it as the one thing under
    // test.
    o.Load(0);
    EXPECT_EQ(o.SaveConnPassword, c.conn) << c.what;
    EXPECT_EQ(o.SaveProxyPassword, c.proxy) << c.what;
    EXPECT_EQ(o.SaveLastPosition, c.lastPosition) << c.what;
    EXPECT_EQ(ToUtf8(o.kbishowaspw), c.kbi) << c.what;
    EXPECT_EQ(o.ForceSaveLogFile, c.forceLog) << c.what;
    EXPECT_EQ(ToUtf8(o.ForceSaveLogPath), c.forcePath) << c.what;
  }
}

TEST(LoadSave, PolicyIsResetOnEveryLoadButUnopenedKeysKeepTheRest) {
  CGlobalOption& o = Record();
  // These two start at the opposite of what Load gives without a policy, 1 and 0, so the reset can
  // be seen.
  o.SaveConnPassword = 0;
  o.ForceSaveLogFile = 1;
  o.SaveLastPosition = 0;  // kept: no user key to read it from
  o.Load(0);
  EXPECT_EQ(o.SaveConnPassword, 1);
  EXPECT_EQ(o.ForceSaveLogFile, 0);
  EXPECT_EQ(o.SaveLastPosition, 0);
}

TEST(LoadSave, FirstLoadOfTheProcessWritesTheStartUpSummaryOnce) {
  WriteOptionsFile("[PelornOptions]\nStartTabType=2\nSshAuthUiType=1\nTrueColorTerminal=1\n"
                   "ExitToLocalShellOnClose=0\nNewTabAsLocalShell=1\n");
  // The capture has to be in place before Load, which writes the lines as it runs. No earlier Load
  // may have happened in the process, or there would be no summary.
  LogCapture log;
  Record().Load(0x01);
  // The order of the lines is fixed. The file sets five of the options; the multi core and session
  // dialog lines come out without a stored value.
  const std::vector<std::u16string> expected = {
      u"Option: Start Session Type = 2",
      u"Option: SSH Auth User Interface = 1",
      u"Option: True Color Terminal is On.",
      u"Option: Multi Core Process Mode",
      u"Option: Revert to Local Shell when closed = 0",
      u"Option: Show Session Dialog at StartUp = 1",
      u"Option: New Tab As LocalShell = 1",
  };
  EXPECT_EQ(log.lines, expected);
  // Cleared so that the check below sees just the lines of the second Load, which has to add none
  // even with all groups.
  log.lines.clear();
  Record().Load(kAll);
  EXPECT_TRUE(log.lines.empty());
}

TEST(LoadSave, LoadWithoutGroupsStillWritesTheSummaryOfTheFirstLoad) {
  WriteOptionsFile("[PelornOptions]\nStartTabType=2\nTrueColorTerminal=1\n");
  Record().StartTabType = 3;
  Record().TrueColorTerminal = 0;
  LogCapture log;
  Record().Load(0);
  ASSERT_EQ(log.lines.size(), 7u);
  EXPECT_EQ(log.lines[0], u"Option: Start Session Type = 3");  // members as they were
  EXPECT_EQ(log.lines[2], u"Option: True Color Terminal is Off.");
}

TEST(LoadSave, SaveThenLoadGivesTheSameRecord) {
  WriteOptionsFile(FullOptionsFile());
  CGlobalOption& o = Record();
  o.Load(kAll);
  o.m_nUpdateCheck = 0;
  o.m_nUpdateInterval = 30;
  o.m_AutoStartList.push_back(pelorn::FromUtf8(SessionFolder() + "/more/b c.pln"));
  o.StartCmd = u"  echo \"=;[x]\" \u4e2d ";
  fs::remove(OptionsFilePath());  // Save alone makes the file
  o.Save(kAll);
  std::map<std::string, std::string> saved;
  for (const DocumentedKey& k : DocumentedKeys()) saved[k.key] = Member(o, k.key);
  EXPECT_EQ(saved["StartCmd"], "\"  echo \"=;[x]\" \xE4\xB8\xAD \"");
  EXPECT_EQ(saved["(update check)"], "0/30");
  FillWithSentinels(o);
  o.Load(kAll);
  for (const DocumentedKey& k : DocumentedKeys()) {
    if (k.saveGroup == 0) continue;  // Save never writes them
    EXPECT_EQ(Member(o, k.key), saved[k.key]) << k.key;
  }
}

TEST(LoadSave, ANewFileHasTheKeysInSaveOrder) {
  CGlobalOption& o = Record();
  o.Load(kAll);
  o.m_AutoStartList = {u"a.pln"};
  o.Save(0x01 | 0x10 | 0x20);
  std::vector<std::u16string> expected;
  for (const std::vector<std::string>& key : DataRows("save-order.txt", 1)) expected.push_back(pelorn::FromUtf8(key[0]));
  ASSERT_EQ(expected.size(), 88u);
  const CIniFile file(pelorn::FromUtf8(OptionsFilePath()).c_str());
  EXPECT_EQ(file.GetKeyNames(u"PelornOptions"), expected);
  EXPECT_EQ(file.GetKeyNames(u"AutoStart"), (std::vector<std::u16string>{u"0", u"Count"}));
  EXPECT_EQ(file.GetValue(u"PelornOptions", u"AddrBarDefProtocol", 0), 2);
}

TEST(LoadSave, UseCustomKeyMapIsTakenFromTheFileOnSave) {
  CGlobalOption& o = Record();
  o.Load(kAll);
  // SetValue changes the file and not the member. Were Save to write the member's 0, it would undo
  // a switch made elsewhere; it takes the 1 from the file into the record instead.
  ASSERT_EQ(o.SetValue(u"UseCustomKeyMap", 1), 1);  // the key map manager switched it on
  o.UseCustomKeyMap = 0;
  o.Save(0x01);
  EXPECT_EQ(o.UseCustomKeyMap, 1);
  EXPECT_EQ(o.GetValue(u"UseCustomKeyMap", 0), 1);
}

TEST(LoadSave, SaveKeepsWhatChangedOnDiskSinceLoad) {
  CGlobalOption& o = Record();
  WriteOptionsFile("[PelornOptions]\nMaxRecentSessions=5\n");
  o.Load(kAll);
  ASSERT_EQ(o.SetValue(u"MaxRecentSessions", 20), 1);  // a key Save never writes
  // Opened after SetValue, so it already holds MaxRecentSessions=20 and its Write does not bring
  // back the 5.
  CIniFile other(pelorn::FromUtf8(OptionsFilePath()).c_str());  // another part rewrites a section
  other.SetValue(u"SearchEngineList", u"Count", 2);
  ASSERT_EQ(other.Write(pelorn::FromUtf8(OptionsFilePath())), 1);
  o.TransPercent = 42;
  // Save has to lay the members over the file as it is now. Writing the content read by Load would
  // restore MaxRecentSessions=5 and drop the SearchEngineList section.
  o.Save(kAll);
  const CIniFile file(pelorn::FromUtf8(OptionsFilePath()).c_str());
  EXPECT_EQ(file.GetValue(u"PelornOptions", u"MaxRecentSessions", 0), 20);
  EXPECT_EQ(file.GetValue(u"SearchEngineList", u"Count", 0), 2);
  EXPECT_EQ(file.GetValue(u"PelornOptions", u"TransPercent", 0), 42);
}

TEST(LoadSave, SaveKeepsKeysSetInMemoryThroughTheRecordsContent) {
  CGlobalOption& o = Record();
  o.Load(kAll);
  // The qualified call reaches the base class and its content in memory, passing by the SetValue
  // of the record that writes to disk.
  o.COptionFile::SetValue(u"ComposeBarHistoryCount", 80);  // in the content held, not on disk
  o.Save(0x10);
  EXPECT_EQ(o.GetValue(u"ComposeBarHistoryCount", 0), 80);
}

TEST(LoadSave, SaveThatCannotWriteLeavesTheOldFileAndLogsOneLine) {
  WriteOptionsFile("[PelornOptions]\nTransPercent=30\n");
  const std::string before = ReadOptionsFile();
  CGlobalOption& o = Record();
  o.Load(kAll);
  o.TransPercent = 50;
  const std::string folder = ToUtf8(AfxGetDataFolderPath());
  if (geteuid() == 0) {
    fs::create_directory(folder + "/.Pelorn.ini.lock");  // root ignores permissions: block the lock
  } else {
    // Read and enter but no write: no new file can be made in the folder, neither a lock nor a
    // replacement.
    chmod(folder.c_str(), 0500);
  }
  // Installed after Load, so the start-up summary is not counted and the one line comes from Save.
  LogCapture log;
  o.Save(kAll);
  // Write access is restored before the checks because a failing ASSERT_EQ leaves the test at once
  // and the folder would stay locked.
  chmod(folder.c_str(), 0700);
  EXPECT_EQ(ReadOptionsFile(), before);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find(u"Pelorn.ini"), std::u16string::npos);
}

TEST(LoadSave, SaveOverADamagedFileKeepsItsContentAside) {
  // 16 bytes for the header line and 2 zero bytes make 18.
  const std::string damaged("[PelornOptions]\n\0\0", 18);
  WriteOptionsFile(damaged);
  CGlobalOption& o = Record();
  o.Load(kAll);
  LogCapture log;
  o.Save(kAll);
  EXPECT_EQ(ReadTextFile(OptionsFilePath() + ".damaged"), damaged);
  CIniFile file;
  // Reading returns 1 only for a usable file, so Save has replaced the damaged one; it holds the
  // default 60 because Load found nothing to read.
  EXPECT_EQ(file.Read(pelorn::FromUtf8(OptionsFilePath())), 1);
  EXPECT_EQ(file.GetValue(u"PelornOptions", u"TransPercent", 0), 60);
  EXPECT_EQ(log.lines.size(), 1u);
}

// Load only reads: the default log and script folders it shows are not made (a host that
// writes a log asks for the folder, which makes it).
TEST(LoadSave, LoadMakesNoFolder) {
  const std::string data = ToUtf8(AfxGetDataFolderPath());
  fs::remove_all(data + "/Logs");
  fs::remove_all(data + "/Scripts");
  CGlobalOption& o = Record();
  o.Load(kAll);
  o.Load(kAll);
  EXPECT_EQ(ToUtf8(o.LogFolderPath), data + "/Logs");
  EXPECT_FALSE(fs::exists(data + "/Logs"));
  EXPECT_FALSE(fs::exists(data + "/Scripts"));
  EXPECT_EQ(ToUtf8(AfxGetDefaultLogFolderPath()), data + "/Logs");
  EXPECT_TRUE(fs::is_directory(data + "/Logs"));
}
