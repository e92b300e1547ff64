// The framework's pure rules: numbers of the data exchange, filter texts, key translation,
// accelerators, anchoring and display scaling.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QKeySequence>
#include <Qt>

#include <pelorn/platform/Text.h>
#include <pelorn/platform/VirtualKeys.h>
#include <pelorn/platform/ui/AppScale.h>
#include <pelorn/platform/ui/DataExchangeRules.h>
#include <pelorn/platform/ui/FileFilter.h>
#include <pelorn/platform/ui/KeyTranslation.h>
#include <pelorn/platform/ui/ListRows.h>
#include <pelorn/platform/ui/ResizingDialog.h>

namespace {
using namespace pelorn::ui;

// The limits decide which parser accepts a text. 2147483648 is one past the largest int, so only
// the unsigned parser takes it; -2147483648 is the smallest int and has no unsigned value.
// 4294967296 is one past 32 bits and fails in both. Outer spaces and a plus sign are allowed,
// trailing letters and hex are not.
TEST(ExchangeNumbers, SignedAndUnsignedTexts) {
  struct Case {
    const char16_t* text;
    // The flag guards the value beside it: where it is false, the value of the row is a filler and
    // is not compared.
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
    // Start values that no row expects, so a parser that reports success without storing its
    // number fails the comparison.
    int i = -99;
    unsigned u = 99;
    // The rows share the same checks, so the trace names the text that failed.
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
  // Names and patterns alternate between the bars and a double bar ends the list: six fields make
  // three filters.
  auto filters = ParseFileFilter(u"Execute Files (*.exe)|*.exe|Logs|*.log;*.txt|All Files (*.*)|*.*||");
  // An assertion, because the lines below index the three entries.
  ASSERT_EQ(filters.size(), 3u);
  EXPECT_EQ(FormatNameFilter(filters[0]), u"Execute Files (*.exe)");
  // This name carries no patterns of its own, so they are added in brackets, with spaces for the
  // semicolons. The first name already ends in its pattern and must not get it twice.
  EXPECT_EQ(FormatNameFilter(filters[1]), u"Logs (*.log *.txt)");
  // Read as a plain wildcard, *.* would leave out names without a dot, so it becomes *.
  EXPECT_EQ(FormatNameFilter(filters[2]), u"All Files (*)");
  EXPECT_TRUE(ParseFileFilter(u"").empty());
  // A name without a pattern field gives no filter at all, not one that matches nothing.
  EXPECT_TRUE(ParseFileFilter(u"No patterns||").empty());
  EXPECT_EQ(CleanDefaultExtension(u".log"), u"log");
  // Text that cannot be an extension is dropped whole; it is not cut down to "x".
  EXPECT_EQ(CleanDefaultExtension(u"../x"), u"");
  EXPECT_EQ(CleanDefaultExtension(u"*"), u"");
}

TEST(Keys, PressedQtKeysBecomeTheVirtualKeysOfTheirKeys) {
  // Qt gives the digit keys of both blocks the same code. Only this modifier separates 5 on the
  // main row ('5', 0x35) from 5 on the pad (0x65).
  const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
  struct Case {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    UINT vk;  // Windows values; punctuation as the US layout has it
  } cases[] = {
      {Qt::Key_F1, {}, 0x70},           {Qt::Key_F12, {}, 0x7B},         {Qt::Key_F24, {}, 0x87},
      {Qt::Key_A, {}, 'A'},             {Qt::Key_Z, Qt::ShiftModifier, 'Z'},
      {Qt::Key_Delete, {}, 0x2E},       {Qt::Key_Return, {}, 0x0D},      {Qt::Key_Backtab, {}, 0x09},
      {Qt::Key_Cancel, {}, 0x03},       {Qt::Key_Pause, {}, 0x13},       {Qt::Key_NumLock, {}, 0x90},
      // The main row's digits and the number pad's.
      {Qt::Key_5, {}, '5'},             {Qt::Key_5, pad, 0x65},          {Qt::Key_0, pad, 0x60},
      {Qt::Key_9, pad, 0x69},           {Qt::Key_Asterisk, pad, 0x6A},   {Qt::Key_Plus, pad, 0x6B},
      {Qt::Key_Minus, pad, 0x6D},       {Qt::Key_Period, pad, 0x6E},     {Qt::Key_Slash, pad, 0x6F},
      {Qt::Key_Enter, pad, 0x0D},       {Qt::Key_Home, pad, 0x24},       {Qt::Key_Clear, pad, 0x0C},
      // Punctuation: the key that types the character, also its Shift character.
      {Qt::Key_Semicolon, {}, 0xBA},    {Qt::Key_Equal, {}, 0xBB},       {Qt::Key_Comma, {}, 0xBC},
      {Qt::Key_Minus, {}, 0xBD},        {Qt::Key_Period, {}, 0xBE},      {Qt::Key_Slash, {}, 0xBF},
      {Qt::Key_QuoteLeft, {}, 0xC0},    {Qt::Key_BracketLeft, {}, 0xDB}, {Qt::Key_Backslash, {}, 0xDC},
      {Qt::Key_BracketRight, {}, 0xDD}, {Qt::Key_Apostrophe, {}, 0xDE},
      {Qt::Key_Less, Qt::ShiftModifier, 0xBC}, {Qt::Key_Plus, Qt::ShiftModifier, 0xBB},
      {Qt::Key_Exclam, Qt::ShiftModifier, '1'}, {Qt::Key_Asterisk, Qt::ShiftModifier, '8'},
      {Qt::Key_BraceRight, Qt::ShiftModifier, 0xDD},
      // Keys of no key of the layout.
      {Qt::Key_Eacute, {}, 0},          {Qt::Key_unknown, {}, 0},        {Qt::Key_Meta, {}, 0},
  };
  // A result of 0 means that no virtual key fits, as the last three rows expect.
  for (const Case& c : cases)
    EXPECT_EQ(VirtualKeyFromQtKey(c.qtKey, c.modifiers), c.vk) << std::hex << "Qt key 0x" << c.qtKey;
}

TEST(Keys, APressWithoutAQtKeyCodeIsReadFromItsKeySymbol) {
  // X11's Break (Ctrl+Pause) comes with no Qt key code: it is the Break key.
  const QKeyEvent breakKey(QEvent::KeyPress, 0, Qt::ControlModifier, 127, 0xFF6B, 0);
  // The native key symbol, the fifth argument of the event, decides here because the Qt code is 0.
  // The Ctrl modifier stays in the combination.
  EXPECT_EQ(PressedKeyCombination(breakKey), QKeyCombination(Qt::ControlModifier, Qt::Key_Cancel));
  // Every other press as Qt reports it, a key without a code too.
  const QKeyEvent pad(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, 84, 0xFFB5, 0);
  // The keypad modifier must survive, since the translation to a virtual key needs it to choose
  // the pad's digit.
  EXPECT_EQ(PressedKeyCombination(pad), QKeyCombination(Qt::KeypadModifier, Qt::Key_5));
  const QKeyEvent unknown(QEvent::KeyPress, 0, Qt::NoModifier, 200, 0x1008FF2F, 0);
  // With no Qt code and a symbol that has no rule, the key stays 0 and is not turned into some
  // other key.
  EXPECT_EQ(PressedKeyCombination(unknown).key(), Qt::Key(0));
}

TEST(Keys, AcceleratorEntriesBecomeTheKeySequencesOfTheirKeys) {
  // With this flag the entry's key is a virtual-key code, without it a character code. Being a
  // constant, it keeps v | FCONTROL a constant expression, which the braces need if the field is
  // narrower than int.
  const unsigned char v = FVIRTKEY;
  // Offsets count from the first key of a run: VK_F1 + 4 is F5 and VK_NUMPAD0 + 3 is the pad's 3,
  // written with "Num" to keep it apart from the main row. FNOINVERT leaves the sequence
  // unchanged.
  struct Case {
    ACCEL entry;
    const char* keys;  // QKeySequence's portable text; empty: no sequence
  } cases[] = {
      {{v | FCONTROL | FSHIFT, 'C', 1}, "Ctrl+Shift+C"},
      {{v, VK_F1 + 4, 1}, "F5"},
      {{v | FALT, VK_LEFT, 1}, "Alt+Left"},
      {{v | FCONTROL, VK_PRIOR, 1}, "Ctrl+PgUp"},
      {{v | FSHIFT, VK_INSERT, 1}, "Shift+Ins"},
      {{v | FALT, '7', 1}, "Alt+7"},
      {{v | FCONTROL, VK_OEM_PLUS, 1}, "Ctrl+="},
      {{v | FCONTROL, VK_OEM_4, 1}, "Ctrl+["},
      {{v | FCONTROL, VK_OEM_COMMA, 1}, "Ctrl+,"},
      {{v | FSHIFT, VK_OEM_7, 1}, "Shift+'"},
      {{v, VK_F1 + 23, 1}, "F24"},
      {{v | FCONTROL, VK_NUMPAD0 + 3, 1}, "Ctrl+Num+3"},
      {{v, VK_ADD, 1}, "Num++"},
      {{v, VK_DECIMAL, 1}, "Num+."},
      {{v | FNOINVERT | FCONTROL, 'N', 1}, "Ctrl+N"},
      {{0, 'a', 1}, "A"},  // a character entry
      {{0, '?', 1}, "?"},
      {{v, 0xFF, 1}, ""},  // a key without a Qt name
      {{0, 0x07, 1}, ""},
  };
  for (const Case& c : cases) {
    // The portable text does not depend on the language or platform. The flags are cast to int so
    // that a byte type prints as a number, not as a character.
    EXPECT_EQ(KeySequenceFromAccel(c.entry).toString(QKeySequence::PortableText).toStdString(), c.keys)
        << "key " << c.entry.key << " flags " << int(c.entry.fVirt);
  }
}

TEST(Keys, PressedKeysBecomeAcceleratorEntries) {
  const auto entry = AccelFromKeyCombination(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F8));
  // An empty result must stop the test here, because the next lines read through it.
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->fVirt, FVIRTKEY | FCONTROL | FSHIFT);
  EXPECT_EQ(entry->key, 0x77);  // VK_F8
  const auto alt = AccelFromKeyCombination(QKeyCombination(Qt::AltModifier, Qt::Key_Q));
  ASSERT_TRUE(alt);
  EXPECT_EQ(alt->fVirt, FVIRTKEY | FALT);
  EXPECT_EQ(alt->key, 'Q');
  const auto pad = AccelFromKeyCombination(QKeyCombination(Qt::KeypadModifier, Qt::Key_5));
  ASSERT_TRUE(pad);
  EXPECT_EQ(pad->fVirt, FVIRTKEY) << "the keypad flag is no modifier of the entry";
  // The keypad flag still chose the key: without it, 5 would give 0x35.
  EXPECT_EQ(pad->key, 0x65);
  // A modifier pressed alone is not yet a shortcut, so it yields no entry.
  EXPECT_FALSE(AccelFromKeyCombination(QKeyCombination(Qt::ControlModifier, Qt::Key_Control)));
  EXPECT_FALSE(AccelFromKeyCombination(QKeyCombination(Qt::ShiftModifier, Qt::Key_Shift)));
  // This letter has no virtual key, so there is nothing to put into an entry.
  EXPECT_FALSE(AccelFromKeyCombination(QKeyCombination(Qt::NoModifier, Qt::Key_Eacute)));
}

