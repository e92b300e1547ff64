// Import of scheme and export files, export, and the conflict question.
#include <gtest/gtest.h>

#include <filesystem>

#include <pelorn/colour_schemes/ColorText.h>
#include <pelorn/colour_schemes/SchemeImportLimit.h>
#include <pelorn/colour_schemes/SchemeImportPrompt.h>
#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/IniFile.h>

#include "SchemeTestSupport.h"

using namespace pelorn::test;
namespace fs = std::filesystem;

namespace {

// SetUp does not create this folder. The test of a failing export relies on it being absent until
// the test makes it.
std::string Outside(const std::string& name) { return TestRoot() + "/outside/" + name; }
std::u16string U(const std::string& s) { return pelorn::FromUtf8(s); }

// An export file naming `names` (in that order) with one text colour per section.
std::string ExportText(const std::vector<std::pair<std::string, std::string>>& schemes,
                       int count = -1) {
  // A negative count stands for the true number of schemes; another value is written as given. The
  // list {{"A", "bcbcbc"}} gives "[Names]", "count=1", "name0=A", "[A]" and "text=bcbcbc", one per
  // line.
  std::string text = "[Names]\ncount=" +
                     std::to_string(count < 0 ? static_cast<int>(schemes.size()) : count) + "\n";
  for (size_t i = 0; i < schemes.size(); ++i) {
    text += "name" + std::to_string(i) + "=" + schemes[i].first + "\n";
  }
  for (const auto& [name, color] : schemes) text += "[" + name + "]\ntext=" + color + "\n";
  return text;
}

// Answers the questions in turn from a script; past its end, Cancel.
class ScriptedPrompt : public pelorn::SchemeImportPrompt {
 public:
  explicit ScriptedPrompt(std::vector<int> answers) : m_answers(std::move(answers)) {}
  // Returning 0 ends the import, and 1 means that action holds the answer. The name goes both
  // ways: it comes in as the taken name and, for an import under a new name, goes out as the one
  // to use.
  int Ask(const CTermColorList& list, std::u16string& name, int& action) override {
    // Recorded before the script is consulted, so that a question answered with Cancel shows up in
    // the list too, and with the name as it was before a new one replaces it.
    asked.push_back(name);
    // The length is tested first, which keeps the index within the script. With the answers
    // {kImportOverwrite, -1} the first question is answered with overwrite, the second meets -1
    // and cancels, and a third would be past the end and cancel as well.
    if (asked.size() > m_answers.size() || m_answers[asked.size() - 1] < 0) return 0;
    action = m_answers[asked.size() - 1];
    if (action == pelorn::kImportUnderNewName) name = pelorn::SuggestImportName(list, name);
    return 1;
  }
  std::vector<std::u16string> asked;

 private:
  std::vector<int> m_answers;
};

class TermColorListImport : public testing::Test {
 protected:
  void SetUp() override {
    // With the folder marked as version 6.0, Refresh adds no built-in schemes, and the list is
    // exactly A, B and C. The counts in the tests below start from these three.
    WriteFolderVersion("6.0");
    for (const char* name : {"A", "B", "C"}) {
      WriteTextFile(SchemeFile(name), "[Color Scheme]\ntext=aaaaaa\n");
    }
    list.Refresh();
  }
  // An unknown name does not fail here: GetColors falls back to the "__NONE__" scheme, whose text
  // colour is 292929. The colours used in these tests differ from it, so a missing scheme still
  // shows as a mismatch.
  std::string Foreground(const std::u16string& name) {
    return pelorn::ToUtf8(pelorn::ColorToText(list.GetColors(name).Foreground()));
  }
  CTermColorList list;
};

}  // namespace

