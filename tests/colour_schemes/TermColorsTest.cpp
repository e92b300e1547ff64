// One colour set: accessors, the scheme file, the export-file section and the registry record.
#include <gtest/gtest.h>

#include <filesystem>

#include <pelorn/colour_schemes/ColorRecord.h>
#include <pelorn/colour_schemes/ColorText.h>
#include <pelorn/colour_schemes/TermColors.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Registry.h>

#include "SchemeTestSupport.h"

using namespace pelorn::test;
namespace fs = std::filesystem;

namespace {

// Each slot gets a colour of its own, and its three channels differ in how they change, so swapped
// slots or channels show up in a comparison. Slot 0 is (0, 0, 255) and slot 18 is (18, 36, 237),
// so no channel leaves the byte range.
CTermColors Numbered(const std::u16string& name) {
  CTermColors c(0u);
  c.SetName(name);
  pelorn::ColorSlots slots;
  for (int i = 0; i < pelorn::kColorSlotCount; ++i) slots[i] = pelorn::MakeColor(i, 2 * i, 255 - i);
  c.SetSlots(slots);
  return c;
}

}  // namespace

TEST(TermColors, PaletteIndexOutsideTheRangeChangesNothing) {
  CTermColors c(0u);
  const pelorn::ColorSlots before = c.GetSlots();
  // The palette runs from 0 to 15, and 16 is the first index past it. Text, bold text and
  // background lie in the same slot array, so an unchecked -1 could hit one of them.
  c.SetColor(16, 0x123456);
  c.SetColor(-1, 0x123456);
  EXPECT_EQ(c.GetSlots(), before);
  // Reading outside the palette gives 0, which can't be told from black.
  EXPECT_EQ(c[16], 0u);
  EXPECT_EQ(c[-1], 0u);
  c.SetColor(15, 0x123456);
  EXPECT_EQ(c[15], 0x123456u);
  c.SetForeground(1);
  c.SetForegroundBold(2);
  c.SetBackground(3);
  // 1 + 2 + 3 = 6; if two of the setters shared a slot, the sum would be larger.
  EXPECT_EQ(c.Foreground() + c.ForegroundBold() + c.Background(), 6u);
}

TEST(TermColors, IsDefaultColorComparesTheNameExactlyAndIgnoresColours) {
  const struct {
    const char16_t* name;
    int expected;
  } cases[] = {{u"XTerm", 1}, {u"xterm", 0}, {u"New White", 1}, {u"New White ", 0}, {u"", 0}};
  for (const auto& c : cases) {
    // The match is on the name alone: a scheme called XTerm counts as built-in even with these
    // colours, while other case or a trailing space does not match.
    CTermColors scheme = Numbered(c.name);  // colours of no built-in scheme
    EXPECT_EQ(scheme.IsDefaultColor(), c.expected) << pelorn::ToUtf8(c.name);
  }
}

TEST(TermColors, SchemeFileHoldsTheNineteenKeysInOrder) {
  CTermColors(0u).WriteColorFile(u"New White");
  const std::string text = ReadTextFile(SchemeFile("New White"));
  size_t at = text.find("[Color Scheme]");
  ASSERT_NE(at, std::string::npos) << text;
  const char* lines[] = {"text=292929", "text(bold)=000000", "background=ffffff", "black=36342e",
                         "red=a56434", "white(bold)=eceeee"};
  for (const char* line : lines) {
    // Each search starts where the last line was found, so a key that is present but too early in
    // the file fails the test. Six of the nineteen keys are sampled.
    const size_t next = text.find(line, at);
    ASSERT_NE(next, std::string::npos) << line << " in order in\n" << text;
    at = next;
  }
}

TEST(TermColors, FileRoundTripAndWritingUnderAnotherName) {
  const CTermColors a = Numbered(u"A");
  // The argument names the file only; the object keeps its own name A. Reading, in contrast, sets
  // the name to that of the file.
  EXPECT_EQ(a.WriteColorFile(u"B"), 1);
  EXPECT_EQ(a.Name(), u"A");
  EXPECT_FALSE(fs::exists(SchemeFile("A")));
  CTermColors read(0u);
  ASSERT_EQ(read.ReadColorFile(u"B"), 1);
  EXPECT_EQ(read.Name(), u"B");
  EXPECT_EQ(read.GetSlots(), a.GetSlots());
}

TEST(TermColors, LenientFileContentReadsAsColours) {
  WriteTextFile(SchemeFile("NoSection"), "[Other]\ntext=ffffff\n");
  WriteTextFile(SchemeFile("Odd"), "[color scheme]\nTEXT=ABCDEF\nbackground=#ff0000\nred=12345\n");
  CTermColors noSection(0u);
  ASSERT_EQ(noSection.ReadColorFile(u"NoSection"), 1);
  EXPECT_EQ(noSection.Name(), u"NoSection");
  // A missing section is no failure: the read succeeds, takes the name and leaves each slot black.
  EXPECT_EQ(noSection.GetSlots(), pelorn::ColorSlots{});  // all black

  CTermColors odd(0u);
  ASSERT_EQ(odd.ReadColorFile(u"Odd"), 1);
  EXPECT_EQ(odd.Foreground(), pelorn::MakeColor(0xab, 0xcd, 0xef));
  // Six characters are read as they stand, and the # counts as the digit 0. So #ff0000 splits into
  // #f, f0 and 00, which gives 0f, f0 and 00.
  EXPECT_EQ(odd.Background(), pelorn::MakeColor(0x0f, 0xf0, 0));
  // A value of five digits is too short and reads as black.
  EXPECT_EQ(odd[1], 0u);
  EXPECT_EQ(odd.ForegroundBold(), 0u);  // missing key
}

