// The options sheet as a person uses it: CGlobalOption::Configure opens it, pages are
// visited and changed, OK and Cancel close it; a recording listener and host window show
// what the host is told, and in which order.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>
#include <cstdio>
#include <string>
#include <vector>

#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/options_dialog/OptsGeneralPage.h>
#include <pelorn/options_dialog/OptsKeyboardMousePage.h>
#include <pelorn/platform/AutostartEntry.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/SecretKeySetting.h>
#include <pelorn/platform/SshUtil.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/WindowMessages.h>
#include <pelorn/platform/ui/HostWindow.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/settings/DataFolder.h>
#include <pelorn/settings/GlobalOption.h>

#include "OptionsPageTestSupport.h"
#include "support/TestEnvironment.h"
#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"

namespace {
using namespace pelorn::test;

// The host: its listener records every call (RecordingListener), its main window every
// message posted to it.
class RecordingHost : public RecordingListener, public IHostWindow {
 public:
  // Messages in order of arrival, each with its wParam; the lParam is not recorded.
  std::vector<std::pair<UINT, WPARAM>> posted;
  // The pointer travels as void*, which loses its type. The cast first selects the IHostWindow
  // part of this object, whose address may differ from that of the object itself because there are
  // two bases.
  void* GetOwnerWindow() override { return static_cast<IHostWindow*>(this); }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM) override {
    posted.emplace_back(message, wParam);
    return 0;
  }
};

int CurrentPage(QWidget* sheet) { return sheet->findChild<QTabWidget*>()->currentIndex(); }
bool IsChecked(QWidget* window, int id) { return qobject_cast<QAbstractButton*>(Control(window, id))->isChecked(); }
QString TextOf(QWidget* window, int id) { return qobject_cast<QLineEdit*>(Control(window, id))->text(); }
std::u16string Str(unsigned id) { return AfxLoadString(id); }
// Clicks a check box on its box, as a person does (the control may be wider than its text).
void Tick(QWidget* window, int id) {
  QWidget* box = Control(window, id);
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

// The grid of the Advanced page and its items by name.
QTreeWidget* Grid(QWidget* sheet) { return qobject_cast<QTreeWidget*>(Control(sheet, IDC_ADV_GRID)); }
// Items are found by the loaded text of their name, in column 0 and at any depth, since options
// sit below group rows. Without a match the test fails and the result is null.
QTreeWidgetItem* Item(QWidget* sheet, unsigned name) {
  const QList<QTreeWidgetItem*> found =
      Grid(sheet)->findItems(pelorn::ui::ToQString(Str(name)), Qt::MatchExactly | Qt::MatchRecursive, 0);
  if (found.isEmpty()) ADD_FAILURE() << "no grid item " << name;
  return found.value(0);
}
bool ItemChecked(QWidget* sheet, unsigned name) {
  return Item(sheet, name)->data(0, Qt::CheckStateRole).toInt() == Qt::Checked;
}
// Points of an item's name cell: inside its box, and on its text.
QPoint BoxPoint(QWidget* sheet, unsigned name) {
  // The returned point is in viewport coordinates, so the item is scrolled into view first;
  // otherwise a click there could land outside the visible grid.
  QTreeWidget* grid = Grid(sheet);
  grid->scrollToItem(Item(sheet, name));
  const QRect cell = grid->visualItemRect(Item(sheet, name));
  const QRect nameCell = grid->visualRect(grid->indexFromItem(Item(sheet, name), 0));
  // The box sits at the left end of the name cell, after the indentation, and is about as wide as
  // the row is high. With a cell starting at 20 and a row 24 high, x is 32.
  return QPoint(nameCell.left() + cell.height() / 2, cell.center().y());
}
// Forty pixels further right is past the box and on the text.
QPoint TextPoint(QWidget* sheet, unsigned name) { return BoxPoint(sheet, name) + QPoint(40, 0); }
// Mouse events of an item view go to its viewport, not to the tree widget itself.
void ClickItem(QWidget* sheet, unsigned name) {
  QTest::mouseClick(Grid(sheet)->viewport(), Qt::LeftButton, Qt::NoModifier, TextPoint(sheet, name));
}
// A double-click as Qt delivers one to a widget: press, release, double-click, release.
void DoubleClickInBox(QWidget* sheet, unsigned name) {
  QWidget* viewport = Grid(sheet)->viewport();
  const QPointF at = BoxPoint(sheet, name);
  const QPointF global = viewport->mapToGlobal(at);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                            QEvent::MouseButtonRelease}) {
    // buttons() tells what is held after the event, so it is empty on a release, while button()
    // still names the left one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
    // sendEvent handles the event before it returns and does not take ownership, so an event on
    // the stack will do.
    QApplication::sendEvent(viewport, &event);
  }
}

// The sheet opens on the page last accepted, whichever test that was: one accepted run on
// General makes the next one open there.
void OpenNextOnGeneral() {
  // Call this before a test sets the fields it checks: the run is accepted with OK and may write
  // to the record.
  WhenModal([](QWidget* sheet) {
    OpenPage(sheet, "General");
    PressOk(sheet);
  });
  // A failed assertion here leaves this helper only; the calling test goes on.
  ASSERT_EQ(Record().Configure(nullptr), 1);
}

class OptionsSheet : public ::testing::Test {
 protected:
  // Loads the options and then sets the four that the host is told about to recognisable values:
  // 0x123456 is reported as "colour 1193046", and 40 with 1 as "changed 40 1".
  void SetUp() override {
    CGlobalOption& o = Record();
    o.Load(pelorn::kOptionGroupAll);
    o.TransPercent = 40;
    o.Transparent = 1;
    o.TabDefaultColor = 0x123456;
    o.TabMaxWidth = 2;
  }
  // The record is the process's own: the next test, of any page, starts from the defaults.
  void TearDown() override {
    // The file goes first, so that the load after it finds nothing saved and the defaults are what
    // remains.
    std::remove(pelorn::ToUtf8(Record().m_strPath).c_str());
    Record().Load(pelorn::kOptionGroupAll);
  }
  RecordingHost host;
  ScriptedPrompts prompts;
};

