// Migration of the older generation's registry settings (LoadV5Registry).
#include <gtest/gtest.h>

#include <filesystem>

#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/settings/LegacyValues.h>
#include <pelorn/settings/OptionTable.h>

#include "OptionFixture.h"
#include "support/TestEnvironment.h"

namespace fs = std::filesystem;
using namespace pelorn::test;
using pelorn::FromUtf8;
using pelorn::ToUtf8;

namespace {

// Fills a legacy registry hive, runs LoadV5Registry for one option group or for all, and checks
// two results separately: the members of the single CGlobalOption instance and the text written to
// the options file. The two can differ, as with StartTabType, which changes only in the file.
// Because the instance is shared, tests first give members a marker value that the migration would
// not produce, so an untouched member can be told from a rewritten one. Some tests then call Load
// to see how the migrated file is read back.
CGlobalOption& Record() { return CGlobalOption::GetInstance(); }
CIniFile OptionsFile() { return CIniFile(FromUtf8(OptionsFilePath()).c_str()); }

void SetLegacy(const std::vector<HiveValue>& values) {
  SetUserHiveValues(pelorn::kLegacyRegistryKey, values);
}

// The text of a key in the options file ("" when absent).
std::string FileText(const CIniFile& file, const char16_t* key) {
  return ToUtf8(file.GetValue(u"PelornOptions", key, u""));
}

}  // namespace

TEST(V5Registry, WithoutTheLegacyKeyNothingHappens) {
  // Loading all groups sets a password option with no policy value to 1, as the last test shows
  // for SaveProxyPassword, so a surviving 0 means the call left the record alone.
  Record().SaveConnPassword = 0;
  Record().LoadV5Registry(pelorn::kOptionGroupAll);
  EXPECT_FALSE(fs::exists(OptionsFilePath()));
  EXPECT_EQ(Record().SaveConnPassword, 0);
}

TEST(V5Registry, LayoutBecomesStartTabTypeAndEveryOtherValueItsDefault) {
  // The file gets the layout flag plus one: 1 becomes "2" and 0 becomes "1".
  for (const auto& [layout, startTabType] : {std::pair{1, "2"}, std::pair{0, "1"}}) {
    // Removes the first round's file, so the second round cannot pass on values left over from it.
    fs::remove(OptionsFilePath());
    SetLegacy({{"SaveLayoutOnExit", false, layout, ""}});
    // 5 is neither of the migrated values, so any assignment to the member would show.
    Record().StartTabType = 5;
    Record().LoadV5Registry(pelorn::kOptionGroupGeneral);
    EXPECT_EQ(Record().StartTabType, 5);  // the member is not changed
    const CIniFile file = OptionsFile();
    EXPECT_EQ(FileText(file, u"StartTabType"), startTabType);
    for (const pelorn::LegacyValue& value : pelorn::LegacyValueTable()) {
      const pelorn::OptionKey* row = pelorn::FindOption(value.target);
      ASSERT_NE(row, nullptr) << ToUtf8(value.target);
      const bool general = value.group == pelorn::kOptionGroupGeneral;
      // Checks both directions: each target of the general group must be in the file, and targets
      // of other groups must be missing from it.
      EXPECT_EQ(file.HasKey(u"PelornOptions", value.target) != 0, general) << ToUtf8(value.target);
      if (!general || value.rule == pelorn::LegacyRule::LayoutToStartTabType) continue;
      // Only the layout value is in the hive, so the other general keys must hold the option
      // table's default, written as decimal text for Int rows.
      const std::string expected = row->type == pelorn::OptionType::Int
                                       ? std::to_string(row->intDefault)
                                       : ToUtf8(row->textDefault);
      EXPECT_EQ(FileText(file, value.target), expected) << ToUtf8(value.target);
    }
  }
}

TEST(V5Registry, EachGroupCarriesItsOwnValues) {
  SetLegacy({{"LogConnection", false, 1, ""}, {"LogFilePath", true, 0, "old.log"},
             {"StopScrollOnLButtonDown", false, 0, ""}, {"TransPercent", false, 30, ""}});
  // Differs from the hive's 30, so a migration that strayed into the general group would be
  // noticed.
  Record().TransPercent = 42;
  Record().LoadV5Registry(pelorn::kOptionGroupConnectionLog);
  const CIniFile file = OptionsFile();
  // The exact list proves that the other two hive values were not written.
  EXPECT_EQ(file.GetKeyNames(u"PelornOptions"),
            (std::vector<std::u16string>{u"LogConnection", u"LogFilePath"}));
  EXPECT_EQ(FileText(file, u"LogFilePath"), "old.log");
  EXPECT_EQ(Record().LogConnection, 1);
  EXPECT_EQ(Record().TransPercent, 42);  // of another group: not touched
}

