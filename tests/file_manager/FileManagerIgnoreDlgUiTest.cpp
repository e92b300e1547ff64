// The ignore list dialogs driven as a person does: add, edit, delete, OK and Cancel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QTest>
#include <QWidget>

#include <vector>

#include <pelorn/file_manager/FileManagerIgnoreDlg.h>
#include <pelorn/file_manager/FileManagerIgnoreIds.h>
#include <pelorn/file_manager/IgnoreList.h>
#include <pelorn/platform/ui/detail/ListWidget.h>

#include "support/ui/UiDriver.h"

using pelorn::IgnoreEntry;
using pelorn::test::Click;
using pelorn::test::Control;
using pelorn::test::PressCancel;
using pelorn::test::PressOk;
using pelorn::test::TypeInto;
using pelorn::test::WhenModal;

namespace {

// Adds row `row` to the selection as Ctrl+click does.
void CtrlClickRow(QWidget* window, int row) {
  auto* list = pelorn::ui::detail::AsListWidget(Control(window, IDC_IGNORE_LIST));
  ASSERT_NE(list, nullptr);
  QAbstractItemView* view = list->CurrentView();
  const QModelIndex item = list->Model()->index(row, 0);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, view->visualRect(item).center());
}

bool Enabled(QWidget* window, int id) { return Control(window, id)->isEnabled(); }

class IgnoreDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pelorn::SaveIgnoreFile(pelorn::IgnoreFilePath(), {{u"a", true, false}, {u"b"}, {u"c", false, true}}), 1);
  }
  static std::vector<IgnoreEntry> Saved() { return pelorn::LoadIgnoreFile(pelorn::IgnoreFilePath()); }
};

TEST_F(IgnoreDialogs, AddAnEntryAndSave) {
  CFileManagerIgnoreDlg dialog;
  WhenModal([](QWidget* window) {
    WhenModal([](QWidget* entry) {
      EXPECT_FALSE(Enabled(entry, IDOK));
      TypeInto(entry, IDC_IGNORE_PATTERN, u"   ");
      EXPECT_FALSE(Enabled(entry, IDOK));  // only spaces
      TypeInto(entry, IDC_IGNORE_PATTERN, u"  \\.tmp$ ");
      EXPECT_TRUE(Enabled(entry, IDOK));
      Click(entry, IDC_IGNORE_SENSITIVE);
      PressOk(entry);
    });
    Click(window, IDC_IGNORE_ADD);
    PressOk(window);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(Saved(), (std::vector<IgnoreEntry>{{u"a", true, false}, {u"b"}, {u"c", false, true}, {u"\\.tmp$", false, true}}));
}

TEST_F(IgnoreDialogs, EditIsOfferedForOneRowDeleteForMany) {
  CFileManagerIgnoreDlg dialog;
  WhenModal([](QWidget* window) {
    EXPECT_FALSE(Enabled(window, IDC_IGNORE_EDIT));
    EXPECT_FALSE(Enabled(window, IDC_IGNORE_DELETE));
    pelorn::test::ChooseEntry(window, IDC_IGNORE_LIST, 0);
    EXPECT_TRUE(Enabled(window, IDC_IGNORE_EDIT));
    EXPECT_TRUE(Enabled(window, IDC_IGNORE_DELETE));
    CtrlClickRow(window, 2);
    EXPECT_FALSE(Enabled(window, IDC_IGNORE_EDIT));
    EXPECT_TRUE(Enabled(window, IDC_IGNORE_DELETE));
    Click(window, IDC_IGNORE_DELETE);  // without asking
    EXPECT_FALSE(Enabled(window, IDC_IGNORE_DELETE));
    PressOk(window);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(Saved(), (std::vector<IgnoreEntry>{{u"b"}}));
}

TEST_F(IgnoreDialogs, EditShowsTheEntryAndReplacesItsRow) {
  CFileManagerIgnoreDlg dialog;
  WhenModal([](QWidget* window) {
    pelorn::test::ChooseEntry(window, IDC_IGNORE_LIST, 0);
    WhenModal([](QWidget* entry) {
      EXPECT_EQ(entry->windowTitle(), QStringLiteral("Edit Ignore Entry"));
      EXPECT_TRUE(qobject_cast<QAbstractButton*>(Control(entry, IDC_IGNORE_REGULAR))->isChecked());
      EXPECT_FALSE(qobject_cast<QAbstractButton*>(Control(entry, IDC_IGNORE_SENSITIVE))->isChecked());
      TypeInto(entry, IDC_IGNORE_PATTERN, u"^core$");
      Click(entry, IDC_IGNORE_REGULAR);
      Click(entry, IDC_IGNORE_SENSITIVE);
      PressOk(entry);
    });
    Click(window, IDC_IGNORE_EDIT);
    PressOk(window);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(Saved()[0], (IgnoreEntry{u"^core$", false, true}));
}

TEST_F(IgnoreDialogs, CancelWritesNothing) {
  CFileManagerIgnoreDlg dialog;
  WhenModal([](QWidget* window) {
    pelorn::test::ChooseEntry(window, IDC_IGNORE_LIST, 1);
    Click(window, IDC_IGNORE_DELETE);
    WhenModal([](QWidget* entry) {
      TypeInto(entry, IDC_IGNORE_PATTERN, u"x");
      PressCancel(entry);
    });
    Click(window, IDC_IGNORE_ADD);
    PressCancel(window);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(Saved().size(), 3u);
}

}  // namespace
