// Colour schemes in other terminals' formats: each fixture read colour by colour, the
// detection of each format, refusals with their one-line reason, and the round trip of the
// JSON and X resources exports.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include <pelorn/colour_schemes/ColorText.h>
#include <pelorn/colour_schemes/ForeignSchemes.h>
#include <pelorn/colour_schemes/TermColors.h>
#include <pelorn/platform/Text.h>

#include "SchemeTestSupport.h"

using pelorn::SchemeFormat;

namespace {

std::string Fixture(const std::string& name) { return pelorn::test::SchemeFixture(name); }

// The 19 colours as "rrggbb" texts separated by blanks: text, bold, background, palette.
std::string ColourLine(const CTermColors& scheme) {
  // The order is that of GetSlots: text, bold, background, then the sixteen palette colours. The
  // expected texts in this file rely on it.
  std::string line;
  for (unsigned colour : scheme.GetSlots()) {
    line += (line.empty() ? "" : " ") + pelorn::ToUtf8(pelorn::ColorToText(colour));
  }
  return line;
}

// The eight normal colours and then the eight bright ones. A case puts its text, bold and
// background colours in front to make up the 19.
const std::string kHarbourPalette =
    "000000 cc3333 33aa44 ccaa22 3366cc aa44bb 22aabb c0c0c0 "
    "606060 ff5555 55dd66 ffdd44 6699ff dd77ee 55ddee f8f8f8";

// One file may hold several schemes, so the expected ones form a list, in the order in which the
// reader must return them.
struct FixtureCase {
  const char* file;
  SchemeFormat format;
  std::vector<std::pair<std::string, std::string>> schemes;  // name, 19 colours
};

}  // namespace

TEST(ForeignSchemes, EachFixtureIsDetectedAndReadColourByColour) {
  // "harbour" and "settings 2" are names built from the file name without its extension, the
  // second with the scheme's position added. The palette of "settings 2" is the harbour palette
  // backwards, so a colour read into the wrong slot shows up. In the base16 case colours 9 to 14
  // repeat 1 to 6, and colour 0 is the background.
  const FixtureCase cases[] = {
      {"harbour.itermcolors", SchemeFormat::ITermColors,
       {{"harbour", "c8d0d8 ffffff 101820 " + kHarbourPalette}}},
      // No bold colour in the format: bold text takes the text colour.
      {"harbour.json", SchemeFormat::JsonScheme,
       {{"Harbour Night", "c8d0d8 c8d0d8 101820 " + kHarbourPalette}}},
      {"settings.json", SchemeFormat::JsonScheme,
       {{"Harbour Night", "c8d0d8 c8d0d8 101820 " + kHarbourPalette},
        {"settings 2", "202020 202020 fafafa f8f8f8 55ddee dd77ee 6699ff ffdd44 55dd66 ff5555 "
                       "606060 c0c0c0 22aabb aa44bb 3366cc ccaa22 33aa44 cc3333 000000"}}},
      // ForegroundIntense is bold; the missing Color7Intense takes Color7.
      {"harbour.colorscheme", SchemeFormat::Konsole,
       {{"Harbour Night",
         "c8d0d8 ffffff 101820 000000 cc3333 33aa44 ccaa22 3366cc aa44bb 22aabb c0c0c0 "
         "606060 ff5555 55dd66 ffdd44 6699ff dd77ee 55ddee c0c0c0"}}},
      {"harbour.Xresources", SchemeFormat::XResources,
       {{"harbour", "c8d0d8 ffffff 101820 " + kHarbourPalette}}},
      // The base16 rule for terminals.
      {"harbour.yaml", SchemeFormat::Base16,
       {{"Harbour Base",
         "c8d0d8 c8d0d8 101820 101820 e06c75 98c379 e5c07b 61afef c678dd 56b6c2 c8d0d8 "
         "5a6470 e06c75 98c379 e5c07b 61afef c678dd 56b6c2 f4f8fa"}}},
  };
  for (const FixtureCase& c : cases) {
    SCOPED_TRACE(c.file);
    const pelorn::ForeignSchemes read =
        pelorn::ReadForeignSchemeFile(pelorn::FromUtf8(Fixture(c.file)), SchemeFormat::Detect);
    // A refusal ends the test here with its reason as the message, before the schemes are looked
    // at.
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.format, c.format);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(read.schemes.size(), c.schemes.size());
    for (size_t i = 0; i < c.schemes.size(); ++i) {
      EXPECT_EQ(pelorn::ToUtf8(read.schemes[i].Name()), c.schemes[i].first);
      EXPECT_EQ(ColourLine(read.schemes[i]), c.schemes[i].second);
    }
  }
}

