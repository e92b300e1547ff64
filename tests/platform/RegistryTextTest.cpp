/*
 * Tests the registry export text format in both directions: ParseRegistryText turns bytes into
 * keys with their values, and FormatRegistryText turns those back into text. Parsing also merges
 * repeated keys and names, so the result can hold fewer entries than the text has lines. By
 * default the first malformed line fails the whole parse; a caller that passes a list for skipped
 * lines gets the readable rest and a message for each skipped part. Several tests format and parse
 * again to show that nothing changes on the way.
 */
#include <gtest/gtest.h>

#include <pelorn/platform/Registry.h>
#include <pelorn/platform/RegistryText.h>
#include <pelorn/platform/Text.h>

#include "support/RegistryValuesAt.h"

using namespace std::string_literals;
using pelorn::ParseRegistryText;
using pelorn::RegistryText;

namespace {
// Writes the byte order mark FF FE and then each UTF-16 unit with its low byte first, so U+00E9
// becomes E9 00.
std::string Utf16Le(const std::string& utf8) {
  std::string out = "\xFF\xFE";
  for (char16_t c : pelorn::FromUtf8(utf8)) out += std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  return out;
}

// One sample of each value form: dword, quoted string with escapes, default value, hex with a
// continuation line, hex with a type number, and deletion. The last line deletes a whole key. The
// test below relies on this order, as it addresses the values by index.
const char kExport[] =
    "Windows Registry Editor Version 5.00\r\n"
    "\r\n"
    "; a comment\r\n"
    "[HKEY_CURRENT_USER\\Software\\Quintaro\\Pelorn\\8]\r\n"
    "\"Count\"=dword:0000002a\r\n"
    "\"Name\"=\"a \\\\ b \\\" c \xC3\xA9\"\r\n"
    "@=\"default\"\r\n"
    "\"Blob\"=hex:01,02,\\\r\n"
    "  03,ff\r\n"
    "\"Expand\"=hex(2):25,00,00,00\r\n"
    "\"Gone\"=-\r\n"
    "\r\n"
    "[-HKEY_CURRENT_USER\\Software\\Old]\r\n";
}  // namespace

TEST(RegistryText, ParsesEveryValueFormInUtf8AndUtf16) {
  // The same text as UTF-8, as UTF-16 with a byte order mark and as UTF-8 with one. All three must
  // give identical keys and values.
  for (const std::string& bytes : {std::string(kExport), Utf16Le(kExport), "\xEF\xBB\xBF"s + kExport}) {
    RegistryText text;
    std::string error;
    ASSERT_TRUE(ParseRegistryText(bytes, text, error)) << error;
    ASSERT_EQ(text.keys.size(), 2u);
    const auto& key = text.keys[0];
    EXPECT_EQ(key.path, u"HKEY_CURRENT_USER\\Software\\Quintaro\\Pelorn\\8");
    // The "Gone" line counts as a value too: it is kept as an entry marked deleted, so that the
    // deletion can be applied later or written out again.
    ASSERT_EQ(key.values.size(), 6u);
    EXPECT_EQ(key.values[0].type, REG_DWORD);
    // Numbers are stored as four bytes, lowest first: 0x2a is 42, followed by three zeros.
    EXPECT_EQ(key.values[0].data, (std::vector<unsigned char>{42, 0, 0, 0}));
    EXPECT_EQ(pelorn::RegistryStringFromData(key.values[1].data), u"a \\ b \" c \u00e9");
    // The @ form stands for the key's default value, which is stored under an empty name.
    EXPECT_EQ(key.values[2].name, u"");
    EXPECT_EQ(key.values[3].data, (std::vector<unsigned char>{1, 2, 3, 0xff}));
    EXPECT_EQ(key.values[4].type, 2u);
    EXPECT_TRUE(key.values[5].deleted);
    EXPECT_TRUE(text.keys[1].deleted);
  }
}

