// The themed classes: theme colours by section and key, the dark theme, the hint of an
// empty edit box and the themed list.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPalette>
#include <QImage>
#include <QPushButton>
#include <algorithm>

#include <pelorn/platform/ui/Dialog.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/TemplateBuilder.h>
#include <pelorn/platform/ui/detail/ListWidget.h>
#include <pelorn/shared_ui/ZrMsgWhenEmptyEdit.h>
#include <pelorn/shared_ui/ZrThemeListCtrl.h>
#include <pelorn/shared_ui/ZrVisualManagerWindows.h>

#include "support/ui/UiDriver.h"

namespace {
using pelorn::test::Control;

// One section and key with the colour expected in each theme. The greys have three equal bytes, so
// the byte order of COLORREF does not matter here.
struct ColourCase {
  const char16_t* section;
  const char16_t* key;
  COLORREF light;
  COLORREF dark;
};

TEST(VisualManager, AnswersThePairsTheCallersUseInBothThemes) {
  CZrVisualManagerWindows* manager = CZrVisualManagerWindows::GetThis();
  // Both calls must give the same object, since the theme set through one pointer has to show
  // through the other.
  ASSERT_EQ(manager, CZrVisualManagerWindows::GetThis());
  const ColourCase cases[] = {
      {u"List", u"BackgroundColor", 0x00FFFFFF, 0x00282828},
      {u"Edit", u"HintTextColor", 0x006D6D6D, 0x00A0A0A0},
      {u"Pane", u"ToolbarBorderColor", 0x00D9D9D9, 0x00404040},
      {u"list", u"backgroundcolor", 0x00FFFFFF, 0x00282828},  // names ignore case
      {u"Nowhere", u"Nothing", 0x00F0F0F0, 0x00202020},       // the window background
  };
  for (bool dark : {false, true}) {
    manager->SetDarkTheme(dark);
    // The failure label takes the first four characters of the section, so each section name in
    // the table needs at least four.
    for (const ColourCase& c : cases) {
      EXPECT_EQ(manager->GetThemeColor(c.section, c.key), dark ? c.dark : c.light)
          << (dark ? "dark " : "light ") << std::string(c.section, c.section + 4);
    }
  }
  // The manager outlives this test, and the next one expects to start with the light colours.
  manager->SetDarkTheme(FALSE);
}

// The brightest pixel of a button's face: its text in a dark theme.
int BrightestTextLevel(QPushButton& button) {
  const QImage image = button.grab().toImage();
  int brightest = 0;
  for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
    for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x)
      brightest = std::max(brightest, qGray(image.pixel(x, y)));
  return brightest;
}

// In the dark theme a disabled button looks disabled: its text plainly dimmer than an enabled
// one's (the dark colours were set for every state, so both read alike).
TEST(VisualManager, ADisabledButtonLooksDisabledInTheDarkTheme) {
  CZrVisualManagerWindows::GetThis()->SetDarkTheme(TRUE);
  QPushButton enabled(QStringLiteral("Delete"));
  QPushButton disabled(QStringLiteral("Delete"));
  disabled.setEnabled(false);
  for (QPushButton* button : {&enabled, &disabled}) button->resize(120, 30);
  const int on = BrightestTextLevel(enabled);
  const int off = BrightestTextLevel(disabled);
  CZrVisualManagerWindows::GetThis()->SetDarkTheme(FALSE);
  EXPECT_GE(on, 200) << "enabled text is near white";
  EXPECT_LE(off, on - 60) << "disabled text at " << off << ", enabled at " << on;
  EXPECT_GE(off, 100) << "disabled text stays legible";
}

constexpr UINT kThemedDialog = 9541;
// The test creates the dialog by number alone and takes its two controls from this template.
// LVS_REPORT gives the list the header that the column check needs.
const pelorn::ui::DialogTemplate kTemplate{kThemedDialog, u"Themed", [](CTemplateBuilder& b) {
  b.Edit(9542);
  b.List(9543, LVS_REPORT);
}};