TEST(ForeignSchemes, UnusableFilesAreRefusedWithOneLineNamingTheFault) {
  // Leaves both plist and dict open; each case closes them itself, or fails to, when the fault is
  // bad XML.
  const std::string plistHead = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>";
  // Left without its closing </dict> so that a case can add a further key, such as a Color Space,
  // before closing it.
  const std::string grey = "<dict><key>Red Component</key><real>0.5</real><key>Green Component"
                           "</key><real>0.5</real><key>Blue Component</key><real>0.5</real>";
  // A complete scheme with nothing wrong in it. The cases that append text to it are thus refused
  // for the appended text alone.
  const std::string usable = R"({"foreground": "#ffffff", "background": "#000000", "black": "#000",
      "red": "#100", "green": "#010", "yellow": "#110", "blue": "#001", "purple": "#101",
      "cyan": "#011", "white": "#111", "brightBlack": "#200", "brightRed": "#300",
      "brightGreen": "#400", "brightYellow": "#500", "brightBlue": "#600",
      "brightPurple": "#700", "brightCyan": "#800", "brightWhite": "#900"})";
  // Proves that the text is accepted as it stands; otherwise the cases built on it could fail for
  // another reason and still look right.
  ASSERT_EQ(pelorn::ParseForeignSchemes(usable, SchemeFormat::Detect, u"f").schemes.size(), 1u);
  struct Case {
    std::string text;
    const char* reason;
  } cases[] = {
      {"[Color Scheme]\ntext=292929\n", "not a colour scheme of a known format"},
      {"", "not a colour scheme of a known format"},
      {plistHead + "<key>Foreground Color</key>" + grey + "</dict>",
       "not a usable itermcolors scheme: not well-formed XML"},
      {plistHead + "<key>Foreground Color</key>" + grey + "</dict></dict></plist>",
       "not a usable itermcolors scheme: has no Background Color colour"},
      {plistHead + "<key>Ansi 3 Color</key>" + grey +
           "<key>Color Space</key><string>Generic Gray</string></dict></dict></plist>",
       "\"Ansi 3 Color\" is in the colour space \"Generic Gray\""},
      {plistHead + "<key>Ansi 3 Color</key><dict><key>Red Component</key><string>1</string>"
                   "</dict></dict></plist>",
       "\"Ansi 3 Color\" has no number \"Red Component\""},
      {"{\"name\": ", "not a usable json scheme: not JSON"},
      // Deeper than the reader's limit: refused, not thrown out of the reader.
      {"{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + "}",
       "not a usable json scheme: not JSON (nested too deep)"},
      // A second value after the first is no JSON file of one scheme.
      {usable + "\n{\"name\": \"more\"}", "not a usable json scheme: not JSON"},
      {usable + " trailing words", "not a usable json scheme: not JSON"},
      {R"({"foreground": "#ffffff", "background": "#000000", "red": "red"})",
       "not a usable json scheme: \"red\" is not a colour \"#rrggbb\""},
      {R"({"foreground": "#ffffff", "background": "#000000"})",
       "not a usable json scheme: has no black colour"},
      {R"({"schemes": [{"foreground": "#fff"}, 3]})", "scheme 1: has no background colour"},
      {R"({"schemes": {"name": "x"}})", "\"schemes\" is not an array"},
      {"[Foreground]\nColor=1,2,3\n[Background]\nColor=0,0,0\n[Color0]\nColor=300,0,0\n",
       "not a usable konsole scheme: [Color0] has no \"Color=r,g,b\" (0..255)"},
      {"[Foreground]\nColor=1,2,3\n[Background]\nColor=0,0,0\n[Color0]\nColor=1,2\n",
       "[Color0] has no \"Color=r,g,b\""},
      {"[Foreground]\nColor=1,2,3\n[Background]\nColor=0,0,0\n[Color0]\nColor=1,2,3\n",
       "not a usable konsole scheme: has no Color1 colour"},
      {"*.foreground: #ffffff\n*.background: #000000\n*.color3: red\n",
       "not a usable xresources scheme: line 3: \"red\" is not a colour"},
      {"*.foreground: #ffffff\n*.background: #000000\n*.color0: #000\n",
       "not a usable xresources scheme: has no color1 colour"},
      {"scheme: x\nbase00: 000000\nbase0D: zzzzzz\n",
       "not a usable base16 scheme: line 3: base0D is not six hexadecimal digits"},
      {"scheme: x\nbase00: 000000\nbase05: ffffff\nbase03: 333333\n",
       "not a usable base16 scheme: has no base08 colour"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const pelorn::ForeignSchemes read = pelorn::ParseForeignSchemes(c.text, SchemeFormat::Detect, u"f");
    // A refusal returns no schemes at all, not the ones or the colours read before the fault.
    EXPECT_TRUE(read.schemes.empty());
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    // The reason has to stay on one line even where the text it complains about has several.
    EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
  }
}