TEST(RegistryText, FormatReadsBackEqual) {
  RegistryText text;
  text.keys.push_back({u"HKEY_CURRENT_USER\\A", {}, false});
  // This reference points into text.keys, so it must not be used after the next push_back to that
  // vector, which may move the keys. The deleted key is therefore added last.
  auto& values = text.keys[0].values;
  values.push_back({u"text", REG_SZ, pelorn::RegistryStringData(u"q\" b\\ \u4e2d"), false});
  // A quoted string has to close on its own line, so a line break in the data needs care when
  // written. Type and bytes must come back unchanged.
  values.push_back({u"multi", REG_SZ, pelorn::RegistryStringData(u"line\r\nbreak"), false});
  // The letter A in UTF-16 without a closing NUL. Reading it back must not add one, just as the
  // one-byte dword below must not be padded to four bytes.
  values.push_back({u"unterminated", REG_SZ, {0x41, 0x00}, false});
  values.push_back({u"dword", REG_DWORD, {1, 2, 3, 4}, false});
  values.push_back({u"short dword", REG_DWORD, {1}, false});
  values.push_back({u"big", REG_BINARY, std::vector<unsigned char>(300, 0xAB), false});
  values.push_back({u"empty", REG_BINARY, {}, false});
  values.push_back({u"qword", 11, {1, 2, 3, 4, 5, 6, 7, 8}, false});
  values.push_back({u"", REG_SZ, pelorn::RegistryStringData(u""), false});
  values.push_back({u"del", REG_NONE, {}, true});
  text.keys.push_back({u"HKEY_CURRENT_USER\\Gone", {}, true});
  const std::string formatted = pelorn::FormatRegistryText(text);
  RegistryText back;
  std::string error;
  ASSERT_TRUE(ParseRegistryText(formatted, back, error)) << error << "\n" << formatted;
  ASSERT_EQ(back.keys.size(), text.keys.size());
  for (size_t k = 0; k < text.keys.size(); ++k) {
    EXPECT_EQ(back.keys[k].path, text.keys[k].path);
    EXPECT_EQ(back.keys[k].deleted, text.keys[k].deleted);
    ASSERT_EQ(back.keys[k].values.size(), text.keys[k].values.size());
    for (size_t v = 0; v < text.keys[k].values.size(); ++v) {
      const auto& a = text.keys[k].values[v];
      const auto& b = back.keys[k].values[v];
      EXPECT_EQ(b.name, a.name);
      EXPECT_EQ(b.deleted, a.deleted);
      // The deletion form carries neither type nor data, so for such entries only name and flag
      // can be compared.
      if (!a.deleted) {
        EXPECT_EQ(b.type, a.type) << pelorn::ToUtf8(a.name);
        EXPECT_EQ(b.data, a.data) << pelorn::ToUtf8(a.name);
      }
    }
  }
  EXPECT_NE(formatted.find("\"text\"=\"q\\\" b\\\\ \xE4\xB8\xAD\"\n"), std::string::npos);
  // The bytes 1, 2, 3, 4 are lowest first, so the number is written as 04030201.
  EXPECT_NE(formatted.find("\"dword\"=dword:04030201\n"), std::string::npos);
  // Formatting what was read back gives the same text, so repeated load and save cycles don't
  // alter a file.
  EXPECT_EQ(pelorn::FormatRegistryText(back), formatted);
}