TEST_F(TermColorListImport, SchemeFileIsCopiedUnderItsNameUnlessTaken) {
  WriteTextFile(Outside("Fresh.scs"), "[Color Scheme]\ntext=123456\n");
  WriteTextFile(Outside("A.scs"), "[Color Scheme]\ntext=123456\n");
  WriteTextFile(Outside("Upper.SCS"), "[Color Scheme]\ntext=123456\n");
  WriteTextFile(Outside("Plain.txt"), "[Color Scheme]\ntext=123456\n");
  // The length is given because a string made from the literal alone would end at the first zero
  // byte and be empty.
  WriteTextFile(Outside("Binary.scs"), std::string("\0\0", 2));
  const struct {
    const char* file;
    int result;
  } cases[] = {{"Upper.SCS", 0}, {"Plain.txt", 0}, {"Missing.scs", 0}, {"Binary.scs", 0},
               {"A.scs", 0},     {"Fresh.scs", 1}, {"Fresh.scs", 0}};
  // The order of the cases matters: Fresh.scs is imported the first time and is a taken name the
  // second. Upper.SCS fails because the ending is compared with its case, and A.scs because no
  // prompt is given and the name is taken.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::u16string name = u"unchanged";
    EXPECT_EQ(list.Import(U(Outside(c.file)), name), c.result);
    // The name is an output only on success; each of these failures must leave the caller's text
    // untouched.
    EXPECT_EQ(name, c.result ? u"Fresh" : u"unchanged");
  }
  EXPECT_EQ(Foreground(u"Fresh"), "123456");
  EXPECT_EQ(Foreground(u"A"), "aaaaaa");
  EXPECT_EQ(list.GetCount(), 4u);
  EXPECT_FALSE(fs::exists(SchemeFile("Upper")));
}

TEST_F(TermColorListImport, ExportFileWithAnEmptyNameImportsTheOthers) {
  WriteTextFile(Outside("x.pcs"),
                "[Names]\ncount=3\nname0=One\nname1=\nname2=Two\n[One]\ntext=010101\n"
                "[Two]\ntext=020202\n");
  std::u16string name;
  EXPECT_EQ(list.Import(U(Outside("x.pcs")), name), 2);
  EXPECT_EQ(name, u"Two");
  EXPECT_EQ(Foreground(u"One"), "010101");
  EXPECT_EQ(Foreground(u"Two"), "020202");
  EXPECT_TRUE(fs::exists(SchemeFile("Two")));
}

// One file naming more schemes than one import may create: the first ones are made, the rest
// are left out and logged; an overwrite of a taken name is no new scheme and still happens.
TEST_F(TermColorListImport, OneImportCreatesAtMostTheSetNumberOfSchemes) {
  // The limit holds for the whole process, so it is set back below. Of the seven schemes, A
  // overwrites and N1 to N3 are new, which makes 4 imported and leaves 6 - 3 = 3 out.
  pelorn::SetMaxImportedSchemes(3);
  std::vector<std::pair<std::string, std::string>> schemes = {{"A", "0a0a0a"}};
  for (int i = 1; i <= 6; ++i) schemes.push_back({"N" + std::to_string(i), "010101"});
  WriteTextFile(Outside("many.pcs"), ExportText(schemes));
  std::vector<std::u16string> logged;
  pelorn::SetAppLogSink([&](int, const std::u16string& line) { logged.push_back(line); });
  pelorn::FixedSchemeImportAnswer overwrite(pelorn::kImportOverwrite);
  std::u16string name;
  EXPECT_EQ(list.Import(U(Outside("many.pcs")), name, overwrite), 4);
  // The sink refers to the local vector and must be gone before that is. Both resets stand before
  // the ASSERT below, which would leave the test early and skip them; a limit of 0 brings back the
  // default.
  pelorn::SetAppLogSink({});
  pelorn::SetMaxImportedSchemes(0);
  EXPECT_EQ(Names(list), (std::vector<std::u16string>{u"A", u"B", u"C", u"N1", u"N2", u"N3"}));
  EXPECT_EQ(Foreground(u"A"), "0a0a0a");
  EXPECT_FALSE(fs::exists(SchemeFile("N4")));
  // One line for the whole import, not one for each scheme left out.
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find(u"stopped after 3 new schemes"), std::u16string::npos);
  EXPECT_NE(logged[0].find(u"3 more schemes of the file are not imported"), std::u16string::npos);
  EXPECT_EQ(pelorn::MaxImportedSchemes(), pelorn::kDefaultMaxImportedSchemes);
}

