/*
 * Drives the search engine dialog as a user would and checks both what its list shows and what
 * ends up in the options file. Each test writes an options file first, hands a script of clicks to
 * RunManageDialog, and then compares the rows seen while the dialog is open or the file text after
 * it has closed. The script runs while DoModal is still blocking, so it has to close the dialog
 * itself with OK or Cancel. Where a message box is expected, its answer is queued in
 * ScriptedPrompts before the dialog opens.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTreeView>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/web_search/WebSearchDialogIds.h>
#include <pelorn/web_search/WebSearchEngineManageDlg.h>

#include "support/TestEnvironment.h"
#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"

using pelorn::ToUtf8;
using pelorn::test::Click;
using pelorn::test::Control;
using pelorn::test::PressCancel;
using pelorn::test::PressOk;
using pelorn::test::ProcessEvents;
using pelorn::test::ReadTextFile;
using pelorn::test::TypeInto;
using pelorn::test::WhenModal;
using pelorn::test::WriteTextFile;

namespace {

std::string OptionsPath() { return ToUtf8(CGlobalOption::GetInstance().m_strPath); }

// Google, Bing (the default, stored without a scheme) and one of the user's own, between
// two other sections.
constexpr const char* kThreeEngines =
    "[PelornOptions]\nTransPercent=80\n\n"
    "[SearchEngineList]\nCount=3\nDefaultSearchEngine=1\n"
    "SearchEngine0.Name=Google\nSearchEngine0.Query=https://www.google.com/search?q=%s\n"
    "SearchEngine0.PercentEncoding=1\n"
    "SearchEngine1.Name=Bing\nSearchEngine1.Query=www.bing.com/search?q=%s\n"
    "SearchEngine1.PercentEncoding=1\n"
    "SearchEngine2.Name=Mine\nSearchEngine2.Query=http://find.example/?q=%s\n"
    "SearchEngine2.PercentEncoding=0\n\n"
    "[AutoStart]\nCount=0\n";

// The file after OK, for a list in the given order and default index.
std::string SavedFile(const std::string& engines, int count, int defaultIndex) {
  // The engine section comes last here although kThreeEngines has it in the middle: saving deletes
  // the old section and adds a new one, which lands behind AutoStart.
  return "[PelornOptions]\nTransPercent=80\n\n[AutoStart]\nCount=0\n\n[SearchEngineList]\nCount=" +
         std::to_string(count) + "\nDefaultSearchEngine=" + std::to_string(defaultIndex) + "\n" +
         engines;
}

// The keys stand in the order SetEngines writes them (Name, Query, PercentEncoding), because the
// tests compare the saved file as one exact string.
std::string Engine(int index, const std::string& name, const std::string& query, int flag) {
  const std::string key = "SearchEngine" + std::to_string(index) + ".";
  return key + "Name=" + name + "\n" + key + "Query=" + query + "\n" + key +
         "PercentEncoding=" + std::to_string(flag) + "\n";
}

const std::string kGoogle = "https://www.google.com/search?q=%s";
const std::string kBing = "https://www.bing.com/search?q=%s";
const std::string kMine = "http://find.example/?q=%s";

CListCtrl& EngineRows(QWidget* window) {
  auto* list = dynamic_cast<CListCtrl*>(CWnd::FromWidget(Control(window, IDC_WSE_LIST)));
  EXPECT_NE(list, nullptr);
  return *list;
}

// One line per row: the check mark, the name and the query format.
std::string Rows(QWidget* window) {
  CListCtrl& list = EngineRows(window);
  std::string out;
  for (int i = 0; i < list.GetItemCount(); ++i) {
    // Column 0 carries only the check box, so the mark comes from GetCheck and the text from
    // columns 1 and 2.
    out += list.GetCheck(i) ? "[x] " : "[ ] ";
    out += ToUtf8(list.GetItemText(i, 1)) + " " + ToUtf8(list.GetItemText(i, 2)) + "\n";
  }
  return out;
}

void ClickCheckBox(QWidget* window, int row) { pelorn::test::ClickCheckBox(window, IDC_WSE_LIST, row); }

void SelectRow(QWidget* window, int row) { pelorn::test::ChooseEntry(window, IDC_WSE_LIST, row); }

bool Enabled(QWidget* window, int id) { return Control(window, id)->isEnabled(); }

// The steps have to be registered before DoModal, which does not return until the dialog is
// closed. The result is the button's id, IDOK or IDCANCEL.
INT_PTR RunManageDialog(std::function<void(QWidget*)> steps) {
  CWebSearchEngineManageDlg dlg;
  WhenModal(std::move(steps));
  return dlg.DoModal();
}

}  // namespace

TEST(WebSearchEngineManageDlg, ShowsEveryEngineWithSchemeAndSavesKeepingOtherSections) {
  WriteTextFile(OptionsPath(), kThreeEngines);
  const INT_PTR result = RunManageDialog([](QWidget* window) {
    EXPECT_EQ(Rows(window), "[ ] Google " + kGoogle + "\n[x] Bing " + kBing + "\n[ ] Mine " + kMine + "\n");
    PressOk(window);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(ReadTextFile(OptionsPath()),
            SavedFile(Engine(0, "Google", kGoogle, 1) + Engine(1, "Bing", kBing, 1) +
                          Engine(2, "Mine", kMine, 0),
                      3, 1));
}

TEST(WebSearchEngineManageDlg, OkThatCannotSaveSaysSoAndKeepsTheDialogOpen) {
  WriteTextFile(OptionsPath(), kThreeEngines);
  // The file turns into something that is not text while the dialog is open.
  const std::string damaged("[PelornOptions]\nTransPercent=\0\n", 31);
  pelorn::test::ScriptedPrompts prompts;
  // The message has to name the options file, so that the user learns which file could not be
  // written.
  prompts.AnswerMessage(IDOK, [](const pelorn::test::AskedPrompt& asked) {
    EXPECT_NE(asked.text.find(pelorn::FromUtf8(OptionsPath())), std::u16string::npos);
  });
  const INT_PTR result = RunManageDialog([&damaged](QWidget* window) {
    // The damaged text is built with its length, 31 bytes, because it holds a zero character that
    // would otherwise end the string early.
    WriteTextFile(OptionsPath(), damaged);
    PressOk(window);
    // Lets pending events run first, so that a close still waiting in the queue would show up in
    // the visibility check.
    ProcessEvents();
    EXPECT_TRUE(window->isVisible()) << "the edits are still there to save elsewhere";
    EXPECT_EQ(Rows(window), "[ ] Google " + kGoogle + "\n[x] Bing " + kBing + "\n[ ] Mine " + kMine + "\n");
    // OK has left the dialog open, so Cancel is what lets DoModal return.
    PressCancel(window);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(prompts.Messages().size(), 1u);
  // The damaged file stays byte for byte as it was: a failed save must not replace it with a file
  // holding just the engine list.
  EXPECT_EQ(ReadTextFile(OptionsPath()), damaged);
}

TEST(WebSearchEngineManageDlg, CancelWritesNothing) {
  WriteTextFile(OptionsPath(), kThreeEngines);
  const INT_PTR result = RunManageDialog([](QWidget* window) {
    // Moves the mark from Bing to Google, so there is a pending change that Cancel has to drop.
    // The untouched file also shows that adding the scheme to Bing for display writes nothing.
    ClickCheckBox(window, 0);
    PressCancel(window);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(ReadTextFile(OptionsPath()), kThreeEngines);
}

// The check boxes act as one choice: marking row 0 takes the mark from row 1, and the saved index
// follows the mark.
TEST(WebSearchEngineManageDlg, CheckingARowUnchecksTheOthers) {
  WriteTextFile(OptionsPath(), kThreeEngines);
  RunManageDialog([](QWidget* window) {
    ClickCheckBox(window, 0);
    EXPECT_EQ(Rows(window), "[x] Google " + kGoogle + "\n[ ] Bing " + kBing + "\n[ ] Mine " + kMine + "\n");
    PressOk(window);
  });
  EXPECT_NE(ReadTextFile(OptionsPath()).find("DefaultSearchEngine=0\n"), std::string::npos);
}

TEST(WebSearchEngineManageDlg, UncheckingTheOnlyCheckedRowSavesTheFirstAsDefault) {
  WriteTextFile(OptionsPath(), kThreeEngines);
  RunManageDialog([](QWidget* window) {
    // Row 1 is the marked one, so this click clears it and leaves no row marked. The list allows
    // that, but the file still gets a valid index, 0.
    ClickCheckBox(window, 1);
    EXPECT_EQ(Rows(window).find("[x]"), std::string::npos);
    PressOk(window);
  });
  EXPECT_NE(ReadTextFile(OptionsPath()).find("DefaultSearchEngine=0\n"), std::string::npos);
}

// Traces Bing through the moves: down gives Google, Mine, Bing; up twice gives Bing, Google, Mine;
// the last down restores Google, Bing, Mine. The saved file therefore equals that of an unedited
// list, with the default index back at 1.
TEST(WebSearchEngineManageDlg, MovingTheCheckedRowKeepsTheMarkOnItsEngine) {
  WriteTextFile(OptionsPath(), kThreeEngines);
  RunManageDialog([](QWidget* window) {
    SelectRow(window, 1);
    Click(window, IDC_WSE_MOVE_DOWN);
    EXPECT_EQ(Rows(window), "[ ] Google " + kGoogle + "\n[ ] Mine " + kMine + "\n[x] Bing " + kBing + "\n");
    // The selection has to travel with the row, since the next clicks on Move up act on whatever
    // is selected.
    EXPECT_TRUE(EngineRows(window).GetItemState(2, LVIS_SELECTED));
    Click(window, IDC_WSE_MOVE_UP);
    Click(window, IDC_WSE_MOVE_UP);
    EXPECT_EQ(Rows(window), "[x] Bing " + kBing + "\n[ ] Google " + kGoogle + "\n[ ] Mine " + kMine + "\n");
    Click(window, IDC_WSE_MOVE_DOWN);
    PressOk(window);
  });
  EXPECT_EQ(ReadTextFile(OptionsPath()),
            SavedFile(Engine(0, "Google", kGoogle, 1) + Engine(1, "Bing", kBing, 1) +
                          Engine(2, "Mine", kMine, 0),
                      3, 1));
}

TEST(WebSearchEngineManageDlg, ButtonsFollowTheSelection) {
  WriteTextFile(OptionsPath(), kThreeEngines);
  RunManageDialog([](QWidget* window) {
    // Groups the four button states so that one comparison covers them all.
    struct State {
      bool remove, edit, up, down;
      bool operator==(const State&) const = default;
    };
    auto state = [window] {
      return State{Enabled(window, IDC_WSE_REMOVE), Enabled(window, IDC_WSE_EDIT),
                   Enabled(window, IDC_WSE_MOVE_UP), Enabled(window, IDC_WSE_MOVE_DOWN)};
    };
    // Nothing is selected when the dialog opens, not even the marked row, so all four buttons
    // start disabled.
    EXPECT_EQ(state(), (State{false, false, false, false}));
    SelectRow(window, 0);
    EXPECT_EQ(state(), (State{true, true, false, true}));
    SelectRow(window, 1);
    EXPECT_EQ(state(), (State{true, true, true, true}));
    SelectRow(window, 2);
    EXPECT_EQ(state(), (State{true, true, true, false}));
    // Row 2 is still selected from the step before, so this makes two. Edit and the move buttons
    // need exactly one row; Remove also works on several.
    EngineRows(window).SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);  // two rows, as with Ctrl
    EXPECT_EQ(state(), (State{true, false, false, false}));
    PressCancel(window);
  });
}

TEST(WebSearchEngineManageDlg, RemovingTheCheckedRowLeavesNoneChecked) {
  WriteTextFile(OptionsPath(), kThreeEngines);
  // Remove asks, naming the engine, No the default; No keeps it.
  pelorn::test::ScriptedPrompts prompts;
  const std::u16string question = u"Remove the search engine \"Bing\"?";
  // Answers are used in the order they are queued: No for the first click on Remove, Yes for the
  // second.
  prompts.AnswerMessage(IDNO, [&](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text, question);
    EXPECT_EQ(asked.type & MB_DEFMASK, MB_DEFBUTTON2);
  });
  prompts.AnswerMessage(IDYES, [&](const pelorn::test::AskedPrompt& asked) { EXPECT_EQ(asked.text, question); });
  RunManageDialog([](QWidget* window) {
    SelectRow(window, 1);
    Click(window, IDC_WSE_REMOVE);
    EXPECT_EQ(Rows(window).substr(0, 4), "[ ] ");
    EXPECT_NE(Rows(window).find("[x] Bing"), std::string::npos) << Rows(window);
    // No row is selected again here, so this also shows that answering No leaves Bing selected.
    Click(window, IDC_WSE_REMOVE);
    EXPECT_EQ(Rows(window), "[ ] Google " + kGoogle + "\n[ ] Mine " + kMine + "\n");
    PressOk(window);
  });
  // Mine moves up from number 2 to 1 and no key of number 2 remains. With no row marked, the
  // default index is saved as 0.
  EXPECT_EQ(ReadTextFile(OptionsPath()),
            SavedFile(Engine(0, "Google", kGoogle, 1) + Engine(1, "Mine", kMine, 0), 2, 0));
}

// Names are compared without regard to case, so gOOGLE clashes with Google. After the message the
// dialog comes back with the typed text, and a free name then goes through.
TEST(WebSearchEngineManageDlg, ATakenNameIsRefusedAndTheAddDialogReopensWithWhatWasTyped) {
  WriteTextFile(OptionsPath(), kThreeEngines);
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerMessage(IDOK, [](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text, AfxLoadString(65265));
  });
  RunManageDialog([](QWidget* window) {
    // Registered before the click on Add, because the add dialog is modal as well and its script
    // must be ready when it opens.
    WhenModal([](QWidget* edit) {
      TypeInto(edit, IDC_WSE_NAME, u"gOOGLE");
      TypeInto(edit, IDC_WSE_QUERY, u"https://other.example/?q=%s");
      // A new engine starts with this box checked, so one click turns it off. The reopened dialog
      // and the saved flag 0 both depend on it.
      Click(edit, IDC_WSE_PERCENT_ENCODING);
      PressOk(edit);
    });
    Click(window, IDC_WSE_ADD);
    WhenModal([](QWidget* again) {
      EXPECT_EQ(again->windowTitle().toStdU16String(), AfxLoadString(752));
      EXPECT_EQ(Control(again, IDC_WSE_NAME)->property("text").toString().toStdU16String(), u"gOOGLE");
      EXPECT_EQ(Control(again, IDC_WSE_QUERY)->property("text").toString().toStdU16String(),
                u"https://other.example/?q=%s");
      EXPECT_FALSE(Control(again, IDC_WSE_PERCENT_ENCODING)->property("checked").toBool());
      TypeInto(again, IDC_WSE_NAME, u"Other");
      PressOk(again);
    });
    // Gives the reopened dialog the chance to appear and run its script before the rows are
    // counted.
    ProcessEvents();
    EXPECT_EQ(EngineRows(window).GetItemCount(), 4);
    // The new engine goes to the end, as row 3, and becomes the selected one.
    EXPECT_TRUE(EngineRows(window).GetItemState(3, LVIS_SELECTED));
    PressOk(window);
  });
  EXPECT_EQ(prompts.Messages().size(), 1u);
  EXPECT_NE(ReadTextFile(OptionsPath()).find(Engine(3, "Other", "https://other.example/?q=%s", 0)),
            std::string::npos);
}

// The name mine clashes with the row Mine, whereas Bing is accepted because it belongs to the row
// being edited. Unlike the add dialog, the edit dialog reopens with the stored values and not with
// the refused ones.
TEST(WebSearchEngineManageDlg, EditingAcceptsTheRowsOwnNameAndRefusesAnother) {
  WriteTextFile(OptionsPath(), kThreeEngines);
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerMessage(IDOK);
  RunManageDialog([](QWidget* window) {
    SelectRow(window, 1);
    WhenModal([](QWidget* edit) {
      EXPECT_EQ(Control(edit, IDC_WSE_QUERY)->property("text").toString().toStdU16String(),
                u"https://www.bing.com/search?q=%s");
      TypeInto(edit, IDC_WSE_NAME, u"mine");
      PressOk(edit);
    });
    Click(window, IDC_WSE_EDIT);
    WhenModal([](QWidget* again) {  // reopened with the stored values
      EXPECT_EQ(Control(again, IDC_WSE_NAME)->property("text").toString().toStdU16String(), u"Bing");
      TypeInto(again, IDC_WSE_QUERY, u"https://www.bing.com/search?form=x&q=%s");
      PressOk(again);
    });
    ProcessEvents();
    // The edited row keeps its place and its mark; only the query has changed.
    EXPECT_EQ(Rows(window), "[ ] Google " + kGoogle + "\n[x] Bing https://www.bing.com/search?form=x&q=%s\n" +
                                "[ ] Mine " + kMine + "\n");
    PressOk(window);
  });
  EXPECT_EQ(prompts.Messages().size(), 1u);
}

// The dialog's choice for a file without a list differs from that of the manager's Load: here
// zh_TW gets Baidu and zh_CN gets Google, while Load gives zh_CN Baidu.
TEST(WebSearchEngineManageDlg, WithoutAListTheDefaultListOfTheDialogsLanguageRuleIsWritten) {
  struct Case {
    const char* locale;
    std::string rows;
  } cases[] = {
      {"zh_TW.UTF-8", "[x] Baidu http://www.baidu.com/s?wd=%s\n[ ] Bing " + kBing + "\n"},
      {"zh_CN.UTF-8", "[x] Google " + kGoogle + "\n[ ] Bing " + kBing + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    // LC_ALL and LC_MESSAGES take precedence over LANG, so they have to go for the case's locale
    // to count.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", c.locale, 1);
    WriteTextFile(OptionsPath(), "[PelornOptions]\nTransPercent=80\n");
    RunManageDialog([&c](QWidget* window) {
      EXPECT_EQ(Rows(window), c.rows);
      PressCancel(window);
    });
    // No flag keys may appear in the file. SetDefaultEngines leaves them out unless it is given
    // FlagKeys::Write, and ReadEngines takes a missing flag as 1.
    EXPECT_EQ(ReadTextFile(OptionsPath()).find("PercentEncoding"), std::string::npos);
  }
}

// A missing file is treated differently from a damaged one: OK closes the dialog, and the file is
// not created anew with nothing but the engine list in it.
TEST(WebSearchEngineManageDlg, OkWithTheFileGoneSavesNothing) {
  WriteTextFile(OptionsPath(), kThreeEngines);
  const INT_PTR result = RunManageDialog([](QWidget* window) {
    std::filesystem::remove(OptionsPath());
    PressOk(window);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_FALSE(std::filesystem::exists(OptionsPath()));
}

TEST(WebSearchEngineManageDlg, RestingThePointerOnARowSelectsIt) {
  WriteTextFile(OptionsPath(), kThreeEngines);
  RunManageDialog([](QWidget* window) {
    CListCtrl& list = EngineRows(window);
    auto* view = list.GetSafeWidget()->findChild<QTreeView*>();
    // No button is pressed, the pointer only moves over the name in row 2. The rectangle from
    // visualRect is in viewport coordinates, so the event has to go to the viewport and not to the
    // view.
    QTest::mouseMove(view->viewport(), view->visualRect(view->model()->index(2, 1)).center());
    // The selection comes only after the pointer has rested for a while, and qWait keeps events
    // running during that time.
    QTest::qWait(600);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    EXPECT_TRUE(list.GetItemState(2, LVIS_SELECTED));
    EXPECT_TRUE(Enabled(window, IDC_WSE_EDIT));
    PressCancel(window);
  });
}