// Changes are made on two pages, one by a grid click and one by typing, to show that neither kind
// reaches the record on Cancel.
TEST_F(OptionsSheet, CancelUndoesThePreviewAndChangesNothing) {
  Record().LockTime = u"9";
  Record().EnglishOnEsc = 1;
  WhenModal([&](QWidget* sheet) {
    // The record points to the sheet just while it is open; after Configure the pointer is null
    // again.
    EXPECT_NE(Record().m_pSheet, nullptr);
    OpenPage(sheet, "Advanced");
    // The numbers given to the grid helpers are string ids of the item names, loaded to find the
    // row.
    ClickItem(sheet, 63538);  // EnglishOnEsc off
    OpenPage(sheet, "Security");
    TypeInto(sheet, IDC_SEC_LOCK_TIME, u"30");
    PressCancel(sheet);
  });
  EXPECT_EQ(Record().Configure(&host), 0);
  EXPECT_EQ(Record().m_pSheet, nullptr);
  // Cancel tells the host the stored transparency once more, which takes back any preview. No
  // colour or width is told.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"changed 40 1"}));
  EXPECT_EQ(Record().TransPercent, 40);
  EXPECT_EQ(Record().LockTime, u"9");
  EXPECT_EQ(Record().EnglishOnEsc, 1);
}

// Three runs: the first is accepted on Update, the second is cancelled on Security, and the third
// shows that the cancelled visit left the opening page alone.
TEST_F(OptionsSheet, OkTellsTheHostTabColourThenWidthAndReopensOnTheLastPage) {
  int updatePage = -1;
  WhenModal([&](QWidget* sheet) {
    updatePage = PageIndex(sheet, "Update");
    OpenPage(sheet, "Update");
    PressOk(sheet);
  });
  EXPECT_EQ(Record().Configure(&host), 1);
  EXPECT_EQ(Record().m_pSheet, nullptr);
  // The decimal 1193046 is the 0x123456 from SetUp. The order matters here, because the whole list
  // is compared.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"colour 1193046", "width 2"}));

  // Opens on Update; a cancelled run does not move where it opens next.
  int shown = -1;
  WhenModal([&](QWidget* sheet) {
    shown = CurrentPage(sheet);
    OpenPage(sheet, "Security");
    PressCancel(sheet);
  });
  Record().Configure(&host);
  EXPECT_EQ(shown, updatePage);
  WhenModal([&](QWidget* sheet) {
    shown = CurrentPage(sheet);
    PressCancel(sheet);
  });
  Record().Configure(nullptr);
  EXPECT_EQ(shown, updatePage);
}

TEST_F(OptionsSheet, PagesNeverOpenedComeBackAsTheyWere) {
  CGlobalOption& o = Record();
  // Needed so that General is the page shown below; the sheet would otherwise open on whichever
  // page an earlier test accepted, and that page would be read and validated. It comes before the
  // fields are set.
  OpenNextOnGeneral();
  o.LockPasswd = 1;
  o.LockTime = u"";
  o.ClearHistoryOnExit = 1;
  o.m_nUpdateCheck = 0;
  o.m_nUpdateInterval = 40000;  // out of range, but never shown, so never refused
  o.NotifyActionCenter = 0;
  o.MinLastTabClose = 1;
  o.UseDefaultFrame = 1;
  o.TextEditorCmdOpts = u"-n %FILEPATH";
  WhenModal([](QWidget* sheet) { PressOk(sheet); });
  ASSERT_EQ(o.Configure(nullptr), 1);
  EXPECT_EQ(o.LockPasswd, 1);
  EXPECT_EQ(o.LockTime, u"1");  // an empty lock time is shown, and kept, as 1
  EXPECT_EQ(o.ClearHistoryOnExit, 1);
  EXPECT_EQ(o.m_nUpdateCheck, 0);
  // The Update page refuses anything above 32767 once it has been shown; here 40000 passes through
  // untouched.
  EXPECT_EQ(o.m_nUpdateInterval, 40000u);
  EXPECT_EQ(o.NotifyActionCenter, 0);
  EXPECT_EQ(o.MinLastTabClose, 1);
  EXPECT_EQ(o.UseDefaultFrame, 1);
  EXPECT_EQ(o.TextEditorCmdOpts, u"-n %FILEPATH");
}

// Unlike the number boxes of the other pages, the lock time is checked on leaving the page: the
// switch is refused, the text becomes 1 and the focus returns to the box.
TEST_F(OptionsSheet, LockTimeOfZeroIsRefusedAsThePageIsLeft) {
  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "Security");
    const int security = CurrentPage(sheet);
    // A dialog's steps must be waiting before the click that opens it, since that dialog runs its
    // own modal loop.
    WhenModal([](QWidget* dialog) { PressOk(dialog); });
    Tick(sheet, IDC_SEC_AUTO_LOCK);  // no password yet: the password dialog opens
    TypeInto(sheet, IDC_SEC_LOCK_TIME, u"0");
    prompts.AnswerMessage(IDOK);
    OpenPage(sheet, "Update");
    EXPECT_EQ(CurrentPage(sheet), security);
    EXPECT_EQ(TextOf(sheet, IDC_SEC_LOCK_TIME), QStringLiteral("1"));
    EXPECT_TRUE(Control(sheet, IDC_SEC_LOCK_TIME)->hasFocus());
    // The trailing letter is not refused: the value is stored as 12, and the single message of
    // this test remains the one for 0.
    TypeInto(sheet, IDC_SEC_LOCK_TIME, u"12x");
    PressOk(sheet);
  });
  ASSERT_EQ(Record().Configure(&host), 1);
  EXPECT_EQ(prompts.Messages(), (std::vector<std::u16string>{Str(IDS_LOCK_TIME_INVALID)}));
  EXPECT_EQ(Record().LockTime, u"12");
  EXPECT_EQ(Record().LockPasswd, 1);
}