TEST(RegistryText, DamagedInputIsRefusedWithItsLine) {
  const std::string header = "Windows Registry Editor Version 5.00\n";
  // Messages name the line where the faulty value starts, even if the fault is a missing
  // continuation line below it. The NUL row counts bytes from zero: 37 for the header line, 4 for
  // the key line and 5 up to the opening quote of the data make 46. Its s suffix keeps the NUL
  // inside the string.
  struct { std::string text; const char* error; } rows[] = {
      {"", "line 1: registry export header expected"},
      {"[HKEY_CURRENT_USER\\A]\n", "line 1: registry export header expected"},
      {header + "\"a\"=dword:1\n", "line 2: value outside a key"},
      {header + "[A\n", "line 2: \"]\" expected at the end of the key line"},
      {header + "[]\n", "line 2: empty key name"},
      {header + "[A]\n\"a\"=dword:123456789\n", "line 3: dword: needs 1 to 8 hex digits"},
      {header + "[A]\n\"a\"=dword:xyz\n", "line 3: hex digit expected in dword:"},
      {header + "[A]\n\"a\"=hex:0g\n", "line 3: hex digit expected"},
      {header + "[A]\n\"a\"=hex:001\n", "line 3: hex byte expected"},
      {header + "[A]\n\"a\"=hex:00,\\\n", "line 3: continuation line missing"},
      {header + "[A]\n\"a\"=hex(zz):00\n", "line 3: hex digit expected in hex(type)"},
      {header + "[A]\n\"a=\"x\"\n", "line 3: \"=\" expected after the value name"},
      {header + "[A]\n\"a\"=\"x\n", "line 3: closing quote missing"},
      {header + "[A]\n\"a\"=\"x\" y\n", "line 3: unexpected text after the value"},
      {header + "[A]\n\"a\"=word:1\n", "line 3: value form expected (\"text\", dword:, hex:)"},
      {header + "[A]\nname=1\n", "line 3: value name expected"},
      {header + "[A]\n\"a\"=\"\0\"\n"s, "not a text file: NUL byte at byte 46"},
  };
  for (const auto& r : rows) {
    RegistryText text;
    std::string error;
    EXPECT_FALSE(ParseRegistryText(r.text, text, error)) << r.text;
    EXPECT_EQ(error, r.error) << r.text;
    // Several rows read key A before they fail, yet no partial result may be left for the caller.
    EXPECT_TRUE(text.keys.empty());
  }
}

TEST(RegistryText, AcceptsTheOlderHeaderAndRepeatedKeys) {
  RegistryText text;
  std::string error;
  ASSERT_TRUE(ParseRegistryText("REGEDIT4\n[A]\n\"x\"=\"1\"\n[B]\n[a]\n\"X\"=\"2\"\n\"y\"=hex:\n", text, error)) << error;
  // [a] is the same key as [A], so its values join the first section and B stays the second key.
  // "X" then replaces "x", and "y" with nothing after hex: is a value of zero bytes.
  ASSERT_EQ(text.keys.size(), 2u);
  ASSERT_EQ(text.keys[0].values.size(), 2u);
  EXPECT_EQ(pelorn::RegistryStringFromData(text.keys[0].values[0].data), u"2");
  EXPECT_TRUE(text.keys[0].values[1].data.empty());
}

// A name given again, near or far, in another case or spelt with other characters that fold
// alike, or in a later section of the same key, keeps its first place and takes the last value
// and spelling; the other values keep their order.
TEST(RegistryText, ARepeatedNameKeepsItsPlaceAndTakesTheLastValue) {
  std::string text = "Windows Registry Editor Version 5.00\n[K]\n";
  for (int i = 0; i < 40; ++i) text += "\"n" + std::to_string(i) + "\"=\"" + std::to_string(i) + "\"\n";
  // Some literals are split because a hex escape takes in as many hex digits as follow it: the e
  // after 9F, or the E after AA, would otherwise become part of the escape.
  text += "\"N5\"=\"five\"\n"                     // 35 values later
          "\"n39\"=\"last\"\n"                    // the value just before
          "\"Gr\xC3\xB6\xC3\x9F" "e\"=\"1\"\n"      // Größe ...
          "\"GR\xC3\x96SSE\"=\"2\"\n"               // ... and GRÖSSE fold alike
          "\"key\"=\"3\"\n"
          "\"\xE2\x84\xAA" "EY\"=\"4\"\n"             // KELVIN SIGN K folds to k
          "[Other]\n\"n0\"=\"other\"\n"
          "[k]\n\"N0\"=\"again\"\n\"new\"=\"5\"\n";
  RegistryText out;
  std::string error;
  ASSERT_TRUE(ParseRegistryText(text, out, error)) << error;
  ASSERT_EQ(out.keys.size(), 2u);
  const auto& values = out.keys[0].values;
  // The 40 numbered names fill places 0 to 39. The later lines add only three new ones: the GRÖSSE
  // pair at 40, the key pair at 41 and "new" at 42. The first pair also shows that names of
  // different length can match, as ß folds to ss.
  ASSERT_EQ(values.size(), 43u);
  // Places 1, 6 and 38 sit beside replaced values and show that the neighbours neither moved nor
  // changed.
  pelorn::test::ExpectTextValuesAt(values, {{0, u"N0", u"again"}, {1, u"n1", u"1"}, {5, u"N5", u"five"},
                                            {6, u"n6", u"6"}, {38, u"n38", u"38"}, {39, u"n39", u"last"},
                                            {40, u"GR\u00D6SSE", u"2"}, {41, u"\u212AEY", u"4"},
                                            {42, u"new", u"5"}});
  // Names are matched within one key only, so n0 here stays apart from n0 in K.
  ASSERT_EQ(out.keys[1].values.size(), 1u);
  EXPECT_EQ(pelorn::RegistryStringFromData(out.keys[1].values[0].data), u"other");
}

