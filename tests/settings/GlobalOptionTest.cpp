// The option record before Load: the single instance, start values, the default table, the
// prefix parser and the accessors that act on the file on disk.
#include <gtest/gtest.h>

#include <set>
#include <type_traits>

#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/settings/OptionTable.h>
#include <pelorn/settings/UrlPrefixes.h>

using pelorn::OptionKey;
using pelorn::OptionType;
using pelorn::ToUtf8;

TEST(GlobalOption, OneInstanceBoundToTheOptionsFile) {
  CGlobalOption& a = CGlobalOption::GetInstance();
  // Compares addresses, so a second object with equal content would not pass.
  EXPECT_EQ(&a, &CGlobalOption::GetInstance());
  EXPECT_EQ(a.m_strPath, std::u16string(AfxGetDataFolderPath()) + u"/Pelorn.ini");
  EXPECT_EQ(a.GetSection(), u"PelornOptions");
  EXPECT_EQ(a.m_pSheet, nullptr);
  EXPECT_TRUE(a.IsEmpty());  // the file is not read before Load
}

TEST(GlobalOption, StartValuesBeforeLoad) {
  const CGlobalOption& o = CGlobalOption::GetInstance();
  // The Int options that start at 1; the loop holds all the others to 0. A new option that starts
  // at 1 must be added here.
  const std::set<std::u16string> startsAtOne = {
      u"AskModifyFolderSession", u"ShowFileManagerTab", u"ForceWheelEvents", u"CustomIconsInDialog"};
  for (const OptionKey& row : pelorn::OptionTable()) {
    if (row.type == OptionType::Int) {
      // The row holds a pointer to a member, so the loop reaches each field through the table
      // without naming it.
      EXPECT_EQ(o.*row.intMember, startsAtOne.count(row.key) ? 1 : 0) << ToUtf8(row.key);
    } else if (row.type == OptionType::Text && row.rule == pelorn::OptionRule::NoRule) {
      EXPECT_EQ(o.*row.textMember, u"") << ToUtf8(row.key);
    }
  }
  // Checked apart from the table: as an Int row outside startsAtOne, it would have been held to 0
  // by the loop.
  EXPECT_EQ(o.SaveLastPosition, 1);
  EXPECT_EQ(o.TransPercent, 0);
  EXPECT_EQ(o.LogFolderPath, AfxGetDefaultLogFolderPath());
  EXPECT_EQ(o.ScriptFolderPath, AfxGetDefaultScriptFolderPath());
  EXPECT_TRUE(o.m_AutoStartList.empty());
  EXPECT_TRUE(o.m_UrlPrefixes.empty());
}

TEST(GlobalOption, DefaultValueTableIsExactAndCaseSensitive) {
  struct Case { std::u16string key; int value; };
  // 0 is the answer both for a key whose default is 0, like MinLastTabClose, and for an unknown
  // one, so a caller can't tell them apart. A different case or a trailing space makes a key
  // unknown.
  const Case cases[] = {
      {u"UseDefaultFrame", 1}, {u"MinLastTabClose", 0}, {u"ExitLastTabClose", 1},
      {u"FullScreenTitleBar", 1}, {u"ExitAllTabClose", 0}, {u"AskModifyFolderSession", 1},
      {u"UseNotepad", 0} /* Load default 1, but not resettable */, {u"NoSuchKey", 0},
      {u"usedefaultframe", 0}, {u"UseDefaultFrame ", 0}, {u"", 0}};
  for (const Case& c : cases) EXPECT_EQ(CGlobalOption::GetDefaultValue(c.key), c.value) << ToUtf8(c.key);
}

TEST(GlobalOption, UrlPrefixesAreTrimmedLowerCasedAndSkipEmptyFields) {
  struct Case { std::u16string text; std::vector<std::u16string> prefixes; };
  const Case cases[] = {
      {pelorn::kDefaultUrlLinkType,
       {u"http://", u"https://", u"ftp://", u"ssh://", u"telnet://", u"sftp://", u"rlogin://",
        u"xdm://", u"xdmcp://"}},
      {u"  HTTP://  ||FtP://", {u"http://", u"ftp://"}},
      {u"", {}},
      {u"|||", {}},
      {u"gopher://", {u"gopher://"}},
  };
  for (const Case& c : cases) {
    // Made anew for each case because AppendUrlPrefixes adds to the vector it is given and does
    // not clear it.
    std::vector<std::u16string> out;
    pelorn::AppendUrlPrefixes(c.text, out);
    EXPECT_EQ(out, c.prefixes) << ToUtf8(c.text);
  }
}