// The box is ticked first and the password asked for afterwards, so cancelling that dialog has to
// untick it and leave the lock time disabled.
TEST_F(OptionsSheet, AutoLockWithoutAPasswordAsksForOneAndCancelTurnsItOff) {
  Record().LockPasswd = 0;
  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "Security");
    EXPECT_FALSE(Control(sheet, IDC_SEC_LOCK_TIME)->isEnabled());
    WhenModal([](QWidget* dialog) { PressCancel(dialog); });
    Tick(sheet, IDC_SEC_AUTO_LOCK);
    // Lets work queued by the click finish before the controls are looked at.
    ProcessEvents();
    EXPECT_FALSE(IsChecked(sheet, IDC_SEC_AUTO_LOCK));
    EXPECT_FALSE(Control(sheet, IDC_SEC_LOCK_TIME)->isEnabled());
    PressOk(sheet);
  });
  ASSERT_EQ(Record().Configure(&host), 1);
  EXPECT_EQ(Record().LockPasswd, 0);
  EXPECT_EQ(Record().EncLockPasswd, u"");
}

// Follows one password from the dialog to the disk: a mismatch is refused, the box cuts long text,
// the record holds a plain and a protected copy, and only the protected one may appear in the
// file.
TEST_F(OptionsSheet, LockPasswordIsStoredOnlyProtectedInAPrivateFile) {
  const std::u16string password = u"Tr0ub4dor&3";
  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "Security");
    WhenModal([&](QWidget* dialog) {
      TypeInto(dialog, IDC_LOCK_PASSWORD, password);
      TypeInto(dialog, IDC_LOCK_PASSWORD_CONFIRM, u"different");
      prompts.AnswerMessage(IDOK);
      PressOk(dialog);  // refused: the two differ
      EXPECT_TRUE(Control(dialog, IDC_LOCK_PASSWORD)->hasFocus());
      TypeInto(dialog, IDC_LOCK_PASSWORD_CONFIRM, password + u"-too-long-for-the-box");
      // The password has 11 characters, so of the suffix added above just one fits and the box
      // stops at 12.
      EXPECT_EQ(TextOf(dialog, IDC_LOCK_PASSWORD_CONFIRM).size(), 12);
      // Replaces the shortened text, which would again have differed from the first box.
      TypeInto(dialog, IDC_LOCK_PASSWORD_CONFIRM, password);
      PressOk(dialog);
    });
    Tick(sheet, IDC_SEC_AUTO_LOCK);
    ProcessEvents();
    EXPECT_TRUE(Control(sheet, IDC_SEC_LOCK_TIME)->isEnabled());
    PressOk(sheet);
  });
  ASSERT_EQ(Record().Configure(&host), 1);
  EXPECT_EQ(prompts.Messages(), (std::vector<std::u16string>{Str(IDS_LOCK_PASSWORD_MISMATCH)}));
  EXPECT_EQ(Record().LockPasswd, 1);
  EXPECT_EQ(Record().m_strLockPassword, password);
  ASSERT_FALSE(Record().EncLockPasswd.empty());
  EXPECT_NE(Record().EncLockPasswd, password);
  // The decryption works in place, so it is given a copy and the record keeps its protected text.
  std::u16string opened = Record().EncLockPasswd;
  ASSERT_TRUE(pelorn::DecryptWithInstallationKey(opened));
  EXPECT_EQ(opened, password);

  Record().Save(pelorn::kOptionGroupAll);
  const std::string file = ReadTextFile(pelorn::ToUtf8(Record().m_strPath));
  EXPECT_NE(file.find("EncLockPasswd=" + pelorn::ToUtf8(Record().EncLockPasswd)), std::string::npos) << file;
  EXPECT_EQ(file.find(pelorn::ToUtf8(password)), std::string::npos) << file;
  struct stat st{};
  ASSERT_EQ(stat(pelorn::ToUtf8(Record().m_strPath).c_str(), &st), 0);
  // The mask covers the permissions of group and others: 0600 leaves 0, while 0640 would leave
  // 0040 and fail.
  EXPECT_EQ(st.st_mode & 0077, 0u);
}

// The first run accepts the page without a new password and must keep the stored text exactly. The
// second sets one, which then replaces it.
TEST_F(OptionsSheet, StoredPasswordThatCannotBeOpenedIsKeptUntilANewOneIsSet) {
  const std::u16string damaged = u"AQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRobHB0eHyA=";
  Record().LockPasswd = 1;
  Record().EncLockPasswd = damaged;
  Record().m_strLockPassword = u"left from before";  // matches nothing stored
  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "Security");
    // Turning auto lock off and on again does not ask: a password exists, unreadable or not.
    Tick(sheet, IDC_SEC_AUTO_LOCK);
    // No dialog steps are waiting here, as none should open: the decision to ask depends on
    // whether a password is stored, not on whether it can be read.
    Tick(sheet, IDC_SEC_AUTO_LOCK);
    EXPECT_TRUE(IsChecked(sheet, IDC_SEC_AUTO_LOCK));
    PressOk(sheet);
  });
  ASSERT_EQ(Record().Configure(&host), 1);
  EXPECT_EQ(Record().EncLockPasswd, damaged);
  EXPECT_EQ(Record().m_strLockPassword, u"") << "the plain copy is what the page had: nothing";
  EXPECT_EQ(Record().LockPasswd, 1);

  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "Security");
    WhenModal([](QWidget* dialog) {
      TypeInto(dialog, IDC_LOCK_PASSWORD, u"new");
      TypeInto(dialog, IDC_LOCK_PASSWORD_CONFIRM, u"new");
      PressOk(dialog);
    });
    // This button opens the dialog whether or not a password exists, which the auto lock box does
    // not.
    Click(sheet, IDC_SEC_SET_PASSWORD);
    ProcessEvents();
    PressOk(sheet);
  });
  ASSERT_EQ(Record().Configure(&host), 1);
  std::u16string opened = Record().EncLockPasswd;
  ASSERT_TRUE(pelorn::DecryptWithInstallationKey(opened));
  EXPECT_EQ(opened, u"new");
  // Now both copies agree again: the protected one opens to the new password and the plain one
  // holds it.
  EXPECT_EQ(Record().m_strLockPassword, u"new");
}