// A damaged hive padded with blank, comment and hex continuation lines: the room a key takes
// for its values follows the values it has, not the lines below it (a 16 MiB hive of blank
// lines would otherwise hold some 40 times its size in memory).
TEST(RegistryText, PaddingLinesTakeNoRoomForValues) {
  std::string text = "Windows Registry Editor Version 5.00\n[K]\n\"a\"=hex:01,\\\n";
  for (int i = 0; i < 50000; ++i) text += "  02,\\\n";
  text += "  03\n";
  // Each round adds a blank line and a comment line, so 100000 lines without a value follow the
  // hex data.
  for (int i = 0; i < 50000; ++i) text += "\n; a comment\r\n";
  text += "@=\"default\"\n[L]\n\"b\"=dword:00000001\n";
  RegistryText out;
  std::string error;
  ASSERT_TRUE(ParseRegistryText(text, out, error)) << error;
  ASSERT_EQ(out.keys.size(), 2u);
  ASSERT_EQ(out.keys[0].values.size(), 2u);
  // One byte from the first line, 50000 from the loop and one from the last line. All the
  // continuation lines belong to a single value.
  EXPECT_EQ(out.keys[0].values[0].data.size(), 50002u);
  // Two values need little room. Reserving by the number of lines below the key would give a
  // capacity in the hundred thousands.
  EXPECT_LT(out.keys[0].values.capacity(), 100u);
  EXPECT_EQ(out.keys[1].values.size(), 1u);
}

TEST(RegistryText, ReadersSkipOnlyTheMalformedLinesAndSayWhere) {
  const std::string text =
      "; exported by hand\n"
      "Windows Registry Editor Version 5.00\n"
      "\n"
      "# policy for every user\n"
      "[HKEY_LOCAL_MACHINE\\P]\n"
      "\"Good\"=dword:00000001\n"
      "\"Bad\"=dword:zz\n"
      "\"Blob\"=hex:01,0g,\\\n"
      "  02,03\n"
      "[broken\n"
      "\"Lost\"=dword:00000002\n"
      "[HKEY_LOCAL_MACHINE\\Q]\n"
      "\"Also\"=\"yes\"\n";
  RegistryText parsed;
  std::string error;
  std::vector<std::string> skipped;
  ASSERT_TRUE(ParseRegistryText(text, parsed, error, &skipped)) << error;
  EXPECT_EQ(skipped, (std::vector<std::string>{
                         "line 7: hex digit expected in dword:; the value is skipped",
                         "line 8: hex digit expected; the value is skipped",
                         "line 10: \"]\" expected at the end of the key line; the key's values are skipped",
                     }));
  ASSERT_EQ(parsed.keys.size(), 2u);
  ASSERT_EQ(parsed.keys[0].values.size(), 1u);
  EXPECT_EQ(parsed.keys[0].values[0].name, u"Good");
  ASSERT_EQ(parsed.keys[1].values.size(), 1u);
  EXPECT_EQ(parsed.keys[1].values[0].name, u"Also");
  // A writer reads strictly: the first malformed line fails the parse.
  EXPECT_FALSE(ParseRegistryText(text, parsed, error));
  // The strict message is the same as the first one above, but without the note on what was
  // skipped.
  EXPECT_EQ(error, "line 7: hex digit expected in dword:");
}