// A file or a line far larger than any scheme: refused before it is read, or quoted cut short.
TEST(ForeignSchemes, HugeFilesAndLinesAreRefusedWithAShortReason) {
  const std::string path = pelorn::test::TestRoot() + "/huge.json";
  pelorn::test::WriteTextFile(path, "{\"name\": \"x\"}\n");
  // Grows the file to 8388609 bytes, one more than 8 MiB, which is the smallest size to be
  // refused. The added bytes are zeros, but the error expected below is about the size and not
  // about the content.
  std::filesystem::resize_file(path, (8u << 20) + 1);
  const pelorn::ForeignSchemes huge = pelorn::ReadForeignSchemeFile(pelorn::FromUtf8(path), SchemeFormat::Detect);
  EXPECT_EQ(huge.error, "cannot be read: it is larger than 8 MiB, the most it may be");

  // The bad value is 5000 characters long, and the message may quote just the first 200 of them,
  // followed by the full length in bytes.
  const std::string value(5000, 'z');
  const pelorn::ForeignSchemes line = pelorn::ParseForeignSchemes(
      "*.foreground: #ffffff\n*.background: " + value + "\n", SchemeFormat::Detect, u"f");
  EXPECT_EQ(line.error, "not a usable xresources scheme: line 2: \"" + std::string(200, 'z') +
                            "...\" (5000 bytes) is not a colour (#rrggbb or rgb:rr/gg/bb)");
}

TEST(ForeignSchemes, ForcedFormatReadsOnlyThatFormat) {
  // Read once as text and parsed twice, so the forced format is the sole difference between the
  // two results.
  const std::string json = pelorn::test::ReadTextFile(Fixture("harbour.json"));
  EXPECT_EQ(pelorn::ParseForeignSchemes(json, SchemeFormat::JsonScheme, u"f").schemes.size(), 1u);
  // A forced format is not a hint: the text is a good JSON scheme, yet it is judged as Konsole and
  // refused with a Konsole reason, with no return to detection.
  const pelorn::ForeignSchemes asKonsole = pelorn::ParseForeignSchemes(json, SchemeFormat::Konsole, u"f");
  EXPECT_TRUE(asKonsole.schemes.empty());
  EXPECT_NE(asKonsole.error.find("not a usable konsole scheme: has no Foreground colour"),
            std::string::npos)
      << asKonsole.error;

  // Has no value until SchemeFormatFromName succeeds, hence the ASSERT on the call before it is
  // compared.
  SchemeFormat format;
  ASSERT_TRUE(pelorn::SchemeFormatFromName("xresources", format));
  EXPECT_EQ(format, SchemeFormat::XResources);
  // The names are those of formats, not file extensions: the base16 fixture ends in .yaml, but
  // "yaml" names no format.
  EXPECT_FALSE(pelorn::SchemeFormatFromName("yaml", format));
}