TEST(GlobalOption, ValuesOnDiskChangeAtOnceWithoutTouchingMembers) {
  CGlobalOption& o = CGlobalOption::GetInstance();
  // With no stored value the second argument comes back, here 33.
  EXPECT_EQ(o.GetValue(u"TransPercent", 33), 33);  // no file yet
  EXPECT_EQ(o.GetValue(u"StartCmd", std::u16string(u"none")), u"none");
  ASSERT_EQ(o.SetValue(u"TransPercent", 75), 1);
  // Outer spaces, ";", "=" and quotes can have a meaning of their own in an INI file; this text
  // must come back unchanged.
  ASSERT_EQ(o.SetValue(u"StartCmd", std::u16string(u"  ls -l ; echo \"=\"  ")), 1);
  EXPECT_EQ(o.GetValue(u"TransPercent", 0), 75);
  EXPECT_EQ(o.GetValue(u"transpercent", 0), 75);  // keys of the file ignore case
  EXPECT_EQ(o.GetValue(u"StartCmd", std::u16string()), u"  ls -l ; echo \"=\"  ");
  // The member keeps its start value although 75 is on disk, so code that reads the member does
  // not see what SetValue wrote.
  EXPECT_EQ(o.TransPercent, 0);
  EXPECT_EQ(o.StartCmd, u"");
  EXPECT_TRUE(o.IsEmpty());  // nor the content held in memory
  // A separate reader opens the file afresh, which proves that the value reached the disk and is
  // not just remembered by the option object.
  const CIniFile file(o.m_strPath.c_str());
  EXPECT_EQ(file.GetValue(u"PelornOptions", u"TransPercent", 0), 75);
}

TEST(GlobalOption, TableHasEveryKeyOnceAndEveryMember) {
  std::set<std::u16string> keys;
  for (const OptionKey& row : pelorn::OptionTable()) {
    if (!row.IsKey()) continue;
    // Keys in the file ignore case, so two rows that differ only in case would share one entry;
    // folding makes them clash here.
    EXPECT_TRUE(keys.insert(pelorn::FoldCase(row.key)).second) << "twice: " << ToUtf8(row.key);
    // Compares addresses: FindOption must return the row inside the table, not a copy.
    EXPECT_EQ(pelorn::FindOption(row.key), &row);
    EXPECT_NE(row.loadGroup, 0u) << ToUtf8(row.key);
    // Comparing two truth values checks both directions: an Int row must have an int member, and a
    // row of another type must not.
    EXPECT_EQ(row.type == OptionType::Int, row.intMember != nullptr) << ToUtf8(row.key);
    EXPECT_EQ(row.type == OptionType::Text, row.textMember != nullptr) << ToUtf8(row.key);
  }
  // Pins the size of the table, so adding or removing a key means changing this number too.
  EXPECT_EQ(keys.size(), 99u);  // the keys of section "PelornOptions"
}

TEST(GlobalOption, ListenerHasEightPureSlotsAndNoVirtualDestructor) {
  static_assert(std::is_abstract_v<CGlobalOptionListener>);
  // Without a virtual destructor, a host must not be deleted through a CGlobalOptionListener
  // pointer.
  static_assert(!std::has_virtual_destructor_v<CGlobalOptionListener>);
  static_assert(sizeof(CGlobalOptionListener) == sizeof(void*));  // no data members
  struct Host : CGlobalOptionListener {
    std::vector<int> calls;
    // Each override records its position in the list, counted from 0. Slots 5 and 7 return a value
    // instead and leave no trace in calls.
    void OnTransparencyChanged(int, int) override { calls.push_back(0); }
    void OnTransparencyPercentChanged(int) override { calls.push_back(1); }
    void OnSessionFolderChanged() override { calls.push_back(2); }
    void OnTabDefaultColorChanged(int) override { calls.push_back(3); }
    void OnReserved() override { calls.push_back(4); }
    unsigned int GetDefaultTabColor() override { return 0x00FF8000u; }
    void OnTabMaxWidthChanged(int) override { calls.push_back(6); }
    // Returns this, so a copied host names itself as the owner and not the one it was copied from.
    void* GetOwnerWindow() override { return this; }
  } host;
  // The calls go through the base type, so they reach Host by virtual dispatch, as they would from
  // code that knows only the listener.
  CGlobalOptionListener& listener = host;
  listener.OnTransparencyChanged(60, 1);
  listener.OnTabMaxWidthChanged(3);
  EXPECT_EQ(listener.GetDefaultTabColor(), 0x00FF8000u);
  EXPECT_EQ(host.calls, (std::vector<int>{0, 6}));
  Host copy = host;  // copying a host listener copies the host's data only
  EXPECT_EQ(copy.calls, host.calls);
}
