// The dialog and page bases driven as a person uses them: a sheet of two test pages, a
// dialog opened from the first page, help by F1 and by the help button, validation on OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <pelorn/options_dialog/AdvDialog.h>
#include <pelorn/options_dialog/AdvHelp.h>
#include <pelorn/options_dialog/AdvPropertyPage.h>
#include <pelorn/options_dialog/AdvPropertySheet.h>
#include <pelorn/platform/ui/ComboBox.h>
#include <pelorn/platform/ui/Idle.h>

#include "support/ui/ScriptedPrompts.h"
#include "support/ui/TestTemplates.h"
#include "support/ui/UiDriver.h"
#include "support/ui/WindowAudit.h"
#include "support/NamedCase.h"

namespace {
using namespace pelorn::test;

const std::u16string kEnterUInt = u"Please enter an unsigned integer.";
const std::u16string kTimeoutRange =
    u"The value 0 is out of range. Please enter an integer between 1 and 3600.";

// The dialog opened from the first page, and on its own by later tests. Its members hold the start
// values and, after a successful OK, what was typed.
class DetailsDialog : public CAdvDialog {
 public:
  explicit DetailsDialog(CWnd* parent) : CAdvDialog(kDetailsDialogTemplate, parent) {}
  std::u16string m_strName = u"router";
  int m_nPort = 22;
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, kIdDetailsName, m_strName);
    // The exchange comes before the range check, which looks at the member and not at the box.
    // Text that is no number, such as "abc", already fails here with its own message.
    DDX_Text(pDX, kIdDetailsPort, m_nPort);
    DDV_MinMaxInt(pDX, m_nPort, 1, 65535);
  }
};

class GeneralPage : public CAdvPropertyPage {
 public:
  GeneralPage() : CAdvPropertyPage(kGeneralPageTemplate) {
    m_strHelpSection = u"9";
    m_strHelpTopic = u"1";
    // The handler does not return until the details dialog is closed. Result and port are copied
    // to the page because the dialog object is gone once the handler ends.
    OnControl(kIdDetails, BN_CLICKED, [this] {
      DetailsDialog details(this);
      detailsResult = details.DoModal();
      detailsPort = details.m_nPort;
    });
  }
  UINT m_nBufferLines = 500;
  int m_bConfirm = BST_CHECKED;
  int m_nStart = 1;
  INT_PTR detailsResult = 0;
  int detailsPort = 0;
  void DoDataExchange(CDataExchange* pDX) override {
    ::DDX_Control(pDX, kIdStartMode, m_start);
    // The exchange runs in both directions and can run more than once, so the list is filled just
    // when loading and still empty. It has to be filled before DDX_CBIndex below, as index 1 needs
    // an entry to select.
    if (!pDX->m_bSaveAndValidate && m_start.GetCount() == 0) {
      for (const char16_t* text : {u"Nothing", u"Last sessions", u"A session group"}) m_start.AddString(text);
    }
    DDX_Int(pDX, kIdBufferLines, m_nBufferLines);
    DDV_MinMaxIntEx(pDX, kIdBufferLines, static_cast<int>(m_nBufferLines), 100, 100000);
    DDX_Check(pDX, kIdConfirmExit, m_bConfirm);
    DDX_CBIndex(pDX, kIdStartMode, m_nStart);
  }

 private:
  CComboBox m_start;
};

class NetworkPage : public CAdvPropertyPage {
 public:
  NetworkPage() : CAdvPropertyPage(kNetworkPageTemplate) {}
  UINT m_nTimeout = 30;
  int m_nProtocol = 0;
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Int(pDX, kIdTimeout, m_nTimeout);
    // The range is checked on the value just exchanged: a typed 0 passes DDX_Int as a valid
    // unsigned number and fails here with the text of kTimeoutRange.
    DDV_MinMaxIntEx(pDX, kIdTimeout, static_cast<int>(m_nTimeout), 1, 3600);
    DDX_Radio(pDX, kIdProtocolSsh, m_nProtocol);
  }
};

// Sets up the two-page sheet, the scripted prompts and a help opener that records instead of
// opening. The pages are declared before the sheet, which is given their addresses, so they are
// destroyed after it. The order of the AddPage calls sets the indexes the tests use: 0 for
// general, 1 for network.
class AdvSheetTest : public testing::Test {
 protected:
  AdvSheetTest() : sheet(kTestSheetCaption) {
    sheet.AddPage(&general);
    sheet.AddPage(&network);
    // Each request is kept as "product/section/topic", so the first page's help shows up as
    // "Pelorn/9/1".
    previousOpener = pelorn::SetHelpOpener(
        [this](const std::u16string& product, const std::u16string& section, const std::u16string& topic) {
          helpOpened.push_back(product + u"/" + section + u"/" + topic);
          return 1;
        });
  }
  // The opener captures this fixture, so the earlier one has to be back before the fixture is
  // gone.
  ~AdvSheetTest() override { pelorn::SetHelpOpener(previousOpener); }