TEST_F(TermColorListImport, ExportFileNamingNothingGivesNewWhite) {
  WriteTextFile(Outside("none.pcs"), "[Names]\ncount=2\n");
  std::u16string name = u"unchanged";
  // Finding no name at all sets the name to "New White" although nothing is imported. That differs
  // from a file that cannot be imported, where the name stays as it was.
  EXPECT_EQ(list.Import(U(Outside("none.pcs")), name), 0);
  EXPECT_EQ(name, u"New White");
}

TEST_F(TermColorListImport, HugeCountCostsOnlyWhatTheFileHolds) {
  // Going through every number up to the count would take about two thousand million steps, so the
  // keys present have to lead the way. Key names match in any case, and "name07" is not accepted
  // as a number because of its leading zero.
  WriteTextFile(Outside("big.pcs"),
                "[Names]\ncount=2147483647\nname7=Seven\nNAME2000000000=Far\nname07=Padded\n"
                "[Seven]\ntext=070707\n[Far]\ntext=0f0f0f\n");
  std::u16string name;
  EXPECT_EQ(list.Import(U(Outside("big.pcs")), name), 2);
  // The last name is that of the highest number, 2000000000 after 7.
  EXPECT_EQ(name, u"Far");
  EXPECT_EQ(Foreground(u"Seven"), "070707");
  EXPECT_EQ(list.Find(u"Padded"), -1);
}

TEST_F(TermColorListImport, NamesThatWouldLeaveTheSchemeFolderAreSkipped) {
  WriteTextFile(Outside("evil.pcs"),
                ExportText({{"../Evil", "111111"}, {".", "222222"}, {"..", "333333"},
                            {"a/b", "444444"}, {".Hidden", "666666"}, {"Good", "555555"}}));
  std::u16string name;
  EXPECT_EQ(list.Import(U(Outside("evil.pcs")), name), 1);
  EXPECT_EQ(name, u"Good");
  // This is where "../Evil" would have landed had it been joined to the scheme folder as it
  // stands.
  EXPECT_FALSE(fs::exists(fs::path(SchemeFolder()).parent_path() / "Evil.scs"));
  EXPECT_FALSE(fs::exists(fs::path(SchemeFolder()) / "a"));
  // The three schemes of SetUp and Good. The count also rules out ".Hidden", which would stay
  // inside the folder but is refused all the same.
  EXPECT_EQ(list.GetCount(), 4u);
}

