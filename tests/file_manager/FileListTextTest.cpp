#include <gtest/gtest.h>

#include <pelorn/file_manager/FileListText.h>
#include <pelorn/file_manager/NaturalOrder.h>

namespace {

std::u16string Repeated(const std::u16string& text, int times) {
  std::u16string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

TEST(FileListText, ALongNameIsShortenedInTheMiddleForAMessage) {
  const std::u16string smile = u"\U0001F600";  // one code point, two UTF-16 units
  struct Case {
    std::u16string name;
    std::u16string shown;
  } cases[] = {
      {u"", u""},
      {u"notes.txt", u"notes.txt"},
      {Repeated(u"x", 64), Repeated(u"x", 64)},  // 64 characters: as it is
      {u"a" + Repeated(u"x", 64), u"a" + Repeated(u"x", 39) + u"\u2026" + Repeated(u"x", 23)},
      // Code points are counted, and a pair is never cut.
      {Repeated(smile, 64), Repeated(smile, 64)},
      {Repeated(smile, 65), Repeated(smile, 40) + u"\u2026" + Repeated(smile, 23)},
      {Repeated(u"x", 39) + smile + Repeated(u"y", 40), Repeated(u"x", 39) + smile + u"\u2026" + Repeated(u"y", 23)},
      // A name cannot add lines of its own to the message.
      {u"a.txt\"?\n\nYes deletes nothing", u"a.txt\"?\uFFFD\uFFFDYes deletes nothing"},
      {u"tab\there\x7F", u"tab\uFFFDhere\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(pelorn::NameForMessage(c.name), c.shown) << c.name.size();
}

// A unit is left only above 1024 of it: 1024 stays in bytes, 1025 becomes 1KB. KB are rounded to
// whole numbers, so 1535 gives 1KB and 1536 gives 2KB; MB and GB have two decimals, and GB is the
// last unit.
TEST(FileListText, SizeTextAtEachUnitBoundary) {
  const struct {
    std::uint64_t size;
    const char16_t* text;
  } cases[] = {
      {0, u"0 Bytes"},          {1, u"1 Bytes"},          {1024, u"1024 Bytes"},
      {1025, u"1KB"},           {1536, u"2KB"},           {1535, u"1KB"},
      {1048576, u"1024KB"},     {1048577, u"1.00MB"},     {1073741824, u"1024.00MB"},
      {1610612736, u"1.50GB"},  {0xFFFFFFFFFFFFFFFFull, u"17179869184.00GB"},
  };
  for (const auto& c : cases) EXPECT_EQ(pelorn::FormatFileSize(c.size), c.text) << c.size;
}

TEST(FileListText, PermissionTextsAndOctalDigits) {
  const struct {
    std::uint32_t mode;
    const char* text;
    const char16_t* octal;
  } cases[] = {
      {040755, "drwxr-xr-x", u"755"}, {0120777, "lrwxrwxrwx", u"777"},
      {0100644, "-rw-r--r--", u"644"}, {0100000, "----------", u"000"},
      // A socket shares the folder bit but is no folder and no link.
      {0140755, "-rwxr-xr-x", u"755"}, {0060600, "-rw-------", u"600"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pelorn::FormatPermissionText(c.mode), c.text) << std::oct << c.mode;
    // The octal digits are read back from the permission text, not from the mode.
    EXPECT_EQ(pelorn::OctalPermissionText(c.text), c.octal) << c.text;
  }
  EXPECT_FALSE(pelorn::IsFolderMode(0140755));
  // A block device's mode contains the directory bit as well, so testing that bit alone would take
  // it for a folder.
  EXPECT_FALSE(pelorn::IsFolderMode(0060600));
  EXPECT_TRUE(pelorn::IsFolderMode(040000));
  EXPECT_TRUE(pelorn::IsLinkMode(0120777));
  EXPECT_FALSE(pelorn::IsLinkMode(0140777));
  // Set-id and sticky letters count as execute where they belong.
  EXPECT_EQ(pelorn::OctalPermissionText("-rwsr-sr-t"), u"755");
  // A set-id letter in the last place does not belong there and counts for nothing: "r-s" is read
  // as 4, which makes 754.
  EXPECT_EQ(pelorn::OctalPermissionText("-rwxr-xr-s"), u"754");
  EXPECT_EQ(pelorn::OctalPermissionText(""), u"000");
}

TEST(FileListText, DatesInTheLocaleWithoutSeconds) {
  pelorn::ListingDateFormatter us("en_US", u"UTC");
  pelorn::ListingDateFormatter de("de_DE", u"Europe/Berlin");
  EXPECT_EQ(us.Format(0), u"");
  // 2023-11-14 22:13:20 UTC
  EXPECT_EQ(us.Format(1700000000), u"11/14/23, 10:13\u202fPM");
  EXPECT_EQ(de.Format(1700000000), u"14.11.23, 23:13");
  // After 2038: the protocol's time is unsigned.
  EXPECT_EQ(us.Format(4000000000u), u"10/2/96, 7:06\u202fAM");
  // Summer time after winter time in one formatter: the zone's offset at each moment.
  EXPECT_EQ(de.Format(1690000000), u"22.07.23, 06:26");
  // An offset of hours and 45 minutes, on either side of a local midnight.
  pelorn::ListingDateFormatter np("de_DE", u"Asia/Kathmandu");
  EXPECT_EQ(np.Format(1700000000), u"15.11.23, 03:58");
  EXPECT_EQ(np.Format(1690000000), u"22.07.23, 10:11");
}

TEST(NaturalOrder, PairsInBothDirections) {
  const struct {
    const char16_t* a;
    const char16_t* b;
    int result;
  } cases[] = {
      {u"a2", u"a10", -1},        {u"file2.txt", u"file10.txt", -1}, {u"x", u"X", 0},
      {u"abc", u"ABD", -1},       {u"  a", u"a", 0},                 {u"a", u"ab", -1},
      {u"", u"", 0},              {u"", u"a", -1},                   {u"a01", u"a1", -1},
      {u"a001", u"a01", -1},      {u"a010", u"a01", 1},              {u"a12", u"a012", 1},
      {u"v1.10", u"v1.9", 1},     {u"img12b", u"img12a", 1},         {u"007", u"7", -1},
      {u"a99", u"a100", -1},      {u"a5x", u"a5 x", 1},              {u"1 z", u"1y", -1},
      {u"-a", u"a", -1},          {u"#", u"..", -1},                 {u"..", u"a", -1},
      {u"..", u"0", -1},          {u"_", u"a", 1},                   {u"\u00e9", u"\u00c9", 0},
      {u"a123456789012345678901", u"a123456789012345678902", -1},
  };
  // Digit runs compare by value, so a2 comes before a10; at equal value the one with more leading
  // zeros comes first, as in a01 before a1. The runs of 21 digits do not fit 64 bits, so they
  // cannot be compared as such integers. Each pair is also swapped, which must turn the sign.
  for (const auto& c : cases) {
    EXPECT_EQ(pelorn::CompareNatural(c.a, c.b), c.result) << "a=" << std::u16string(c.a).size();
    EXPECT_EQ(pelorn::CompareNatural(c.b, c.a), -c.result);
  }
}

}  // namespace