TEST(ForeignSchemes, FileTextIsDecodedAndNonTextRefused) {
  // The JSON fixture again, in UTF-16 LE with a BOM.
  const std::u16string text = pelorn::FromUtf8(pelorn::test::ReadTextFile(Fixture("harbour.json")));
  // The byte order mark FF FE announces UTF-16 with the low byte first, and the loop has to write
  // its units in that same order.
  std::string utf16 = "\xff\xfe";
  for (char16_t c : text) {
    // Low byte, then high byte: "{" is U+007B and becomes 7b 00. The zero bytes this puts into
    // ASCII text must not make the reader take the file for binary.
    utf16 += static_cast<char>(c & 0xff);
    utf16 += static_cast<char>(c >> 8);
  }
  const std::string wide = pelorn::test::WriteTextFile(pelorn::test::TestRoot() + "/wide.json", utf16);
  const pelorn::ForeignSchemes read = pelorn::ReadForeignSchemeFile(pelorn::FromUtf8(wide), SchemeFormat::Detect);
  ASSERT_EQ(read.error, "");
  // The same line as for the UTF-8 fixture, so the encoding has made no difference to the colours.
  EXPECT_EQ(ColourLine(read.schemes.at(0)), "c8d0d8 c8d0d8 101820 " + kHarbourPalette);

  // The length 3 keeps the NUL and the byte after it; without it the text would end at the brace
  // and hold no control bytes.
  const std::string binary = pelorn::test::WriteTextFile(pelorn::test::TestRoot() + "/b.json",
                                                        std::string("{\0\x01", 3));
  EXPECT_NE(pelorn::ReadForeignSchemeFile(pelorn::FromUtf8(binary), SchemeFormat::Detect)
                .error.find("not a text file"),
            std::string::npos);
  // A missing file has a reason of its own, without the "cannot be read" that the FIFO and the
  // oversized file get.
  EXPECT_EQ(pelorn::ReadForeignSchemeFile(u"/nonexistent/x.json", SchemeFormat::Detect).error,
            "no such file");
  // A FIFO is refused at once, saying what it is, instead of waiting for a writer.
  const std::string fifo = pelorn::test::TestRoot() + "/pipe.json";
  // Without the FIFO in place the read below would meet a missing file and test something else.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(pelorn::ReadForeignSchemeFile(pelorn::FromUtf8(fifo), SchemeFormat::Detect).error,
            "cannot be read: it is a FIFO, not a regular file");
}