// The three answers are used up in order: No and Yes for two presses of the same single button,
// then Yes for the OK that clears the chosen group.
TEST_F(OptionsSheet, HistoryDialogAsksTheHostWindowToClearTheChosenHistories) {
  // Registering the same name gives the same number throughout the session, so this value can be
  // compared with what the host received.
  const UINT clear = RegisterWindowMessageW(u"VC_WM_CLEAR_HISTORY");
  // Each clearing asks first, No the default: No posts nothing.
  const std::u16string one = u"Clear the history \"Recent sessions\" now?";
  prompts.AnswerMessage(IDNO, [&](const AskedPrompt& asked) {
    EXPECT_EQ(asked.text, one);
    EXPECT_EQ(asked.type & MB_DEFMASK, MB_DEFBUTTON2);
  });
  prompts.AnswerMessage(IDYES, [&](const AskedPrompt& asked) { EXPECT_EQ(asked.text, one); });
  prompts.AnswerMessage(IDYES, [](const AskedPrompt& asked) { EXPECT_EQ(asked.text, u"Clear 5 histories now?"); });
  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "Security");
    WhenModal([&](QWidget* dialog) {
      // With nothing chosen there is nothing to clear, so OK and the single buttons start
      // disabled.
      EXPECT_FALSE(Control(dialog, IDOK)->isEnabled());
      for (int i = 0; i < kHistoryCount; ++i) EXPECT_FALSE(Control(dialog, IDC_HISTORY_CLEAR_FIRST + i)->isEnabled());
      Tick(dialog, IDC_HISTORY_ALL);
      for (int i = 0; i < kHistoryCount; ++i) {
        EXPECT_TRUE(IsChecked(dialog, IDC_HISTORY_CHECK_FIRST + i));
        EXPECT_TRUE(Control(dialog, IDC_HISTORY_CLEAR_FIRST + i)->isEnabled());
      }
      Tick(dialog, IDC_HISTORY_CHECK_FIRST + 2);  // the third history (4) out again
      // Taking one history out also unticks the box for all of them.
      EXPECT_FALSE(IsChecked(dialog, IDC_HISTORY_ALL));
      EXPECT_FALSE(Control(dialog, IDC_HISTORY_CLEAR_FIRST + 2)->isEnabled());
      Click(dialog, IDC_HISTORY_CLEAR_FIRST + 1);  // answered No
      Click(dialog, IDC_HISTORY_CLEAR_FIRST + 1);  // the second (2) at once
      PressOk(dialog);
    });
    Click(sheet, IDC_SEC_CLEAR_HISTORY);
    ProcessEvents();
    PressCancel(sheet);  // what was asked for is done even so
  });
  // The sheet itself is cancelled, so the result is not checked; the requests were already made
  // from the inner dialog.
  Record().Configure(&host);
  ProcessEvents();
  // The histories are bits of the wParam. Six of them make 63, and without the third (4) 59 is
  // left, five bits, as the question said. Clearing the second alone had not unticked it, so its 2
  // is still among them.
  EXPECT_EQ(host.posted, (std::vector<std::pair<UINT, WPARAM>>{{clear, 2}, {clear, 63 - 4}}));
}

// Tries the values just outside each end of the range and then the upper end itself, which is
// accepted.
TEST_F(OptionsSheet, UpdateIntervalMustLieBetweenOneAnd32767) {
  const std::u16string range0 = u"The value 0 is out of range. Please enter an integer between 1 and 32767.";
  const std::u16string range32768 = u"The value 32768 is out of range. Please enter an integer between 1 and 32767.";
  Record().m_nUpdateCheck = 1;
  Record().m_nUpdateInterval = 7;
  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "Update");
    Tick(sheet, IDC_UPDATE_CHECK);
    EXPECT_FALSE(Control(sheet, IDC_UPDATE_INTERVAL)->isEnabled());
    Tick(sheet, IDC_UPDATE_CHECK);
    EXPECT_TRUE(Control(sheet, IDC_UPDATE_INTERVAL)->isEnabled());
    for (const char16_t* typed : {u"0", u"32768"}) {
      TypeInto(sheet, IDC_UPDATE_INTERVAL, typed);
      OpenPage(sheet, "Security");  // switching never validates this page
      prompts.AnswerMessage(IDOK);
      // OK is pressed while Security is showing, so the sheet has to go back to Update before it
      // can put the focus in the box.
      PressOk(sheet);
      EXPECT_EQ(CurrentPage(sheet), PageIndex(sheet, "Update"));
      EXPECT_TRUE(Control(sheet, IDC_UPDATE_INTERVAL)->hasFocus());
    }
    TypeInto(sheet, IDC_UPDATE_INTERVAL, u"32767");
    Tick(sheet, IDC_UPDATE_NOTIFY);
    PressOk(sheet);
  });
  ASSERT_EQ(Record().Configure(&host), 1);
  EXPECT_EQ(prompts.Messages(), (std::vector<std::u16string>{range0, range32768}));
  EXPECT_EQ(Record().m_nUpdateInterval, 32767u);
  EXPECT_EQ(Record().m_nUpdateCheck, 1);
  // The notify option starts on by default, so one tick turns it off.
  EXPECT_EQ(Record().NotifyActionCenter, 0);
}

