// The framework's pure rules: numbers of the data exchange, filter texts, key translation,
// accelerators, anchoring and display scaling.
#include <gtest/gtest.h>

#include <Qt>

#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/AppScale.h>
#include <pelorn/platform/ui/DataExchangeRules.h>
#include <pelorn/platform/ui/FileFilter.h>
#include <pelorn/platform/ui/KeyTranslation.h>
#include <pelorn/platform/ui/ListRows.h>
#include <pelorn/platform/ui/ResizingDialog.h>

namespace {
using namespace pelorn::ui;

// Checks the framework's rules that need no window: each test passes plain values to a function
// and compares what comes back. Most run small tables of cases, chosen at the limits where a rule
// changes its answer. The tests share no state and can run in any order.
TEST(ExchangeNumbers, SignedAndUnsignedTexts) {
  // Blanks around the number and a plus sign are accepted; trailing letters and hexadecimal are
  // refused. 2147483648 is one more than an int holds, so only the unsigned parse takes it, and
  // 4294967296 is one more than 32 unsigned bits hold, so neither does. The lowest int is written
  // as -2147483647 - 1 because 2147483648 is not an int literal.
  struct Case {
    const char16_t* text;
    bool intOk;
    int intValue;
    bool uintOk;
    unsigned uintValue;
  } cases[] = {
      {u"0", true, 0, true, 0},
      {u" 42 ", true, 42, true, 42},
      {u"+7", true, 7, true, 7},
      {u"-2147483648", true, -2147483647 - 1, false, 0},
      {u"2147483648", false, 0, true, 2147483648u},
      {u"4294967296", false, 0, false, 0},
      {u"", false, 0, false, 0},
      {u"-", false, 0, false, 0},
      {u"12a", false, 0, false, 0},
      {u"0x10", false, 0, false, 0},
  };
  for (const Case& c : cases) {
    // Start values that no case expects, so a parse that reports success without storing a number
    // is caught.
    int i = -99;
    unsigned u = 99;
    SCOPED_TRACE(pelorn::ToUtf8(c.text));
    EXPECT_EQ(ParseExchangeInt(c.text, i), c.intOk);
    if (c.intOk) {
      EXPECT_EQ(i, c.intValue);
    }
    EXPECT_EQ(ParseExchangeUInt(c.text, u), c.uintOk);
    if (c.uintOk) {
      EXPECT_EQ(u, c.uintValue);
    }
  }
}

TEST(FileFilters, ParsedAndFormattedForTheDialog) {
  auto filters = ParseFileFilter(u"Execute Files (*.exe)|*.exe|Logs|*.log;*.txt|All Files (*.*)|*.*||");
  ASSERT_EQ(filters.size(), 3u);
  EXPECT_EQ(FormatNameFilter(filters[0]), u"Execute Files (*.exe)");
  // The name "Logs" shows no patterns, so they are added, with spaces in place of semicolons.
  // "Execute Files (*.exe)" already shows its own and gets no second set.
  EXPECT_EQ(FormatNameFilter(filters[1]), u"Logs (*.log *.txt)");
  // `*.*` turns into `*`, which also covers names without a dot.
  EXPECT_EQ(FormatNameFilter(filters[2]), u"All Files (*)");
  EXPECT_TRUE(ParseFileFilter(u"").empty());
  // A name with no pattern after it makes no filter at all.
  EXPECT_TRUE(ParseFileFilter(u"No patterns||").empty());
  // A leading dot is dropped, while a text with a path or a wildcard in it gives an empty
  // extension.
  EXPECT_EQ(CleanDefaultExtension(u".log"), u"log");
  EXPECT_EQ(CleanDefaultExtension(u"../x"), u"");
  EXPECT_EQ(CleanDefaultExtension(u"*"), u"");
}

TEST(Keys, QtKeysBecomeVirtualKeysAndMatchAccelerators) {
  EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_F1), 0x70u);
  // The function keys are numbered in a row: 0x70 + 11 = 0x7B.
  EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_F12), 0x7Bu);
  EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_A), UINT('A'));
  EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_Delete), 0x2Eu);
  EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_Return), 0x0Du);
  EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_unknown), 0u);
  // Each entry holds flags, key and command. The third lacks FVIRTKEY and is there to show that it
  // is passed over.
  const std::vector<ACCEL> table{{FVIRTKEY | FCONTROL, 'C', 1}, {FVIRTKEY | FCONTROL | FSHIFT, 'C', 2},
                                 {0, 'C', 3}};
  // The three flags are Shift, Control and Alt. They must match an entry exactly: adding Shift
  // moves from command 1 to command 2, and adding Alt to Control matches nothing.
  EXPECT_EQ(MatchAccelerator(table, 'C', false, true, false), std::optional<WORD>(1));
  EXPECT_EQ(MatchAccelerator(table, 'C', true, true, false), std::optional<WORD>(2));
  EXPECT_EQ(MatchAccelerator(table, 'C', false, false, false), std::nullopt) << "only virtual-key entries";
  EXPECT_EQ(MatchAccelerator(table, 'C', false, true, true), std::nullopt);
}

