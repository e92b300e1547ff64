// Dialogs and sheets of the framework used with the keyboard alone: Enter, Tab, page keys,
// where the focus goes, and a sheet larger than the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <tuple>
#include <functional>
#include <set>
#include <vector>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ui/Dialog.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/PropertySheet.h>
#include <pelorn/platform/ui/TemplateBuilder.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

#include "support/ui/ScriptedPrompts.h"
#include "support/ui/TestTemplates.h"
#include "support/ui/UiDriver.h"

namespace {
using namespace pelorn::test;

// A page taller than any small screen: forty check boxes in a column.
constexpr UINT kTallPage = 9601;
constexpr int kFirstOfForty = 9610;
const pelorn::ui::DialogTemplate kTall{kTallPage, u"Tall", [](CTemplateBuilder& b) {
  for (int i = 0; i < 40; ++i) b.Check(kFirstOfForty + i, u"Option");
}};

// A page taller than two thirds of the screen, but not taller than the screen.
constexpr UINT kMidPage = 9604;
constexpr int kFirstOfMid = 9660;
constexpr int kMidCount = 24;
const pelorn::ui::DialogTemplate kMid{kMidPage, u"Mid", [](CTemplateBuilder& b) {
  for (int i = 0; i < kMidCount; ++i) b.Check(kFirstOfMid + i, u"Option");
}};

bool TabBarHasFocus(QWidget* window) {
  return qobject_cast<QTabBar*>(window->focusWidget()) != nullptr;
}

INT_PTR RunTestSheet(std::function<void(QWidget*)> steps) {
  CPropertyPage general(kGeneralPageTemplate);
  CPropertyPage network(kNetworkPageTemplate);
  CPropertySheet sheet(u"Options");
  sheet.m_psh.dwFlags |= PSH_HASHELP;
  sheet.AddPage(&general);
  sheet.AddPage(&network);
  WhenModal(std::move(steps));
  return sheet.DoModal();
}

// Switching pages with the keys moves the focus straight to the new page's first control: a
// screen reader announces every control the focus passes, so it must pass nothing else.
TEST(SheetKeyboard, PageKeysMoveTheFocusStraightToTheNewPagesFirstControl) {
  RunTestSheet([](QWidget* window) {
    FocusControl(window, kIdConfirmExit);
    ProcessEvents();
    for (const auto& [key, modifiers, first] :
         {std::tuple{Qt::Key_Tab, Qt::ControlModifier, kIdTimeout}, std::tuple{Qt::Key_PageUp, Qt::ControlModifier, kIdBufferLines},
          std::tuple{Qt::Key_PageDown, Qt::ControlModifier, kIdTimeout}}) {
      std::vector<QWidget*> passed;
      const QMetaObject::Connection watching = QObject::connect(
          qApp, &QApplication::focusChanged, [&passed](QWidget*, QWidget* now) { passed.push_back(now); });
      PressKey(window, key, modifiers);
      ProcessEvents();
      QObject::disconnect(watching);
      ASSERT_FALSE(passed.empty());
      EXPECT_EQ(FocusedControlId(window), first);
      for (QWidget* w : passed) {
        if (!w) continue;  // the focus on nothing for a moment: nothing is announced
        int id = 0;
        for (QWidget* c = w; c && !id && c != window; c = c->parentWidget()) id = pelorn::ui::detail::ControlId(c);
        EXPECT_EQ(id, first) << "the focus passed " << (w ? w->metaObject()->className() : "nothing") << " " << id;
      }
    }
    PressCancel(window);
  });
}

// A radio group is one Tab stop, at its checked button, from either side.
TEST(SheetKeyboard, TabIntoARadioGroupLandsOnItsCheckedButton) {
  RunTestSheet([](QWidget* window) {
    ClickTab(window, 1);
    Click(window, kIdProtocolTelnet);
    FocusControl(window, kIdTimeout);
    PressKey(window, Qt::Key_Tab);
    EXPECT_EQ(FocusedControlId(window), kIdProtocolTelnet);
    PressKey(window, Qt::Key_Tab);
    EXPECT_EQ(FocusedControlId(window), kIdKeepAlive) << "the unchecked button is no stop of its own";
    PressKey(window, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedControlId(window), kIdProtocolTelnet);
    PressCancel(window);
  });
}

TEST(SheetKeyboard, EnterPressesTheFocusedButtonAndOkFromAnyOtherControl) {
  const struct {
    int focus;
    INT_PTR result;
  } cases[] = {{IDCANCEL, IDCANCEL}, {IDOK, IDOK}, {kIdBufferLines, IDOK}, {kIdConfirmExit, IDOK}};
  for (const auto& c : cases) {
    EXPECT_EQ(RunTestSheet([&](QWidget* window) {
                FocusControl(window, c.focus);
                PressKey(window, Qt::Key_Return);
                if (window->isVisible()) PressCancel(window);
              }),
              c.result)
        << "Enter on control " << c.focus;
  }
  // In a dialog as well: Enter on Cancel cancels, Enter in a box presses OK.
  for (const auto& c : {cases[0], cases[1]}) {
    CDialog dialog(kDetailsDialogTemplate);
    WhenModal([&](QWidget* window) {
      FocusControl(window, c.focus == IDCANCEL ? IDCANCEL : kIdDetailsPort);
      PressKey(window, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.DoModal(), c.result);
  }
}

TEST(SheetKeyboard, TabRunsThroughTheTabsThePageAndTheButtonsAndThePageOpensOnItsFirstControl) {
  RunTestSheet([](QWidget* window) {
    EXPECT_EQ(FocusedControlId(window), kIdBufferLines);
    window->findChild<QTabWidget*>()->tabBar()->setFocus(Qt::TabFocusReason);
    std::vector<int> order;
    for (int i = 0; i < 8; ++i) {
      PressKey(window, Qt::Key_Tab);
      order.push_back(TabBarHasFocus(window) ? -1 : FocusedControlId(window));
    }
    // The page in template order, then the sheet's buttons, then round to the tabs.
    const std::vector<int> page(order.begin(), order.begin() + 5);
    EXPECT_EQ(page, (std::vector<int>{kIdBufferLines, kIdConfirmExit, kIdStartMode, kIdSessions, kIdDetails}));
    const std::set<int> buttons(order.begin() + 5, order.begin() + 8);
    EXPECT_EQ(buttons, (std::set<int>{IDOK, IDCANCEL, IDHELP}));
    PressKey(window, Qt::Key_Tab);
    EXPECT_TRUE(TabBarHasFocus(window));
    PressCancel(window);
  });
}

TEST(SheetKeyboard, PageKeysSwitchPagesFromAnywhereAndLandOnTheNewPage) {
  RunTestSheet([](QWidget* window) {
    auto* tabs = window->findChild<QTabWidget*>();
    const struct {
      int from;
      int key;
      Qt::KeyboardModifiers modifiers;
      int page;
      int lands;
    } steps[] = {
        {IDOK, Qt::Key_Tab, Qt::ControlModifier, 1, kIdTimeout},
        {kIdTimeout, Qt::Key_PageUp, Qt::ControlModifier, 0, kIdBufferLines},
        {kIdConfirmExit, Qt::Key_PageDown, Qt::ControlModifier, 1, kIdTimeout},
        {IDCANCEL, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0, kIdBufferLines},
        // A combo box would search its entries for the tab, a list move a page down.
        {kIdStartMode, Qt::Key_Tab, Qt::ControlModifier, 1, kIdTimeout},
        {kIdTimeout, Qt::Key_PageUp, Qt::ControlModifier, 0, kIdBufferLines},
        {kIdSessions, Qt::Key_PageDown, Qt::ControlModifier, 1, kIdTimeout},
    };
    for (const auto& s : steps) {
      FocusControl(window, s.from);
      PressKey(window, s.key, s.modifiers);
      EXPECT_EQ(tabs->currentIndex(), s.page) << "from control " << s.from;
      EXPECT_EQ(FocusedControlId(window), s.lands) << "from control " << s.from;
    }
    PressCancel(window);
  });
}

// A dialog whose OK only says something, as a validation message does.
class NoticeDialog : public CDialog {
 public:
  NoticeDialog() : CDialog(kDetailsDialogTemplate) {}
  void OnOK() override { AfxMessageBox(u"Not yet.", MB_OK); }
};

TEST(SheetKeyboard, FocusReturnsToItsControlAfterAMessage) {
  ScriptedPrompts prompts;
  prompts.AnswerMessage(IDOK);
  NoticeDialog dialog;
  WhenModal([](QWidget* window) {
    FocusControl(window, kIdDetailsPort);
    PressKey(window, Qt::Key_Return);
    EXPECT_EQ(FocusedControlId(window), kIdDetailsPort);
    PressCancel(window);
  });
  dialog.DoModal();
  EXPECT_EQ(prompts.Messages().size(), 1u);
}

// A dialog, a sheet and a message box opened over a window: when they close, that window is
// the active one again with the focus on the control that had it, ready for the next key.
TEST(SheetKeyboard, TheOwnerIsActiveAgainWithItsFocusAfterAModalWindowCloses) {
  const struct {
    const char* name;
    std::function<void(CWnd* owner)> run;
  } cases[] = {
      {"dialog", [](CWnd* owner) {
         CDialog dialog(kDetailsDialogTemplate, owner);
         WhenModal([](QWidget* w) { PressCancel(w); });
         dialog.DoModal();
       }},
      {"sheet", [](CWnd* owner) {
         CPropertyPage general(kGeneralPageTemplate);
         CPropertySheet sheet(u"Options", owner);
         sheet.AddPage(&general);
         WhenModal([](QWidget* w) { PressCancel(w); });
         sheet.DoModal();
       }},
      {"message box", [](CWnd*) {
         WhenModal([](QWidget* w) { PressKey(w, Qt::Key_Escape); });
         AfxMessageBox(u"Saved.", MB_OK);
       }},
  };
  for (const auto& c : cases) {
    CDialog owner(kDetailsDialogTemplate);
    ASSERT_TRUE(owner.Create(kDetailsDialogTemplate));
    QWidget* window = owner.GetSafeWidget();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    FocusControl(window, kIdDetailsPort);
    c.run(&owner);
    ProcessEvents();
    EXPECT_EQ(QApplication::activeWindow(), window) << c.name;
    EXPECT_EQ(FocusedControlId(window), kIdDetailsPort) << c.name;
    EXPECT_EQ(QApplication::focusWidget(), Control(window, kIdDetailsPort)) << c.name;
  }
}

// Alt with a letter that no mnemonic has types nothing into a dialog's box, but a key
// recorder placed in a dialog still records it.
TEST(DialogKeyboard, AnAltLetterOfNoMnemonicIsNotTypedButIsRecorded) {
  CDialog dialog(kDetailsDialogTemplate);
  ASSERT_TRUE(dialog.Create(kDetailsDialogTemplate));
  QWidget* window = dialog.GetSafeWidget();
  auto* recorder = new QKeySequenceEdit(window);
  recorder->show();
  TypeInto(window, kIdDetailsName, u"host");
  PressKey(window, Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(qobject_cast<QLineEdit*>(Control(window, kIdDetailsName))->text(), QStringLiteral("host"));
  recorder->setFocus();
  PressKey(window, Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(recorder->keySequence(), QKeySequence(Qt::ALT | Qt::Key_Q));
}

TEST(SheetKeyboard, ASheetTallerThanTheScreenFitsAndScrollsToTheFocusedControl) {
  CPropertyPage tall(kTallPage);
  CPropertySheet sheet(u"Tall");
  sheet.AddPage(&tall);
  WhenModal([](QWidget* window) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(window->height(), room.height());
    QWidget* last = Control(window, kFirstOfForty + 39);
    EXPECT_TRUE(last->visibleRegion().isEmpty()) << "the page is taller than the screen";
    FocusControl(window, kFirstOfForty + 39);
    ProcessEvents();
    EXPECT_FALSE(last->visibleRegion().isEmpty()) << "the focused control is scrolled into view";
    EXPECT_FALSE(Control(window, IDOK)->visibleRegion().isEmpty());
    PressCancel(window);
  });
  sheet.DoModal();
}

// A label before an edit with a browse button: its mnemonic goes into the edit.
constexpr UINT kBrowseLabelDialog = 9602;
constexpr int kIdLabelledBrowse = 9640;
const pelorn::ui::DialogTemplate kBrowseLabel{kBrowseLabelDialog, u"Browse", [](CTemplateBuilder& b) {
  b.BeginRow();
  b.Static(IDC_STATIC, u"&Folder:");
  b.BrowseEdit(kIdLabelledBrowse);
  b.EndRow();
  b.Check(kIdLabelledBrowse + 1, u"&Recursive");
  b.OkCancel();
}};

TEST(DialogKeyboard, ALabelsMnemonicReachesTheEditOfABrowseEdit) {
  CDialog dialog(kBrowseLabelDialog);
  WhenModal([](QWidget* window) {
    FocusControl(window, kIdLabelledBrowse + 1);
    PressKey(window, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(FocusedControlId(window), kIdLabelledBrowse);
    // Its "..." button is read with the field it browses for.
    EXPECT_EQ(Control(window, kIdLabelledBrowse)->findChild<QToolButton*>()->accessibleName(),
              QStringLiteral("Browse for the folder"));
    PressCancel(window);
  });
  dialog.DoModal();
}
// Qt's own first size of a window stops at two thirds of the screen; a sheet whose pages can
// scroll must still open at its whole size when the screen has room for it.
TEST(SheetKeyboard, ASheetThatFitsTheScreenOpensAtItsWholeSizeWithoutScrolling) {
  CPropertyPage mid(kMidPage);
  CPropertySheet sheet(u"Mid");
  sheet.AddPage(&mid);
  WhenModal([](QWidget* window) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const int whole = window->sizeHint().height();
    EXPECT_GT(whole, room.height() * 2 / 3) << "the fixture no longer shows the fault";
    EXPECT_LE(whole, room.height()) << "the fixture no longer fits the screen";
    EXPECT_GE(window->height(), whole);
    QWidget* last = Control(window, kFirstOfMid + kMidCount - 1);
    EXPECT_EQ(last->visibleRegion().boundingRect(), last->rect()) << "the last control is cut off";
    PressCancel(window);
  });
  sheet.DoModal();
}
}  // namespace

namespace {
using namespace pelorn::test;

TEST(SheetKeyboard, ASheetOpenedOnASmallPageIsAsLargeAsItsLargestPage) {
  CPropertyPage small(kNetworkPageTemplate);
  CPropertyPage mid(kMidPage);
  CPropertySheet sheet(u"Options");
  sheet.AddPage(&small);
  sheet.AddPage(&mid);
  sheet.SetActivePage(0);  // the larger page is made only when it is first shown
  int heightAtOpen = 0, heightOnMid = 0;
  bool lastWhole = false;
  WhenModal([&](QWidget* window) {
    heightAtOpen = window->height();
    ClickTab(window, 1);
    ProcessEvents();
    heightOnMid = window->height();
    QWidget* last = Control(window, kFirstOfMid + kMidCount - 1);
    lastWhole = last->visibleRegion().boundingRect() == last->rect();
    PressCancel(window);
  });
  sheet.DoModal();
  EXPECT_TRUE(lastWhole) << "the larger page is cut and scrolls";
  EXPECT_EQ(heightOnMid, heightAtOpen) << "a sheet keeps its size as its pages change";
}
}  // namespace