TEST_F(TermColorListImport, EachAnswerToATakenName) {
  const struct {
    int action;
    int imported;
    const char* existingAfter;
    const char16_t* newName;  // the scheme appended, if any
  } cases[] = {
      {pelorn::kImportUnderNewName, 1, "aaaaaa", u"A (2)"},
      {pelorn::kImportOverwrite, 1, "bcbcbc", nullptr},
      {pelorn::kImportSkip, 0, "aaaaaa", nullptr},
  };
  WriteTextFile(Outside("a.pcs"), ExportText({{"A", "bcbcbc"}}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    // Brings A back to its first colour on disk and in the list, so that a round does not start
    // from what an earlier answer left behind.
    WriteTextFile(SchemeFile("A"), "[Color Scheme]\ntext=aaaaaa\n");
    list.Refresh();
    pelorn::FixedSchemeImportAnswer answer(c.action);
    std::u16string name;
    EXPECT_EQ(list.Import(U(Outside("a.pcs")), name, answer), c.imported);
    EXPECT_EQ(Foreground(u"A"), c.existingAfter);
    CTermColors onDisk(0u);
    // The object starts out with the colours of a built-in scheme, so the result of the read has
    // to be checked before its colour says anything about the file.
    ASSERT_EQ(onDisk.ReadColorFile(u"A"), 1);
    EXPECT_EQ(pelorn::ToUtf8(pelorn::ColorToText(onDisk.Foreground())), c.existingAfter);
    if (c.newName) {
      EXPECT_EQ(name, c.newName);
      EXPECT_EQ(Foreground(c.newName), "bcbcbc");
      // Otherwise "A (2)" would stay on disk and in the list for the following rounds.
      list.Delete(std::u16string(c.newName));
    }
  }
}

TEST_F(TermColorListImport, CancelOnTheSecondOfThreeConflictsEndsTheImport) {
  WriteTextFile(Outside("abc.pcs"), ExportText({{"A", "010101"}, {"B", "020202"}, {"C", "030303"}}));
  ScriptedPrompt prompt({pelorn::kImportOverwrite, -1});
  std::u16string name;
  // Cancel keeps what was done before it: A is overwritten and counted, B is left alone, and C is
  // never asked about.
  EXPECT_EQ(list.Import(U(Outside("abc.pcs")), name, prompt), 1);
  EXPECT_EQ(prompt.asked, (std::vector<std::u16string>{u"A", u"B"}));
  EXPECT_EQ(Foreground(u"A"), "010101");
  EXPECT_EQ(Foreground(u"B"), "aaaaaa");
  EXPECT_EQ(Foreground(u"C"), "aaaaaa");
  EXPECT_EQ(list.GetCount(), 3u);
}

TEST_F(TermColorListImport, WithoutAnInstalledPromptTakenNamesAreSkipped) {
  WriteTextFile(Outside("ab.pcs"), ExportText({{"A", "010101"}, {"New", "020202"}}));
  std::u16string name;
  EXPECT_EQ(list.Import(U(Outside("ab.pcs")), name), 1);
  EXPECT_EQ(Foreground(u"A"), "aaaaaa");
  EXPECT_EQ(Foreground(u"New"), "020202");
}

TEST_F(TermColorListImport, ExportWritesTheFallbackForAnIndexOutOfRange) {
  const std::u16string path = U(Outside("out.pcs"));
  EXPECT_EQ(list.Export({}, path), 0);
  EXPECT_EQ(list.Export({0}, path), 0);  // its folder does not exist: a failure, not 1
  EXPECT_FALSE(fs::exists(Outside("out.pcs")));
  fs::create_directories(Outside(""));
  // An index out of range is written as the "__NONE__" scheme and a repeated one is written again,
  // so three indices give three entries and none is dropped.
  EXPECT_EQ(list.Export({0, 99, 0}, path), 3);
  CIniFile ini;
  ASSERT_EQ(ini.Read(path), 1);
  EXPECT_EQ(ini.GetValue(u"Names", u"count", 0), 3);
  EXPECT_EQ(ini.GetValue(u"Names", u"name0", u""), u"A");
  EXPECT_EQ(ini.GetValue(u"Names", u"name1", u""), u"__NONE__");
  EXPECT_EQ(ini.GetValue(u"Names", u"name2", u""), u"A");
  EXPECT_EQ(ini.GetValue(u"__NONE__", u"text", u""), u"292929");
  EXPECT_EQ(ini.GetValue(u"A", u"text", u""), u"aaaaaa");
  // The sections are Names, A and __NONE__. The two entries for A share one section, which is why
  // there are not four.
  EXPECT_EQ(ini.GetSectionNames().size(), 3u);
}

TEST(TermColorListRoundTrip, ExportAndImportOfTheNineBuiltinsKeepsEveryColour) {
  CTermColorList list(1);
  ASSERT_EQ(list.GetCount(), 9u);
  const std::u16string path = U(TestRoot() + "/all.pcs");
  ASSERT_EQ(list.Export({0, 1, 2, 3, 4, 5, 6, 7, 8}, path), 9);
  // Each deletion moves the remaining schemes down by one, so index 0 is the next one every time.
  // Counting up with i would run past the end halfway.
  for (unsigned i = 0; i < 9; ++i) list.Delete(0u);
  ASSERT_EQ(list.GetCount(), 0u);

  std::u16string name;
  EXPECT_EQ(list.Import(path, name), 9);
  EXPECT_EQ(name, u"XTerm");
  // A second list built from the folder shows that the import reached the files and not just the
  // list in memory.
  CTermColorList reread(1);
  for (const CTermColorList* l : {&list, &reread}) {
    ASSERT_EQ(l->GetCount(), 9u);
    for (unsigned i = 0; i < 9; ++i) {
      const CTermColors builtin(i);
      // Looked up by name, so the comparison does not depend on the order in which either list
      // holds the schemes.
      EXPECT_EQ(l->GetColors(builtin.Name()).GetSlots(), builtin.GetSlots()) << i;
    }
  }
}
