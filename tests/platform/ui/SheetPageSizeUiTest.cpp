// A sheet opens as large as its largest page, although only the first page is made: the size
// of the others comes from their templates, laid out once and kept, and laid out again when
// the font (or the style, or the screen's scale) changes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QWidget>
#include <functional>

#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/PropertySheet.h>
#include <pelorn/platform/ui/TemplateBuilder.h>

#include "support/ui/TestTemplates.h"
#include "support/ui/UiDriver.h"

namespace {
using namespace pelorn::test;

// A second page of thirty check boxes, far taller than the first.
constexpr UINT kTallPage = 9621;
const pelorn::ui::DialogTemplate kTall{kTallPage, u"Tall", [](CTemplateBuilder& b) {
  for (int i = 0; i < 30; ++i) b.Check(9630 + i, u"Option with a long label that sets the width");
}};

// A second page of one line far wider than the first page.
constexpr UINT kWidePage = 9622;
const pelorn::ui::DialogTemplate kWide{kWidePage, u"Wide", [](CTemplateBuilder& b) {
  b.Check(9629, u"An option whose label is far wider than anything on the first page of the sheet, "
                u"so that this page alone sets the width of the sheet");
}};

// The size the sheet asks for as it opens on its first page, with `secondPage` behind it.
QSize OpenedSize(UINT secondPage = kTallPage) {
  CPropertyPage first(kGeneralPageTemplate);
  CPropertyPage second(secondPage);
  CPropertySheet sheet(u"Options");
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  QSize size;
  WhenModal([&](QWidget* window) {
    size = window->sizeHint();
    PressCancel(window);
  });
  sheet.DoModal();
  return size;
}

// The page holders' size of a page laid out on its own.
QSize PageAlone(UINT page = kTallPage) {
  QWidget probe;
  CTemplateBuilder builder(&probe);
  pelorn::ui::FindDialogTemplate(page)->build(builder);
  return probe.sizeHint();
}

TEST(SheetPageSize, UnshownPagesSizeTheSheetAndFollowTheFont) {
  const QFont original = QApplication::font();
  const QSize normal = OpenedSize();
  EXPECT_GE(normal.height(), PageAlone().height());
  EXPECT_GE(normal.width(), PageAlone().width());
  EXPECT_EQ(OpenedSize(), normal);  // the kept size is the same as the first layout

  QFont large = original;
  large.setPointSizeF(original.pointSizeF() * 2);
  QApplication::setFont(large);
  const QSize bigger = OpenedSize();
  EXPECT_GE(bigger.height(), PageAlone().height());
  EXPECT_GT(bigger.height(), normal.height());
  EXPECT_GT(bigger.width(), normal.width());

  QApplication::setFont(original);
  EXPECT_EQ(OpenedSize(), normal);
}

// A face chosen by its style name alone ("Bold"), as desktop font settings may store it, is
// another font: its wider letters widen a page never shown as well.
TEST(SheetPageSize, AFaceChosenByItsStyleNameLaysThePagesOutAgain) {
  const QFont original = QApplication::font();
  const QSize normal = OpenedSize(kWidePage);
  QFont bold = original;
  bold.setStyleName(QStringLiteral("Bold"));
  QApplication::setFont(bold);
  const QSize wider = OpenedSize(kWidePage);
  EXPECT_GE(wider.width(), PageAlone(kWidePage).width());
  EXPECT_GT(wider.width(), normal.width());
  QApplication::setFont(original);
  EXPECT_EQ(OpenedSize(kWidePage), normal);
}

}  // namespace
