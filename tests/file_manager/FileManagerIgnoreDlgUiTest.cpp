// The ignore list dialogs driven as a person does: add, edit, delete, OK and Cancel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <vector>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/file_manager/FileManagerIgnoreDlg.h>
#include <pelorn/file_manager/FileManagerIgnoreIds.h>
#include <pelorn/file_manager/IgnoreList.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/detail/ListWidget.h>

#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"

using pelorn::IgnoreEntry;
using pelorn::test::Click;
using pelorn::test::Control;
using pelorn::test::FocusControl;
using pelorn::test::FocusedControlId;
using pelorn::test::PressCancel;
using pelorn::test::PressKey;
using pelorn::test::PressOk;
using pelorn::test::TypeInto;
using pelorn::test::WhenModal;

namespace {

// Adds row `row` to the selection as Ctrl+click does.
void CtrlClickRow(QWidget* window, int row) {
  // A fatal assertion in a void helper leaves only the helper: when the cast yields null, the
  // calling test goes on without the click.
  auto* list = pelorn::ui::detail::AsListWidget(Control(window, IDC_IGNORE_LIST));
  ASSERT_NE(list, nullptr);
  QAbstractItemView* view = list->CurrentView();
  const QModelIndex item = list->Model()->index(row, 0);
  // visualRect gives viewport coordinates, so the click is sent to the viewport and not to the
  // view around it.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, view->visualRect(item).center());
}

bool Enabled(QWidget* window, int id) { return Control(window, id)->isEnabled(); }

// Each test starts from the same three entries on disk, drives the dialog through scripts queued
// with WhenModal, then reads the file back. A script has to be queued before the call that opens
// its dialog, because DoModal returns only once that dialog is closed.
class IgnoreDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    // The two flags after a pattern match the IDC_IGNORE_REGULAR and IDC_IGNORE_SENSITIVE check
    // boxes, in that order. Rows a and c set one each and b neither, so a swapped or lost flag
    // shows up in the comparisons.
    ASSERT_EQ(pelorn::SaveIgnoreFile(pelorn::IgnoreFilePath(), {{u"a", true, false}, {u"b"}, {u"c", false, true}}), 1);
  }
  // Loads the file anew on each call, so a test compares what was written and not the rows the
  // dialog holds.
  static std::vector<IgnoreEntry> Saved() { return pelorn::LoadIgnoreFile(pelorn::IgnoreFilePath()); }
};