TEST(Anchors, ControlsFollowTheEdgesTheyAreAnchoredTo) {
  // The parent grows by 50 across and 30 down. Anchored right only, the control moves from 10..110
  // to 60..160; anchored left and right, it keeps 10 and stretches to 160.
  const RECT control{10, 20, 110, 40};
  const RECT before{0, 0, 200, 100};
  const RECT after{0, 0, 250, 130};
  struct Case {
    WORD anchor;
    RECT expected;
  } cases[] = {
      {ANCHOR_TOPLEFT, {10, 20, 110, 40}},
      {ANCHOR_LEFT | ANCHOR_RIGHT | ANCHOR_TOP, {10, 20, 160, 40}},
      {ANCHOR_RIGHT | ANCHOR_BOTTOM, {60, 50, 160, 70}},
      {ANCHOR_ALL, {10, 20, 160, 70}},
  };
  for (const Case& c : cases) {
    RECT r = AnchoredRect(control, before, after, c.anchor);
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}),
              (std::vector<LONG>{c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}))
        << "anchor " << c.anchor;
  }
  // The parent loses 180 in width, which would carry the right edge from 110 to -70, left of the
  // fixed left edge at 10.
  RECT shrunk = AnchoredRect(control, before, RECT{0, 0, 20, 10}, ANCHOR_ALL);
  EXPECT_GE(shrunk.right, shrunk.left) << "never a negative size";
}

TEST(Scaling, LogicalResolutionGivesTheScale) {
  EXPECT_DOUBLE_EQ(ScaleForDpi(96), 1.0);
  // 96 dots per inch is the scale of one, so 144 / 96 = 1.5; a resolution of 0 counts as unscaled.
  EXPECT_DOUBLE_EQ(ScaleForDpi(144), 1.5);
  EXPECT_DOUBLE_EQ(ScaleForDpi(0), 1.0);
  EXPECT_EQ(ScaleSize(16, 1.5), 24);
  // A quarter of a pixel would round to nothing, but a size of 1 stays at least 1.
  EXPECT_EQ(ScaleSize(1, 0.25), 1);
  // The scale depends on the display the test runs on, so only the relation between the functions
  // is checked.
  EXPECT_EQ(GetAppScaleSize(16), ScaleSize(16, GetAppScale()));
}

TEST(Rows, TextsOfCellsNeverSetAreEmptyAndSortByIndexIsStable) {
  ListRows rows;
  // Four rows named a, b, c, d, whose data alternates 0, 1, 0, 1.
  for (int i = 0; i < 4; ++i) rows.Insert(i, ListRow{{std::u16string(1, char16_t(u'a' + i))}, -1, i % 2, 0});
  // Column 5 was never filled in, as each row has a single text; reading it gives an empty string.
  // Row 9 doesn't exist, so writing to it is refused.
  EXPECT_EQ(rows.Text(0, 5), u"");
  EXPECT_FALSE(rows.SetText(9, 0, u"x"));
  // The comparison receives row indexes, not data, and looks the rows up itself. Rows a and c (0)
  // come before b and d (1), and equal rows keep their order, which gives "acbd".
  rows.SortByIndex([&](int a, int b) { return static_cast<int>(rows.At(a)->data - rows.At(b)->data); });
  std::u16string order;
  for (int i = 0; i < rows.Count(); ++i) order += rows.Text(i, 0);
  EXPECT_EQ(order, u"acbd");
}
}  // namespace
