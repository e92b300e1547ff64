// The General options page as a person uses it: the auto-start list's add, duplicate, delete
// and move with their enable rules, the session folder's check and restore, the session
// groups, and what reaches the option record and the options file after OK.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QHeaderView>
#include <QHelpEvent>
#include <QRadioButton>
#include <QToolTip>
#include <QTreeView>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/options_dialog/OptsGeneralPage.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/ListCtrl.h>

#include "OptionsPageTestSupport.h"
#include "support/TestEnvironment.h"
#include "support/ui/ScriptedPrompts.h"
#include "support/NamedCase.h"

namespace {
using namespace pelorn::test;

// Each test sets the option record and queues its prompt answers, then calls Run, which drives a
// real page in a sheet. A test reads the widgets inside its steps and the record, the prompts and
// the options file after Run returns.
class GeneralPageTest : public testing::Test {
 protected:
  GeneralPageTest() {
    AfxGetDefaultSessionPath(folder, u"Pelorn");
    for (const char* name : {"a.pln", "b.pln", "c.pln", "lab/d.pln"}) {
      const std::u16string path = Path(name);
      // Cuts the path at its last slash to get the parent, so "lab/d.pln" has its "lab" folder
      // before the file is created in it.
      EnsureFolderExistRecursive(path.substr(0, path.rfind(u'/')));
      CreateEmptyFile(path);
    }
    Record().Load(pelorn::kOptionGroupGeneral);
  }
  std::u16string Path(const char* name) const { return folder + u"/" + pelorn::FromUtf8(name); }

  // The sheet's part: the record into the page, and back after OK.
  INT_PTR Run(std::function<void(QWidget*)> steps) {
    // The folder comes from the fixture and not from the record, and it is not copied back after
    // OK. A test that cares about the folder looks at page.m_strSessionFolder.
    page.m_strSessionFolder = folder;
    // The record is read here, at the start of Run, so a test must fill in its record fields
    // before the call.
    page.ReadAutoStartList(Record().m_AutoStartList);
    page.m_nStartTabType = Record().StartTabType;
    page.m_strStartSessionGroup = Record().StartSessionGroup;
    page.m_nAddrBarDefProtocol = Record().AddrBarDefProtocol;
    page.m_nSshAuthUiType = Record().SshAuthUiType;
    const INT_PTR result = RunSheet({&page}, std::move(steps));
    // Any result but IDOK leaves the record and the options file as they were, which is why tests
    // that only look at widgets can end with Cancel.
    if (result == IDOK) {
      page.GetAutoStartList(Record().m_AutoStartList);
      Record().StartTabType = page.m_nStartTabType;
      Record().StartSessionGroup = page.m_strStartSessionGroup;
      Record().AddrBarDefProtocol = page.m_nAddrBarDefProtocol;
      Record().SshAuthUiType = page.m_nSshAuthUiType;
      Record().Save(pelorn::kOptionGroupGeneral);
    }
    return result;
  }

  static CListCtrl& List(QWidget* window) {
    return *dynamic_cast<CListCtrl*>(CWnd::FromWidget(Control(window, IDC_GEN_AUTOSTART_LIST)));
  }
  // Gives the shown text of column 0 from top to bottom. That text is relative to the session
  // folder, as in "lab/d.pln", while the record holds full paths.
  static std::vector<std::u16string> Rows(QWidget* window) {
    std::vector<std::u16string> rows;
    CListCtrl& list = List(window);
    for (int i = 0; i < list.GetItemCount(); ++i) rows.push_back(list.GetItemText(i, 0));
    return rows;
  }
  static bool Enabled(QWidget* window, int id) { return Control(window, id)->isEnabled(); }

