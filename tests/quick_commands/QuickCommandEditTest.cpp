// The editing dialog's rules that need no widgets: the label kept, the label check against a
// set, a record's action shown and stored back, and the preview's image.
#include <gtest/gtest.h>

#include <pelorn/platform/Text.h>
#include <pelorn/quick_commands/QuickCommand.h>
#include <pelorn/quick_commands/QuickCommandEdit.h>
#include <pelorn/quick_commands/QuickCommandList.h>

// The order of the two steps shows in the row with breaks around " Deploy ": trimming first would
// find no edge blanks, and taking the breaks out afterwards would leave them. A doubled backslash
// before n here is a typed backslash and letter, while the Twolines row holds a real carriage
// return and line feed; both forms of break go.
TEST(QuickCommandEdit, ALabelLosesItsLineBreaksThenItsEdgeBlanks) {
  struct Case {
    const char16_t* typed;
    const char16_t* kept;
  } cases[] = {
      {u"Deploy", u"Deploy"},
      {u"  Deploy  ", u"Deploy"},
      {u"Dep\\nloy", u"Deploy"},
      {u"\\n Deploy \\n", u"Deploy"},  // blanks inside the breaks do not stay at the edges
      {u"Two\r\nlines", u"Twolines"},
      {u"a\\rb", u"a\\rb"},  // only "\n" is taken out
      {u"\\n", u""},
      {u"   ", u""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pelorn::CleanQuickButtonLabel(c.typed), c.kept) << pelorn::ToUtf8(c.typed);
}

TEST(QuickCommandEdit, TheLabelCheckIsExactCaseAndLetsAnEditedButtonKeepItsLabel) {
  CQuickCommandList set;
  CQuickCommand command;
  for (const char16_t* label : {u"Deploy", u"Logs"}) {
    command.m_strLabel = label;
    command.m_nType = 1;
    set.Add(command);
  }
  EXPECT_TRUE(pelorn::IsQuickButtonLabelTaken(&set, u"Deploy", 0, u""));
  EXPECT_FALSE(pelorn::IsQuickButtonLabelTaken(&set, u"deploy", 0, u""));
  EXPECT_FALSE(pelorn::IsQuickButtonLabelTaken(&set, u"Build", 0, u""));
  // With 1 as the third argument the last one is the label the button had before the edit, and
  // that label does not count as taken.
  EXPECT_FALSE(pelorn::IsQuickButtonLabelTaken(&set, u"Deploy", 1, u"Deploy"));
  // The exemption covers the button's own old label only; another button's label is still refused.
  EXPECT_TRUE(pelorn::IsQuickButtonLabelTaken(&set, u"Logs", 1, u"Deploy"));
  EXPECT_FALSE(pelorn::IsQuickButtonLabelTaken(&set, u"Build", 1, u"Deploy"));
  // No set means no label can be taken, so null gives false.
  EXPECT_FALSE(pelorn::IsQuickButtonLabelTaken(nullptr, u"Deploy", 0, u""));
}

TEST(QuickCommandEdit, EachKindShowsAndStoresItsOwnFields) {
  // All five fields are filled at once, so only m_nType decides which of them is shown. The
  // parameter comes out for types 2 and 3 alone.
  CQuickCommand record;
  record.m_strText = u"text";
  record.m_strScriptPath = u"/s.py";
  record.m_strCommand = u"/usr/bin/htop";
  record.m_strParameter = u"-d 5";
  record.m_strTextFile = u"/notes.txt";
  struct Case {
    int type;
    int kind;
    const char16_t* action;
    const char16_t* parameter;
  } cases[] = {
      {0, 0, u"text", u""},       {1, 1, u"text", u""},
      {2, 2, u"/s.py", u"-d 5"},  {3, 3, u"/usr/bin/htop", u"-d 5"},
      {4, 4, u"/notes.txt", u""}, {-1, 1, u"", u""},
      {7, 1, u"", u""},
  };
  // Types outside 0 to 4, here -1 and 7, are shown as kind 1 with an empty action, although
  // m_strText is filled.
  for (const Case& c : cases) {
    record.m_nType = c.type;
    const pelorn::QuickCommandAction shown = pelorn::ActionOfQuickCommand(record);
    EXPECT_EQ(shown.kind, c.kind) << c.type;
    EXPECT_EQ(shown.action, c.action) << c.type;
    EXPECT_EQ(shown.parameter, c.parameter) << c.type;
  }

  CQuickCommand stored;
  // For kind 0 the action is a command name: it is kept as the text and also looked up for m_nID.
  // The parameter is dropped, since this kind has none.
  ASSERT_EQ(pelorn::SetQuickCommandAction(stored, 0, u"ID_EDIT_COPY", u"ignored"), 1);
  EXPECT_EQ(stored.m_nType, 0);
  EXPECT_EQ(stored.m_nID, 57634u);
  EXPECT_EQ(stored.m_strText, u"ID_EDIT_COPY");
  EXPECT_EQ(stored.m_strParameter, u"");
  ASSERT_EQ(pelorn::SetQuickCommandAction(stored, 2, u"/s.py", u"-v"), 1);
  EXPECT_EQ(stored.m_strScriptPath, u"/s.py");
  EXPECT_EQ(stored.m_strParameter, u"-v");
  ASSERT_EQ(pelorn::SetQuickCommandAction(stored, 4, u"/notes.txt", u""), 1);
  EXPECT_EQ(stored.m_nType, 4);
  EXPECT_EQ(stored.m_strTextFile, u"/notes.txt");
  // Kind 5 must be refused before anything is written. Comparing the serialized forms covers all
  // stored members at once.
  const CQuickCommand before = stored;
  EXPECT_EQ(pelorn::SetQuickCommandAction(stored, 5, u"x", u"y"), 0);
  EXPECT_EQ(stored.Serialize(), before.Serialize());
}

// Icons 1 to 9 give 5 + icon, so icon 9 gives 14 whatever the kind. Any other icon falls back to 1
// + kind for kinds 0 to 4: kind 3 with icon 10 gives 4. If neither is in range, the image is 0.
TEST(QuickCommandEdit, ThePreviewImageIsTheCustomIconElseTheKind) {
  struct Case {
    int kind, icon, image;
  } cases[] = {
      {0, 0, 1}, {1, 0, 2}, {4, 0, 5}, {2, 1, 6}, {2, 9, 14}, {-1, 0, 0}, {5, 0, 0}, {3, 10, 4}, {-1, 3, 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pelorn::QuickButtonImageIndex(c.kind, c.icon), c.image) << c.kind << "," << c.icon;
}
