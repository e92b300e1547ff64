/*
 * Checks a list of quick buttons against its set files: loading several older layouts and the
 * current one, saving, refusing files it does not know, and moving, copying and removing records
 * in memory. Loading a legacy file also rewrites it in the 8.2 layout and keeps the original as
 * ".bak", so the tests work on copies in a private folder. For a legacy fixture the usual path is
 * CopyFixture, Load, ExpectButtons against a table, then ExpectRewrittenInCurrentLayout, which
 * loads the result once more. Other tests write small files of their own or look at the saved keys
 * directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <pelorn/keymap/CommandNames.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/Text.h>
#include <pelorn/quick_commands/QuickButtonSetName.h>
#include <pelorn/quick_commands/QuickCommandList.h>

#include "support/TestEnvironment.h"

using pelorn::FromUtf8;
using pelorn::ToUtf8;
using pelorn::test::ReadTextFile;
using pelorn::test::TestRoot;

namespace {

// A fixture copied into the private folder (loading a legacy file rewrites it).
std::u16string CopyFixture(const std::string& name) {
  // Overwriting matters because more than one test uses "v75.qbl": without it a later test could
  // find the copy already upgraded and no longer test the old layout. A fixture that cannot be
  // copied throws, so the test stops here and not at a puzzling Load result.
  const std::string target = TestRoot() + "/sets/" + name;
  std::filesystem::create_directories(TestRoot() + "/sets");
  std::filesystem::copy_file(std::string(PELORN_TEST_DATA_DIR) + "/quick_commands/" + name, target,
                             std::filesystem::copy_options::overwrite_existing);
  return FromUtf8(target);
}

// Builds the name and creates nothing, which the tests of a missing file and a missing folder rely
// on.
std::u16string TempPath(const std::string& name) { return FromUtf8(TestRoot() + "/" + name); }

CQuickCommand Button(const char16_t* label, int type) {
  CQuickCommand c;
  c.m_strLabel = label;
  c.m_nType = type;
  return c;
}

// GetNext returns the record at pos and moves pos on; pos is null after the last record, which
// ends the loop. An empty list gives an empty vector.
std::vector<std::u16string> Labels(const CQuickCommandList& list) {
  std::vector<std::u16string> labels;
  for (auto pos = list.GetHeadPosition(); pos;) labels.push_back(list.GetNext(pos)->m_strLabel);
  return labels;
}

// The pointers own nothing. The c_str() of a GetCommandString result lasts at least to the end of
// the statement that calls ExpectButtons, so build these tables inside the call and do not keep
// them in a variable.
struct Expected {
  const char16_t* label;
  int type;
  int icon;
  unsigned id;
  const char16_t* action;  // text, path or script, by type
  const char16_t* param;
  const char16_t* description;
};

// Each type keeps its action in a field of its own, so comparing through here also shows that the
// loader put the text into the field that belongs to the type.
std::u16string ActionOf(const CQuickCommand& c) {
  switch (c.m_nType) {
    case 1: return c.m_strText;
    case 2: return c.m_strScriptPath;
    case 3: return c.m_strCommand;
    case 4: return c.m_strTextFile;
    default: return c.m_strText;
  }
}

// The count is asserted first because the loop uses i for both lists. A failing ASSERT leaves this
// helper but not the test that called it.
void ExpectButtons(const CQuickCommandList& list, const std::vector<Expected>& expected) {
  ASSERT_EQ(list.GetCount(), static_cast<int>(expected.size()));
  for (int i = 0; i < list.GetCount(); ++i) {
    const CQuickCommand& c = *list.FindIndex(i);
    const Expected& e = expected[static_cast<std::size_t>(i)];
    SCOPED_TRACE(ToUtf8(e.label));
    EXPECT_EQ(c.m_strLabel, e.label);
    EXPECT_EQ(c.m_nType, e.type);
    EXPECT_EQ(c.m_nIcon, e.icon);
    // The id has a meaning for menu commands alone; for the other types the table has 0 and
    // nothing is compared.
    if (e.type == 0) {
      EXPECT_EQ(c.m_nID, e.id);
    }
    EXPECT_EQ(ActionOf(c), e.action);
    EXPECT_EQ(c.m_strParameter, e.param);
    EXPECT_EQ(c.m_strDescription, e.description);
  }
}

// Reads the file again and checks that it is now in the current layout with the same buttons.
void ExpectRewrittenInCurrentLayout(const std::u16string& path, const CQuickCommandList& loaded) {
  CIniFile ini(path.c_str());
  // These keys are read before the second Load, because loading a legacy file would upgrade it
  // then and hide that the first Load had not.
  EXPECT_EQ(ini.GetValue(u"Info", u"Version", u""), u"8.2");
  // The default of -1 can equal no count, so a missing key fails even for an empty list.
  EXPECT_EQ(ini.GetValue(u"Info", u"Count", -1), loaded.GetCount());
  CQuickCommandList again;
  ASSERT_EQ(again.Load(path), 1);
  ASSERT_EQ(again.GetCount(), loaded.GetCount());
  for (int i = 0; i < loaded.GetCount(); ++i) {
    const CQuickCommand& a = *again.FindIndex(i);
    const CQuickCommand& b = *loaded.FindIndex(i);
    EXPECT_EQ(a.m_strLabel, b.m_strLabel);
    EXPECT_EQ(a.m_nType, b.m_nType);
    EXPECT_EQ(a.m_nIcon, b.m_nIcon);
    EXPECT_EQ(ActionOf(a), ActionOf(b));
    EXPECT_EQ(a.m_strParameter, b.m_strParameter);
    EXPECT_EQ(a.m_strDescription, b.m_strDescription);
  }
}

// Makes the repair step callable from a test, so it can be tried on single bodies without a file
// for each.
class ExposedList : public CQuickCommandList {
 public:
  using CQuickCommandList::UpdateParsingBug;
};

}  // namespace

TEST(QuickCommandList, ReadsTheCurrentLayout) {
  const std::u16string path = CopyFixture("v82.qbl");
  const std::string before = ReadTextFile(ToUtf8(path));
  CQuickCommandList list;
  ASSERT_EQ(list.Load(path), 1);
  // A menu command that is not known is still loaded as a button, with id 0 and "0" as its text,
  // so it is not lost from the set.
  ExpectButtons(list, {
      {u"Greet", 1, 3, 0, u"echo \\r is literal\r\nnext line", u"", u"first\r\nsecond"},
      {u"Paste", 0, 1, 57637, GetCommandString(57637).c_str(), u"", u""},
      {u"Unknown command", 0, 1, 0, u"0", u"", u""},
  });
  EXPECT_EQ(list.FindIndex(0)->m_nExecDest, 2);
  // A new list starts with m_bExpanded at 1, so the 0 has come from the file.
  EXPECT_EQ(list.m_bExpanded, 0);
  EXPECT_EQ(ReadTextFile(ToUtf8(path)), before);  // a current file is not rewritten
}

TEST(QuickCommandList, ReadsVersion75AndRewritesIt) {
  const std::u16string path = CopyFixture("v75.qbl");
  CQuickCommandList list;
  ASSERT_EQ(list.Load(path), 1);
  // The parameters may hold a bar themselves ("a|b"), and a literal backslash and n stay apart
  // from a real line break in the same text ("Literal").
  ExpectButtons(list, {
      {u"Deploy", 3, 2, 0, u"C:\\tools\\run.exe", u"-v", u"Runs it"},
      {u"Copy", 0, 0, 57634, GetCommandString(57634).c_str(), u"", u""},
      {u"Nine", 4, 9, 0, u"C:\\notes.txt", u"", u""},
      {u"Ten", 2, 0, 0, u"C:\\s.js", u"a|b", u"Line one\r\nLine two"},
      {u"Literal", 1, 0, 0, u"keep \\n here\r\nnext", u"", u""},
  });
  ExpectRewrittenInCurrentLayout(path, list);
}

TEST(QuickCommandList, ReadsVersion60WithItsLineBreaks) {
  const std::u16string path = CopyFixture("v60.qbl");
  CQuickCommandList list;
  ASSERT_EQ(list.Load(path), 1);
  ExpectButtons(list, {
      {u"Two lines", 1, 0, 0, u"first\r\nsecond", u"", u"Sends two lines"},
      {u"Clear", 0, 0, 32833, GetCommandString(32833).c_str(), u"", u""},
  });
  EXPECT_EQ(list.m_bExpanded, 0);
  ExpectRewrittenInCurrentLayout(path, list);
}

// In these files a colon can stand where the ";" before the description belongs. It has to be
// turned back before the body is cut, or the description would stay in the action.
// ParsingBugRepairByType has the rule for each type.
TEST(QuickCommandList, RepairsTheColonOfVersions80And81) {
  const std::u16string path = CopyFixture("v81.qbl");
  CQuickCommandList list;
  ASSERT_EQ(list.Load(path), 1);
  ExpectButtons(list, {
      {u"New", 0, 0, 57600, GetCommandString(57600).c_str(), u"", u"Opens a session"},
      {u"Hello", 1, 0, 0, u"hello", u"", u"world"},
  });
}

TEST(QuickCommandList, ReadsTheOldestLayoutFromAtLeastTwelveSlots) {
  const std::u16string path = CopyFixture("v59.qbl");
  CQuickCommandList list;
  ASSERT_EQ(list.Load(path), 1);
  // The placeholder %HOSTNAME and the two characters \n come through loading as they are; nothing
  // is filled in or turned into a line break at this point.
  ExpectButtons(list, {
      {u"Login", 1, 0, 0, u"ssh %HOSTNAME\\n", u"", u""},
      {u"Putty", 3, 0, 0, u"C:\\tools\\app.exe", u"-host %HOSTNAME", u""},
      {u"Banner", 4, 0, 0, u"C:\\banner.txt", u"", u""},
      {u"Backup", 2, 0, 0, u"C:\\scripts\\backup.js", u"", u""},
  });
  EXPECT_EQ(list.FindIndex(0)->m_bAppendCR, 1);
  ExpectRewrittenInCurrentLayout(path, list);
}

TEST(QuickCommandList, SendTextSurvivesAFileAndIsEscapedInIt) {
  CQuickCommandList list;
  CQuickCommand c = Button(u"T", 1);
  // A backslash is doubled only where an r or n follows, since there it could be read as a line
  // break. The one before "rb" and the one before "nd" become two, the CR LF becomes \r\n, and the
  // last one, with nothing after it, stays single.
  c.m_strText = u"a\\rb\r\nc\\nd\\";
  c.m_strDescription = u"one\r\ntwo";
  list.Add(c);
  const std::u16string path = TempPath("text.qbl");
  ASSERT_EQ(list.Save(path), 1);
  CIniFile ini(path.c_str());
  EXPECT_EQ(ini.GetValue(u"QuickButton", u"Button_0_Action", u""), u"a\\\\rb\\r\\nc\\\\nd\\");
  EXPECT_EQ(ini.GetValue(u"QuickButton", u"Button_0_Desc", u""), u"one\\r\\ntwo");
  CQuickCommandList back;
  ASSERT_EQ(back.Load(path), 1);
  ASSERT_EQ(back.GetCount(), 1);
  EXPECT_EQ(back.FindIndex(0)->m_strText, c.m_strText);
  EXPECT_EQ(back.FindIndex(0)->m_strDescription, c.m_strDescription);
}

// What counts is the type, not whether the action is empty: "A" has type 4 and no path and is
// saved, while the types -1 and 5 are left out. The numbers are given while writing, so "B", third
// in the list, becomes Button_1, and Count is 3 rather than 5.
TEST(QuickCommandList, SaveLeavesOutRecordsWithoutAnActionAndNumbersWithoutAGap) {
  CQuickCommandList list;
  list.Add(Button(u"A", 4));
  list.Add(Button(u"none", -1));
  list.Add(Button(u"B", 3));
  list.Add(Button(u"odd", 5));
  CQuickCommand menu = Button(u"C", 0);
  menu.m_nID = 57602;
  list.Add(menu);
  const std::u16string path = TempPath("gap.qbl");
  ASSERT_EQ(list.Save(path), 1);
  CIniFile ini(path.c_str());
  EXPECT_EQ(ini.GetValue(u"Info", u"Count", 0), 3);
  EXPECT_EQ(ini.GetValue(u"QuickButton", u"Button_1_Name", u""), u"B");
  // The action of a menu command is written as the name that belongs to m_nID; m_strText is empty
  // here.
  EXPECT_EQ(ini.GetValue(u"QuickButton", u"Button_2_Action", u""), u"ID_FILE_CLOSE");
  EXPECT_FALSE(ini.HasKey(u"QuickButton", u"Button_3_Name"));
  CQuickCommandList back;
  back.Load(path);
  EXPECT_EQ(Labels(back), (std::vector<std::u16string>{u"A", u"B", u"C"}));
}

// A failed Load still empties the list. The "old" button is there to show that; a caller who wants
// to keep the present buttons has to load into another list.
TEST(QuickCommandList, MissingFileIsNotLoaded) {
  CQuickCommandList list;
  list.Add(Button(u"old", 1));
  EXPECT_EQ(list.Load(TempPath("absent.qbl")), 0);
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(QuickCommandList, UnreadableFileIsNeitherLoadedNorRewritten) {
  // The length is given because the bytes contain a zero, at which a plain C string would end.
  const std::string bytes("[QuickButton]\nCount=1\n\0\xff\xfe binary", 30);
  const std::string path = pelorn::test::WriteTextFile(TestRoot() + "/bin.qbl", bytes);
  CQuickCommandList list;
  EXPECT_EQ(list.Load(FromUtf8(path)), 0);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(ReadTextFile(path), bytes);
}

TEST(QuickCommandList, AFileOfAnUnknownVersionOrWithoutASetIsLeftAlone) {
  // A valid button of the current layout, so that where it is used the version line is the one
  // reason to refuse the file.
  const char* buttons = "[QuickButton]\nButton_0_Name=A\nButton_0_Type=1\nButton_0_Action=a\n";
  const struct {
    const char* name;
    // Versions must not be ordered as text: "10.0" sorts below "6.0" and "8.10" below "8.2", so a
    // newer file would pass for a legacy one and be rewritten.
    std::string text;
  } cases[] = {
      {"newer, sorting below 6.0", std::string("[Info]\nVersion=10.0\nCount=1\n") + buttons},
      {"newer, sorting below 8.2", std::string("[Info]\nVersion=8.10\nCount=1\n") + buttons},
      {"newer", std::string("[Info]\nVersion=8.3\nCount=1\n") + buttons},
      {"not a version", std::string("[Info]\nVersion=eight\nCount=1\n") + buttons},
      {"buttons of the current layout without a version", std::string("[Info]\nCount=1\n") + buttons},
      {"an empty version", std::string("[Info]\nVersion=\nCount=1\n") + buttons},
      {"a note", "Buy milk\n"},
      {"an ini file without a set", "[Window]\nWidth=3\n"},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = pelorn::test::WriteTextFile(TestRoot() + "/odd.qbl", c.text);
    CQuickCommandList list;
    list.Add(Button(u"old", 1));
    EXPECT_EQ(list.Load(FromUtf8(path)), 0);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(ReadTextFile(path), c.text);
    // A backup would mean that an upgrade had begun, even if the file itself came out unchanged.
    EXPECT_FALSE(std::filesystem::exists(path + ".bak"));
  }
}

// The backup is written when there is none yet. The second upgrade, of a v60 file under the same
// name, finds the one from v75 and leaves it, so ".bak" keeps what stood there first.
TEST(QuickCommandList, AnUpgradeKeepsTheOriginalOnceAsBak) {
  const std::u16string path = CopyFixture("v75.qbl");
  const std::string original = ReadTextFile(ToUtf8(path));
  CQuickCommandList list;
  ASSERT_EQ(list.Load(path), 1);
  EXPECT_EQ(ReadTextFile(ToUtf8(path) + ".bak"), original);
  // Another legacy file in its place is upgraded too, but the first original stays.
  std::filesystem::copy_file(std::string(PELORN_TEST_DATA_DIR) + "/quick_commands/v60.qbl",
                             ToUtf8(path), std::filesystem::copy_options::overwrite_existing);
  ASSERT_EQ(list.Load(path), 1);
  EXPECT_EQ(ReadTextFile(ToUtf8(path) + ".bak"), original);
  // Shows that the second file was really upgraded; otherwise an unchanged ".bak" would prove
  // nothing.
  EXPECT_NE(ReadTextFile(ToUtf8(path)).find("Version=8.2"), std::string::npos);
}

TEST(QuickCommandList, SaveFailureSaysInASentenceWhichFileAndWhy) {
  std::vector<std::u16string> shown;
  // Stands in for the message box, so Save does not wait for a user, and keeps the text for the
  // checks below.
  pelorn::SetMessageBoxHandler([&](const std::u16string& text, unsigned, void*) {
    shown.push_back(text);
    return IDOK;
  });
  CQuickCommandList list;
  list.Add(Button(u"A", 1));
  const std::u16string path = TempPath("no/such/folder/x.qbl");
  EXPECT_EQ(list.Save(path), 0);
  ASSERT_EQ(shown.size(), 1u);
  // The path in quotes, then the reason in words, as one sentence.
  const std::u16string head = u"The quick button set could not be saved to \"" + path + u"\": ";
  EXPECT_EQ(shown[0].substr(0, head.size()), head) << ToUtf8(shown[0]);
  // The search starts after the head, so the reason has to follow the path and cannot be found
  // inside it.
  EXPECT_NE(shown[0].find(u"No such file or directory", head.size()), std::u16string::npos) << ToUtf8(shown[0]);
  EXPECT_EQ(shown[0].back(), u'.');
  // The handler refers to the local vector by reference. Left in place, it would write to a dead
  // object at the next message.
  pelorn::SetMessageBoxHandler({});
}

// Count claims two thousand million buttons but two names exist. Loading must not step through or
// create that many, and the gap from 1 to 6 must not end the search before Button_7.
TEST(QuickCommandList, DamagedCountNeitherHangsNorInventsButtons) {
  const std::string path = pelorn::test::WriteTextFile(
      TestRoot() + "/big.qbl",
      "[Info]\nVersion=8.2\nCount=2000000000\n[QuickButton]\nButton_0_Name=A\nButton_0_Type=1\n"
      "Button_7_Name=B\nButton_7_Type=4\n");
  CQuickCommandList list;
  ASSERT_EQ(list.Load(FromUtf8(path)), 1);
  EXPECT_EQ(Labels(list), (std::vector<std::u16string>{u"A", u"B"}));
}

// The target is a place in the list as it was before the move. Going down, it shrinks by one when
// the record is taken out: from 0 to 2, "A" leaves B C D and goes in at 1, giving B A C D. A
// target past the end appends, and the result is still target minus one (0 to 9 gives 8), not the
// real place 3. A bad source returns -1 and changes nothing.
TEST(QuickCommandList, MoveCountsTheTargetAfterTheRecordLeft) {
  struct Case { int from, to, result; std::vector<std::u16string> order; };
  const Case cases[] = {
      {0, 2, 1, {u"B", u"A", u"C", u"D"}}, {3, 0, 0, {u"D", u"A", u"B", u"C"}},
      {1, 4, 3, {u"A", u"C", u"D", u"B"}}, {0, 9, 8, {u"B", u"C", u"D", u"A"}},
      {2, 2, 2, {u"A", u"B", u"C", u"D"}}, {4, 0, -1, {u"A", u"B", u"C", u"D"}},
      {-1, 0, -1, {u"A", u"B", u"C", u"D"}},
  };
  for (const Case& c : cases) {
    CQuickCommandList list;
    for (const char16_t* l : {u"A", u"B", u"C", u"D"}) list.Add(Button(l, 1));
    EXPECT_EQ(list.Move(c.from, c.to), c.result) << c.from << "->" << c.to;
    EXPECT_EQ(Labels(list), c.order) << c.from << "->" << c.to;
  }
}

TEST(QuickCommandList, OwnershipAndCopies) {
  CQuickCommandList list;
  CQuickCommand* a = list.Add(Button(u"A", 1));
  list.Add(Button(u"B", 2));
  EXPECT_EQ(list.ExistLabel(u"B"), 1);
  EXPECT_EQ(list.ExistLabel(u"b"), 0);
  CQuickCommand outside = Button(u"X", 1);
  // Delete looks for the record by its address and ignores one that is not in the list. Freeing
  // this one would be an error, as it lives on the stack.
  list.Delete(&outside);
  EXPECT_EQ(list.GetCount(), 2);
  list.Delete(a);
  EXPECT_EQ(Labels(list), std::vector<std::u16string>{u"B"});
  EXPECT_EQ(list.FindIndex(1), nullptr);

  list.m_bExpanded = 0;
  CQuickCommandList copy;
  copy = list;
  EXPECT_EQ(copy.m_bExpanded, 1);  // not copied by assignment
  // Assignment makes new records, so that each list can delete its own; a shared pointer would be
  // deleted twice.
  EXPECT_NE(copy.FindIndex(0), list.FindIndex(0));
  EXPECT_EQ(copy.FindIndex(0)->m_strLabel, u"B");

  auto pos = list.GetHeadPosition();
  // RemoveAt hands the record over to the caller, who has to delete it, whereas Delete frees it
  // itself.
  CQuickCommand* taken = list.RemoveAt(pos);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(taken->m_strLabel, u"B");
  delete taken;
}

TEST(QuickCommandList, ParsingBugRepairByType) {
  // The folder is really named "C:", so this path has a colon of its own. For type 4 the repair
  // must skip that one and change the colon after the part that names an existing file; with no
  // such file the body stays as it is.
  const std::string existing = pelorn::test::WriteTextFile(TestRoot() + "/C:/run.exe", "x");
  const std::u16string file = FromUtf8(existing);
  // A program path into which old writers put "|:\" for ":\"; the file is there once repaired.
  const std::u16string root = FromUtf8(TestRoot());
  pelorn::test::WriteTextFile(TestRoot() + "/D:\\run.exe", "x");
  struct Case { int type; std::u16string body, repaired; };
  // Type 0 has each colon replaced, while types 2 and 3 look behind the bar, so a body without a
  // bar is left alone. The last two type 3 and 2 paths differ in whether the repaired file exists:
  // "D:\run.exe" does and loses its stray bar, "C:\run.exe" does not and is unchanged. A type
  // outside 0 to 4 is not touched.
  const Case cases[] = {
      {0, u"ID_FILE_NEW:desc:more", u"ID_FILE_NEW;desc;more"},
      {1, u"a:b", u"a;b"},
      {4, file + u":about it", file + u";about it"},
      {4, u"/no/such/file:about", u"/no/such/file:about"},
      {4, u"no colon", u"no colon"},
      {3, u"/bin/x|-v:desc", u"/bin/x|-v;desc"},
      {3, u"/bin/x|-v", u"/bin/x|-v"},
      {2, u"no bar:here", u"no bar:here"},
      {3, FromUtf8(TestRoot()) + u"/C|:\\run.exe|-v:d", FromUtf8(TestRoot()) + u"/C|:\\run.exe|-v:d"},
      {2, root + u"/D|:\\run.exe|-v:d", root + u"/D:\\run.exe|-v:d"},
      {5, u"a:b", u"a:b"},
  };
  ExposedList list;
  for (const Case& c : cases) {
    // The repair changes its argument in place, so it works on a copy and the table stays whole
    // for the failure message.
    std::u16string body = c.body;
    list.UpdateParsingBug(body, u"8.1", c.type);
    EXPECT_EQ(body, c.repaired) << c.type << " " << ToUtf8(c.body);
  }
}

// A name is refused when it is empty, is "." or "..", or has a slash in it; dots inside a name are
// fine, as in "My set..v2". On refusal the output keeps its old value, so the caller has to check
// the result before using it. A folder given with a slash at its end gets no second one.
TEST(QuickButtonSetName, RefusesNamesThatLeaveTheFolder) {
  std::u16string out = u"untouched";
  for (const char16_t* bad : {u"", u".", u"..", u"../x", u"a/b", u"/etc/passwd"}) {
    EXPECT_EQ(pelorn::QuickButtonSetFilePath(u"/q", bad, out), 0) << ToUtf8(bad);
    EXPECT_EQ(out, u"untouched");
  }
  ASSERT_EQ(pelorn::QuickButtonSetFilePath(u"/q/", u"My set..v2", out), 1);
  EXPECT_EQ(out, u"/q/My set..v2.qbl");
}

// The description is what follows the last ";" of a legacy body, wherever in a long body it
// stands: near the start, in the middle, at the very end, or nowhere.
TEST(QuickCommandList, LegacyDescriptionIsCutAtTheLastSemicolonOfALongBody) {
  // Much longer than the text around the separators, so a search that looks at just part of the
  // body would miss some of them. In the third case, "xxxxxxx;one;xxx", the first ";" belongs to
  // the text and the second one cuts.
  const std::string filler(1000, 'x');
  struct Case { std::string body; std::u16string text, description; };
  const Case cases[] = {
      {"a;b" + filler, u"a", u"b" + FromUtf8(filler)},
      {filler + ";" + filler.substr(0, 5), FromUtf8(filler), u"xxxxx"},
      {filler.substr(0, 7) + ";one;" + filler.substr(0, 3), FromUtf8(filler.substr(0, 7)) + u";one",
       u"xxx"},
      {filler + ";", FromUtf8(filler), u""},
      {";" + filler, u"", FromUtf8(filler)},
      {filler, FromUtf8(filler), u""},
  };
  for (const Case& c : cases) {
    // Written anew for each case, because Load turns the file into the current layout and the next
    // case needs a legacy body again. The \\n here is the two characters that end the label in
    // this layout, not a line break.
    const std::string path = pelorn::test::WriteTextFile(
        TestRoot() + "/long.qbl",
        "[Info]\nVersion=7.5\nCount=1\n[QuickButton]\nButton_0=Long\\n[1]" + c.body + "\n");
    CQuickCommandList list;
    ASSERT_EQ(list.Load(FromUtf8(path)), 1);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.FindIndex(0)->m_strText, c.text) << &c - cases;
    EXPECT_EQ(list.FindIndex(0)->m_strDescription, c.description) << &c - cases;
  }
}