TEST(ForeignSchemes, DisplayP3ComponentsAreConvertedToSrgb) {
  // P3 (0.5, 0.25, 0) is sRGB (0.5378, 0.2321, -0.03 clipped to 0), worked out by hand.
  std::string full = "<plist><dict>";
  // Text, background and the sixteen palette colours, 18 keys in all. Bold is left out, and the
  // file must still be read without an error.
  for (const char* key : {"Foreground Color", "Background Color", "Ansi 0 Color", "Ansi 1 Color",
                          "Ansi 2 Color", "Ansi 3 Color", "Ansi 4 Color", "Ansi 5 Color",
                          "Ansi 6 Color", "Ansi 7 Color", "Ansi 8 Color", "Ansi 9 Color",
                          "Ansi 10 Color", "Ansi 11 Color", "Ansi 12 Color", "Ansi 13 Color",
                          "Ansi 14 Color", "Ansi 15 Color"}) {
    // Blue is written as <integer> and the others as <real>, so both kinds of number have to be
    // accepted as a component.
    full += std::string("<key>") + key + "</key><dict><key>Color Space</key><string>P3</string>"
            "<key>Red Component</key><real>0.5</real><key>Green Component</key><real>0.25</real>"
            "<key>Blue Component</key><integer>0</integer></dict>";
  }
  full += "</dict></plist>";
  const pelorn::ForeignSchemes p3 = pelorn::ParseForeignSchemes(full, SchemeFormat::Detect, u"p3");
  ASSERT_EQ(p3.error, "");
  // 0.5378 * 255 is 137.1, which is 89 in hex, and 0.2321 * 255 is 59.2, which is 3b; the clipped
  // blue gives 00. Taken over unconverted, the green 0.25 would come out near 40 instead.
  EXPECT_EQ(pelorn::ToUtf8(pelorn::ColorToText(p3.schemes.at(0).Foreground())), "893b00");
}

TEST(ForeignSchemes, NamesFromFilesBecomeSchemeFileNames) {
  // Everything but the name, which each case puts in front. It uses the keys "magenta" and
  // "brightMagenta", with colours found nowhere else in the body, so that the last two checks can
  // tell where they went.
  const std::string body = R"("foreground": "#ffffff", "background": "#000000",
    "black": "#000000", "red": "#000000", "green": "#000000", "yellow": "#000000",
    "blue": "#000000", "magenta": "#123456", "cyan": "#000000", "white": "#000000",
    "brightBlack": "#000000", "brightRed": "#000000", "brightGreen": "#000000",
    "brightYellow": "#000000", "brightBlue": "#000000", "brightMagenta": "#abcdef",
    "brightCyan": "#000000", "brightWhite": "#000000")";
  // The name is raw JSON with its quotes, which lets 17 stand for a name that is not a string.
  // "../etc/passwd" loses its leading dots and has each slash turned into a hyphen, so it cannot
  // lead out of the scheme folder. The line break in the second name becomes a hyphen too, and the
  // outer blanks go. "..." has nothing left after that, so it takes the fallback name, as 17 does.
  const struct {
    std::string name;
    std::string expected;
  } cases[] = {{"\"../etc/passwd\"", "-etc-passwd"},
               {"\"  two\\nlines  \"", "two-lines"},
               {"\"...\"", "fallback"},
               {"17", "fallback"}};
  for (const auto& c : cases) {
    // The last argument is the name to use when the text gives no usable one.
    const pelorn::ForeignSchemes read = pelorn::ParseForeignSchemes(
        "{\"name\": " + c.name + ", " + body + "}", SchemeFormat::Detect, u"fallback");
    ASSERT_EQ(read.error, "") << c.name;
    EXPECT_EQ(pelorn::ToUtf8(read.schemes.at(0).Name()), c.expected);
    // "magenta" stands in for "purple".
    EXPECT_EQ(pelorn::ToUtf8(pelorn::ColorToText(read.schemes.at(0)[5])), "123456");
    // Bright colours lie eight above their normal ones, so brightMagenta is 5 + 8 = 13.
    EXPECT_EQ(pelorn::ToUtf8(pelorn::ColorToText(read.schemes.at(0)[13])), "abcdef");
  }
}