  // Held without a trailing slash: Path adds the separator, and one test appends "-new" to name a
  // sibling folder.
  std::u16string folder;
  COptsGeneralPage page;
  // Answers are queued before Run and used up in the order the prompts appear, so the order of the
  // Answer calls in a test matters.
  ScriptedPrompts prompts;
};

TEST_F(GeneralPageTest, AddSkipsADuplicateWithItsMessageAndDeleteAndMoveReorderTheFile) {
  Record().m_AutoStartList = {Path("a.pln")};
  // The middle file is already in the list. It must bring up a message without stopping the one
  // after it, so b.pln and lab/d.pln both get in.
  prompts.AnswerFiles({Path("b.pln"), Path("a.pln"), Path("lab/d.pln")});
  // Answers the duplicate message raised during Add; the Yes queued next is for the delete
  // question.
  prompts.AnswerMessage(IDOK);
  prompts.AnswerMessage(IDYES, [](const AskedPrompt& asked) {
    EXPECT_EQ(asked.type & MB_DEFMASK, MB_DEFBUTTON2) << "No is the default";
  });
  std::vector<std::u16string> afterAdd, afterMove;
  ASSERT_EQ(Run([&](QWidget* window) {
              Click(window, IDC_GEN_AUTOSTART_ADD);
              afterAdd = Rows(window);
              // Row 2 is lab/d.pln. Two Up clicks take it from 2 to 1 to 0, and the second click
              // works without a new choice because the selection moves with the entry.
              ChooseEntry(window, IDC_GEN_AUTOSTART_LIST, 2);
              Click(window, IDC_GEN_AUTOSTART_UP);
              Click(window, IDC_GEN_AUTOSTART_UP);
              afterMove = Rows(window);
              // After the moves row 2 is b.pln, so that is the entry the delete question names.
              ChooseEntry(window, IDC_GEN_AUTOSTART_LIST, 2);
              Click(window, IDC_GEN_AUTOSTART_DELETE);
              PressOk(window);
            }),
            IDOK);
  EXPECT_EQ(afterAdd, (std::vector<std::u16string>{u"a.pln", u"b.pln", u"lab/d.pln"}));
  EXPECT_EQ(afterMove, (std::vector<std::u16string>{u"lab/d.pln", u"a.pln", u"b.pln"}));
  // The duplicate message names the full path, whereas the delete question uses the text of the
  // row.
  EXPECT_EQ(prompts.Messages(), (std::vector<std::u16string>{Path("a.pln") + u" is already in the list.",
                                                            u"Remove \"b.pln\" from the sessions opened at start?"}));
  // One file dialog and two messages. The size is asserted first because the next lines index into
  // the list.
  ASSERT_EQ(prompts.Asked().size(), 3u);
  EXPECT_EQ(prompts.Asked()[0].file.initialPath, folder);
  EXPECT_EQ(prompts.Asked()[0].file.defaultExt, u"pln");
  EXPECT_EQ(Record().m_AutoStartList, (std::vector<std::u16string>{Path("lab/d.pln"), Path("a.pln")}));
  // In the file the entries are stored relative to the session folder and numbered from 0 in list
  // order, followed by their count.
  EXPECT_NE(OptionsFileText().find("[AutoStart]\n0=lab/d.pln\n1=a.pln\nCount=2\n"), std::string::npos)
      << OptionsFileText();
}

TEST_F(GeneralPageTest, NamesThatDifferInLetterCaseAreTwoFiles) {
  CreateEmptyFile(Path("A.pln"));
  Record().m_AutoStartList = {Path("a.pln")};
  // No message answer is queued, since a.pln and A.pln must not count as duplicates.
  prompts.AnswerFiles({Path("A.pln")});
  std::vector<std::u16string> rows;
  Run([&](QWidget* window) {
    Click(window, IDC_GEN_AUTOSTART_ADD);
    rows = Rows(window);
    PressCancel(window);
  });
  EXPECT_EQ(rows, (std::vector<std::u16string>{u"a.pln", u"A.pln"}));
}

// The rows to select in a list of three, and which of the three buttons must then be enabled.
struct SelectionCase {
  const char* name;
  std::vector<int> selected;
  bool del, up, down;
};
PELORN_PRINT_CASE_BY_NAME(SelectionCase)

class GeneralSelectionTest : public GeneralPageTest, public testing::WithParamInterface<SelectionCase> {};

TEST_P(GeneralSelectionTest, ButtonsFollowTheSelection) {
  Record().m_AutoStartList = {Path("a.pln"), Path("b.pln"), Path("c.pln")};
  bool del = false, up = false, down = false;
  Run([&](QWidget* window) {
    bool first = true;
    for (int row : GetParam().selected) {
      // A plain click replaces the selection and a Ctrl click adds to it. For {0, 2}, row 0 is
      // clicked plainly and row 2 with Ctrl, which leaves both selected.
      ChooseEntry(window, IDC_GEN_AUTOSTART_LIST, row, first ? Qt::NoModifier : Qt::ControlModifier);
      first = false;
    }
    del = Enabled(window, IDC_GEN_AUTOSTART_DELETE);
    up = Enabled(window, IDC_GEN_AUTOSTART_UP);
    down = Enabled(window, IDC_GEN_AUTOSTART_DOWN);
    PressCancel(window);
  });
  EXPECT_EQ(del, GetParam().del);
  EXPECT_EQ(up, GetParam().up);
  EXPECT_EQ(down, GetParam().down);
}

// Delete needs at least one selected row. Up and Down need exactly one, with a neighbour on that
// side: row 0 cannot go up, row 2 cannot go down, and two rows cannot be moved at all.
INSTANTIATE_TEST_SUITE_P(
    Rows, GeneralSelectionTest,
    testing::Values(SelectionCase{"Nothing", {}, false, false, false},
                    SelectionCase{"First", {0}, true, false, true},
                    SelectionCase{"Middle", {1}, true, true, true},
                    SelectionCase{"Last", {2}, true, true, false},
                    SelectionCase{"Two", {0, 2}, true, false, false}),
    pelorn::test::CaseName());

TEST_F(GeneralPageTest, DeletingTwoSelectedEntriesRemovesBothAndAMovedMissingFileKeepsItsIcon) {
  // The fixture never creates gone.pln, so this entry is the one with the missing-file icon.
  Record().m_AutoStartList = {Path("a.pln"), Path("gone.pln"), Path("b.pln")};
  // The question counts what goes; No keeps everything.
  const std::u16string question = u"Remove the 2 selected entries from the sessions opened at start?";
  prompts.AnswerMessage(IDNO, [&](const AskedPrompt& asked) { EXPECT_EQ(asked.text, question); });
  prompts.AnswerMessage(IDYES, [&](const AskedPrompt& asked) { EXPECT_EQ(asked.text, question); });
  std::vector<std::u16string> rows, rowsAfterNo;
  int movedImage = -1;
  Run([&](QWidget* window) {
    // Moving gone.pln from row 1 to row 2 gives a.pln, b.pln, gone.pln, and its image is then read
    // at the new row.
    ChooseEntry(window, IDC_GEN_AUTOSTART_LIST, 1);
    Click(window, IDC_GEN_AUTOSTART_DOWN);
    movedImage = List(window).GetItemImage(2);
    // Rows 0 and 1 are now a.pln and b.pln, the two that are to go.
    ChooseEntry(window, IDC_GEN_AUTOSTART_LIST, 0);
    ChooseEntry(window, IDC_GEN_AUTOSTART_LIST, 1, Qt::ControlModifier);
    Click(window, IDC_GEN_AUTOSTART_DELETE);
    rowsAfterNo = Rows(window);
    // Nothing is selected again here: after No the selection still stands, so the same question
    // with the same count comes up.
    Click(window, IDC_GEN_AUTOSTART_DELETE);
    rows = Rows(window);
    PressOk(window);
  });
  EXPECT_EQ(movedImage, 1) << "the missing file's icon moves with it";
  EXPECT_EQ(rowsAfterNo, (std::vector<std::u16string>{u"a.pln", u"b.pln", u"gone.pln"}));
  EXPECT_EQ(rows, std::vector<std::u16string>{u"gone.pln"});
  EXPECT_EQ(Record().m_AutoStartList, std::vector<std::u16string>{Path("gone.pln")})
      << "an entry whose file is missing is kept";
}

TEST_F(GeneralPageTest, OkRefusesAFolderThatDoesNotExistAndCreatesNothing) {
  // A sibling of the session folder, so its parent exists and only the last part is missing.
  const std::u16string missing = folder + u"-new";
  prompts.AnswerMessage(IDOK);
  bool focusInFolder = false;
  ASSERT_EQ(Run([&](QWidget* window) {
              TypeInto(window, IDC_GEN_SESSION_FOLDER, missing);
              PressOk(window);
              // The refused OK leaves the sheet open. The focus is in an edit inside the folder
              // control, and isAncestorOf is true only for such inner widgets, not for the control
              // itself.
              focusInFolder = Control(window, IDC_GEN_SESSION_FOLDER)->isAncestorOf(QApplication::focusWidget());
              // The trimmed text, as the sheet stores it, is what counts.
              TypeInto(window, IDC_GEN_SESSION_FOLDER, u"  " + folder + u"/  ");
              PressOk(window);
            }),
            IDOK);
  EXPECT_EQ(prompts.Messages(),
            std::vector<std::u16string>{u"\"" + missing +
                                        u"\" does not exist or cannot be used. Please enter another path."});
  EXPECT_TRUE(focusInFolder);
  EXPECT_FALSE(DoesFolderExist(missing));
  EXPECT_EQ(page.m_strSessionFolder, u"  " + folder + u"/  ") << "the sheet trims what the page keeps";
}

// The default session folder is the library's own place: OK makes it when it is missing, but
// only OK, and never over what already stands in its place.
TEST_F(GeneralPageTest, OkMakesAMissingDefaultFolderButNeverReplacesWhatStandsThere) {
  const std::string path = pelorn::ToUtf8(folder);
  const std::u16string refused =
      u"\"" + folder + u"\" does not exist or cannot be used. Please enter another path.";
  // Takes away the folder together with the session files the fixture put there, so the default is
  // really missing.
  std::filesystem::remove_all(path);

  // Cancel makes nothing.
  ASSERT_EQ(Run([](QWidget* window) { PressCancel(window); }), IDCANCEL);
  EXPECT_FALSE(std::filesystem::exists(path));

  // A file where the folder would be: refused, and the file is kept as it was.
  WriteTextFile(path, "not a folder\n");
  prompts.AnswerMessage(IDOK);
  // A refused OK does not close the sheet, so Cancel has to. The IDCANCEL result also shows that
  // OK did not go through.
  ASSERT_EQ(Run([](QWidget* window) {
              PressOk(window);
              PressCancel(window);
            }),
            IDCANCEL);
  EXPECT_EQ(prompts.Messages(), std::vector<std::u16string>{refused});
  EXPECT_EQ(ReadTextFile(path), "not a folder\n");
  // Frees the path again, so that in the next steps only the missing parent can cause the refusal.
  std::filesystem::remove(path);

  // The folder that would hold it is gone too: refused, and nothing is made above it.
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  const std::filesystem::path aside = parent.string() + "-aside";
  // Renaming the parent keeps its contents for later and makes two levels of the path missing at
  // once.
  std::filesystem::rename(parent, aside);
  prompts.AnswerMessage(IDOK);
  EXPECT_EQ(Run([](QWidget* window) {
              PressOk(window);
              PressCancel(window);
            }),
            IDCANCEL);
  EXPECT_FALSE(std::filesystem::exists(parent));
  // Does nothing when the check above holds. If a parent was made after all, it is cleared so the
  // rename back can succeed and the test can go on.
  std::filesystem::remove_all(parent);
  std::filesystem::rename(aside, parent);
  EXPECT_EQ(prompts.Messages(), (std::vector<std::u16string>{refused, refused}));

  // Typed with the spaces and trailing slash the sheet drops, it is still the default.
  ASSERT_EQ(Run([&](QWidget* window) {
              TypeInto(window, IDC_GEN_SESSION_FOLDER, u" " + folder + u"/ ");
              PressOk(window);
            }),
            IDOK);
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // The mask drops the file type bits and leaves the permissions: 0700 is full access for the
  // owner and none for group or others.
  EXPECT_EQ(st.st_mode & 0777, 0700u) << "session files are the user's own";
  // Still the two refusals from before: creating the default folder asks and reports nothing.
  EXPECT_EQ(prompts.Messages().size(), 2u);
}

TEST_F(GeneralPageTest, FolderBoxDropsCharactersFilesCannotHoldAndRestoreAsksFirst) {
  // The typed folder goes on Yes: No is the default, so a stray Enter keeps it.
  prompts.AnswerMessage(IDNO, [](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.type & MB_DEFMASK, MB_DEFBUTTON2);
  });
  prompts.AnswerMessage(IDYES);
  std::vector<bool> restoreEnabled;
  std::u16string typed, afterNo, afterYes;
  Run([&](QWidget* window) {
    restoreEnabled.push_back(Enabled(window, IDC_GEN_RESTORE_FOLDER));
    // The five characters ? * | < > are dropped as they are typed, while the slashes stay because
    // the box holds a path.
    TypeInto(window, IDC_GEN_SESSION_FOLDER, u"/tmp/a?b*c|d<e>f");
    typed = qobject_cast<QLineEdit*>(Control(window, IDC_GEN_SESSION_FOLDER)->findChild<QLineEdit*>())
                ->text().toStdU16String();
    restoreEnabled.push_back(Enabled(window, IDC_GEN_RESTORE_FOLDER));
    // The first click is answered No and keeps the typed folder; the second is answered Yes and
    // brings back the default.
    Click(window, IDC_GEN_RESTORE_FOLDER);
    page.GetDlgItemText(IDC_GEN_SESSION_FOLDER, afterNo);
    Click(window, IDC_GEN_RESTORE_FOLDER);
    page.GetDlgItemText(IDC_GEN_SESSION_FOLDER, afterYes);
    restoreEnabled.push_back(Enabled(window, IDC_GEN_RESTORE_FOLDER));
    PressCancel(window);
  });
  EXPECT_EQ(typed, u"/tmp/abcdef");
  EXPECT_EQ(afterNo, u"/tmp/abcdef");
  EXPECT_EQ(afterYes, folder);
  // Restore is off while the box shows the default, on once another folder is typed, and off again
  // after the restore.
  EXPECT_EQ(restoreEnabled, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(prompts.Messages().size(), 2u);
}

TEST_F(GeneralPageTest, SessionGroupsListFiftySelectTheStoredOneExactlyAndKeepAVanishedName) {
  // Sixty groups are ten more than the box lists. The two-digit names sort in number order, so g07
  // belongs at index 7.
  for (int i = 0; i < 60; ++i) {
    CRegistry key;
    key.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey() + csFmt(u"\\SessionGroups\\g%02d", i), 1);
  }
  Record().StartSessionGroup = u"g07";
  Record().StartTabType = 2;
  int count = 0, selected = -1, startButton = -1;
  Run([&](QWidget* window) {
    auto* box = qobject_cast<QComboBox*>(Control(window, IDC_GEN_SESSION_GROUP));
    count = box->count();
    selected = box->currentIndex();
    // The stored type counts from 0 and the button ids from 1: a stored 2 checks START_TYPE_3, and
    // clicking START_TYPE_2 later stores 1.
    startButton = qobject_cast<QRadioButton*>(Control(window, IDC_GEN_START_TYPE_3))->isChecked() ? 2 : -1;
    // No registry key has this name, so OK must keep the text itself and not an entry of the list.
    TypeInto(window, IDC_GEN_SESSION_GROUP, u"retired group");
    Click(window, IDC_GEN_START_TYPE_2);
    ChooseEntry(window, IDC_GEN_DEFAULT_PROTOCOL, 3);
    ChooseEntry(window, IDC_GEN_AUTH_UI, 2);
    PressOk(window);
  });
  EXPECT_EQ(count, 50);
  EXPECT_EQ(selected, 7);
  EXPECT_EQ(startButton, 2);
  EXPECT_EQ(Record().StartSessionGroup, u"retired group");
  EXPECT_EQ(Record().StartTabType, 1);
  EXPECT_EQ(Record().AddrBarDefProtocol, 3) << "SFTP";
  EXPECT_EQ(Record().SshAuthUiType, 2);
  const std::string file = OptionsFileText();
  for (const char* line : {"StartSessionGroup=retired group\n", "StartTabType=1\n", "AddrBarDefProtocol=3\n",
                           "SshAuthUiType=2\n"})
    EXPECT_NE(file.find(line), std::string::npos) << line;
}