// Each way of switching is tried on its own option, and DisableCtrlWheel is left alone to show
// that its value survives.
TEST_F(OptionsSheet, AdvancedItemsFlipOnceByClickDoubleClickInTheBoxAndSpace) {
  CGlobalOption& o = Record();
  o.EnglishOnEsc = 0;
  o.SmartSelButton = 0;
  o.TrueColorTerminal = 0;
  o.DisableCtrlWheel = 1;
  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "Advanced");
    ClickItem(sheet, 63538);         // EnglishOnEsc
    // This sends two presses, yet the item must change once. If both counted, it would end where
    // it began.
    DoubleClickInBox(sheet, 63553);  // SmartSelButton
    QTreeWidget* grid = Grid(sheet);
    grid->setFocus();
    grid->setCurrentItem(Item(sheet, 63567));  // TrueColorTerminal
    // Space acts on the current item, which is why the row is made current and the grid given the
    // focus first.
    QTest::keyClick(grid, Qt::Key_Space);
    QTest::keyClick(grid, Qt::Key_X);  // other characters change nothing
    EXPECT_TRUE(ItemChecked(sheet, 63538));
    EXPECT_TRUE(ItemChecked(sheet, 63553));
    EXPECT_TRUE(ItemChecked(sheet, 63567));
    // A visit elsewhere keeps what was clicked.
    OpenPage(sheet, "Update");
    OpenPage(sheet, "Advanced");
    EXPECT_TRUE(ItemChecked(sheet, 63538));
    PressOk(sheet);
  });
  ASSERT_EQ(o.Configure(&host), 1);
  // The clicks reach the record when OK is accepted; until then the check marks in the grid carry
  // them.
  EXPECT_EQ(o.EnglishOnEsc, 1);
  EXPECT_EQ(o.SmartSelButton, 1);
  EXPECT_EQ(o.TrueColorTerminal, 1);
  EXPECT_EQ(o.DisableCtrlWheel, 1);
}

// Some fields are deliberately outside the reset: the tab double-click, an option without a grid
// item, and the editor path. They must come out as they were set or clicked.
TEST_F(OptionsSheet, ResetRestoresTheFactoryDefaultsButKeepsTheTabDoubleClick) {
  CGlobalOption& o = Record();
  o.FullScreenScrollBar = 0;         // factory default on
  o.NewTabAsLocalShell = 1;          // no factory default: off
  o.ConfirmCloseOnExit = 0;          // factory default on
  o.TabDblClickDuplicateSshChannel = 0;
  o.MinLastTabClose = 1;             // no item, kept
  o.UseNotepad = 0;
  o.TextEditorPath = u"/usr/bin/vim";
  // Three options differ from their defaults; the double-click one does not count.
  prompts.AnswerMessage(IDYES, [](const AskedPrompt& asked) {
    // The three are FullScreenScrollBar, NewTabAsLocalShell and ConfirmCloseOnExit.
    EXPECT_EQ(asked.text, u"Reset 3 advanced options to their defaults?");
    // The low four bits hold the set of buttons; the default button is stored in other bits and is
    // checked separately.
    EXPECT_EQ(asked.type & 0x0Fu, MB_YESNO);
    EXPECT_EQ(asked.type & MB_DEFMASK, MB_DEFBUTTON2) << "No is the default";
  });
  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "Advanced");
    // Turns the option on from the 0 set above, a click that is not yet in the record when Reset
    // is pressed. It has to survive the reset.
    ClickItem(sheet, 63543);  // TabDblClickDuplicateSshChannel on
    Click(sheet, IDC_ADV_RESET);
    EXPECT_TRUE(ItemChecked(sheet, 63543));
    EXPECT_TRUE(ItemChecked(sheet, 63529));
    EXPECT_FALSE(ItemChecked(sheet, 63526));
    PressOk(sheet);
  });
  ASSERT_EQ(o.Configure(&host), 1);
  EXPECT_EQ(prompts.Messages().size(), 1u);
  EXPECT_EQ(o.TabDblClickDuplicateSshChannel, 1);
  EXPECT_EQ(o.FullScreenScrollBar, 1);
  EXPECT_EQ(o.ConfirmCloseOnExit, 1);
  EXPECT_EQ(o.NewTabAsLocalShell, 0);
  EXPECT_EQ(o.MinLastTabClose, 1);
  EXPECT_EQ(o.TextEditorPath, u"/usr/bin/vim");
}

// Reset throws a page of choices away: No (the answer Enter gives) keeps every one, also the
// clicks not yet read back; one option says so in the singular; nothing to reset asks nothing.
TEST_F(OptionsSheet, ResetAsksFirstAndNoKeepsEveryChoice) {
  CGlobalOption& o = Record();
  o.ConfirmCloseOnExit = 0;  // factory default on
  // The two are ConfirmCloseOnExit, changed in the record, and EnglishOnEsc, changed by a click in
  // the grid, so the count includes the current check marks.
  prompts.AnswerMessage(IDNO, [](const AskedPrompt& asked) {
    EXPECT_EQ(asked.text, u"Reset 2 advanced options to their defaults?");
  });
  prompts.AnswerMessage(IDYES, [](const AskedPrompt& asked) {
    EXPECT_EQ(asked.text, u"Reset 1 advanced option to its default?");
  });
  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "Advanced");
    ClickItem(sheet, 63538);  // EnglishOnEsc on, factory default off
    Click(sheet, IDC_ADV_RESET);
    EXPECT_TRUE(ItemChecked(sheet, 63538));
    // This item belongs to ConfirmCloseOnExit; it is still off after No and comes on after the Yes
    // below.
    EXPECT_FALSE(ItemChecked(sheet, 63531));
    ClickItem(sheet, 63538);  // back to its default: one option left to reset
    Click(sheet, IDC_ADV_RESET);
    EXPECT_TRUE(ItemChecked(sheet, 63531));
    Click(sheet, IDC_ADV_RESET);  // nothing differs any more: no question
    PressOk(sheet);
  });
  ASSERT_EQ(o.Configure(&host), 1);
  // Reset was pressed three times but asked twice.
  EXPECT_EQ(prompts.Messages().size(), 2u);
  EXPECT_EQ(o.ConfirmCloseOnExit, 1);
  EXPECT_EQ(o.EnglishOnEsc, 0);
}

