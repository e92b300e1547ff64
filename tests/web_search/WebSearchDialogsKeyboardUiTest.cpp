// The search engine dialogs used with the keyboard alone and through a screen reader.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/ListCtrl.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/web_search/WebSearchDialogIds.h>
#include <pelorn/web_search/WebSearchEngineEditDlg.h>
#include <pelorn/web_search/WebSearchEngineManageDlg.h>

#include "support/TestEnvironment.h"
#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"

namespace {
using namespace pelorn::test;

constexpr const char* kThreeEngines =
    "[SearchEngineList]\nCount=3\nDefaultSearchEngine=0\n"
    "SearchEngine0.Name=Google\nSearchEngine0.Query=https://www.google.com/search?q=%s\n"
    "SearchEngine0.PercentEncoding=1\n"
    "SearchEngine1.Name=Bing\nSearchEngine1.Query=https://www.bing.com/search?q=%s\n"
    "SearchEngine1.PercentEncoding=1\n"
    "SearchEngine2.Name=Mine\nSearchEngine2.Query=http://find.example/?q=%s\n"
    "SearchEngine2.PercentEncoding=0\n";

INT_PTR RunManageDialog(std::function<void(QWidget*)> steps) {
  WriteTextFile(pelorn::ToUtf8(CGlobalOption::GetInstance().m_strPath), kThreeEngines);
  CWebSearchEngineManageDlg dlg;
  WhenModal(std::move(steps));
  return dlg.DoModal();
}

CListCtrl& Rows(QWidget* window) {
  return *dynamic_cast<CListCtrl*>(CWnd::FromWidget(Control(window, IDC_WSE_LIST)));
}

std::string Names(QWidget* window) {
  std::string names;
  for (int i = 0; i < Rows(window).GetItemCount(); ++i) names += pelorn::ToUtf8(Rows(window).GetItemText(i, 1)) + " ";
  return names;
}

TEST(WebSearchDialogsKeyboard, EnterPressesTheFocusedButtonAndOkOnlyElsewhere) {
  // Enter on Cancel cancels (nothing saved); Enter in the list presses OK.
  EXPECT_EQ(RunManageDialog([](QWidget* window) {
              FocusControl(window, IDCANCEL);
              PressKey(window, Qt::Key_Return);
            }),
            IDCANCEL);
  EXPECT_EQ(RunManageDialog([](QWidget* window) {
              FocusControl(window, IDC_WSE_LIST);
              PressKey(window, Qt::Key_Return);
            }),
            IDOK);
  // Enter on Remove asks, then removes the selected row and leaves the dialog open.
  ScriptedPrompts prompts;
  prompts.AnswerMessage(IDYES, [](const AskedPrompt& asked) {
    EXPECT_EQ(asked.text, u"Remove the search engine \"Mine\"?");
  });
  RunManageDialog([](QWidget* window) {
    ChooseEntry(window, IDC_WSE_LIST, 2);
    FocusControl(window, IDC_WSE_REMOVE);
    PressKey(window, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Names(window), "Google Bing ");
    EXPECT_TRUE(window->isVisible());
    PressCancel(window);
  });
}

TEST(WebSearchDialogsKeyboard, FocusStaysWhereTheUserWorksAfterAButtonsAction) {
  ScriptedPrompts prompts;
  prompts.AnswerMessage(IDYES);  // Remove asks first
  RunManageDialog([](QWidget* window) {
    // Move Down from the first row: the button stays usable and keeps the focus, although
    // the selection is rebuilt on the way.
    ChooseEntry(window, IDC_WSE_LIST, 0);
    FocusControl(window, IDC_WSE_MOVE_DOWN);
    PressKey(window, Qt::Key_Space);
    EXPECT_EQ(Names(window), "Bing Google Mine ");
    EXPECT_EQ(FocusedControlId(window), IDC_WSE_MOVE_DOWN);
    // Move Up to the top disables Move Up: the focus goes to the list, not to OK.
    FocusControl(window, IDC_WSE_MOVE_UP);
    PressKey(window, Qt::Key_Space);
    EXPECT_EQ(Names(window), "Google Bing Mine ");
    EXPECT_EQ(FocusedControlId(window), IDC_WSE_LIST);
    // Remove leaves no selection and disables itself: the focus goes to the list as well.
    FocusControl(window, IDC_WSE_REMOVE);
    PressKey(window, Qt::Key_Space);
    EXPECT_EQ(FocusedControlId(window), IDC_WSE_LIST);
    PressCancel(window);
  });
}

TEST(WebSearchDialogsKeyboard, FocusReturnsToTheOpenerWhenANestedDialogCloses) {
  RunManageDialog([](QWidget* window) {
    ChooseEntry(window, IDC_WSE_LIST, 1);
    FocusControl(window, IDC_WSE_EDIT);
    WhenModal([window](QWidget* edit) {
      PressCancel(edit);
      QTimer::singleShot(0, window, [window] {
        EXPECT_EQ(FocusedControlId(window), IDC_WSE_EDIT);
        PressCancel(window);
      });
    });
    PressKey(window, Qt::Key_Space);
  });
}

// The default mark is one choice: a screen reader reads each row's mark as a radio button
// named after the engine, only the default checked; choosing another through it moves the
// mark, and the list's other cells stay cells under their column headers.
// The "Default" title fits its column with a large font too (the column holds only a check
// box, so its width is no guide): a person who needs a larger font still reads it whole.
TEST(WebSearchDialogsKeyboard, TheDefaultTitleFitsItsColumnWithALargeFont) {
  const QFont before = QApplication::font();
  QFont large = before;
  large.setPointSizeF(before.pointSizeF() * 2.5);
  QApplication::setFont(large);
  int width = 0, title = 0;
  RunManageDialog([&](QWidget* window) {
    auto* view = qobject_cast<QTreeView*>(Rows(window).GetSafeWidget()->focusProxy());
    ASSERT_NE(view, nullptr);
    width = view->header()->sectionSize(0);
    title = QFontMetrics(view->header()->font()).horizontalAdvance(QStringLiteral("Default"));
    PressCancel(window);
  });
  QApplication::setFont(before);
  EXPECT_GT(width, title) << "the title is " << title << " px wide";
}

// What a screen reader meets for the engine list: its view's interface.
QAccessibleInterface* EngineTable(QWidget* window) {
  QWidget* view = Rows(window).GetSafeWidget()->focusProxy();
  return view ? QAccessible::queryAccessibleInterface(view) : nullptr;
}

TEST(WebSearchDialogsKeyboard, TheDefaultMarkIsReadAsARadioChoice) {
  RunManageDialog([](QWidget* window) {
    QAccessibleInterface* table = EngineTable(window);
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->rowCount(), 3);
    auto mark = [&](int row) { return cells->cellAt(row, 0); };
    const std::vector<std::string> engines{"Google", "Bing", "Mine"};
    for (int row = 0; row < 3; ++row) {
      ASSERT_NE(mark(row), nullptr);
      EXPECT_EQ(mark(row)->role(), QAccessible::RadioButton) << row;
      EXPECT_EQ(mark(row)->text(QAccessible::Name).toStdString(), engines[static_cast<size_t>(row)]);
      EXPECT_TRUE(mark(row)->state().checkable) << row;
      EXPECT_EQ(mark(row)->state().checked, row == 0) << row;  // Google, the file's default
    }
    QAccessibleInterface* name = cells->cellAt(1, 1);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->role(), QAccessible::Cell);
    EXPECT_EQ(name->text(QAccessible::Name).toStdString(), "Bing");
    QAccessibleTableCellInterface* place = name->tableCellInterface();
    ASSERT_NE(place, nullptr);
    ASSERT_EQ(place->columnHeaderCells().size(), 1);
    EXPECT_EQ(place->columnHeaderCells()[0]->text(QAccessible::Name).toStdString(), "Name");
    EXPECT_EQ(table->indexOfChild(name), table->indexOfChild(place->columnHeaderCells()[0]) + 3 + 3);
    // Pressed through the screen reader, Mine becomes the default and Google is no longer.
    QAccessibleActionInterface* action = mark(2)->actionInterface();
    ASSERT_NE(action, nullptr);
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(mark(2)->state().checked);
    EXPECT_FALSE(mark(0)->state().checked);
    EXPECT_TRUE(Rows(window).GetCheck(2));
    EXPECT_FALSE(Rows(window).GetCheck(0));
    PressCancel(window);
  });
}