TEST_F(IgnoreDialogs, AddAnEntryAndSave) {
  CFileManagerIgnoreDlg dialog;
  WhenModal([](QWidget* window) {
    // Queued inside the outer script and ahead of the Add click, as that click opens the second
    // dialog.
    WhenModal([](QWidget* entry) {
      EXPECT_FALSE(Enabled(entry, IDOK));
      TypeInto(entry, IDC_IGNORE_PATTERN, u"   ");
      EXPECT_FALSE(Enabled(entry, IDOK));  // only spaces
      // The blanks at both ends are trimmed on the way to the file: the entry is expected back as
      // \.tmp$ alone.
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
  // Delete asks, counting the rows, No the default.
  pelorn::test::ScriptedPrompts prompts;
  // The answer is queued before the dialog runs; the checks on the text and buttons run when the
  // question is asked.
  prompts.AnswerMessage(IDYES, [](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text, u"Delete the 2 selected patterns from the ignore list?");
    EXPECT_EQ(asked.type & MB_DEFMASK, MB_DEFBUTTON2);
  });
  CFileManagerIgnoreDlg dialog;
  WhenModal([](QWidget* window) {
    EXPECT_FALSE(Enabled(window, IDC_IGNORE_EDIT));
    EXPECT_FALSE(Enabled(window, IDC_IGNORE_DELETE));
    pelorn::test::ChooseEntry(window, IDC_IGNORE_LIST, 0);
    EXPECT_TRUE(Enabled(window, IDC_IGNORE_EDIT));
    EXPECT_TRUE(Enabled(window, IDC_IGNORE_DELETE));
    // Rows 0 and 2 are now selected with row 1 between them, so a deletion that ignored shifting
    // indexes would show: removing row 0 first moves c from row 2 to row 1.
    CtrlClickRow(window, 2);
    EXPECT_FALSE(Enabled(window, IDC_IGNORE_EDIT));
    EXPECT_TRUE(Enabled(window, IDC_IGNORE_DELETE));
    Click(window, IDC_IGNORE_DELETE);
    // Deleting the selected rows leaves nothing selected, which turns Delete off again.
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
      // Each click toggles the state checked above: regular goes from on to off, sensitive from
      // off to on, which gives the {false, true} saved below.
      Click(entry, IDC_IGNORE_REGULAR);
      Click(entry, IDC_IGNORE_SENSITIVE);
      PressOk(entry);
    });
    Click(window, IDC_IGNORE_EDIT);
    PressOk(window);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // Looking at index 0 shows that the edited entry kept its place and was not added at the end.
  EXPECT_EQ(Saved()[0], (IgnoreEntry{u"^core$", false, true}));
}

TEST_F(IgnoreDialogs, CancelWritesNothing) {
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerMessage(IDYES, [](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text, u"Delete the pattern \"b\" from the ignore list?");
  });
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
  // Row b was already gone from the open dialog, so three entries on disk mean that the deletion
  // stayed in the dialog's own rows.
  EXPECT_EQ(Saved().size(), 3u);
}

// Keyboard only: the access keys of both dialogs, Space on a check box, Enter for OK.
TEST_F(IgnoreDialogs, AddAndDeleteWithTheKeyboardOnly) {
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerMessage(IDYES);  // Delete asks first
  CFileManagerIgnoreDlg dialog;
  WhenModal([](QWidget* window) {
    WhenModal([](QWidget* entry) {
      EXPECT_EQ(FocusedControlId(entry), IDC_IGNORE_PATTERN);
      // The keys go to whichever widget holds the focus, as real typing would, so the pattern box
      // needs the initial focus checked above.
      QTest::keyClicks(entry->focusWidget(), QStringLiteral("^core$"));
      EXPECT_TRUE(Enabled(entry, IDOK));
      PressKey(entry, Qt::Key_C, Qt::AltModifier);
      EXPECT_EQ(FocusedControlId(entry), IDC_IGNORE_SENSITIVE);
      PressKey(entry, Qt::Key_Space);
      PressKey(entry, Qt::Key_Return);
      EXPECT_FALSE(entry->isVisible());
    });
    PressKey(window, Qt::Key_A, Qt::AltModifier);
    QTest::qWait(300);  // an access key clicks its button a moment later, as it looks pressed
    // The new row is the last; select the first with the keys of the list, then delete it.
    FocusControl(window, IDC_IGNORE_LIST);
    // End first moves away from the top, so that Home is a real change of row wherever the list's
    // current row was.
    PressKey(window, Qt::Key_End);
    PressKey(window, Qt::Key_Home);
    EXPECT_TRUE(Enabled(window, IDC_IGNORE_DELETE));
    PressKey(window, Qt::Key_D, Qt::AltModifier);
    // The delayed click on Delete has to run, and its question be answered, before Return closes
    // the dialog with OK.
    QTest::qWait(300);
    PressKey(window, Qt::Key_Return);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(Saved(), (std::vector<IgnoreEntry>{{u"b"}, {u"c", false, true}, {u"^core$", false, true}}));
}

// A list that cannot be saved is not reported as saved: the user is told and the dialog stays
// open with the rows, so Cancel is still there.
TEST_F(IgnoreDialogs, ASaveThatFailsKeepsTheDialogOpen) {
  const std::filesystem::path path(pelorn::ToUtf8(pelorn::IgnoreFilePath()));
  // The file from SetUp must go first, since a directory cannot be created over an existing file
  // of that name.
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);  // nothing can be written in its place
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerMessage(IDOK, [&](const pelorn::test::AskedPrompt& asked) {
    EXPECT_NE(asked.text.find(pelorn::IgnoreFilePath()), std::u16string::npos);
  });
  CFileManagerIgnoreDlg dialog;
  bool stillOpen = false;
  WhenModal([&](QWidget* window) {
    WhenModal([](QWidget* entry) {
      TypeInto(entry, IDC_IGNORE_PATTERN, u"x");
      PressOk(entry);
    });
    Click(window, IDC_IGNORE_ADD);
    PressOk(window);
    // Read while the script still runs: once DoModal has returned, the window is closed whatever
    // the failed save did.
    stillOpen = window->isVisible();
    PressCancel(window);
  });
  const int result = dialog.DoModal();
  // Removes the empty directory, so that the next SetUp can write its file at this path again.
  std::filesystem::remove(path);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(result, IDCANCEL);
  // One message in all: the failed save is reported once, and Cancel afterwards asks nothing.
  EXPECT_EQ(prompts.Messages().size(), 1u);
}

}  // namespace