TEST(Keys, AcceleratorsMatchTheirKeyAndModifiers) {
  const std::vector<ACCEL> table{{FVIRTKEY | FCONTROL, 'C', 1}, {FVIRTKEY | FCONTROL | FSHIFT, 'C', 2},
                                 {0, 'C', 3}};
  // The three flags are Shift, Ctrl and Alt in that order, and the result is the command of the
  // matching entry.
  EXPECT_EQ(MatchAccelerator(table, 'C', false, true, false), std::optional<WORD>(1));
  EXPECT_EQ(MatchAccelerator(table, 'C', true, true, false), std::optional<WORD>(2));
  EXPECT_EQ(MatchAccelerator(table, 'C', false, false, false), std::nullopt) << "only virtual-key entries";
  // Modifiers must match exactly: Ctrl+Alt+C does not fall back to the Ctrl+C entry.
  EXPECT_EQ(MatchAccelerator(table, 'C', false, true, true), std::nullopt);
}

TEST(Anchors, ControlsFollowTheEdgesTheyAreAnchoredTo) {
  // The parent grows by 50 across and 30 down. Anchored right only, the control moves from 10..110
  // to 60..160 and keeps its width; anchored left and right, it stretches to 10..160. The vertical
  // edges follow the same rule with 30.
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
    // The edges are compared as vectors, which gtest can both compare and print.
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}),
              (std::vector<LONG>{c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}))
        << "anchor " << c.anchor;
  }
  // The parent loses 180 of its width, which would put the right edge at 110 - 180 = -70, left of
  // the left edge at 10.
  RECT shrunk = AnchoredRect(control, before, RECT{0, 0, 20, 10}, ANCHOR_ALL);
  EXPECT_GE(shrunk.right, shrunk.left) << "never a negative size";
}