// A sheet that opens on the Advanced page has its grid focused: Enter there presses OK and
// keeps every option as it was (no question, no reset).
TEST_F(OptionsSheet, EnterRightAfterOpeningOnAdvancedResetsNothing) {
  CGlobalOption& o = Record();
  // Accepting on Advanced makes the next run open there.
  WhenModal([](QWidget* sheet) {
    OpenPage(sheet, "Advanced");
    PressOk(sheet);
  });
  ASSERT_EQ(o.Configure(nullptr), 1);
  // Set after the first run, so the second has an option that a reset would change and ask about.
  o.ConfirmCloseOnExit = 0;  // factory default on
  int focused = 0;
  WhenModal([&](QWidget* sheet) {
    ProcessEvents();
    // Read before Enter closes the sheet, and compared after it has returned.
    focused = FocusedControlId(sheet);
    PressKey(sheet, Qt::Key_Return);
  });
  ASSERT_EQ(o.Configure(nullptr), 1);
  EXPECT_EQ(focused, IDC_ADV_GRID);
  // Had Enter pressed Reset, its question would be recorded here.
  EXPECT_TRUE(prompts.Messages().empty());
  EXPECT_EQ(o.ConfirmCloseOnExit, 0);
}

// The first run ticks the item and the second clicks it again, so writing and removing are checked
// against the same path.
TEST_F(OptionsSheet, StartWithTheSystemWritesAndRemovesTheAutostartEntry) {
  const std::string entry = pelorn::AutostartEntryPath();
  struct stat st{};
  Record().RunOnWindowsStartup = 0;
  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "Advanced");
    ClickItem(sheet, 63550);
    PressOk(sheet);
  });
  ASSERT_EQ(Record().Configure(&host), 1);
  EXPECT_EQ(Record().RunOnWindowsStartup, 1);
  // stat returns 0 when the file exists; after the second run a non-zero result shows that it is
  // gone.
  ASSERT_EQ(stat(entry.c_str(), &st), 0);
  EXPECT_NE(ReadTextFile(entry).find("Exec=" + pelorn::RunningProgramPath()), std::string::npos);

  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "Advanced");
    ClickItem(sheet, 63550);
    PressOk(sheet);
  });
  ASSERT_EQ(Record().Configure(&host), 1);
  EXPECT_NE(stat(entry.c_str(), &st), 0);
}

// The dialog checks the path, then the options, then the name, and stops at the first one missing,
// so each press of OK gives one message and moves the focus to that box.
TEST_F(OptionsSheet, TextEditorDialogRefusesOneMissingPieceAtATime) {
  Record().UseNotepad = 0;
  Record().TextEditorPath = u"";
  Record().TextEditorName = u"";
  Record().TextEditorCmdOpts = u"";
  const std::string program = TestRoot() + "/bin/edit.sh";
  WriteTextFile(program, "#!/bin/sh\n");
  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "Advanced");
    WhenModal([&](QWidget* dialog) {
      // The loop follows the order of the checks. After each refusal the missing piece is filled
      // in, so the next OK gets one step further.
      for (unsigned message : {IDS_EDITOR_NO_PATH, IDS_EDITOR_NO_FILEPATH, IDS_EDITOR_NO_NAME}) {
        // The id is captured by value, because the check runs later, when the message is shown.
        prompts.AnswerMessage(IDOK, [message](const AskedPrompt& p) { EXPECT_EQ(p.text, Str(message)); });
        PressOk(dialog);
        const int focus = message == IDS_EDITOR_NO_PATH ? IDC_EDITOR_PATH
                          : message == IDS_EDITOR_NO_FILEPATH ? IDC_EDITOR_OPTIONS : IDC_EDITOR_NAME;
        EXPECT_TRUE(Control(dialog, focus)->hasFocus()) << message;
        if (message == IDS_EDITOR_NO_PATH) TypeInto(dialog, IDC_EDITOR_PATH, u"/usr/bin/true");
        if (message == IDS_EDITOR_NO_FILEPATH) TypeInto(dialog, IDC_EDITOR_OPTIONS, u"-w %FILEPATH");
      }
      // The chosen program names itself: no desktop entry, so its whole base name.
      prompts.AnswerFiles({pelorn::FromUtf8(program)});
      // Browsing replaces the path typed earlier and fills the empty name, which was the last
      // missing piece.
      Click(dialog, IDC_EDITOR_BROWSE);
      EXPECT_EQ(TextOf(dialog, IDC_EDITOR_NAME), QStringLiteral("edit.sh"));
      PressOk(dialog);
    });
    Click(sheet, IDC_ADV_TEXT_EDITOR);
    ProcessEvents();
    // The desktop's own editor needs nothing else.
    WhenModal([&](QWidget* dialog) {
      Tick(dialog, IDC_EDITOR_BUILT_IN);
      EXPECT_FALSE(Control(dialog, IDC_EDITOR_PATH)->isEnabled());
      EXPECT_FALSE(Control(dialog, IDC_EDITOR_OPTIONS)->isEnabled());
      ClearText(dialog, IDC_EDITOR_NAME);
      // Cancelling drops the tick and the cleared name, so the values accepted in the first dialog
      // are the ones found in the record.
      PressCancel(dialog);
    });
    Click(sheet, IDC_ADV_TEXT_EDITOR);
    ProcessEvents();
    PressOk(sheet);
  });
  ASSERT_EQ(Record().Configure(&host), 1);
  EXPECT_EQ(Record().UseNotepad, 0);
  EXPECT_EQ(Record().TextEditorPath, pelorn::FromUtf8(program));
  EXPECT_EQ(Record().TextEditorName, u"edit.sh");
  EXPECT_EQ(Record().TextEditorCmdOpts, u"-w %FILEPATH");
}

