// The search box of the options sheet, used with the keyboard alone: Ctrl+F, typing, the
// list of matches from every page (also pages never shown), Enter opening the page with the
// focus on the option, and a search that finds nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <vector>

#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/options_dialog/OptsAdvancedPage.h>
#include <pelorn/options_dialog/OptsLogPage.h>
#include <pelorn/options_dialog/OptsViewPage.h>
#include <pelorn/settings/GlobalOption.h>

#include "OptionsPageTestSupport.h"
#include "support/ui/UiDriver.h"
#include "support/ui/WindowAudit.h"

namespace {
using namespace pelorn::test;

QLineEdit* SearchEdit(QWidget* sheet) {
  for (QLineEdit* edit : sheet->findChildren<QLineEdit*>())
    if (edit->accessibleName() == QStringLiteral("Search options")) return edit;
  return nullptr;
}
QListWidget* Matches(QWidget* sheet) {
  for (QListWidget* list : sheet->findChildren<QListWidget*>())
    if (list->accessibleName() == QStringLiteral("Matching options")) return list;
  return nullptr;
}
std::vector<std::string> Shown(QListWidget* list) {
  std::vector<std::string> rows;
  for (int i = 0; list->isVisible() && i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
  return rows;
}
void Type(QWidget* sheet, const char* text) { QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text)); (void)sheet; }

class OptionsSearch : public ::testing::Test {
 protected:
  void SetUp() override { Record().Load(pelorn::kOptionGroupAll); }
};

TEST_F(OptionsSearch, CtrlFTypingAndEnterOpenThePageOfTheOptionWithItsControlFocused) {
  WhenModal([](QWidget* sheet) {
    ASSERT_NE(SearchEdit(sheet), nullptr);
    // The first control of the window, before the tabs, and in the window audit's order.
    for (const std::string& fault : AuditWindow(sheet, "sheet")) ADD_FAILURE() << fault;
    PressKey(sheet, Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), SearchEdit(sheet));
    // The View page was never shown: its options are found from its template.
    Type(sheet, "transparent");
    EXPECT_EQ(Shown(Matches(sheet)), (std::vector<std::string>{
                                         "Make the window transparent \u2014 View",
                                         "Keep the window on top while it is transparent \u2014 View"}));
    // Tab goes from the box to its matches.
    PressKey(sheet, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Matches(sheet));
    PressKey(sheet, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), SearchEdit(sheet));
    PressKey(sheet, Qt::Key_Down);
    PressKey(sheet, Qt::Key_Return);
    EXPECT_TRUE(sheet->isVisible()) << "Enter in the search box must not press OK";
    EXPECT_EQ(sheet->findChild<QTabWidget*>()->tabText(sheet->findChild<QTabWidget*>()->currentIndex()),
              QStringLiteral("View"));
    EXPECT_EQ(FocusedControlId(sheet), IDC_VIEW_TOPMOST);
    EXPECT_FALSE(Matches(sheet)->isVisible());
    PressCancel(sheet);
  });
  Record().Configure(nullptr);
}

TEST_F(OptionsSearch, KeyNamesFindTheirOptionAndANoMatchSaysSo) {
  WhenModal([](QWidget* sheet) {
    PressKey(sheet, Qt::Key_F, Qt::ControlModifier);
    Type(sheet, "logconnection");
    EXPECT_EQ(Shown(Matches(sheet)), std::vector<std::string>{"Write the connection log \u2014 Log"});
    PressKey(sheet, Qt::Key_Return);
    EXPECT_EQ(FocusedControlId(sheet), IDC_LOG_CONNECTION);

    PressKey(sheet, Qt::Key_F, Qt::ControlModifier);
    Type(sheet, "zzqx");
    EXPECT_EQ(Shown(Matches(sheet)), std::vector<std::string>{"No option matches \u201Czzqx\u201D"});
    EXPECT_EQ(SearchEdit(sheet)->accessibleDescription(), QStringLiteral("No option matches"));
    PressKey(sheet, Qt::Key_Return);  // nothing to open: the sheet stays, the focus too
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), SearchEdit(sheet));
    PressKey(sheet, Qt::Key_Escape);  // clears the search first
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(SearchEdit(sheet)->text().isEmpty());
    EXPECT_FALSE(Matches(sheet)->isVisible());
    PressCancel(sheet);
  });
  Record().Configure(nullptr);
}

TEST_F(OptionsSearch, AnOptionOfTheAdvancedGridIsFoundAndMadeTheGridsCurrentItem) {
  WhenModal([](QWidget* sheet) {
    PressKey(sheet, Qt::Key_F, Qt::ControlModifier);
    Type(sheet, "notification area");  // the Advanced page was never shown
    EXPECT_EQ(Shown(Matches(sheet)), (std::vector<std::string>{
                                         "Minimise to the notification area \u2014 Advanced",
                                         "Start minimised to the notification area \u2014 Advanced"}));
    PressKey(sheet, Qt::Key_Down);
    PressKey(sheet, Qt::Key_Return);
    auto* tabs = sheet->findChild<QTabWidget*>();
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Advanced"));
    EXPECT_EQ(FocusedControlId(sheet), IDC_ADV_GRID);
    auto* page = dynamic_cast<COptsAdvancedPage*>(Record().m_pSheet->GetActivePage());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->m_wndPropList.GetCurSel(), nullptr);
    EXPECT_EQ(page->m_wndPropList.GetCurSel()->GetName(), u"Start minimised to the notification area");

    // By its key as well.
    PressKey(sheet, Qt::Key_F, Qt::ControlModifier);
    Type(sheet, "HilightWithScrollBuff");
    EXPECT_EQ(Shown(Matches(sheet)).size(), 1u);
    PressCancel(sheet);
  });
  Record().Configure(nullptr);
}

}  // namespace