TEST(TermColors, UnreadableOrMissingFileLeavesTheObjectUnchanged) {
  WriteTextFile(SchemeFile("Binary"), std::string("\0\1\2[Color Scheme]", 18));
  for (const char16_t* name : {u"Missing", u"Binary"}) {
    // Starting as XTerm makes a partly applied read visible in the name or in the slots.
    CTermColors c(8u);
    EXPECT_EQ(c.ReadColorFile(name), 0);
    EXPECT_EQ(c.Name(), u"XTerm");
    EXPECT_EQ(c.GetSlots(), CTermColors(8u).GetSlots());
  }
}

TEST(TermColors, NamesThatWouldLeaveTheSchemeFolderAreRefused) {
  // The target of the first name really exists, so its read can fail only because the name is
  // refused, not because the file is absent.
  WriteTextFile(SchemeFolder() + "/../Outside.scs", "[Color Scheme]\ntext=ffffff\n");
  for (const char16_t* name : {u"../Outside", u"", u".", u"..", u"a/b", u"/tmp/x", u".Hidden"}) {
    SCOPED_TRACE(pelorn::ToUtf8(name));
    CTermColors c(0u);
    EXPECT_EQ(c.WriteColorFile(name), 0);
    EXPECT_EQ(c.ReadColorFile(name), 0);
    EXPECT_EQ(c.Name(), u"New White");
  }
  EXPECT_FALSE(fs::exists(fs::path(SchemeFolder()).parent_path() / "a"));
  // The iterator also returns hidden entries, so a file written for .Hidden would be counted.
  EXPECT_EQ(std::distance(fs::directory_iterator(SchemeFolder()), fs::directory_iterator()), 0);
}

TEST(TermColors, IniSectionRoundTrip) {
  CIniFile ini;
  const CTermColors a = Numbered(u"Mine");
  EXPECT_EQ(a.WriteToIni(ini), 1);
  EXPECT_EQ(ini.GetValue(u"Mine", u"text", u""), u"0000ff");
  // The palette follows the three text and background slots, so palette index 15 is slot 18, the
  // last one.
  EXPECT_EQ(ini.GetValue(u"Mine", u"white(bold)", u""), pelorn::ColorToText(a[15]));
  CTermColors b(0u);
  EXPECT_EQ(b.ReadFromIni(ini, u"Mine"), 1);
  EXPECT_EQ(b.Name(), u"Mine");
  EXPECT_EQ(b.GetSlots(), a.GetSlots());
  // An absent section still gives 1, and it replaces the earlier name and colours with the new
  // name and black. A caller can't use the result to learn whether the section exists.
  EXPECT_EQ(b.ReadFromIni(ini, u"Absent"), 1);
  EXPECT_EQ(b.Name(), u"Absent");
  EXPECT_EQ(b.GetSlots(), pelorn::ColorSlots{});
}

TEST(TermColors, RegistryRecordIsSeventySixLittleEndianBytes) {
  CRegistry key;
  ASSERT_EQ(key.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey() + u"\\Test", 1), 1);
  const CTermColors a = Numbered(u"Rec");
  ASSERT_EQ(a.WriteToRegistry(key), 1);

  unsigned char bytes[100];
  // The length goes in as the size of the buffer and comes out as the size of the value. The
  // buffer is larger than a record so that a value that is too long would be noticed.
  unsigned length = sizeof bytes;
  ASSERT_EQ(key.QueryValue(u"Rec", bytes, &length), 1);
  // Nineteen slots of four bytes each.
  ASSERT_EQ(length, 76u);
  // Slot 0 (text) is MakeColor(0, 0, 255): 00 00 ff 00; slot 3 (black) MakeColor(3, 6, 252).
  EXPECT_EQ(std::vector<unsigned char>(bytes, bytes + 4), (std::vector<unsigned char>{0, 0, 0xff, 0}));
  // Slot 3 starts at byte 3 * 4 = 12.
  EXPECT_EQ(std::vector<unsigned char>(bytes + 12, bytes + 16),
            (std::vector<unsigned char>{3, 6, 0xfc, 0}));

  CTermColors b(0u);
  ASSERT_EQ(b.ReadFromRegistry(key, u"Rec"), 1);
  EXPECT_EQ(b.Name(), u"Rec");
  EXPECT_EQ(b.GetSlots(), a.GetSlots());
}

TEST(TermColors, RegistryValueOfAnotherLengthIsNotARecord) {
  CRegistry key;
  ASSERT_EQ(key.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey() + u"\\Test", 1), 1);
  const std::vector<unsigned char> data(80, 0x11);
  // Only exactly 76 bytes make a record. 75 and 77 are the nearest misses, while 4 and 80 are
  // whole numbers of slots, so a check for a multiple of four would not be enough.
  for (unsigned size : {0u, 4u, 75u, 77u, 80u}) {
    key.SetValue(u"Bad", data.data(), size);
    CTermColors c(8u);
    EXPECT_EQ(c.ReadFromRegistry(key, u"Bad"), 0) << size;
    // A refused value leaves both name and colours as they were.
    EXPECT_EQ(c.Name(), u"XTerm");
    EXPECT_EQ(c.GetSlots(), CTermColors(8u).GetSlots());
  }
  CTermColors c(8u);
  EXPECT_EQ(c.ReadFromRegistry(key, u"Absent"), 0);
}