// The first dialog has no current password to ask for and hides that box. The second must have the
// right one and is refused with a wrong one.
TEST_F(OptionsSheet, MasterPasswordIsSetThenChangedOnlyWithTheCurrentOne) {
  const UINT changed = RegisterWindowMessageW(u"VC_WM_CHANGE_SESSION_MASTER");
  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "Security");
    WhenModal([&](QWidget* dialog) {
      EXPECT_FALSE(Control(dialog, IDC_MASTER_CURRENT)->isVisible());
      TypeInto(dialog, IDC_MASTER_NEW, u"first master");
      TypeInto(dialog, IDC_MASTER_CONFIRM, u"first master");
      PressOk(dialog);
    });
    Click(sheet, IDC_SEC_MASTER_PASSWORD);
    ProcessEvents();
    WhenModal([&](QWidget* dialog) {
      TypeInto(dialog, IDC_MASTER_CURRENT, u"wrong");
      TypeInto(dialog, IDC_MASTER_NEW, u"second");
      TypeInto(dialog, IDC_MASTER_CONFIRM, u"second");
      prompts.AnswerMessage(IDOK);
      PressOk(dialog);
      EXPECT_TRUE(Control(dialog, IDC_MASTER_CURRENT)->hasFocus());
      // The refusal leaves the dialog open, so it has to be closed before the steps can go on.
      PressCancel(dialog);
    });
    Click(sheet, IDC_SEC_MASTER_PASSWORD);
    ProcessEvents();
    PressCancel(sheet);
  });
  Record().Configure(&host);
  ProcessEvents();
  EXPECT_EQ(prompts.Messages(), (std::vector<std::u16string>{Str(IDS_MASTER_WRONG)}));
  // One message for the password that was set and none for the refused change. Cancelling the
  // sheet does not take the first one back.
  EXPECT_EQ(host.posted, (std::vector<std::pair<UINT, WPARAM>>{{changed, 0}}));
  const std::string verifier = ReadTextFile(pelorn::ToUtf8(AfxGetDataFolderPath()) + "/MasterPassword.verifier");
  // Searching backwards from position 0 can match only at the start, so this tests a prefix: the
  // file begins with the mark of an Argon2id hash.
  EXPECT_EQ(verifier.rfind("$argon2id$", 0), 0u);
  EXPECT_EQ(verifier.find("first master"), std::string::npos);
}
}  // namespace

namespace {
// Asks for the folder afresh on each call, so a test can compare the place before a run with the
// place after it.
std::u16string SessionFolder() {
  std::u16string folder;
  AfxGetSessionPath(folder, u"Pelorn");
  return folder;
}

TEST_F(OptionsSheet, SessionFolderTypedAsTheCurrentOneWithSlashesAndBlanksIsNotMoved) {
  const std::u16string before = SessionFolder();
  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "General");
    TypeInto(sheet, IDC_GEN_SESSION_FOLDER, u"  " + before + u"//  ");
    PressOk(sheet);
  });
  ASSERT_EQ(Record().Configure(&host), 1);
  EXPECT_EQ(SessionFolder(), before);
  // No "folder" call comes first: once trimmed, the typed text is the current folder and counts as
  // no change.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"colour 1193046", "width 2"}));
}

// Follows one session file to the new place and checks that the host hears of the folder before
// the colour and the width.
TEST_F(OptionsSheet, NewSessionFolderIsMovedBeforeTheTabSettingsAreTold) {
  const std::u16string before = SessionFolder();
  WriteTextFile(pelorn::ToUtf8(before) + "/router.pelorn", "[SessionInfo]\n");
  const std::u16string moved = pelorn::FromUtf8(TestRoot()) + u"/elsewhere/Sessions";
  EnsureFolderExistRecursive(moved);  // the page takes only a folder that exists
  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "General");
    // The slash typed at the end is not kept; the folder reads back without it.
    TypeInto(sheet, IDC_GEN_SESSION_FOLDER, moved + u"/");
    // Leaving General before OK shows that the typed folder is remembered and moved although
    // another page is active.
    OpenPage(sheet, "Keyboard and Mouse");
    PressOk(sheet);
  });
  ASSERT_EQ(Record().Configure(&host), 1);
  EXPECT_EQ(SessionFolder(), moved);
  EXPECT_EQ(ReadTextFile(pelorn::ToUtf8(moved) + "/router.pelorn"), "[SessionInfo]\n");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"folder", "colour 1193046",
                                                  "width 2"}));
  // Back where the other tests expect it.
  EXPECT_TRUE(ChangeSessionPath(before, u"Pelorn", nullptr));
}

TEST_F(OptionsSheet, FailedMoveTellsTheUserAndKeepsTheOldFolder) {
  const std::u16string before = SessionFolder();
  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "General");
    // A folder inside the current one cannot take its sessions.
    TypeInto(sheet, IDC_GEN_SESSION_FOLDER, before + u"/inner");
    // The page accepts only an existing folder, so this one is created before OK; the refusal then
    // comes from the move and not from the page.
    EnsureFolderExistRecursive(before + u"/inner");
    prompts.AnswerMessage(IDOK);
    PressOk(sheet);
  });
  // The sheet is still accepted when the move fails; the failure shows as a message and as the
  // unchanged folder.
  ASSERT_EQ(Record().Configure(nullptr), 1);
  EXPECT_EQ(SessionFolder(), before);
  EXPECT_EQ(prompts.Messages(), (std::vector<std::u16string>{Str(IDS_SESSION_FOLDER_NOT_MOVED)}));
}

// The text is stored as typed, while the list made from it is split at the bar, trimmed and put in
// lower case.
TEST_F(OptionsSheet, AcceptedHyperlinkPrefixesAreParsedAgain) {
  Record().UseHyperlink = 1;
  WhenModal([&](QWidget* sheet) {
    OpenPage(sheet, "Keyboard and Mouse");
    TypeInto(sheet, IDC_KM_URL_PREFIXES, u"HTTPS:// | gopher://");
    PressOk(sheet);
  });
  ASSERT_EQ(Record().Configure(&host), 1);
  EXPECT_EQ(Record().UrlLinkType, u"HTTPS:// | gopher://");
  EXPECT_EQ(Record().m_UrlPrefixes, (std::vector<std::u16string>{u"https://", u"gopher://"}));
}
}  // namespace