TEST(ForeignSchemes, JsonExportReadsBackAsTheSameSchemes) {
  // Two of the built-in schemes, picked by index: 8 is "XTerm" and 6 is "Pastel on Black", as the
  // names read back below confirm.
  const CTermColors xterm(8u), pastel(6u);
  const std::string one = pelorn::FormatJsonSchemes({xterm});
  // The search includes the blanks around the colon, so it pins the layout of the export as well
  // as the colour.
  EXPECT_NE(one.find("\"blue\" : \"#1e90f5\""), std::string::npos) << one;
  // The export writes "purple" keys, whereas the reader takes "magenta" as well.
  EXPECT_NE(one.find("\"brightPurple\" : \"#ff55ff\""), std::string::npos) << one;
  const pelorn::ForeignSchemes back = pelorn::ParseForeignSchemes(one, SchemeFormat::Detect, u"f");
  ASSERT_EQ(back.error, "");
  ASSERT_EQ(back.schemes.size(), 1u);
  EXPECT_EQ(back.schemes[0].Name(), u"XTerm");
  // The format has no bold colour: it comes back as the text colour.
  EXPECT_EQ(ColourLine(back.schemes[0]),
            "e5e5e5 e5e5e5 000000 000000 bb0000 006400 c8af00 1e90f5 bb00bb 00cdcd ebebeb "
            "555555 ff5555 55ff55 fff555 50beff ff55ff 55ffff ffffff");

  // Several schemes go into one text, and reading it must give them back in the order they were
  // passed.
  const std::string two = pelorn::FormatJsonSchemes({xterm, pastel});
  const pelorn::ForeignSchemes both = pelorn::ParseForeignSchemes(two, SchemeFormat::Detect, u"f");
  ASSERT_EQ(both.schemes.size(), 2u) << both.error;
  EXPECT_EQ(both.schemes[1].Name(), u"Pastel on Black");
  // The slots start with text, bold and background, while the index operator of a scheme counts
  // palette colours alone; kFirstPaletteSlot bridges the two.
  EXPECT_EQ(both.schemes[1].GetSlots()[pelorn::kFirstPaletteSlot + 9], pastel[9]);
}

TEST(ForeignSchemes, XResourcesExportReadsBackWithAllNineteenColours) {
  CTermColors scheme(8u);
  // The heading is a comment line of the export. A line break kept in the name would put "Term" on
  // a line of its own, outside the comment, so it has to become a blank.
  scheme.SetName(u"X\nTerm");
  const std::string text = pelorn::FormatXResources(scheme);
  // The mark of an export, then the heading with the name on one line.
  EXPECT_EQ(text.rfind("! Exported by PelornLib\n! Colour scheme \"X Term\"\n", 0), 0u) << text;
  EXPECT_TRUE(pelorn::IsOwnForeignExport(text, SchemeFormat::XResources));
  // Drops the first line, the mark. The heading and the colours that remain are not enough to
  // count as an own export.
  EXPECT_FALSE(pelorn::IsOwnForeignExport(text.substr(text.find('\n') + 1), SchemeFormat::XResources));
  // The mark counts for the format it was written in, so an X resources export is not taken for a
  // JSON one.
  EXPECT_FALSE(pelorn::IsOwnForeignExport(text, SchemeFormat::JsonScheme));
  EXPECT_NE(text.find("\n*.color4: #1e90f5\n"), std::string::npos) << text;
  // colorBD carries the bold colour, which the JSON format cannot hold; this is why all 19 colours
  // can be compared below.
  EXPECT_NE(text.find("\n*.colorBD: #ffffff\n"), std::string::npos) << text;
  // The fallback "xterm" differs from "X Term", so the name read back shows which of the two was
  // used.
  const pelorn::ForeignSchemes back = pelorn::ParseForeignSchemes(text, SchemeFormat::Detect, u"xterm");
  ASSERT_EQ(back.error, "");
  EXPECT_EQ(back.format, SchemeFormat::XResources);
  // The name comes back from the heading, not from the file name.
  EXPECT_EQ(back.schemes.at(0).Name(), u"X Term");
  // Compares every slot, bold included, against the scheme that was exported.
  EXPECT_EQ(back.schemes.at(0).GetSlots(), scheme.GetSlots());

  // The heading puts the name in quotes, so quotes inside it must not end it early: a reader
  // stopping at the next quote would return "Say " alone.
  scheme.SetName(u"Say \"hi\"");
  EXPECT_EQ(pelorn::ParseForeignSchemes(pelorn::FormatXResources(scheme), SchemeFormat::Detect, u"f")
                .schemes.at(0).Name(),
            u"Say \"hi\"");
}
