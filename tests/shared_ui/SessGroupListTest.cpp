// The session-group names as the options page lists them, from the user's registry hive.
#include <gtest/gtest.h>

#include <pelorn/platform/Folders.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>
#include <pelorn/shared_ui/SessGroupList.h>

namespace {
void AddGroup(const std::u16string& name) {
  CRegistry key;
  ASSERT_TRUE(key.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey() + u"\\SessionGroups\\" + name, 1));
}

TEST(SessGroupList, MissingKeyGivesAnEmptyListAndCreatesNothing) {
  CSessGroupList groups;
  groups.push_back(u"stale");
  groups.Enumerate();
  EXPECT_TRUE(groups.empty());
  EXPECT_FALSE(DoesFileExist(pelorn::UserHivePath())) << "listing wrote the hive";
}

TEST(SessGroupList, ListsTheFirstFiftyOfSixtyGroupsInEnumerationOrder) {
  std::vector<std::u16string> names;
  for (int i = 0; i < 60; ++i) names.push_back(csFmt(u"group %02d", i));
  for (const auto& name : names) AddGroup(name);
  CSessGroupList groups;
  groups.Enumerate();
  // The hive enumerates subkeys in name order, so "group 00" .. "group 49" come first.
  EXPECT_EQ(groups, std::vector<std::u16string>(names.begin(), names.begin() + 50));
}

TEST(SessGroupList, NamesKeepTheirSpellingAndEnumerateAgainReplacesTheList) {
  AddGroup(u"Prod Servers");
  AddGroup(u"lab");
  CSessGroupList groups;
  groups.Enumerate();
  groups.Enumerate();
  EXPECT_EQ(groups, (std::vector<std::u16string>{u"lab", u"Prod Servers"}));
}
}  // namespace