// Moving the focus with the arrow keys changes the rows' states, which Qt tells the table as a
// data change: the cells a screen reader knows (the one the focus moved to among them) stay,
// so it can read them; rows that come or go renumber the cells, which are made anew.
TEST(WebSearchDialogsKeyboard, TheCellsAScreenReaderKnowsOutliveAChangeOfStates) {
  RunManageDialog([](QWidget* window) {
    QAccessibleInterface* table = EngineTable(window);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    QObject* view = table->object();
    const QAccessible::Id cell = QAccessible::uniqueId(table->tableInterface()->cellAt(1, 1));
    QAccessibleTableModelChangeEvent states(view, QAccessibleTableModelChangeEvent::DataChanged);
    table->tableInterface()->modelChange(&states);
    EXPECT_NE(QAccessible::accessibleInterface(cell), nullptr);
    QAccessibleTableModelChangeEvent removed(view, QAccessibleTableModelChangeEvent::RowsRemoved);
    table->tableInterface()->modelChange(&removed);
    EXPECT_EQ(QAccessible::accessibleInterface(cell), nullptr);
    PressCancel(window);
  });
}

TEST(WebSearchDialogsKeyboard, ScreenReaderNamesComeFromTheTemplate) {
  RunManageDialog([](QWidget* window) {
    auto* list = dynamic_cast<CListCtrl*>(CWnd::FromWidget(Control(window, IDC_WSE_LIST)));
    QWidget* view = list->GetSafeWidget()->focusProxy();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->accessibleName().toStdString(), "Check the engine that searches by default");
    // The check box cell of a row reads with the row's name.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    QAccessibleInterface* cell = cells->cellAt(1, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), "Bing");
    PressCancel(window);
  });
  CWebSearchEngineEditDlg edit(nullptr);
  WhenModal([](QWidget* window) {
    auto name = [](QWidget* w) {
      return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(name(Control(window, IDC_WSE_NAME)), "Name");
    EXPECT_EQ(name(Control(window, IDC_WSE_QUERY)), "Query address");
    EXPECT_EQ(Control(window, IDC_WSE_QUERY)->accessibleDescription().toStdString(),
              "Write %s where the search text goes.");
    PressCancel(window);
  });
  edit.DoModal();
}
}  // namespace
