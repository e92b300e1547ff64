/*
 * Feeds key map texts to the reader and the checker and compares what comes back with written-out
 * expectations. ReadKeymapFileText turns the bytes of a file into a version and a list of entries
 * that keep their line number, key and value as written. CheckKeymapEntries takes such a list,
 * read from a fixture or built by hand, and returns findings. The line numbers carried by the
 * entries are what tie a finding back to the file.
 */
#include <gtest/gtest.h>

#include <pelorn/keymap/KeymapCheck.h>
#include <pelorn/platform/Text.h>

#include "support/TestEnvironment.h"

using Kind = pelorn::KeymapFindingKind;

namespace {

// A failed read is recorded with EXPECT_TRUE, since ASSERT_TRUE can't be used in a function that
// returns a value. The caller then still gets the text, in whatever state the reader left it.
pelorn::KeymapFileText ReadFixture(const char* name) {
  pelorn::KeymapFileText text;
  const std::string bytes =
      pelorn::test::ReadTextFile(std::string(PELORN_TEST_DATA_DIR) + "/keymap/" + name);
  EXPECT_TRUE(pelorn::ReadKeymapFileText(bytes, text));
  return text;
}

}  // namespace

TEST(KeymapCheck, ReadsEveryKeyMapLineAsWrittenWithItsLineNumber) {
  const auto text = ReadFixture("hand-edited.ckm");
  EXPECT_EQ(text.version, u"8.1");
  ASSERT_EQ(text.entries.size(), 9u);
  EXPECT_EQ(text.entries[1].line, 4);
  EXPECT_EQ(text.entries[1].key, u"ctrl+a");  // dropped by the ini reader, kept here
  EXPECT_EQ(text.entries[8].value, u"[1]echo; pwd;");
  pelorn::KeymapFileText none;
  // The length 10 counts the eight characters of "[KeyMap]", the line feed and the NUL. Without it
  // the string would end before the NUL, and the refusal of such bytes would go untested.
  EXPECT_FALSE(pelorn::ReadKeymapFileText(std::string("[KeyMap]\n\0", 10), none));
}

TEST(KeymapCheck, LinesEndedByCrOnlyOrCrLfAreNumberedAsWritten) {
  for (const std::string eol : {"\r", "\r\n"}) {
    pelorn::KeymapFileText text;
    ASSERT_TRUE(pelorn::ReadKeymapFileText(
        "[Info]" + eol + "Version=8.1" + eol + "[KeyMap]" + eol + "Ctrl+A=[0]ID_FILE_NEW" + eol +
            "Ctrl+B=[0]ID_FILE_OPEN" + eol,
        text));
    EXPECT_EQ(text.version, u"8.1");
    ASSERT_EQ(text.entries.size(), 2u);
    // The headers and the version count as lines too: [Info] is 1, Version 2, [KeyMap] 3, Ctrl+A 4
    // and Ctrl+B 5. A CR LF pair counted twice would give a higher number.
    EXPECT_EQ(text.entries[1].line, 5);
    EXPECT_EQ(text.entries[1].value, u"[0]ID_FILE_OPEN");
  }
}

TEST(KeymapCheck, QuotedValuesReadTheSameWhateverTheLineEnds) {
  // The quotes go, the backslash stays, as the key map reader reads it.
  for (const std::string eol : {"\r\n", "\r", "\n"}) {
    pelorn::KeymapFileText text;
    ASSERT_TRUE(pelorn::ReadKeymapFileText("[KeyMap]" + eol + "F2=\"[1]cd \\new\"" + eol, text));
    ASSERT_EQ(text.entries.size(), 1u);
    EXPECT_EQ(text.entries[0].value, u"[1]cd \\new") << eol.size();
  }
}

TEST(KeymapCheck, ReportsWhatAHandEditedFileGetsWrong) {
  struct Expected {
    Kind kind;
    int line;
    const char16_t* detail;
    int earlierLine;
    bool problem;
  } expected[] = {
      {Kind::IgnoredLine, 4, u"", 3, true},
      {Kind::SameKey, 6, u"Ctrl+Shift+F1", 5, true},
      {Kind::UnknownCommand, 7, u"ID_NO_SUCH_COMMAND", 0, true},
      {Kind::BadKeyText, 8, u"", 0, true},
      {Kind::NoActionHead, 9, u"", 0, true},
      {Kind::KeptOut, 10, u"Delete", 0, false},
  };
  const auto findings = pelorn::CheckKeymapEntries(ReadFixture("hand-edited.ckm").entries);
  // The count is asserted first because the loop indexes both lists with i. Findings are expected
  // in the order of their lines.
  ASSERT_EQ(findings.size(), std::size(expected));
  for (size_t i = 0; i < findings.size(); ++i) {
    EXPECT_EQ(findings[i].kind, expected[i].kind) << i;
    EXPECT_EQ(findings[i].line, expected[i].line) << i;
    EXPECT_EQ(findings[i].detail, expected[i].detail) << i;
    EXPECT_EQ(findings[i].earlierLine, expected[i].earlierLine) << i;
    EXPECT_EQ(findings[i].problem, expected[i].problem) << i;
  }
}

TEST(KeymapCheck, FindsEveryKeyActionBeyondItsRange) {
  std::vector<pelorn::KeymapFileLine> entries;
  for (int i = 0; i < 1002; ++i) {
    entries.push_back({i + 1, u"k" + pelorn::FromUtf8(std::to_string(i)), u"[3]/bin/app|"});
  }
  entries.push_back({2000, u"F5", u"[1]text"});
  int rangeFull = 0;
  for (const auto& f : pelorn::CheckKeymapEntries(entries)) {
    if (f.kind == Kind::RangeFull) {
      ++rangeFull;
      EXPECT_GT(f.line, 1000);
    }
  }
  EXPECT_EQ(rangeFull, 2);
}

TEST(KeymapCheck, NamesAnUnknownCommandAsWritten) {
  const auto findings = pelorn::CheckKeymapEntries({{1, u"F5", u"[0] ID_FILE_NEW"}});
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].kind, Kind::UnknownCommand);
  EXPECT_EQ(findings[0].detail, u" ID_FILE_NEW");  // the space is why no command matches
}