  GeneralPage general;
  NetworkPage network;
  CAdvPropertySheet sheet;
  ScriptedPrompts prompts;
  std::vector<std::u16string> helpOpened;
  pelorn::HelpOpener previousOpener;
};

TEST_F(AdvSheetTest, OkWithoutVisitingAPageLeavesItUnvalidated) {
  network.m_nTimeout = 0;  // out of range, but the page is never shown
  // The script is handed over before DoModal, which blocks until the window closes. The steps run
  // while the sheet is modal.
  WhenModal([](QWidget* window) { PressOk(window); });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_TRUE(prompts.Asked().empty());
  EXPECT_EQ(network.m_nTimeout, 0u);
  EXPECT_EQ(general.m_nBufferLines, 500u);
}

TEST_F(AdvSheetTest, SwitchingPagesNeverValidatesButOkReportsTheRangeOnThatPage) {
  // These start with values the checks at the end reject, so a message callback that never ran
  // makes the test fail.
  int pageWhenAsked = -1;
  bool sheetEnabledWhenAsked = false;
  bool pageForcedDisabled = true;
  QString typedUnderMessage;
  prompts.AnswerMessage(IDOK, [&](const AskedPrompt& asked) {
    pageWhenAsked = sheet.GetActiveIndex();
    // The sheet keeps its look under the message but takes no input.
    sheetEnabledWhenAsked = asked.ownerEnabled;
    auto* box = qobject_cast<QLineEdit*>(Control(sheet.GetSafeWidget(), kIdTimeout));
    // Were the key accepted, the box would no longer read "0".
    QTest::keyClicks(box, QStringLiteral("7"));
    typedUnderMessage = box->text();
    pageForcedDisabled = network.GetSafeWidget()->testAttribute(Qt::WA_ForceDisabled);
    EXPECT_EQ(asked.ownerWindow.data(), sheet.GetSafeWidget());
  });
  // Both pointers are filled while the sheet is open and merely compared after it has closed,
  // never followed.
  QWidget* focusAfterMessage = nullptr;
  QWidget* timeoutBox = nullptr;
  WhenModal([&](QWidget* window) {
    ClickTab(window, 1);
    TypeInto(window, kIdTimeout, u"0");
    // Leaves the network page with 0 in its box. If leaving a page validated it, the message would
    // come here and not at OK.
    ClickTab(window, 0);
    EXPECT_TRUE(prompts.Asked().empty()) << "switching pages showed a message";
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    // Pressed with the general page in front. The sheet has to bring up page 1 before it asks,
    // which pageWhenAsked records, and it stays open afterwards.
    PressOk(window);
    focusAfterMessage = QApplication::focusWidget();
    timeoutBox = Control(window, kIdTimeout);
    EXPECT_TRUE(window->isEnabled());
    TypeInto(window, kIdTimeout, u"45");
    PressOk(window);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  // One message in all: the first OK fails on 0, the second passes with 45.
  EXPECT_EQ(prompts.Messages(), std::vector<std::u16string>{kTimeoutRange});
  EXPECT_EQ(pageWhenAsked, 1);
  EXPECT_TRUE(sheetEnabledWhenAsked) << "the sheet is not drawn greyed under its own message";
  EXPECT_EQ(typedUnderMessage, QStringLiteral("0")) << "but takes no key while it is asked";
  EXPECT_FALSE(pageForcedDisabled) << "no page is disabled either";
  EXPECT_EQ(focusAfterMessage, timeoutBox);
  EXPECT_EQ(network.m_nTimeout, 45u);
}

TEST_F(AdvSheetTest, EmptyNumberBoxAsksForAnUnsignedNumberAndKeepsTheFocusThere) {
  QWidget* box = nullptr;
  QWidget* focus = nullptr;
  prompts.AnswerMessage(IDOK);
  WhenModal([&](QWidget* window) {
    box = Control(window, kIdBufferLines);
    ClearText(window, kIdBufferLines);
    PressOk(window);
    focus = QApplication::focusWidget();
    // The refused OK leaves the sheet open, so DoModal would not return without this Cancel.
    PressCancel(window);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(prompts.Messages(), std::vector<std::u16string>{kEnterUInt});
  EXPECT_EQ(focus, box);
  EXPECT_EQ(general.m_nBufferLines, 500u) << "a cancelled sheet changes nothing";
}

// One run of the F1 test: the page in front and the help requests expected, an empty list where
// the page has no help section.
struct F1Case {
  const char* name;
  int page;
  std::vector<std::u16string> opened;
};
PELORN_PRINT_CASE_BY_NAME(F1Case)

class AdvSheetF1Test : public AdvSheetTest, public testing::WithParamInterface<F1Case> {};

TEST_P(AdvSheetF1Test, F1OpensTheActivePagesHelpOnlyWhenItHasASection) {
  // Chosen before DoModal, so the sheet opens on this page and no tab click is needed.
  sheet.SetActivePage(GetParam().page);
  WhenModal([&](QWidget* window) {
    PressKey(window, Qt::Key_F1);
    PressCancel(window);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(helpOpened, GetParam().opened);
  EXPECT_TRUE(prompts.Asked().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, AdvSheetF1Test,
    testing::Values(F1Case{"PageWithSection", 0, {u"Pelorn/9/1"}}, F1Case{"PageWithoutSection", 1, {}}),
    pelorn::test::CaseName());

TEST_F(AdvSheetTest, HelpButtonFollowsTheActivePage) {
  std::vector<bool> shown;
  WhenModal([&](QWidget* window) {
    // The button is looked up anew after each change of page. The general page has section 9 and
    // the network page none, which gives true, false, true.
    shown.push_back(HelpButton(window) != nullptr);
    ClickTab(window, 1);
    shown.push_back(HelpButton(window) != nullptr);
    ClickTab(window, 0);
    shown.push_back(HelpButton(window) != nullptr);
    if (QWidget* button = HelpButton(window)) QTest::mouseClick(button, Qt::LeftButton);
    PressCancel(window);
  });
  sheet.DoModal();
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(helpOpened, std::vector<std::u16string>{u"Pelorn/9/1"});
}

// A sheet with a Help button of its own (PSH_HASHELP) and a page with help shows one Help
// button, which opens the page's help; two "&Help" buttons would share one mnemonic.
TEST_F(AdvSheetTest, SheetWithItsOwnHelpButtonShowsOneHelpButtonThatOpensThePagesHelp) {
  // Set before DoModal, while the sheet has no window yet, so that the window is built with the
  // flag.
  sheet.m_psh.dwFlags |= PSH_HASHELP;
  std::vector<int> helpButtons;
  WhenModal([&](QWidget* window) {
    for (int page : {0, 1}) {
      ClickTab(window, page);
      int count = 0;
      for (QPushButton* button : window->findChildren<QPushButton*>())
        count += button->isVisibleTo(window) && button->text() == QStringLiteral("&Help");
      helpButtons.push_back(count);
      for (const std::string& fault : AuditWindow(window, "page " + std::to_string(page))) ADD_FAILURE() << fault;
      // With the focus on the Help button, Return presses that button and not OK, which would
      // close the sheet in the middle of the loop.
      FocusControl(window, IDHELP);
      PressKey(window, Qt::Key_Return);
    }
    PressCancel(window);
  });
  sheet.DoModal();
  EXPECT_EQ(helpButtons, (std::vector<int>{1, 1}));
  EXPECT_EQ(helpOpened, std::vector<std::u16string>{u"Pelorn/9/1"}) << "the second page has no help";
}

TEST_F(AdvSheetTest, PromptScriptAnswersAMessageInsideADialogInsideTheSheet) {
  bool sheetEnabledUnderDialog = false;
  bool dialogEnabledUnderMessage = false;
  QString sheetTypedUnderDialog;
  // Runs while the message is up, with two windows beneath it: the details dialog that owns the
  // message, and the sheet. The key is sent to the sheet's box, which has to keep its "500".
  prompts.AnswerMessage(IDOK, [&](const AskedPrompt& asked) {
    dialogEnabledUnderMessage = asked.ownerEnabled;
    sheetEnabledUnderDialog = sheet.GetSafeWidget()->isEnabled();
    auto* box = qobject_cast<QLineEdit*>(Control(sheet.GetSafeWidget(), kIdBufferLines));
    QTest::keyClicks(box, QStringLiteral("9"));
    sheetTypedUnderDialog = box->text();
  });
  WhenModal([&](QWidget* window) {
    // The inner script must be waiting before the click on the details button, because that click
    // does not return until the dialog has closed.
    WhenModal([&](QWidget* details) {
      TypeInto(details, kIdDetailsPort, u"abc");
      PressOk(details);  // "Please enter an integer." answered by the script
      TypeInto(details, kIdDetailsPort, u"2222");
      PressOk(details);
    });
    Click(window, kIdDetails);  // runs the details dialog modally, then returns here
    PressOk(window);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(prompts.Messages(), std::vector<std::u16string>{u"Please enter an integer."});
  // Both windows underneath keep their normal look and take no key.
  EXPECT_TRUE(dialogEnabledUnderMessage);
  EXPECT_TRUE(sheetEnabledUnderDialog);
  EXPECT_EQ(sheetTypedUnderDialog, QStringLiteral("500"));
  // The sheet's window is gone once DoModal has returned, which is why its state was copied out by
  // the callback above.
  EXPECT_TRUE(sheet.GetSafeWidget() == nullptr);
  EXPECT_EQ(general.detailsResult, IDOK);
  EXPECT_EQ(general.detailsPort, 2222);
}

TEST_F(AdvSheetTest, F1InADialogWithoutHelpSectionDoesNothing) {
  INT_PTR result = 0;
  WhenModal([&](QWidget* window) {
    WhenModal([&](QWidget* details) {
      PressKey(details, Qt::Key_F1);
      PressCancel(details);
    });
    Click(window, kIdDetails);
    // Read after the click has returned, when the page's handler has stored the result. Both
    // variables start at 0, which differs from IDCANCEL, so a dialog that never opened is noticed.
    result = general.detailsResult;
    PressCancel(window);
  });
  sheet.DoModal();
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(helpOpened.empty());
}

TEST_F(AdvSheetTest, IdleProcessingRunsWithCountZeroWhileTheSheetIsModal) {
  std::vector<LONG> counts;
  // The handler answers FALSE, that it wants no more idle time, and the test expects no call with
  // a count above 0.
  auto previous = pelorn::ui::SetIdleHandler([&](LONG count) {
    counts.push_back(count);
    return FALSE;
  });
  WhenModal([&](QWidget* window) {
    // Lets the event loop run for a while so that idle calls can happen before the sheet closes.
    QTest::qWait(30);
    PressCancel(window);
  });
  sheet.DoModal();
  // The handler refers to the local counts, so the previous one is put back before the test ends.
  pelorn::ui::SetIdleHandler(previous);
  // Asserted first, since the loop below would pass on an empty list.
  ASSERT_FALSE(counts.empty());
  for (LONG c : counts) EXPECT_EQ(c, 0);
}

// A dialog with a help section: the help button and F1 both open its topic; one without
// has no help button.
TEST_F(AdvSheetTest, DialogWithAHelpSectionOpensItsTopicByButtonAndF1) {
  for (const std::u16string section : {u"12", u""}) {
    helpOpened.clear();
    DetailsDialog dialog(nullptr);
    dialog.m_strHelpSection = section;
    dialog.m_strHelpTopic = u"3";
    bool hasButton = false;
    WhenModal([&](QWidget* window) {
      hasButton = HelpButton(window) != nullptr;
      if (QWidget* button = HelpButton(window)) QTest::mouseClick(button, Qt::LeftButton);
      // Pressed in both rounds. With section "12" it adds a second "Pelorn/12/3" after the
      // button's; with an empty section it must add nothing.
      PressKey(window, Qt::Key_F1);
      PressCancel(window);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(hasButton, !section.empty());
    const std::vector<std::u16string> expected =
        section.empty() ? std::vector<std::u16string>{} : std::vector<std::u16string>{u"Pelorn/12/3", u"Pelorn/12/3"};
    EXPECT_EQ(helpOpened, expected);
  }
}

// A page made on its own is a child of the window it is given, without a frame.
TEST_F(AdvSheetTest, PageCreatedAloneIsAFramelessChildOfItsParent) {
  DetailsDialog host(nullptr);
  // Create makes the window without running a modal loop, so the page can be given a living
  // parent. The page is declared after the host and is therefore destroyed before it.
  ASSERT_TRUE(host.Create(kDetailsDialogTemplate));
  NetworkPage page;
  ASSERT_TRUE(page.Create(kNetworkPageTemplate, &host));
  EXPECT_EQ(page.GetSafeWidget()->parentWidget(), host.GetSafeWidget());
  EXPECT_FALSE(page.GetSafeWidget()->isWindow());
  EXPECT_EQ(page.GetStyle() & WS_OVERLAPPEDWINDOW, 0u);
}

TEST_F(AdvSheetTest, PagesLoseTheirFrameStylesAndKeepTypedTextWhenRevisited) {
  std::u16string kept;
  WhenModal([&](QWidget* window) {
    TypeInto(window, kIdBufferLines, u"777");
    ClickTab(window, 1);
    ClickTab(window, 0);
    // Read from the box itself and before Cancel, while the window still exists. The member would
    // not show whether the typed text survived the change of pages.
    general.GetDlgItemText(kIdBufferLines, kept);
    PressCancel(window);
  });
  sheet.DoModal();
  EXPECT_EQ(kept, u"777");
  EXPECT_EQ(general.GetStyle() & WS_OVERLAPPEDWINDOW, 0u);
}
}  // namespace