// The line end is detected from the text and travels with the parsed result, so the formatter can
// use it again. A lone carriage return counts as a line end as well.
TEST(RegistryText, EveryLineEndReadsAndIsKeptWhenFormatted) {
  for (const std::string eol : {"\n", "\r\n", "\r"}) {
    const std::string text = "Windows Registry Editor Version 5.00" + eol + eol + "[HKEY_CURRENT_USER\\A]" + eol +
                             "\"v\"=hex:01,\\" + eol + "  02" + eol + "\"s\"=\"x\"" + eol;
    RegistryText parsed;
    std::string error;
    ASSERT_TRUE(ParseRegistryText(text, parsed, error)) << error;
    ASSERT_EQ(parsed.keys.size(), 1u);
    ASSERT_EQ(parsed.keys[0].values.size(), 2u);
    EXPECT_EQ(parsed.keys[0].values[0].data, (std::vector<unsigned char>{1, 2}));
    const std::string formatted = pelorn::FormatRegistryText(parsed);
    // Only the line ends are kept, not the layout of a value: the hex data read from two lines is
    // written on one.
    EXPECT_EQ(formatted, "Windows Registry Editor Version 5.00" + eol + eol + "[HKEY_CURRENT_USER\\A]" + eol +
                             "\"v\"=hex:01,02" + eol + "\"s\"=\"x\"" + eol);
  }
}

TEST(RegistryText, AcceptedKeyLinesFormatToLinesThatReadBackTheSame) {
  const std::string header = "Windows Registry Editor Version 5.00\n";
  // Each key line as read, and the key it means.
  struct {
    const char* line;
    const char16_t* path;
    // Set by a dash that is the first character after any blanks. A dash further on belongs to the
    // name, so [--] deletes the key named "-". Blanks at the edges are dropped, a trailing
    // backslash stays, and the last bracket closes the line, so [A]] names "A]".
    bool deleted;
  } rows[] = {
      {"[HKEY_CURRENT_USER\\-]", u"HKEY_CURRENT_USER\\-", false},
      {"[ -X ]", u"X", true},
      {"[- X]", u"X", true},
      {"[--]", u"-", true},
      {"[ HKEY_CURRENT_USER\\A\\ ]", u"HKEY_CURRENT_USER\\A\\", false},
      {"[A]]", u"A]", false},
  };
  for (const auto& r : rows) {
    RegistryText parsed;
    std::string error;
    ASSERT_TRUE(ParseRegistryText(header + r.line + "\n", parsed, error)) << r.line << ": " << error;
    ASSERT_EQ(parsed.keys.size(), 1u) << r.line;
    EXPECT_EQ(parsed.keys[0].path, r.path) << r.line;
    EXPECT_EQ(parsed.keys[0].deleted, r.deleted) << r.line;
    RegistryText back;
    // The formatted line may differ from the one read, as blanks are gone, but it must mean the
    // same key and the same deletion flag.
    ASSERT_TRUE(ParseRegistryText(pelorn::FormatRegistryText(parsed), back, error)) << r.line << ": " << error;
    ASSERT_EQ(back.keys.size(), 1u) << r.line;
    EXPECT_EQ(back.keys[0].path, r.path) << r.line;
    EXPECT_EQ(back.keys[0].deleted, r.deleted) << r.line;
  }
  RegistryText parsed;
  std::string error;
  // With the dash and the blanks taken off no name is left, so this fails like [] does, rather
  // than deleting a key with an empty path.
  EXPECT_FALSE(ParseRegistryText(header + "[ - ]\n", parsed, error));
  EXPECT_EQ(error, "line 2: empty key name");
}