TEST_F(GeneralPageTest, ProtocolBoxListsTheTableAndShowsSshForAnUnsetProtocol) {
  std::vector<std::u16string> names;
  int selected = -1;
  COptsGeneralPage fresh;  // as constructed: no protocol yet
  // Calls RunSheet directly because Run would first copy the record's protocol into the page and
  // hide the constructed value.
  RunSheet({&fresh}, [&](QWidget* window) {
    auto* box = qobject_cast<QComboBox*>(Control(window, IDC_GEN_DEFAULT_PROTOCOL));
    for (int i = 0; i < box->count(); ++i) names.push_back(box->itemText(i).toStdU16String());
    selected = box->currentIndex();
    PressCancel(window);
  });
  EXPECT_EQ(names, (std::vector<std::u16string>{u"TELNET", u"RLOGIN", u"SSH", u"SFTP", u"SERIAL", u"FTP"}));
  // Index 2 is SSH in the list above, not the first entry, TELNET.
  EXPECT_EQ(selected, 2);
}
}  // namespace

namespace {
using namespace pelorn::test;

// The tip the list answers at the middle of row `row`.
QString TipAt(QWidget* window, int row) {
  auto* view = Control(window, IDC_GEN_AUTOSTART_LIST)->findChild<QTreeView*>();
  const QRect rect = view->visualRect(view->model()->index(row, 0));
  // Clears a tip left from an earlier call, which could otherwise be taken for this row's answer.
  QToolTip::hideText();
  QHelpEvent event(QEvent::ToolTip, rect.center(), view->viewport()->mapToGlobal(rect.center()));
  // sendEvent returns only after the view has handled the event, so the tip can be read straight
  // away. An empty string means that none was shown.
  QApplication::sendEvent(view->viewport(), &event);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(GeneralPageTest, AnEntryShowsItsTextAsATipOnlyWhereItsColumnCutsIt) {
  const std::u16string longName = u"a-session-file-with-a-rather-long-name-for-its-column.pln";
  CreateEmptyFile(folder + u"/" + longName);
  Record().m_AutoStartList = {Path("a.pln"), folder + u"/" + longName};
  // Starts with a text no row has, so the empty result expected below must come from TipAt.
  QString shortTip = QStringLiteral("unset"), longTip;
  Run([&](QWidget* window) {
    auto* view = Control(window, IDC_GEN_AUTOSTART_LIST)->findChild<QTreeView*>();
    // A stretched last column would fill the view and ignore the width set next. At 120 pixels
    // "a.pln" fits and the long name is cut.
    view->header()->setStretchLastSection(false);
    view->header()->resizeSection(0, 120);
    shortTip = TipAt(window, 0);
    longTip = TipAt(window, 1);
    PressCancel(window);
  });
  EXPECT_EQ(shortTip, QString());
  EXPECT_EQ(longTip.toStdU16String(), longName);
}
}  // namespace