TEST(V5Registry, FurtherGroupWritesEmptyFoldersThatLoadTurnsIntoTheDefaults) {
  SetLegacy({{"InputCRLF", false, 1, ""}, {"LogFolderPath", true, 0, "C:\\old\\logs"}});
  CGlobalOption& o = Record();
  o.LogFolderPath = u"/somewhere";
  o.LoadV5Registry(pelorn::kOptionGroupFurther);
  EXPECT_EQ(o.LogFolderPath, AfxGetDefaultLogFolderPath());
  EXPECT_EQ(o.ScriptFolderPath, AfxGetDefaultScriptFolderPath());
  EXPECT_EQ(o.InputCRLF, 1);
  const CIniFile file = OptionsFile();
  // FileText gives "" both for a missing key and for an empty one, so the key's presence is
  // checked on its own.
  EXPECT_TRUE(file.HasKey(u"PelornOptions", u"LogFolderPath"));
  EXPECT_EQ(FileText(file, u"LogFolderPath"), "");
  EXPECT_EQ(FileText(file, u"ScriptFolderPath"), "");
  // This value is not in the hive, yet the group's migration writes its default.
  EXPECT_EQ(FileText(file, u"StopScrollOnLButtonDown"), "1");
  // Overwrites the default set by the migration, so the checks below can only pass through Load
  // reading the empty value.
  o.LogFolderPath = u"/somewhere";
  o.Load(pelorn::kOptionGroupFurther);
  EXPECT_EQ(o.LogFolderPath, AfxGetDefaultLogFolderPath());
  EXPECT_EQ(o.ScriptFolderPath, AfxGetDefaultScriptFolderPath());
}

TEST(V5Registry, SpecialRulesAndNoClampingUntilLoad) {
  SetLegacy({{"TransPercent", false, 95, ""}, {"UseDefaultFrame", false, 0, ""},
             {"TextEditorCmdOpts", true, 0, "$(FILE_PATH) +$(FILE_PATH)"},
             {"UrlLinkType", true, 0, "Gopher://"}});
  CGlobalOption& o = Record();
  // A marker that the hive's UrlLinkType would replace if the prefix list were rebuilt during
  // migration.
  o.m_UrlPrefixes = {u"kept://"};
  o.LoadV5Registry(pelorn::kOptionGroupGeneral);
  EXPECT_EQ(o.TransPercent, 95);
  // The hive says 0, but the migrated value is 1 in both the member and the file.
  EXPECT_EQ(o.UseDefaultFrame, 1);
  EXPECT_EQ(o.TextEditorCmdOpts, u"%FILEPATH +%FILEPATH");
  EXPECT_EQ(o.m_UrlPrefixes, (std::vector<std::u16string>{u"kept://"}));  // not rebuilt here
  CIniFile file = OptionsFile();
  EXPECT_EQ(FileText(file, u"TransPercent"), "95");
  EXPECT_EQ(FileText(file, u"UseDefaultFrame"), "1");
  EXPECT_EQ(FileText(file, u"TextEditorCmdOpts"), "%FILEPATH +%FILEPATH");

  o.Load(pelorn::kOptionGroupGeneral);
  // Load brings the stored 95 down to 60 in the member only; the file keeps 95.
  EXPECT_EQ(o.TransPercent, 60);
  EXPECT_EQ(o.m_UrlPrefixes, (std::vector<std::u16string>{u"gopher://"}));
  EXPECT_EQ(FileText(OptionsFile(), u"TransPercent"), "95");  // until Save
}

TEST(V5Registry, PolicyPairComesFromTheMachineHiveAndTheLegacyKeyIsNotTouched) {
  SetLegacy({{"MouseMiddleButton", false, 3, ""}});
  WriteMachineHive({{"SaveConnPassword", false, 0, ""}});
  // Taken after the legacy values are set, so the comparison at the end covers only what the
  // migration does to the user hive.
  const std::string hiveBefore = ReadTextFile(ToUtf8(pelorn::UserHivePath()));
  CGlobalOption& o = Record();
  // Set to 1 so that the 0 expected below must come from the migration, as neither hive names this
  // option.
  o.ForceSaveLogFile = 1;
  o.LoadV5Registry(pelorn::kOptionGroupAll);
  EXPECT_EQ(o.SaveConnPassword, 0);
  // The machine hive holds only SaveConnPassword; its missing partner falls back to 1.
  EXPECT_EQ(o.SaveProxyPassword, 1);
  EXPECT_EQ(o.ForceSaveLogFile, 0);
  EXPECT_EQ(o.MouseMiddleButton, 3);
  EXPECT_EQ(ReadTextFile(ToUtf8(pelorn::UserHivePath())), hiveBefore);
}