TEST(Scaling, LogicalResolutionGivesTheScale) {
  EXPECT_DOUBLE_EQ(ScaleForDpi(96), 1.0);
  EXPECT_DOUBLE_EQ(ScaleForDpi(144), 1.5);
  // A resolution of 0 counts as unscaled; a scale of 0 would make every size vanish.
  EXPECT_DOUBLE_EQ(ScaleForDpi(0), 1.0);
  EXPECT_EQ(ScaleSize(16, 1.5), 24);
  // A quarter of 1 would round to 0, but a size of 1 must stay visible.
  EXPECT_EQ(ScaleSize(1, 0.25), 1);
  // The application's scale depends on the machine, so the expected value is computed from it.
  EXPECT_EQ(GetAppScaleSize(16), ScaleSize(16, GetAppScale()));
}

TEST(Rows, TextsOfCellsNeverSetAreEmptyAndSortByIndexIsStable) {
  ListRows rows;
  // Rows a, b, c, d get the data 0, 1, 0, 1, so each value occurs twice and the sort has ties to
  // keep in order.
  for (int i = 0; i < 4; ++i) rows.Insert(i, ListRow{{std::u16string(1, char16_t(u'a' + i))}, -1, i % 2, 0});
  EXPECT_EQ(rows.Text(0, 5), u"");
  // A row past the end is refused; the list does not grow to reach it.
  EXPECT_FALSE(rows.SetText(9, 0, u"x"));
  // The comparison receives row indexes and looks the rows up itself. Equal data keeps the old
  // order: a and c (0) come first, then b and d (1).
  rows.SortByIndex([&](int a, int b) { return static_cast<int>(rows.At(a)->data - rows.At(b)->data); });
  std::u16string order;
  for (int i = 0; i < rows.Count(); ++i) order += rows.Text(i, 0);
  EXPECT_EQ(order, u"acbd");
}
}  // namespace