TEST(ThemedControls, HintEditThemedListAndDarkTheme) {
  CDialog dialog(kThemedDialog);
  ASSERT_TRUE(dialog.Create(kThemedDialog));
  CZrMsgWhenEmptyEdit edit(u"Type a command");
  CZrThemeListCtrl list;
  // The wrappers attach to controls that exist only once Create has succeeded.
  ASSERT_TRUE(edit.SubclassDlgItem(9542, &dialog));
  ASSERT_TRUE(list.SubclassDlgItem(9543, &dialog));
  auto* line = qobject_cast<QLineEdit*>(Control(dialog.GetSafeWidget(), 9542));
  // The hint was given before there was a control, so it has to reach the widget on attaching;
  // SetMessage then changes it in place.
  EXPECT_EQ(line->placeholderText(), QStringLiteral("Type a command"));
  edit.SetMessage(u"Another hint");
  EXPECT_EQ(line->placeholderText(), QStringLiteral("Another hint"));
  // The same grey as the light HintTextColor, 0x006D6D6D.
  EXPECT_EQ(line->palette().color(QPalette::PlaceholderText), QColor(0x6D, 0x6D, 0x6D));

  EXPECT_TRUE(list.GetRuntimeClass()->IsDerivedFrom(&CZrThemeListCtrl::classCZrThemeListCtrl));
  ASSERT_NE(list.GetHeaderCtrl(), nullptr);
  list.InsertColumn(0, u"Name");
  EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 1);
  EXPECT_EQ(list.GetBkColor(), 0x00FFFFFFu);

  ZrSetDarkTheme(list.GetSafeHwnd());
  // The null handle must leave the list dark, as the checks after it show.
  ZrSetDarkTheme(nullptr);  // ignored
  EXPECT_EQ(list.GetSafeWidget()->palette().color(QPalette::Base), QColor(0x28, 0x28, 0x28));
  // What the user sees: the rows' view in dark colours with light text, even though the
  // list took the light background when it was attached.
  const QWidget* rows = pelorn::ui::detail::AsListWidget(list.GetSafeWidget())->CurrentView();
  EXPECT_EQ(rows->palette().color(QPalette::Base), QColor(0x28, 0x28, 0x28));
  EXPECT_EQ(rows->palette().color(QPalette::Text), QColor(0xE6, 0xE6, 0xE6));
  // The reported background has followed the theme, from white to 0x28 in each channel.
  EXPECT_EQ(list.GetBkColor(), 0x00282828u);
}
}  // namespace

namespace {
// The application's theme reaches every window opened afterwards, not only the themed ones:
// a plain dialog takes the dark colours, and the light theme's selection carries dark text.
TEST(ThemedControls, EveryDialogFollowsTheApplicationsTheme) {
  CZrVisualManagerWindows* manager = CZrVisualManagerWindows::GetThis();
  manager->SetDarkTheme(TRUE);
  {
    CDialog dialog(kThemedDialog);
    ASSERT_TRUE(dialog.Create(kThemedDialog));
    const QPalette p = Control(dialog.GetSafeWidget(), 9542)->palette();
    EXPECT_EQ(dialog.GetSafeWidget()->palette().color(QPalette::Window), QColor(0x20, 0x20, 0x20));
    EXPECT_EQ(p.color(QPalette::Text), QColor(0xE6, 0xE6, 0xE6));
    EXPECT_EQ(p.color(QPalette::Highlight), QColor(0x3D, 0x5B, 0x77));
  }
  manager->SetDarkTheme(FALSE);
  CDialog dialog(kThemedDialog);
  ASSERT_TRUE(dialog.Create(kThemedDialog));
  const QPalette p = Control(dialog.GetSafeWidget(), 9542)->palette();
  EXPECT_EQ(p.color(QPalette::Highlight), QColor(0xCC, 0xD8, 0xF7));
  EXPECT_EQ(p.color(QPalette::HighlightedText), QColor(0, 0, 0));
}
}  // namespace
