/*
 * Checks how ini text becomes sections, keys and values in CIniFile and how it goes back to bytes,
 * and how COptionFile reads and changes single values in a file on disk. Many cases set or parse
 * content, serialize it, parse the result into a second object and compare, so a change to
 * quoting, escapes or line ends has to be made in reading and writing together. Where the form on
 * disk matters, the expected bytes are spelled out by hand. A CIniFile holds its content in memory
 * until it is written, while COptionFile's ReadValue and WriteValue go to the named file at each
 * call.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <random>

#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>

#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

using namespace std::string_literals;
using pelorn::test::ReadTextFile;
using pelorn::test::TestRoot;
using pelorn::test::WriteTextFile;

namespace {

// Only builds the path and creates nothing, so a case can also name a file that must not exist
// yet, or one in a folder that does not exist.
std::string TempPath(const char* name) { return TestRoot() + "/" + name; }
std::u16string U(const std::string& s) { return pelorn::FromUtf8(s); }

// Texts that plain ini lines cannot carry as they stand.
const std::u16string kAwkwardValues[] = {
    u"",           u" lead",        u"trail ",        u"  both  ",     u"\"quoted\"",
    u"\"",         u"a=b=c",        u"; not a comment", u"# nor this", u"[not a section]",
    u"tab\there",  u"line\nbreak",  u"cr\r\nlf",      u"back\\slash\\", u"\\r\\n kept as text",
    u"caf\u00e9 \u4e2d\u6587 \U0001F600", u"\u00a0nbsp\u00a0",
    u" C:\\new ",    u"\"\\tab\"",     // quotes and backslashes of their own
    std::u16string(u"a\0b", 3),  std::u16string(1, u'\xD800') + u"lone", u"\x7F del",
};

}  // namespace

TEST(IniFile, EveryAwkwardValueRoundTripsThroughTheFile) {
  CIniFile ini;
  int n = 0;
  // The key number is the position in the table, so the loop after the read has to start from 0
  // again and walk the table in the same order: "  both  " at index 3 is stored under k3.
  for (const auto& v : kAwkwardValues) ini.SetValue(u"S", csFmt(u"k%d", n++), v);
  const std::string path = TempPath("values.ini");
  ASSERT_EQ(ini.Write(U(path)), 1);
  CIniFile back;
  ASSERT_EQ(back.Read(U(path)), 1);
  n = 0;
  // The fallback "?" is none of the values in the table, so a key that got lost cannot pass for
  // one with an empty value.
  for (const auto& v : kAwkwardValues) EXPECT_EQ(back.GetValue(u"S", csFmt(u"k%d", n++), u"?"), v);
  EXPECT_EQ(back.Serialize(), ini.Serialize());
}

TEST(IniFile, AwkwardNamesRoundTrip) {
  const std::u16string names[] = {u"a=b", u"[x", u";k", u"#k", u" pad ", u"\"q", u"\u00c9t\u00e9",
                                  u"line\nbreak", u"]", u"",
                                  u"\" pad\"", u"\"a\\tb\""};
  CIniFile ini;
  // Each of the 12 names, the empty one included, serves as section and as key, which makes 144
  // entries. The value spells out both, so an entry that lands in the wrong place shows: section
  // ";k" with key "]" holds ";k|]".
  for (const auto& s : names)
    for (const auto& k : names) ini.SetValue(s, k, s + u"|" + k);
  CIniFile back;
  ASSERT_EQ(back.Parse(ini.Serialize()), 1);
  // Comparing the whole name lists also finds a changed order or an extra name, which the lookups
  // by name below would not notice.
  EXPECT_EQ(back.GetSectionNames(), ini.GetSectionNames());
  for (const auto& s : names) {
    EXPECT_EQ(back.GetKeyNames(s), ini.GetKeyNames(s));
    for (const auto& k : names) EXPECT_EQ(back.GetValue(s, k, u"?"), s + u"|" + k);
  }
}

// Written bare, the key "q with the value k"=x gives the line "q=k"=x, where the second quote
// could be taken for the end of a quoted name and the line split at the wrong equals sign. The
// other keys add a closing quote or a leading backslash to the same trap.
TEST(IniFile, KeysThatStartWithAQuoteRoundTripWhateverTheValueHolds) {
  const std::u16string keys[] = {u"\"q", u"\\\"q", u"\"q\"", u"\\\"q\""};
  for (const char* eol : {"\n", "\r\n"}) {
    for (const auto& key : keys) {
      CIniFile ini;
      // The lone section line gives the object its line end, which Serialize then uses for the
      // entry added next.
      ASSERT_EQ(ini.Parse(std::string("[s]") + eol), 1);
      ini.SetValue(u"s", key, u"k\"=x");
      CIniFile back;
      ASSERT_EQ(back.Parse(ini.Serialize()), 1);
      EXPECT_EQ(back.GetKeyNames(u"s"), std::vector<std::u16string>{key}) << ini.Serialize();
      EXPECT_EQ(back.GetValue(u"s", key, u"?"), u"k\"=x") << ini.Serialize();
    }
  }
}

TEST(IniFile, GeneratedNamesAndValuesRoundTripWhateverTheLineEnds) {
  // Random texts of the pieces that matter to quoting and escapes, as section names, keys and
  // values; each must read back as it was.
  const std::u16string pieces[] = {u" ",    u"=",   u";",     u"[",    u"]",  u"\"", u"'",   u"\\",
                                   u"#",    u"\t",  u"\r",    u"\n",   u"a",  u"F",  u"0",   u"\u00e9",
                                   u"\u4e2d", u"\\\"", u"\\n",  u"\\t",  u"\\x4", u"\\u00", u"\\\\"};
  for (const char* eol : {"\n", "\r\n", "\r"}) {
    // Seeded anew for each line end, so all three styles get the same texts and a failure comes
    // back on the next run.
    std::mt19937 rng(12345);
    // Joins 0 to maxPieces pieces, so the text may be empty. Neighbouring pieces can also form new
    // escapes: a backslash followed by a quote looks like the start of the escaped form.
    auto randomText = [&](size_t maxPieces) {
      std::u16string s;
      size_t count = rng() % (maxPieces + 1);
      for (size_t i = 0; i < count; ++i) s += pieces[rng() % std::size(pieces)];
      return s;
    };
    std::vector<std::array<std::u16string, 3>> entries;
    CIniFile ini;
    ASSERT_EQ(ini.Parse(std::string("[first]") + eol), 1);  // only to take that line-ending style
    for (int i = 0; i < 400; ++i) {
      // No piece holds a vertical bar, so the number next to the bar keeps all 400 keys different,
      // here and in the form with the number at the end. With equal keys in one section the later
      // SetValue would replace the earlier value, and the check of the earlier entry could fail.
      std::array<std::u16string, 3> entry{csFmt(u"S%d", i % 7) + randomText(4),
                                          csFmt(u"key%d|", i) + randomText(5), randomText(12)};
      if (i % 5 == 0) entry[1] = randomText(5) + csFmt(u"|%d", i);  // a key that may start with anything
      if (i % 3 == 0) entry[2] = u"\\\"" + randomText(4) + u"\"";     // a value that may look escaped
      ini.SetValue(entry[0], entry[1], entry[2]);
      entries.push_back(entry);
    }
    CIniFile back;
    ASSERT_EQ(back.Parse(ini.Serialize()), 1);
    EXPECT_EQ(back.Serialize(), ini.Serialize());
    // The fallback starts with a control character that no piece contains, so it cannot equal a
    // generated value. On failure the line end is printed as character codes, since adding 0 makes
    // a number of the char: 13 and 10 for CR LF, 10 and 0 for a lone LF.
    for (const auto& [section, key, value] : entries)
      EXPECT_EQ(back.GetValue(section, key, u"\x01missing"), value)
          << pelorn::ToUtf8(section) << " / " << pelorn::ToUtf8(key) << " with " << eol[0] + 0 << eol[1] + 0;
  }
}

TEST(IniFile, PlainValuesStayPlainOnDisk) {
  CIniFile ini;
  // The leading blank is what calls for quotes here. The semicolon does not, as the Url below
  // holds one as well and goes out bare, and the quotes inside the value stay as they are.
  ini.SetValue(u"PelornOptions", u"WordDelimiters", u" ,;\"'");
  ini.SetValue(u"PelornOptions", u"Url", u"https://x/?a=b;c");
  // These are backslashes followed by letters, not line breaks. They can stay bare because a value
  // is unescaped only when it starts with backslash-quote.
  ini.SetValue(u"PelornOptions", u"Text", u"one\\r\\ntwo");
  ini.SetValue(u"PelornOptions", u"Count", 42);
  EXPECT_EQ(ini.Serialize(),
            "[PelornOptions]\nWordDelimiters=\" ,;\"'\"\nUrl=https://x/?a=b;c\n"
            "Text=one\\r\\ntwo\nCount=42\n");
}

TEST(IniFile, NamesMatchWithoutCaseAndKeepFirstSpelling) {
  CIniFile ini;
  ini.SetValue(u"PelornOptions", u"TabMaxWidth", 10);
  // Meets the entry made above although the case differs, so 10 becomes 20 and no second section
  // or key appears in the name lists below.
  ini.SetValue(u"PELORNOPTIONS", u"tabmaxwidth", 20);
  ini.SetValue(u"\u00c9t\u00e9", u"Cl\u00c9", u"v");
  EXPECT_EQ(ini.GetValue(u"pelornoptions", u"TABMAXWIDTH", 0), 20);
  EXPECT_EQ(ini.GetValue(u"\u00e9T\u00c9", u"cl\u00e9", u""), u"v");
  EXPECT_EQ(ini.GetSectionNames(), (std::vector<std::u16string>{u"PelornOptions", u"\u00c9t\u00e9"}));
  EXPECT_EQ(ini.GetKeyNames(u"pelornoptions"), (std::vector<std::u16string>{u"TabMaxWidth"}));
  EXPECT_EQ(ini.DeleteKey(u"PELORNoptions", u"TABmaxWIDTH"), 1);
  EXPECT_EQ(ini.HasKey(u"PelornOptions", u"TabMaxWidth"), 0);
  EXPECT_EQ(ini.DeleteSection(u"\u00e9t\u00e9"), 1);
  EXPECT_EQ(ini.HasSection(u"\u00c9t\u00e9"), 0);
}

TEST(IniFile, EntriesOfASectionAreSeenInFileOrderWithoutCopies) {
  CIniFile ini;
  // Ctrl+B comes twice in different case and the section is opened twice. The first value of the
  // key stays, the second [keymap] continues the first, so F2 follows alt+x, and the note is not
  // an entry.
  ASSERT_EQ(ini.Parse("[KeyMap]\n; a note\nCtrl+B=[0]ID_EDIT_COPY\nalt+x= spaced \nctrl+b=second\n"
                      "[Info]\nVersion=8.1\n[keymap]\nF2=\"quoted\"\n"),
            1);
  using Entries = std::vector<std::pair<std::u16string_view, std::u16string_view>>;
  // The views do not own their text, so they may be used only while ini lives and its content is
  // left unchanged.
  EXPECT_EQ(ini.GetEntries(u"KEYMAP"), (Entries{{u"Ctrl+B", u"[0]ID_EDIT_COPY"},
                                                {u"alt+x", u"spaced"},
                                                {u"F2", u"quoted"}}));
  EXPECT_EQ(ini.GetEntries(u"Absent"), Entries{});
  const std::u16string* value = ini.FindValue(u"info", u"VERSION");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(*value, u"8.1");
  // A missing key and a missing section both give null, so a caller has to test the pointer before
  // reading through it.
  EXPECT_EQ(ini.FindValue(u"Info", u"Count"), nullptr);
  EXPECT_EQ(ini.FindValue(u"Absent", u"Version"), nullptr);
}

TEST(IniFile, NamesMatchByFullUnicodeFoldingInSmallAndLargeSections) {
  struct Row {
    std::u16string first, other;
    bool same;
  };
  const Row rows[] = {
      {u"Stra\u00dfe", u"STRASSE", true},    // folds to a longer text
      {u"\u212Aey", u"KEY", true},           // a non-ASCII name equal to an ASCII one
      {u"\u017Fize", u"size", true},
      {u"\u00c9T\u00c9", u"\u00e9t\u00e9", true},
      {u"Stra\u00dfe", u"Strase", false},
      {u"ab", u"abc", false},
      {u"\u00e9", u"e", false},
  };
  for (int filler : {0, 20}) {  // a few names are scanned, many are indexed
    for (const auto& row : rows) {
      // The text holds the filler sections, then a section named first with filler keys, first=1
      // and other=2, and last a section named other with last=3. If the two names match, other=2
      // is a repeated key and is ignored, and the last section continues the earlier one.
      std::string bytes;
      for (int i = 0; i < filler; ++i) bytes += "[F" + std::to_string(i) + "]\nk" + std::to_string(i) + "=f\n";
      bytes += "[" + pelorn::ToUtf8(row.first) + "]\n";
      for (int i = 0; i < filler; ++i) bytes += "k" + std::to_string(i) + "=f\n";
      bytes += pelorn::ToUtf8(row.first) + "=1\n" + pelorn::ToUtf8(row.other) + "=2\n";
      bytes += "[" + pelorn::ToUtf8(row.other) + "]\nlast=3\n";
      CIniFile ini;
      ASSERT_EQ(ini.Parse(bytes), 1);
      const auto where = testing::Message() << pelorn::ToUtf8(row.first) << " / " << filler;
      // With 20 fillers a matching pair gives 21 sections and a differing pair 22.
      EXPECT_EQ(ini.GetSectionNames().size(), static_cast<size_t>(filler) + (row.same ? 1 : 2)) << where;
      EXPECT_EQ(ini.GetValue(row.first, row.other, u""), row.same ? u"1" : u"2") << where;
      EXPECT_EQ(ini.GetValue(row.other, u"last", u""), u"3") << where;
      if (filler > 0) {
        // Removing the first key moves the ones behind it up. Lookups that went by the old
        // positions would now miss or hit a neighbour, so a key from the end of the fillers and
        // the one after them are asked again.
        ASSERT_EQ(ini.DeleteKey(row.first, u"K0"), 1) << where;
        EXPECT_EQ(ini.GetValue(row.first, row.first, u""), u"1") << where;
        EXPECT_EQ(ini.GetValue(row.first, u"K19", u""), u"f") << where;
      }
    }
  }
}

TEST(IniFile, ReadsHandWrittenFilesLeniently) {
  // Holds what people type: blanks around names, a repeated key in other case, a line without an
  // equals sign, a quote never closed and a section opened again later. None of it makes Parse
  // fail, and the first value of a repeated key counts.
  const std::string text =
      "; leading comment\n"
      "  [ Main ]  \n"
      "  Name = value with spaces  \n"
      "Quoted=\"kept \\\\ as \\\" escaped\"\n"
      "Path=\"C:\\dir\\x\"\n"
      "Inline=1 ; comment?\n"
      "name=duplicate ignored\n"
      "junk line without equals\n"
      "Half=\"unbalanced\n"
      "[other]\n"
      "a=1\n"
      "[MAIN]\n"
      "More=yes\n";
  CIniFile ini;
  ASSERT_EQ(ini.Parse(text), 1);
  struct { const char16_t* section; const char16_t* key; const char16_t* value; } rows[] = {
      {u"main", u"name", u"value with spaces"},
      {u"main", u"quoted", u"kept \\\\ as \\\" escaped"},
      {u"main", u"path", u"C:\\dir\\x"},
      {u"main", u"inline", u"1 ; comment?"},
      {u"main", u"half", u"\"unbalanced"},
      {u"main", u"more", u"yes"},
      {u"other", u"a", u"1"},
  };
  for (const auto& r : rows) EXPECT_EQ(ini.GetValue(r.section, r.key, u"?"), r.value) << pelorn::ToUtf8(r.key);
  // Read as a number, the same text "1 ; comment?" gives its leading digits.
  EXPECT_EQ(ini.GetValue(u"main", u"inline", 0), 1);
  // Comments and other lines are written back in place.
  const std::string out = ini.Serialize();
  EXPECT_EQ(out.find("; leading comment\n"), 0u);
  EXPECT_NE(out.find("junk line without equals\n"), std::string::npos);
  // The first write may tidy the typed layout, such as the blanks around names. From then on
  // writing must change nothing, or each save would alter the file again.
  CIniFile again;
  ASSERT_EQ(again.Parse(out), 1);
  EXPECT_EQ(again.Serialize(), out);
}

TEST(IniFile, ReadsEveryEncodingAndLineEnd) {
  // The last line ends in a lone LF after lines ended by CR LF. It still ends the line, and it
  // comes out as CR LF.
  const std::u16string text = u"[S\u00e9]\r\nK=v\u4e2d\U0001F600\r\nk2=x\n";
  auto utf16 = [&](bool big) {
    std::string b = big ? "\xFE\xFF" : "\xFF\xFE";
    // Goes by 16-bit units, so the character outside the basic plane is written as its two
    // surrogates, each in the byte order of the file.
    for (char16_t c : text) {
      char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
      b += big ? std::string{hi, lo} : std::string{lo, hi};
    }
    return b;
  };
  const std::string utf8 = pelorn::ToUtf8(text);
  // UTF-8 without and with a byte order mark, then UTF-16 little-endian and big-endian. Whichever
  // came in, Serialize gives UTF-8 without a mark.
  const std::string files[] = {utf8, "\xEF\xBB\xBF" + utf8, utf16(false), utf16(true)};
  for (const auto& bytes : files) {
    CIniFile ini;
    ASSERT_EQ(ini.Parse(bytes), 1);
    EXPECT_EQ(ini.GetValue(u"s\u00c9", u"k", u""), u"v\u4e2d\U0001F600");
    EXPECT_EQ(ini.GetValue(u"s\u00c9", u"K2", u""), u"x");
    // Written back with the line end the text starts with.
    EXPECT_EQ(ini.Serialize(), "[S\xC3\xA9]\r\nK=v\xE4\xB8\xAD\xF0\x9F\x98\x80\r\nk2=x\r\n");
  }
}

// Blanks around the value go first, then one pair of matching quotes, single or double; whatever
// is inside stays as it is, backslashes too. So '"' reads as one double quote, while "a' keeps
// both of its marks. Only a value that starts with backslash-quote, ends with a quote and holds
// known escapes is unescaped.
TEST(IniFile, ValuesWrittenByWindowsReadAsWindowsReadsThem) {
  // Each line as Windows' profile functions write it (every line ended by CR LF) or a person
  // types it there, and what they return.
  struct Row {
    const char* line;
    const char16_t* value;
  } rows[] = {
      {"k=\"C:\\new folder\\tools\"", u"C:\\new folder\\tools"},
      {"k='C:\\temp\\x'", u"C:\\temp\\x"},
      {"k=\"say \\\"hi\\\"\"", u"say \\\"hi\\\""},
      {"k=\"\"", u""},
      {"k='\"'", u"\""},
      {"k=\"a'", u"\"a'"},
      {"k=\"unbalanced", u"\"unbalanced"},
      {"k=  \"  padded  \"  ", u"  padded  "},
      {"k=\\\\server\\share", u"\\\\server\\share"},
      {"k=\\\"a\\q\"", u"\\\"a\\q\""},   // not the escaped form: \q is no escape
      {"k=\\\"x\" tail", u"\\\"x\" tail"},
      {"k=one\\r\\ntwo", u"one\\r\\ntwo"},
      {"k=\"\\tab\"", u"\\tab"},                  // a backslash in quotes is a backslash
      {"k=\" C:\\\\dir \"", u" C:\\\\dir "},
  };
  for (const auto& r : rows) {
    CIniFile ini;
    ASSERT_EQ(ini.Parse(std::string("[s]\r\n") + r.line + "\r\n"), 1);
    EXPECT_EQ(ini.GetValue(u"s", u"k", u"?"), r.value) << r.line;
    // Written back, each reads the same again.
    CIniFile back;
    ASSERT_EQ(back.Parse(ini.Serialize()), 1);
    EXPECT_EQ(back.GetValue(u"s", u"k", u"?"), r.value) << r.line;
  }
}

// A value goes out bare if it reads back that way. It gets quotes if blanks at an end, a tab or
// its own outer quotes would be lost or misread, and the escaped form if it holds a line break or
// a control character such as the bell. A tab therefore stands as it is within quotes but turns
// into \t once a line break forces the escaped form.
TEST(IniFile, ValuesAreWrittenPlainQuotedOrEscapedAsWindowsCanHoldThem) {
  struct Row {
    std::u16string value;
    const char* written;
  } rows[] = {
      {u"C:\\new folder\\tools", "C:\\new folder\\tools"},
      {u"\"half", "\"half"},
      {u"line\nbreak", "\\\"line\\nbreak\""},
      {u" lead", "\" lead\""},           // in quotes, as Windows reads it back
      {u"\"quoted\"", "\"\"quoted\"\""},
      {u"'single'", "\"'single'\""},
      {u"\\\"x\"", "\"\\\"x\"\""},      // would read as the escaped form
      {u" line\nbreak ", "\\\" line\\nbreak \""},
      {u"tab\tin", "\"tab\tin\""},                // Windows holds a tab as it stands
      {u"tab at end\t", "\"tab at end\t\""},
      {u"\x7F del", "\"\x7F del\""},
      {u"tab\tand\nbreak", "\\\"tab\\tand\\nbreak\""},
      {u"bell\a", "\\\"bell\\x07\""},
      {u" C:\\new ", "\" C:\\new \""},            // backslashes in quotes stay backslashes
      {u"\"\\tcd\"", "\"\"\\tcd\"\""},
  };
  for (const auto& r : rows) {
    CIniFile ini;
    ini.SetValue(u"s", u"k", r.value);
    // An object that has parsed nothing ends its lines with LF.
    EXPECT_EQ(ini.Serialize(), std::string("[s]\nk=") + r.written + "\n") << r.written;
  }
}

TEST(IniFile, HostileQuotesAndBackslashesAreWrittenAsWindowsReadsThemAndReadBackUnchanged) {
  // Each name and value, the line written for it (by hand: in quotes only where Windows, which
  // drops one pair of matching quotes around a value and nothing else, reads the text back),
  // under every line end.
  struct Row {
    const char16_t* key;
    const char16_t* value;
    const char* line;
  } rows[] = {
      {u"k", u"\"", "k=\""},                              // a lone quote is no pair
      {u"k", u"\"\"", "k=\"\"\"\""},
      {u"k", u"\"'", "k=\"'"},                            // quotes that do not match
      {u"k", u"'\"'", "k=\"'\"'\""},
      {u"k", u"\\\"", "k=\\\""},                          // a lone backslash-quote
      {u"k", u"\\\"\\\"", "k=\\\"\\\""},
      {u"k", u"\\\"\"", "k=\"\\\"\"\""},                  // would read as an empty escaped text
      {u"k", u"\"a\" ", "k=\"\"a\" \""},                  // a blank after the closing quote
      {u"k", u" \"a\"", "k=\" \"a\"\""},
      {u"k", u"\"a\"b\"", "k=\"\"a\"b\"\""},              // quotes inside quotes
      {u"k", u"\"a\" \"b\"", "k=\"\"a\" \"b\"\""},
      {u"k", u"a\"b\"c", "k=a\"b\"c"},
      {u"k", u"\\", "k=\\"},
      {u"k", u"a\\", "k=a\\"},
      {u"\\\"a\"", u"v", "\\\"\\\\\\\"a\\\"\"=v"},         // a key that reads as the escaped form
      {u"\\\"", u"=", "\\\"\\\\\\\"\"=="},
      {u"\"", u"'", "\"='"},                              // a key keeps its quotes, as in Windows
      {u"\"k\"", u"\"v\"", "\"k\"=\"\"v\"\""},
  };
  for (const char* eol : {"\n", "\r\n", "\r"}) {
    // For the one-character line ends eol[1] is the terminating zero, so a non-zero second
    // character means CR LF.
    const std::string ends = eol[0] == '\n' ? "LF" : eol[1] ? "CR LF" : "CR";
    for (const Row& r : rows) {
      CIniFile ini;
      ASSERT_EQ(ini.Parse(std::string("[s]") + eol), 1);  // only to take that line-ending style
      ini.SetValue(u"s", r.key, r.value);
      const std::string written = ini.Serialize();
      EXPECT_EQ(written, std::string("[s]") + eol + r.line + eol) << r.line << " with " << ends;
      CIniFile back;
      ASSERT_EQ(back.Parse(written), 1);
      EXPECT_EQ(back.GetKeyNames(u"s"), std::vector<std::u16string>{r.key}) << r.line << " with " << ends;
      EXPECT_EQ(back.GetValue(u"s", r.key, u"\x01missing"), r.value) << r.line << " with " << ends;
      EXPECT_EQ(back.Serialize(), written) << r.line << " with " << ends;
    }
  }
}

TEST(IniFile, QuotedNamesAndValuesReadTheSameWhateverTheLineEnds) {
  // Each line as a person or another program may have put it in the file, and the section,
  // key and value it reads as.
  const std::string lines =
      "[S]\n"
      "StartCmd=\"\\tcd /srv\\nls\"\n"
      "Path=\"C:\\new folder\\tools\"\n"
      "Args=\" --wait \\\"%FILEPATH\\\"\"\n"
      "Lead=\" lead\"\n"
      "Single='C:\\temp'\n"
      "Breaks=one\\r\\ntwo\n"
      "Escaped=\\\"\\tcd /srv\\nls\"\n"
      "\"a=b\"=1\n"
      "\\\"c=d\"=2\n"
      "[\" Sec \"]\n"
      "x=y\n"
      "[\\\" Esc \"]\n"
      "z=w\n";
  const struct {
    // Plain quotes do not protect an equals sign in a key: the line "a=b"=1 splits at the first
    // one into key "a and value b"=1. The escaped form does protect it, so \"c=d"=2 gives key c=d.
    // Section names go the same way: " Sec " keeps its quotes, \" Esc " loses them.
    const char16_t* section;
    const char16_t* key;
    const char16_t* value;
  } rows[] = {
      {u"S", u"StartCmd", u"\\tcd /srv\\nls"},
      {u"S", u"Path", u"C:\\new folder\\tools"},
      {u"S", u"Args", u" --wait \\\"%FILEPATH\\\""},
      {u"S", u"Lead", u" lead"},
      {u"S", u"Single", u"C:\\temp"},
      {u"S", u"Breaks", u"one\\r\\ntwo"},
      {u"S", u"Escaped", u"\tcd /srv\nls"},  // the escaped form: a tab and a line break
      {u"S", u"\"a", u"b\"=1"},
      {u"S", u"c=d", u"2"},
      {u"\" Sec \"", u"x", u"y"},
      {u" Esc ", u"z", u"w"},
  };
  for (const char* eol : {"\n", "\r\n", "\r"}) {
    std::string bytes;
    // Swaps only real line breaks. The \n and \r inside the values are a backslash and a letter,
    // so they pass through unchanged.
    for (char c : lines) bytes += c == '\n' ? std::string(eol) : std::string(1, c);
    const std::string path = WriteTextFile(TempPath("quoted.ini"), bytes);
    COptionFile opt;
    opt.SetSection(u"S");
    // The new key goes into the existing section S, so the list of sections expected below holds
    // for both texts, and it makes the rewritten text differ from the typed one, which the failure
    // message relies on to tell them apart.
    ASSERT_EQ(opt.WriteValue(U(path), u"added", 1), 1);  // rewritten by the library
    const std::string written = ReadTextFile(path);
    for (const std::string& text : {bytes, written}) {
      CIniFile ini;
      ASSERT_EQ(ini.Parse(text), 1);
      const auto where = testing::Message() << (text == bytes ? "as typed" : "rewritten") << " with "
                                            << (eol[0] == '\n' ? "LF" : eol[1] ? "CR LF" : "CR");
      EXPECT_EQ(ini.GetSectionNames(), (std::vector<std::u16string>{u"S", u"\" Sec \"", u" Esc "})) << where;
      for (const auto& r : rows)
        EXPECT_EQ(ini.GetValue(r.section, r.key, u"?"), r.value) << pelorn::ToUtf8(r.key) << ", " << where;
    }
  }
}

TEST(IniFile, EveryLineEndEndsALineAndIsKeptOnWriteBack) {
  struct Row {
    const char* what;
    std::string eol;
  } rows[] = {{"LF", "\n"}, {"CR LF", "\r\n"}, {"CR", "\r"}};
  for (const auto& r : rows) {
    const std::string text = "; note" + r.eol + "[a]" + r.eol + "k=1" + r.eol + "[b]" + r.eol + "m=2" + r.eol;
    const std::string path = WriteTextFile(TempPath("eol.ini"), text);
    COptionFile opt;
    opt.SetSection(u"b");
    EXPECT_EQ(opt.ReadValue(U(path), u"m", 0), 2) << r.what;
    ASSERT_EQ(opt.WriteValue(U(path), u"n", 3), 1) << r.what;
    // Rewriting puts an empty line before a section that has lines above it, and n lands at the
    // end of b, the section chosen with SetSection. Both the added line and the empty ones use the
    // line end of the file.
    EXPECT_EQ(ReadTextFile(path), "; note" + r.eol + r.eol + "[a]" + r.eol + "k=1" + r.eol + r.eol +
                                      "[b]" + r.eol + "m=2" + r.eol + "n=3" + r.eol)
        << r.what;
    // A whole-file Write keeps the file's style too.
    CIniFile fresh;
    // This object has parsed nothing, so the line end can only come from the file being replaced.
    // Sections a and b are gone afterwards, because Write puts out only what the object holds.
    fresh.SetValue(u"c", u"x", u"y");
    ASSERT_EQ(fresh.Write(U(path)), 1);
    EXPECT_EQ(ReadTextFile(path), "[c]" + r.eol + "x=y" + r.eol) << r.what;
  }
}

TEST(IniFile, RefusesFilesThatAreNotText) {
  // In order: a zero byte, a broken UTF-8 sequence, UTF-16 cut in the middle of a unit, a lone
  // surrogate in UTF-16 and a surrogate coded as UTF-8. The s suffix keeps the zero bytes; a plain
  // literal turned into a string would end at the first one.
  const std::string damaged[] = {"[a]\nk=v\0x\n"s, "[a]\nk=\xC3\x28\n", "\xFF\xFE[\0a\0"s.substr(0, 5),
                                 "\xFF\xFE\x00\xD8"s, "k=\xED\xA0\x80\n"};
  for (const auto& bytes : damaged) {
    CIniFile ini;
    // Gives the object something to lose: a refused Parse must leave it empty, not with its
    // earlier content.
    ini.SetValue(u"x", u"y", 1);
    EXPECT_EQ(ini.Parse(bytes), 0);
    EXPECT_EQ(ini.IsEmpty(), 1);
  }
}

// A FIFO where the file should be is not a file: refused at once instead of waiting for a
// writer that never comes (the reading is done in a child so a wait cannot stall the suite).
TEST(IniFile, AFifoInPlaceOfTheFileIsRefusedWithoutWaiting) {
  const std::string path = TempPath("fifo.ini");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  const auto status = pelorn::test::ExitStatusWithin([&] {
    CIniFile ini;
    return ini.Read(U(path)) == 0 && ini.IsEmpty() ? 0 : 1;
  });
  // Removed before the assertions, because a failing ASSERT leaves the test at once and the FIFO
  // would stay behind.
  unlink(path.c_str());
  // No status means the child did not finish in time. This has to be checked first, as the next
  // line reads the status.
  ASSERT_TRUE(status.has_value()) << "reading the FIFO waited";
  EXPECT_EQ(*status, 0);
}

TEST(IniFile, IntegerValuesFollowThePlatformReader) {
  // The number is taken from the start of the text, after blanks and with a sign or 0x accepted,
  // and ends at the first character that does not fit: 12abc gives 12. Without digits the fallback
  // comes back. A value above the signed range wraps at 32 bits, so 4294967295 gives -1.
  struct { const char16_t* text; int expected; } rows[] = {
      {u"42", 42}, {u"  -7", -7}, {u"0x1F", 31}, {u"12abc", 12}, {u"abc", -99}, {u"", -99},
      {u"4294967295", -1},
  };
  for (const auto& r : rows) {
    CIniFile ini;
    ini.SetValue(u"s", u"k", r.text);
    EXPECT_EQ(ini.GetValue(u"s", u"k", -99), r.expected) << pelorn::ToUtf8(r.text);
  }
}

TEST(IniFile, WriteKeepsTheModeOfAnExistingFileAndMakesNewOnesPrivate) {
  const std::string oldFile = WriteTextFile(TempPath("old.ini"), "[a]\nk=1\n");
  // Set explicitly, so the expected mode does not depend on the umask of the test run.
  chmod(oldFile.c_str(), 0644);
  CIniFile ini;
  ini.SetValue(u"a", u"k", 2);
  ASSERT_EQ(ini.Write(U(oldFile)), 1);
  ASSERT_EQ(ini.Write(U(TempPath("new.ini"))), 1);
  struct stat st;
  ASSERT_EQ(stat(oldFile.c_str(), &st), 0);
  // The mask drops the file type bits that st_mode holds as well.
  EXPECT_EQ(st.st_mode & 0777, 0644u);
  ASSERT_EQ(stat(TempPath("new.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(ReadTextFile(oldFile), "[a]\nk=2\n");
  // A missing folder is not created; the write fails instead.
  EXPECT_EQ(ini.Write(U(TempPath("missing-folder/x.ini"))), 0);
}

TEST(OptionFile, ReadAndWriteValueActOnTheFileOnDisk) {
  const std::string path = WriteTextFile(TempPath("opt.ini"), "; keep me\n[PelornOptions]\nA=1\n[Other]\nB=2\n");
  COptionFile opt;
  // The lower-case name finds [PelornOptions] in the existing file, whose spelling stays. In
  // created.ini there is no section to match, so it is written just as given here.
  opt.SetSection(u"pelornoptions");
  EXPECT_EQ(opt.ReadValue(U(path), u"a", 0), 1);
  EXPECT_EQ(opt.WriteValue(U(path), u"a", 5), 1);
  EXPECT_EQ(opt.WriteValue(U(path), u"New", u" spaced "), 1);
  EXPECT_EQ(opt.IsEmpty(), 1);  // the content held is not touched
  EXPECT_EQ(ReadTextFile(path), "; keep me\n\n[PelornOptions]\nA=5\nNew=\" spaced \"\n\n[Other]\nB=2\n");
  EXPECT_EQ(opt.ReadValue(U(path), u"NEW", u""), u" spaced ");
  EXPECT_EQ(opt.ReadValue(U(TempPath("absent.ini")), u"a", 9), 9);
  EXPECT_EQ(opt.WriteValue(U(TempPath("created.ini")), u"k", u"v"), 1);
  EXPECT_EQ(ReadTextFile(TempPath("created.ini")), "[pelornoptions]\nk=v\n");
}

TEST(OptionFile, ADamagedFileIsNeverOverwritten) {
  const std::string damaged = "[PelornOptions]\nA=\xFF\xFE\n"s + std::string(1, '\0');
  const std::string path = WriteTextFile(TempPath("damaged.ini"), damaged);
  COptionFile opt;
  opt.SetSection(u"PelornOptions");
  // Changing one value means keeping everything else in the file, which is impossible if the text
  // cannot be read. The call therefore returns 0 before writing, and ClearSection below does the
  // same.
  EXPECT_EQ(opt.WriteValue(U(path), u"A", 1), 0);
  CIniFile ini;
  EXPECT_EQ(ini.ClearSection(U(path), u"PelornOptions"), 0);
  EXPECT_EQ(ReadTextFile(path), damaged);
}

TEST(IniFile, ReplacingADamagedFileKeepsItsBytesBeside) {
  const std::string damaged = "[PelornOptions]\nA=\xC3\n"s;
  const std::string path = WriteTextFile(TempPath("Pelorn.ini"), damaged);
  CIniFile ini;
  EXPECT_EQ(ini.Read(U(path)), 0);
  // Set after the failed Read, since refused text leaves the object empty. Write then has the
  // complete new content and needs nothing from the old file, so unlike WriteValue it may replace
  // it, with the old bytes kept under the added suffix.
  ini.SetValue(u"PelornOptions", u"A", 1);
  ASSERT_EQ(ini.Write(U(path)), 1);
  EXPECT_EQ(ReadTextFile(path), "[PelornOptions]\nA=1\n");
  EXPECT_EQ(ReadTextFile(path + ".damaged"), damaged);
}

TEST(IniFile, ClearSectionRemovesItFromMemoryAndDiskOnly) {
  const std::string path = WriteTextFile(TempPath("c.ini"), "[Keep]\na=1\n[SearchEngineList]\nCount=3\n[Tail]\nz=9\n");
  CIniFile ini(U(path).c_str());
  ini.SetValue(u"Keep", u"a", 2);  // not yet written
  EXPECT_EQ(ini.ClearSection(U(path), u"searchenginelist"), 1);
  EXPECT_EQ(ini.HasSection(u"SearchEngineList"), 0);
  // The file still says a=1: clearing a section edits the text on disk and does not carry along
  // the unsaved 2 from memory.
  EXPECT_EQ(ReadTextFile(path), "[Keep]\na=1\n\n[Tail]\nz=9\n");
  // Clearing a section that does not exist counts as success.
  EXPECT_EQ(ini.ClearSection(U(path), u"NotThere"), 1);
}

TEST(IniFile, FormattedTextReadsBackToItself) {
  // Inputs whose first formatting once differed from the second.
  const std::string rows[] = {
      "\xEF\xBB\xBF\xEF\xBB\xBF[][]",        // a second byte order mark
      "[S]\r\nk  \r\r\nx=1\r\r\n\r\r\n",     // stray carriage returns
      "kS\n[]\rk\" = v\r\n",                 // an unnamed section after leading lines
      "; lead\nk=v\n[a]\nb=c\n",             // entries before any section
  };
  for (const auto& bytes : rows) {
    CIniFile ini;
    ASSERT_EQ(ini.Parse(bytes), 1);
    CIniFile again;
    ASSERT_EQ(again.Parse(ini.Serialize()), 1);
    // A difference here would mean that a file changes again with each save even when no value
    // did.
    EXPECT_EQ(again.Serialize(), ini.Serialize()) << bytes;
  }
  CIniFile bom;
  // Written bare at the very start of the text, the first character of this key would be read back
  // as a byte order mark and lost.
  bom.SetValue(u"", u"\uFEFFkey", u"v");
  CIniFile back;
  ASSERT_EQ(back.Parse(bom.Serialize()), 1);
  EXPECT_EQ(back.GetValue(u"", u"\uFEFFkey", u""), u"v");
}

TEST(IniFile, AWriteThatFailsSaysWhyAndTheOldCallShapeStillWrites) {
  CIniFile ini;
  ini.SetValue(u"S", u"k", u"v");
  // A folder where the file should be: refused, with the reason in words.
  const std::string folder = TempPath("a-folder.ini");
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  const pelorn::FileUpdateResult refused = ini.WriteWithReason(U(folder));
  EXPECT_FALSE(refused);
  // Looks for one word only, so the rest of the message may be reworded without breaking the test.
  EXPECT_NE(refused.reason.find("folder"), std::string::npos) << refused.reason;
  EXPECT_EQ(ini.Write(U(folder)), 0);
  EXPECT_EQ(ini.Write(U(folder), 1, 0), 0);
  // A file that can be written: no reason, and both forms write it.
  const std::string path = TempPath("written.ini");
  const pelorn::FileUpdateResult written = ini.WriteWithReason(U(path));
  EXPECT_TRUE(written);
  EXPECT_EQ(written.reason, "");
  EXPECT_EQ(ReadTextFile(path), "[S]\nk=v\n");
  // A new value, so the text checked below can only come from the second write and not be left
  // over from the first.
  ini.SetValue(u"S", u"k", u"w");
  EXPECT_EQ(ini.Write(U(path), 1, 0), 1);
  EXPECT_EQ(ReadTextFile(path), "[S]\nk=w\n");
}