namespace {
// Keyboard only: Ctrl+Tab through the pages, a mnemonic, Enter on a focused button, Tab into
// the grid and Space, then Enter for OK.
TEST_F(OptionsSheet, KeyboardAloneReachesEveryPageAndItsButtons) {
  CGlobalOption& o = Record();
  // Puts the start on General and comes before the fields are set, because it accepts a sheet.
  OpenNextOnGeneral();
  o.EnglishOnEsc = 0;
  o.LockPasswd = 0;
  o.EncLockPasswd.clear();
  int historyOpened = 0;
  WhenModal([&](QWidget* sheet) {
    const int security = PageIndex(sheet, "Security");
    FocusControl(sheet, IDC_GEN_SESSION_FOLDER);
    // General is the first tab, so the index of Security is also the number of steps to it. Below,
    // the difference of two indexes is used in the same way.
    for (int i = 0; i < security; ++i) PressKey(sheet, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(CurrentPage(sheet), security);
    int lockOpened = 0;
    // Armed before the mnemonic is pressed. The count shows that the dialog opened once and not
    // again for the Enter that closes it.
    WhenModal([&](QWidget* dialog) {
      ++lockOpened;
      TypeInto(dialog, IDC_LOCK_PASSWORD, u"k");
      TypeInto(dialog, IDC_LOCK_PASSWORD_CONFIRM, u"k");
      PressKey(dialog, Qt::Key_Return);
    });
    PressKey(sheet, Qt::Key_P, Qt::AltModifier);  // Set lock &password...
    QTest::qWait(300);  // a mnemonic presses its button as a short animation
    EXPECT_EQ(lockOpened, 1);
    WhenModal([&](QWidget* dialog) {
      ++historyOpened;
      PressKey(dialog, Qt::Key_Escape);
    });
    FocusControl(sheet, IDC_SEC_CLEAR_HISTORY);
    PressKey(sheet, Qt::Key_Return);  // the focused button, not OK
    ProcessEvents();
    EXPECT_EQ(historyOpened, 1);
    EXPECT_TRUE(sheet->isVisible());
    const int advanced = PageIndex(sheet, "Advanced");
    for (int i = security; i < advanced; ++i) PressKey(sheet, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(CurrentPage(sheet), advanced);
    EXPECT_EQ(FocusedControlId(sheet), IDC_ADV_GRID) << "the page's first input control, not Reset";
    // Picks the row directly and leaves the switching to the keyboard, since Space acts on the
    // current item.
    Grid(sheet)->setCurrentItem(Item(sheet, 63538));
    PressKey(sheet, Qt::Key_Space);
    EXPECT_TRUE(ItemChecked(sheet, 63538));
    // Enter has two meanings in this test: on a focused button it presses that button, but in the
    // grid it accepts the sheet.
    PressKey(sheet, Qt::Key_Return);
  });
  EXPECT_EQ(o.Configure(nullptr), 1);
  EXPECT_EQ(o.EnglishOnEsc, 1);
  EXPECT_EQ(o.m_strLockPassword, u"k");
}
}  // namespace

namespace {
// With no key to protect it, a new lock password is not stored: the user is told, the stored
// one stays, and no lock is left on without a password.
TEST_F(OptionsSheet, LockPasswordThatCannotBeProtectedKeepsTheStoredOne) {
  std::string keyText;
  ASSERT_TRUE(pelorn::GetProtectionKeyText(keyText));
  std::u16string stored = u"kept";
  // Encrypts in place while the key is still good, so `stored` now holds protected text that can
  // be opened again at the end.
  ASSERT_TRUE(pelorn::EncryptWithInstallationKey(stored));
  const std::string keyFile = pelorn::UserKeyFilePath();
  // The whole content of the key file is kept, so it can be put back after each round.
  const std::string key = ReadTextFile(keyFile);
  // Runs a full sheet in which a password is set and auto lock is on, and returns the result of
  // Configure. One answer is queued for the message expected at OK.
  auto setPassword = [&](const std::u16string& password) {
    WhenModal([&](QWidget* sheet) {
      OpenPage(sheet, "Security");
      WhenModal([&](QWidget* dialog) {
        TypeInto(dialog, IDC_LOCK_PASSWORD, password);
        TypeInto(dialog, IDC_LOCK_PASSWORD_CONFIRM, password);
        PressOk(dialog);
      });
      Click(sheet, IDC_SEC_SET_PASSWORD);
      ProcessEvents();
      // Ticks the box just when it is off, so the run ends with auto lock requested in either
      // state.
      if (!IsChecked(sheet, IDC_SEC_AUTO_LOCK)) Tick(sheet, IDC_SEC_AUTO_LOCK);
      prompts.AnswerMessage(IDOK);
      PressOk(sheet);
    });
    return Record().Configure(&host);
  };
  // Two rounds: first with no stored password, then with one that must survive.
  for (const std::u16string& before : {std::u16string(), stored}) {
    Record().LockPasswd = 0;
    Record().EncLockPasswd = before;
    WriteTextFile(keyFile, std::string("\x01 damaged key\n"));  // no key text to be had
    const int accepted = setPassword(u"new one");
    // The key goes back before anything is asserted, because a failed assertion returns at once
    // and would leave the damaged key for later tests.
    WriteTextFile(keyFile, key);
    ASSERT_EQ(accepted, 1);
    EXPECT_EQ(Record().EncLockPasswd, before);
    EXPECT_EQ(Record().m_strLockPassword, u"") << "the stored one cannot be opened without the key either";
    // Auto lock was requested in both rounds, but it stays on only where a stored password remains
    // to unlock with.
    EXPECT_EQ(Record().LockPasswd, before.empty() ? 0 : 1);
  }
  // One message from each round.
  EXPECT_EQ(prompts.Messages(),
            (std::vector<std::u16string>{Str(IDS_LOCK_PASSWORD_NOT_SAVED), Str(IDS_LOCK_PASSWORD_NOT_SAVED)}));
  std::u16string opened = Record().EncLockPasswd;
  // With the key back, the text kept through the second round opens to the original password, so
  // it was neither changed nor encrypted again.
  ASSERT_TRUE(pelorn::DecryptWithInstallationKey(opened));
  EXPECT_EQ(opened, u"kept");
}
}  // namespace
