// The file manager pane driven as a person uses it, against the local host serving a
// temporary folder: what the host receives (messages, operation codes, atoms, request texts)
// and what the folder holds afterwards.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileManagerRequests.h>
#include <pelorn/file_manager/FileManagerWrapper.h>
#include <pelorn/file_manager/IgnoreList.h>
#include <pelorn/platform/Atoms.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/SharedMemory.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/detail/ListWidget.h>
#include <pelorn/shared_ui/PopupMenu.h>
#include <pelorn/shared_ui/ZrVisualManagerWindows.h>

#include "LocalFileHost.h"
#include "support/ui/FileListRows.h"
#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"
#include "support/ui/WindowAudit.h"

namespace {
namespace fs = std::filesystem;
using pelorn::host::ReceivedMessage;
using pelorn::test::ProcessEvents;
using Names = std::vector<std::u16string>;

// The stream is closed on return, so the file has its full size as soon as the call ends. An
// existing file is replaced.
void WriteFile(const fs::path& path, std::size_t bytes) {
  std::ofstream out(path, std::ios::binary);
  out << std::string(bytes, 'x');
}

class Pane : public ::testing::Test {
 protected:
  void SetUp() override {
    m_root = fs::path(m_dir.path().toStdString()) / "served";
    fs::create_directories(m_root / "src");
    fs::create_directories(m_root / "docs");
    WriteFile(m_root / "notes.txt", 200);
    WriteFile(m_root / "b.log", 10);
    WriteFile(m_root / "src" / "main.c", 5);
    ASSERT_TRUE(m_pane.Create(nullptr, 1));
    m_pane.GetSafeWidget()->resize(600, 400);
    m_pane.GetSafeWidget()->show();
    QApplication::setActiveWindow(m_pane.GetSafeWidget());
    // The host's work runs at once on this thread: these cases are about what the pane sends.
    m_host = std::make_unique<pelorn::host::LocalFileHost>(m_pane, m_root.string(), pelorn::host::HostWorker::Mode::Inline);
    m_host->ListFolder();
    ASSERT_TRUE(m_host->Failures().empty());
  }

  CFileManagerListCtrl& List() { return m_pane.m_wndList; }
  pelorn::ui::detail::ListWidget* Widget() { return pelorn::ui::detail::AsListWidget(List().GetSafeWidget()); }
  QAbstractItemView* View() { return Widget()->CurrentView(); }
  Names Shown() {
    Names names;
    for (int i = 0; i < List().GetItemCount(); ++i) names.push_back(List().GetItemText(i, 0));
    return names;
  }
  int Row(const std::u16string& name) { return List().FindItemCaseSensitive(name); }
  // The edit box of the name being edited.
  QLineEdit* Editor() {
    CEdit* edit = List().GetEditControl();
    return edit ? qobject_cast<QLineEdit*>(edit->GetSafeWidget()) : nullptr;
  }
  void Select(const Names& names) { pelorn::test::SelectRows(List(), names); }
  void Key(int key) {
    View()->setFocus();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : View();
    QTest::keyClick(target, static_cast<Qt::Key>(key));
    ProcessEvents();
  }
  // What the core frame received, but for the listing's own operations.
  std::vector<ReceivedMessage> Requests() const {
    std::vector<ReceivedMessage> requests;
    for (const ReceivedMessage& m : m_host->Received())
      if (!m.toViewer) requests.push_back(m);
    return requests;
  }
  QPoint CentreOf(const std::u16string& name) {
    const QRect rect = View()->visualRect(Widget()->Model()->index(Row(name), 0));
    return View()->viewport()->mapTo(Widget(), rect.center());
  }
  // Presses the mouse on the entry `name` (selected alone) and moves it far enough to drag.
  void DragOut(const std::u16string& name) {
    Select({name});
    QWidget* viewport = View()->viewport();
    const QPoint start = viewport->mapFrom(Widget(), CentreOf(name));
    QMouseEvent press(QEvent::MouseButtonPress, start, viewport->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    Select({name});
    const QPoint end = start + QPoint(0, 3 * QApplication::startDragDistance());
    QMouseEvent move(QEvent::MouseMove, end, viewport->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    ProcessEvents();
  }

  // The order matters at the end of a test: the host goes first, then the pane it refers to, and
  // the temporary folder last.
  QTemporaryDir m_dir;
  fs::path m_root;
  CFileManagerWrapper m_pane;
  std::unique_ptr<pelorn::host::LocalFileHost> m_host;
};

// For these messages the operation code travels in wParam; other data, such as an atom or a
// window, is checked by the caller.
void ExpectOperation(const ReceivedMessage& m, unsigned operation) {
  EXPECT_EQ(m.message, pelorn::FileManagerOpMessage());
  EXPECT_EQ(m.wParam, operation);
}

// The bytes a copy-data of this text carries: UTF-16 units, little end first, and the
// terminating NUL.
std::string Utf16LeWithNul(const std::u16string& text) {
  std::string bytes;
  // Adding the NUL to the string first sends it through the same loop as the text: "a" becomes the
  // four bytes 61 00 00 00.
  for (const char16_t unit : text + u'\0') {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// The raw bytes are compared as well as the decoded text, so a missing terminator or a wrong byte
// order cannot slip through.
void ExpectRequest(const ReceivedMessage& m, UINT_PTR code, const std::u16string& text) {
  EXPECT_EQ(m.message, WM_COPYDATA);
  EXPECT_EQ(m.copyDataCode, code);
  EXPECT_EQ(m.copyDataText, text);
  EXPECT_EQ(m.copyDataBytes, Utf16LeWithNul(text));
}

TEST_F(Pane, AFolderIsListedFoldersFirstAndEnterOpensAFolderButNoFile) {
  EXPECT_EQ(Shown(), (Names{u"docs", u"src", u"b.log", u"notes.txt"}));
  // The folder's name travels as a global atom. The count is taken before, so that an atom left
  // behind would show.
  const std::size_t atoms = pelorn::AtomCount();
  Select({u"notes.txt"});
  Key(Qt::Key_Return);
  // Received covers both frames, so Enter on a file must reach neither of them.
  EXPECT_TRUE(m_host->Received().empty());

  Select({u"src"});
  Key(Qt::Key_Return);
  ASSERT_EQ(Requests().size(), 1u);
  ExpectOperation(Requests()[0], pelorn::kOpOpenFolder);
  EXPECT_EQ(Requests()[0].atomName, u"src");
  EXPECT_EQ(pelorn::AtomCount(), atoms);  // the host deleted the atom
  EXPECT_EQ(m_host->CurrentFolder(), u"/src");
  // Below the root the listing starts with an up entry; at the root there is none, which is why
  // four rows are expected at the end.
  EXPECT_EQ(Shown(), (Names{u"..", u"main.c"}));
  EXPECT_EQ(List().GetColumnHeading(0), u"/src");

  // A double-click on the selected up entry goes back.
  Select({u".."});
  ProcessEvents();  // the view lays the new rows out
  QWidget* viewport = View()->viewport();
  const QPoint at = viewport->mapFrom(Widget(), CentreOf(u".."));
  // A double-click is sent as the full series of events a mouse makes. On the two releases no
  // button is held any more, so their button state is empty.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                            QEvent::MouseButtonRelease}) {
    QMouseEvent click(type, at, viewport->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &click);
  }
  ProcessEvents();
  EXPECT_EQ(m_host->CurrentFolder(), u"/");
  EXPECT_EQ(Shown().size(), 4u);
}

TEST_F(Pane, ClickingAColumnHeaderSortsByItAndASecondClickTurnsTheOrder) {
  QHeaderView* header = Widget()->Header();
  // The point lies a little inside the left edge of the section, so the click lands on the wanted
  // column whatever its width.
  auto click = [header](int column) {
    const QPoint at(header->sectionViewportPosition(column) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    ProcessEvents();
  };
  // The name column is the sort column: a click turns the order (files before folders), a
  // listing keeps it, a second click turns it back.
  click(0);
  EXPECT_EQ(List().GetSortDescent(), 1);
  EXPECT_EQ(Shown(), (Names{u"notes.txt", u"b.log", u"src", u"docs"}));
  // A file added between two listings shows that the direction outlives the refill: c.bin must
  // land between notes.txt and b.log, in reversed name order.
  WriteFile(m_root / "c.bin", 5);
  m_host->ListFolder();
  EXPECT_EQ(Shown(), (Names{u"notes.txt", u"c.bin", u"b.log", u"src", u"docs"}));
  click(0);
  EXPECT_EQ(Shown(), (Names{u"docs", u"src", u"b.log", u"c.bin", u"notes.txt"}));
  click(2);  // another column: ascending by it
  EXPECT_EQ(List().GetSortIndex(), 2);
  // The direction starts over at ascending for a new column instead of carrying on from the old
  // one.
  EXPECT_EQ(List().GetSortDescent(), 0);
}

TEST_F(Pane, TheContextMenuFollowsTheSelectionAndTheListing) {
  struct Case {
    Names selected;
    bool download, downloadFolders, copyPath, rename, remove;
  };
  const Case cases[] = {
      {{}, false, false, false, false, false},
      {{u"notes.txt"}, true, false, true, true, true},
      // A folder in the selection: Download is off, Download Folders takes them whole.
      {{u"notes.txt", u"docs"}, false, true, false, true, true},
      {{u"docs"}, false, true, true, true, true},
      {{u"notes.txt", u"b.log"}, true, false, false, true, true},
  };
  auto enabled = [](const CMenu& menu, UINT id) { return !(menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED); };
  for (const Case& c : cases) {
    Select(c.selected);
    CPopupMenu menu(IDR_FILE_MANAGER_MENU, kFileManagerContextSubMenu);
    List().PrepareContextMenu(menu);
    SCOPED_TRACE(c.selected.size());
    EXPECT_EQ(enabled(menu, ID_FILE_MANAGER_DOWNLOAD), c.download);
    EXPECT_EQ(enabled(menu, ID_FILE_MANAGER_DOWNLOAD_FOLDERS), c.downloadFolders);
    EXPECT_EQ(enabled(menu, ID_FILE_MANAGER_COPY_PATH), c.copyPath);
    EXPECT_EQ(enabled(menu, ID_FILE_MANAGER_RENAME), c.rename);
    EXPECT_EQ(enabled(menu, ID_FILE_MANAGER_DELETE), c.remove);
    EXPECT_TRUE(enabled(menu, ID_FILE_MANAGER_STOP));
    EXPECT_TRUE(menu.GetMenuState(ID_FILE_MANAGER_SHOW_HIDDEN, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(menu.GetMenuState(ID_VIEW_DETAILS, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(menu.GetMenuState(ID_VIEW_LIST, MF_BYCOMMAND) & MF_CHECKED);
  }
  List().ClearList();
  CPopupMenu menu(IDR_FILE_MANAGER_MENU, kFileManagerContextSubMenu);
  List().PrepareContextMenu(menu);
  EXPECT_FALSE(enabled(menu, ID_FILE_MANAGER_STOP));
  EXPECT_FALSE(enabled(menu, ID_FILE_MANAGER_UPLOAD));
  for (UINT id : {ID_FILE_MANAGER_REFRESH, ID_FILE_MANAGER_IGNORE_LIST, ID_FILE_MANAGER_SHOW_HIDDEN, ID_VIEW_LIST})
    EXPECT_TRUE(enabled(menu, id)) << id;
}

TEST_F(Pane, ARightClickShowsTheMenuAndItsCommandsReachTheHost) {
  Select({u"notes.txt"});
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions())
      if (action->data().toUInt() == ID_FILE_MANAGER_COPY_PATH) menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  List().SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(100, 100));
  ProcessEvents();
  ASSERT_EQ(Requests().size(), 1u);
  ExpectOperation(Requests()[0], pelorn::kOpCopyPath);
  EXPECT_EQ(Requests()[0].atomName, u"notes.txt");
  EXPECT_EQ(m_host->CopiedPath(), u"/notes.txt");

  m_host->ClearReceived();
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerFiles({});  // the host's chooser of files to upload, cancelled
  for (UINT id : {ID_FILE_MANAGER_REFRESH, ID_FILE_MANAGER_STOP, ID_FILE_MANAGER_UPLOAD}) List().OnFileManagerCommand(id);
  ProcessEvents();
  EXPECT_EQ(prompts.Asked().size(), 1u);
  ASSERT_EQ(Requests().size(), 3u);
  ExpectOperation(Requests()[0], pelorn::kOpRefresh);
  ExpectOperation(Requests()[1], pelorn::kOpStop);
  EXPECT_EQ(Requests()[2].message, pelorn::FileManagerUploadMessage());
}

TEST_F(Pane, RenamingInPlaceSelectsTheBaseNameAndRenamesTheFile) {
  Select({u"notes.txt"});
  Key(Qt::Key_F2);
  ASSERT_TRUE(List().IsEditingLabel());
  auto* editor = Editor();
  ASSERT_NE(editor, nullptr);
  // The extension is left out of the selection, so typing "diary" replaces "notes" and keeps
  // ".txt".
  EXPECT_EQ(editor->selectedText(), QStringLiteral("notes"));
  QTest::keyClicks(editor, QStringLiteral("diary"));
  QTest::keyClick(editor, Qt::Key_Return);
  ProcessEvents();
  EXPECT_FALSE(List().IsEditingLabel());
  ASSERT_EQ(Requests().size(), 1u);
  // The old and the new name go in one text with a bar between them.
  ExpectRequest(Requests()[0], pelorn::kRequestRename, u"notes.txt|diary.txt");
  EXPECT_TRUE(fs::exists(m_root / "diary.txt"));
  EXPECT_FALSE(fs::exists(m_root / "notes.txt"));
  EXPECT_GE(Row(u"diary.txt"), 0);
}

TEST_F(Pane, RefusedNewNamesKeepTheOldNameAndSendNothing) {
  const char16_t* kInvalidName =
      u"The file name is not valid. A file name cannot be empty or contain any of these characters:\n"
      u"\\ / : * ? \" < > |";
  struct Case {
    const char* typed;
    const char16_t* message;  // what the user is told; null: nothing (nothing was changed)
  };
  const Case cases[] = {
      {"", nullptr},
      {"notes.txt", nullptr},
      {"b.log", u"This folder already holds an entry named \"b.log\". Please choose another name."},
      {"docs", u"This folder already holds an entry named \"docs\". Please choose another name."},
      {"a/b", kInvalidName},
      {"..", kInvalidName},
      {"a|b", u"A name holds \"|\" or \"*\", which the request to the session cannot carry. Nothing was sent."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    pelorn::test::ScriptedPrompts prompts;
    if (c.message)
      prompts.AnswerMessage(IDOK, [&c](const pelorn::test::AskedPrompt& asked) {
        EXPECT_EQ(asked.text, c.message);
        EXPECT_EQ(asked.type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
      });
    ASSERT_TRUE(List().EditLabel(Row(u"notes.txt")));
    auto* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->setText(QString::fromUtf8(c.typed));
    QTest::keyClick(editor, Qt::Key_Return);
    ProcessEvents();
    EXPECT_TRUE(Requests().empty());
    EXPECT_GE(Row(u"notes.txt"), 0);
    EXPECT_TRUE(fs::exists(m_root / "notes.txt"));
  }
  // The up entry's name is not edited at all.
  m_host->SetDownloadFolder({});
  Select({u"src"});
  Key(Qt::Key_Return);
  EXPECT_FALSE(List().EditLabel(Row(u"..")));
  EXPECT_FALSE(List().IsEditingLabel());
}

TEST_F(Pane, KeysAreIgnoredWhileANameIsEdited) {
  ASSERT_TRUE(List().EditLabel(Row(u"b.log")));
  auto* editor = Editor();
  ASSERT_NE(editor, nullptr);
  // The keys are sent to the editor, where a person's key presses would go, to see that the list
  // does not act on them.
  editor->setFocus();
  QTest::keyClick(editor, Qt::Key_F5);
  // If the list acted on this key it would ask about deleting, and no answer has been prepared for
  // that.
  QTest::keyClick(editor, Qt::Key_Delete);
  ProcessEvents();
  EXPECT_TRUE(m_host->Received().empty());
  QTest::keyClick(editor, Qt::Key_Escape);
  ProcessEvents();
  EXPECT_FALSE(List().IsEditingLabel());
  // The same key works once the edit has ended, which shows that it was the editing that held it
  // back.
  Key(Qt::Key_F5);
  ASSERT_EQ(Requests().size(), 1u);
  ExpectOperation(Requests()[0], pelorn::kOpRefresh);
}

TEST_F(Pane, DeletingAsksFirstAndSendsFilesThenFolders) {
  Select({u"b.log", u"notes.txt", u"docs"});
  {
    pelorn::test::ScriptedPrompts prompts;
    prompts.AnswerMessage(IDNO, [](const pelorn::test::AskedPrompt& asked) {
      EXPECT_EQ(asked.text, u"Delete the 3 selected items?");  // the files are on this machine
      EXPECT_EQ(asked.type, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);  // No the default
    });
    Key(Qt::Key_Delete);
  }
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(List().GetItemCount(), 4);
  {
    pelorn::test::ScriptedPrompts prompts;
    prompts.AnswerMessage(IDYES);
    Key(Qt::Key_Delete);
  }
  ASSERT_EQ(Requests().size(), 1u);
  ExpectRequest(Requests()[0], pelorn::kRequestDelete, u"b.log|notes.txt*docs");
  EXPECT_EQ(Shown(), (Names{u"src"}));
  EXPECT_EQ(List().GetFileCount(), 1);
  EXPECT_FALSE(fs::exists(m_root / "docs"));
  EXPECT_FALSE(fs::exists(m_root / "b.log"));
  EXPECT_TRUE(fs::exists(m_root / "src" / "main.c"));
}

TEST_F(Pane, TheDeleteQuestionNamesOneEntryAndTheServerOnlyForARemoteHost) {
  struct Case {
    bool remote;  // the host serves the list from a server
    Names selected;
    const char16_t* question;
  } cases[] = {
      {false, {u"b.log"}, u"Delete \"b.log\"?"},
      {false, {u"docs"}, u"Delete \"docs\"?"},
      {false, {u"b.log", u"docs"}, u"Delete the 2 selected items?"},
      {true, {u"notes.txt"}, u"Delete \"notes.txt\" from the server?"},
      {true, {u"src"}, u"Delete \"src\" from the server?"},
      {true, {u"b.log", u"notes.txt", u"src"}, u"Delete the 3 selected items from the server?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pelorn::ToUtf8(c.question));
    // The local host says it is this machine; a host of a server leaves the list's default.
    if (c.remote) List().SetRemoteHost(TRUE);
    Select(c.selected);
    pelorn::test::ScriptedPrompts prompts;
    prompts.AnswerMessage(IDNO, [&c](const pelorn::test::AskedPrompt& asked) { EXPECT_EQ(asked.text, c.question); });
    Key(Qt::Key_Delete);
    EXPECT_EQ(prompts.Messages().size(), 1u);
    EXPECT_TRUE(Requests().empty());
  }
  EXPECT_EQ(List().GetItemCount(), 4);
}

TEST_F(Pane, ALongNameOrOneWithQuotesLeavesTheQuestionReadable) {
  // 100 characters: the question keeps its first 40 and last 23 and its question mark.
  const std::string longName = "quarterly-report-" + std::string(70, 'x') + "-final-v2.txt";
  ASSERT_EQ(longName.size(), 100u);
  WriteFile(m_root / longName, 1);
  WriteFile(m_root / "say \"hi\".txt", 1);
  m_host->ListFolder();
  ASSERT_TRUE(m_host->Failures().empty());
  const struct {
    std::u16string selected;
    std::u16string question;
  } cases[] = {
      {pelorn::FromUtf8(longName),
       u"Delete \"quarterly-report-xxxxxxxxxxxxxxxxxxxxxxx\u2026xxxxxxxxxx-final-v2.txt\"?"},
      {u"say \"hi\".txt", u"Delete \"say \"hi\".txt\"?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(pelorn::ToUtf8(c.selected));
    Select({c.selected});
    pelorn::test::ScriptedPrompts prompts;
    prompts.AnswerMessage(IDNO, [&c](const pelorn::test::AskedPrompt& asked) { EXPECT_EQ(asked.text, c.question); });
    Key(Qt::Key_Delete);
    EXPECT_EQ(prompts.Messages().size(), 1u);
  }
  EXPECT_TRUE(Requests().empty());
  EXPECT_TRUE(fs::exists(m_root / longName));
}

TEST_F(Pane, TheUpEntryIsNeverSentForDownloadOrDeletion) {
  Select({u"src"});
  Key(Qt::Key_Return);
  ASSERT_EQ(m_host->CurrentFolder(), u"/src");
  m_host->ClearReceived();
  // The up entry alone is no folder to download.
  Select({u".."});
  {
    CPopupMenu menu(IDR_FILE_MANAGER_MENU, kFileManagerContextSubMenu);
    List().PrepareContextMenu(menu);
    EXPECT_TRUE(menu.GetMenuState(ID_FILE_MANAGER_DOWNLOAD, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(menu.GetMenuState(ID_FILE_MANAGER_DOWNLOAD_FOLDERS, MF_BYCOMMAND) & MF_GRAYED);
  }
  Select({u"..", u"main.c"});
  m_host->SetDownloadFolder(m_dir.path().toStdString());
  List().FileManagerDownload();  // as a drag of both rows out of the list does
  ASSERT_EQ(Requests().size(), 1u);
  ExpectRequest(Requests()[0], pelorn::kRequestDownload, u"main.c");
  m_host->ClearReceived();
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerMessage(IDYES, [](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text, u"Delete \"main.c\"?");  // the one entry deleted, not the up entry
  });
  Key(Qt::Key_Delete);
  ASSERT_EQ(Requests().size(), 1u);
  ExpectRequest(Requests()[0], pelorn::kRequestDelete, u"main.c*");
  EXPECT_EQ(Shown(), (Names{u".."}));
  EXPECT_TRUE(m_host->Failures().empty());
  EXPECT_TRUE(fs::exists(m_root / "src"));
}

// Ctrl+A in a folder below the top: every entry is selected, the up entry never, so the
// files can be downloaded together.
TEST_F(Pane, CtrlASelectsEveryEntryButTheUpEntrySoDownloadStaysAvailable) {
  WriteFile(m_root / "src" / "util.c", 3);
  Select({u"src"});
  Key(Qt::Key_Return);
  ASSERT_EQ(m_host->CurrentFolder(), u"/src");
  Select({u"main.c"});
  View()->setFocus();
  QTest::keyClick(View(), Qt::Key_A, Qt::ControlModifier);
  ProcessEvents();
  Names selected;
  for (int i = 0; i < List().GetItemCount(); ++i)
    if (List().GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED) selected.push_back(List().GetItemText(i, 0));
  EXPECT_EQ(selected, (Names{u"main.c", u"util.c"}));
  CPopupMenu menu(IDR_FILE_MANAGER_MENU, kFileManagerContextSubMenu);
  List().PrepareContextMenu(menu);
  EXPECT_FALSE(menu.GetMenuState(ID_FILE_MANAGER_DOWNLOAD, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(Pane, ANameHoldingASeparatorIsNeverSentForDeletion) {
  // Sent, "a|b*" would delete the files "a" and "b", "a*b*" the file "a" and the folder "b".
  WriteFile(m_root / "a", 1);
  WriteFile(m_root / "b", 1);
  fs::create_directories(m_root / "b-folder");
  for (const std::u16string name : {u"a|b", u"a*b", u"*b-folder"}) {
    const fs::path path = m_root / pelorn::ToUtf8(name);
    SCOPED_TRACE(path.filename().string());
    WriteFile(path, 1);
    m_host->ListFolder();
    Select({name});
    {
      pelorn::test::ScriptedPrompts prompts;
      // Told, not asked; a question, should there be one, is answered Yes.
      prompts.AnswerMessage(IDYES, [](const pelorn::test::AskedPrompt& asked) {
        EXPECT_EQ(asked.type & 0xFu, static_cast<UINT>(MB_OK));  // the buttons: OK alone
      });
      Key(Qt::Key_Delete);
      EXPECT_EQ(prompts.Asked().size(), 1u);
    }
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(m_host->Failures().empty());
    EXPECT_TRUE(fs::exists(path));
    EXPECT_TRUE(fs::exists(m_root / "a"));
    EXPECT_TRUE(fs::exists(m_root / "b"));
    EXPECT_TRUE(fs::exists(m_root / "b-folder"));
    EXPECT_GE(Row(name), 0);
  }
}

class PaneDrop : public Pane {
 protected:
  // Drags local files over a point of the list and drops them there; the effect the drop
  // reported.
  Qt::DropAction DropAt(const std::vector<fs::path>& files, QPoint at, bool* highlighted = nullptr) {
    // The mime data lives on the stack and is used by all three events, so they have to be sent
    // before this function returns.
    QMimeData data;
    QList<QUrl> urls;
    for (const fs::path& f : files) urls.append(QUrl::fromLocalFile(QString::fromStdString(f.string())));
    data.setUrls(urls);
    // The events follow the order of a real drag: enter, move, drop. The list is given files by
    // URL, as from a file manager.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Widget(), &enter);
    // Shift usually asks for a move; the list must still answer with a copy, or the source might
    // delete its files afterwards.
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(Widget(), &move);
    EXPECT_EQ(move.dropAction(), Qt::CopyAction);  // whatever keys are held
    // Read between the move and the drop, because the drop takes the highlight away again.
    const int row = List().HitTest(POINT{at.x(), at.y()});
    if (highlighted) *highlighted = row >= 0 && (List().GetItemState(row, LVIS_DROPHILITED) & LVIS_DROPHILITED);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Widget(), &drop);
    ProcessEvents();
    // A drop that was not accepted counts as no action, whatever action the event still names.
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
  }
  // Makes a file beside the served folder, as the local source of an upload.
  fs::path Outside(const char* name, std::size_t bytes) {
    const fs::path path = fs::path(m_dir.path().toStdString()) / name;
    WriteFile(path, bytes);
    return path;
  }
};

TEST_F(PaneDrop, FilesDroppedOnEmptySpaceAreUploadedInDropOrder) {
  const fs::path one = Outside("one.bin", 3000);
  const fs::path two = Outside("two.bin", 7);
  const fs::path gone = fs::path(m_dir.path().toStdString()) / "gone.bin";
  const QPoint below(40, Widget()->height() - 10);
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerMessage(IDOK, [&](const pelorn::test::AskedPrompt& asked) {
    // The path, its middle cut where it is long: the name at its end stays in sight.
    EXPECT_TRUE(asked.text.starts_with(u"Not uploaded, as it is neither a file nor a folder (or is gone):\n/"))
        << pelorn::ToUtf8(asked.text);
    EXPECT_TRUE(asked.text.ends_with(u"/gone.bin")) << pelorn::ToUtf8(asked.text);
    EXPECT_EQ(std::count(asked.text.begin(), asked.text.end(), u'\n'), 1);  // only the missing one
  });
  EXPECT_EQ(DropAt({two, gone, one}, below), Qt::CopyAction);
  EXPECT_EQ(prompts.Messages().size(), 1u);
  ASSERT_GE(Requests().size(), 1u);
  ExpectRequest(Requests()[0], pelorn::kRequestUpload,
                pelorn::FromUtf8(two.string()) + u"|" + pelorn::FromUtf8(one.string()));
  EXPECT_EQ(fs::file_size(m_root / "one.bin"), 3000u);
  EXPECT_EQ(fs::file_size(m_root / "two.bin"), 7u);
  EXPECT_GE(Row(u"one.bin"), 0);  // listed again
  EXPECT_EQ(m_pane.GetLastProgress(), 100u);
  EXPECT_FALSE(m_pane.IsShowProgressCtrl());  // hidden once the copies have ended
}

// A dropped folder is uploaded with all it holds, as one transfer on the bar, and a folder
// row is downloaded the same way; a link or FIFO inside is named, not copied, and nothing
// is followed out of the tree.
TEST_F(PaneDrop, AFolderIsUploadedAndDownloadedWithAllItHolds) {
  const fs::path tree = fs::path(m_dir.path().toStdString()) / "photos";
  fs::create_directories(tree / "2026" / "empty");
  WriteFile(tree / "a.jpg", 4000);
  WriteFile(tree / "2026" / "b.jpg", 1000);
  fs::create_symlink(m_root / "notes.txt", tree / "2026" / "link");
  ASSERT_EQ(mkfifo((tree / "pipe").c_str(), 0644), 0);
  m_host->SetCopyBlockSize(500);
  // One bar for the whole tree: it only grows (a bar per file would start again at each).
  std::vector<int> shown;
  auto* bar = qobject_cast<QProgressBar*>(m_pane.m_wndProgress.GetSafeWidget());
  ASSERT_NE(bar, nullptr);
  QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) { shown.push_back(value); });
  const QPoint below(40, Widget()->height() - 10);
  EXPECT_EQ(DropAt({tree}, below), Qt::CopyAction);
  EXPECT_GE(shown.size(), 5u);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << ::testing::PrintToString(shown);
  EXPECT_EQ(fs::file_size(m_root / "photos" / "a.jpg"), 4000u);
  EXPECT_EQ(fs::file_size(m_root / "photos" / "2026" / "b.jpg"), 1000u);
  EXPECT_TRUE(fs::is_directory(m_root / "photos" / "2026" / "empty"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(m_root / "photos" / "2026" / "link")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(m_root / "photos" / "pipe")));
  EXPECT_EQ(m_pane.GetLastProgress(), 100u);
  EXPECT_GE(Row(u"photos"), 0);
  ASSERT_EQ(m_host->Failures().size(), 2u);  // the link and the FIFO, each by its path
  std::string failures = m_host->Failures()[0] + "\n" + m_host->Failures()[1];
  EXPECT_NE(failures.find("/photos/2026/link"), std::string::npos) << failures;
  EXPECT_NE(failures.find("/photos/pipe"), std::string::npos) << failures;

  const fs::path downloads = fs::path(m_dir.path().toStdString()) / "downloads";
  fs::create_directories(downloads);
  m_host->SetDownloadFolder(downloads.string());
  fs::create_directory_symlink(downloads, m_root / "photos" / "2026" / "out");  // never followed
  // Chosen from the context menu: Download is off for a folder, Download Folders takes it.
  Select({u"photos"});
  bool downloadOff = false;
  QTimer::singleShot(0, [&downloadOff] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->data().toUInt() == ID_FILE_MANAGER_DOWNLOAD) downloadOff = !action->isEnabled();
      if (action->data().toUInt() == ID_FILE_MANAGER_DOWNLOAD_FOLDERS) menu->setActiveAction(action);
    }
    QTest::keyClick(menu, Qt::Key_Return);
  });
  List().SendMessage(WM_CONTEXTMENU, 0, MAKELPARAM(100, 100));
  ProcessEvents();
  EXPECT_TRUE(downloadOff);
  EXPECT_EQ(fs::file_size(downloads / "photos" / "a.jpg"), 4000u);
  EXPECT_EQ(fs::file_size(downloads / "photos" / "2026" / "b.jpg"), 1000u);
  EXPECT_TRUE(fs::is_directory(downloads / "photos" / "2026" / "empty"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(downloads / "photos" / "2026" / "out")));
  EXPECT_EQ(m_pane.GetLastProgress(), 100u);
  EXPECT_EQ(m_host->Failures().size(), 3u);  // the link in the served tree
}

// Dropped together, the files go as one upload of files and the folders as one of folders;
// a folder alone is never sent as a file.
TEST_F(PaneDrop, AFileAndAFolderDroppedTogetherAreBothUploaded) {
  const fs::path one = Outside("one.bin", 30);
  const fs::path tree = fs::path(m_dir.path().toStdString()) / "music";
  fs::create_directories(tree / "live");
  WriteFile(tree / "live" / "a.ogg", 70);
  EXPECT_FALSE(List().UploadFiles({pelorn::FromUtf8(tree.string())}));
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(DropAt({tree, one}, QPoint(40, Widget()->height() - 10)), Qt::CopyAction);
  ASSERT_EQ(Requests().size(), 2u);
  ExpectRequest(Requests()[0], pelorn::kRequestUpload, pelorn::FromUtf8(one.string()));
  ExpectRequest(Requests()[1], pelorn::kRequestUpload, pelorn::FromUtf8(tree.string()));
  EXPECT_EQ(fs::file_size(m_root / "one.bin"), 30u);
  EXPECT_EQ(fs::file_size(m_root / "music" / "live" / "a.ogg"), 70u);
  EXPECT_TRUE(m_host->Failures().empty());
}

TEST_F(PaneDrop, FilesDroppedOnAFolderRowAreHighlightedThereAndNotSent) {
  const fs::path one = Outside("one.bin", 3);
  bool highlighted = false;
  EXPECT_EQ(DropAt({one}, CentreOf(u"src"), &highlighted), Qt::IgnoreAction);
  EXPECT_TRUE(highlighted);
  EXPECT_TRUE(Requests().empty());
  EXPECT_FALSE(List().GetItemState(Row(u"src"), LVIS_DROPHILITED));
  EXPECT_FALSE(fs::exists(m_root / "src" / "one.bin"));
  // Only missing files: nothing to send, no effect, and the person is told.
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerMessage(IDOK);
  EXPECT_EQ(DropAt({fs::path(m_dir.path().toStdString()) / "none"}, QPoint(40, Widget()->height() - 10)),
            Qt::IgnoreAction);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(prompts.Messages().size(), 1u);
}

TEST_F(Pane, RowsDraggedOutAreDownloadedWithProgress) {
  const fs::path target = fs::path(m_dir.path().toStdString()) / "downloads";
  fs::create_directories(target);
  m_host->SetDownloadFolder(target.string());
  m_host->SetCopyBlockSize(50);
  DragOut(u"notes.txt");
  ASSERT_EQ(Requests().size(), 1u);
  ExpectRequest(Requests()[0], pelorn::kRequestDownload, u"notes.txt");
  EXPECT_EQ(fs::file_size(target / "notes.txt"), 200u);
  EXPECT_EQ(m_pane.GetLastProgress(), 100u);
}

// Links in the served folder that point out of it: the host acts on the links themselves.
TEST_F(Pane, TheHostNeverFollowsALinkOutOfItsFolder) {
  const fs::path outside = fs::path(m_dir.path().toStdString()) / "outside";
  const fs::path target = fs::path(m_dir.path().toStdString()) / "downloads";
  fs::create_directories(outside);
  fs::create_directories(target);
  WriteFile(outside / "secret.txt", 7);
  fs::create_symlink(outside / "secret.txt", m_root / "secret.txt");
  fs::create_directory_symlink(outside, m_root / "away");
  m_host->SetDownloadFolder(target.string());
  m_host->ListFolder();
  ASSERT_TRUE(m_host->Failures().empty());

  Select({u"secret.txt"});
  List().FileManagerDownload();
  EXPECT_FALSE(fs::exists(target / "secret.txt"));

  ::PostMessage(m_host->CoreFrame(), pelorn::FileManagerOpMessage(), pelorn::kOpOpenFolder, GlobalAddAtomW(u"away"));
  ProcessEvents();
  EXPECT_EQ(m_host->CurrentFolder(), u"/");

  ::SendCopyDataText(m_host->CoreFrame(), nullptr, pelorn::kRequestDelete, u"secret.txt*away");
  EXPECT_FALSE(fs::exists(fs::symlink_status(m_root / "away")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(m_root / "secret.txt")));
  EXPECT_EQ(fs::file_size(outside / "secret.txt"), 7u);
  EXPECT_EQ(m_host->Failures().size(), 2u);  // the download and the folder that is none
}

// Another process creates shared-memory objects under every name a counter of this process
// would give: the listing still hands every entry over, shows no message and reports nothing.
TEST_F(Pane, SharedBlocksUnderGuessableNamesTakenBeforeHideNoEntry) {
  std::vector<std::string> squatted;
  for (int serial = 0; serial < 200; ++serial) {
    const std::u16string name = u"PelornHost-" + pelorn::FromUtf8(std::to_string(getpid())) + u"-" +
                                pelorn::FromUtf8(std::to_string(serial));
    const std::string posix = pelorn::SharedMemoryPosixName(name, geteuid());
    const int fd = shm_open(posix.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
      close(fd);
      squatted.push_back(posix);
    }
  }
  int boxes = 0;
  const auto previous = pelorn::SetMessageBoxHandler([&](const std::u16string&, unsigned, void*) { ++boxes; return IDOK; });
  const std::size_t failures = m_host->Failures().size();
  m_host->ListFolder();
  pelorn::SetMessageBoxHandler(previous);
  for (const std::string& posix : squatted) shm_unlink(posix.c_str());
  EXPECT_EQ(Shown(), (Names{u"docs", u"src", u"b.log", u"notes.txt"}));
  EXPECT_EQ(boxes, 0);
  EXPECT_EQ(m_host->Failures().size(), failures);
}

TEST_F(Pane, TheHiddenFileToggleIsStoredAndEveryListIsRebuilt) {
  WriteFile(m_root / ".profile", 1);
  m_host->ListFolder();
  EXPECT_GE(Row(u".profile"), 0);
  List().OnFileManagerCommand(ID_FILE_MANAGER_SHOW_HIDDEN);
  ProcessEvents();
  const auto& received = m_host->Received();
  // The toggle tells both frames: the core frame gets a refresh, and the viewer is told that every
  // list has to be rebuilt.
  ASSERT_EQ(received.size(), 2u);
  ExpectOperation(received[0], pelorn::kOpRefresh);
  EXPECT_TRUE(received[1].toViewer);
  EXPECT_EQ(received[1].message, pelorn::FileManagerAllRefreshMessage());
  // The file is still on disk; it is missing because the new listing was filled with hidden names
  // filtered out.
  EXPECT_LT(Row(u".profile"), 0);
  CRegistry key;
  ASSERT_TRUE(key.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey(), 0, KEY_READ));
  // The default of -1 tells a stored 0 from a value that was never written.
  EXPECT_EQ(key.GetValue(u"FileManagerShowHiddenFile", -1), 0);
}

TEST_F(Pane, SavingTheIgnoreListRebuildsEveryListAndCancellingDoesNot) {
  pelorn::test::WhenModal([](QWidget* window) { pelorn::test::PressCancel(window); });
  List().OnFileManagerCommand(ID_FILE_MANAGER_IGNORE_LIST);
  ProcessEvents();
  EXPECT_TRUE(m_host->Received().empty());
  // OK counts as saving even when no entry was changed, so the lists are rebuilt all the same.
  pelorn::test::WhenModal([](QWidget* window) { pelorn::test::PressOk(window); });
  List().OnFileManagerCommand(ID_FILE_MANAGER_IGNORE_LIST);
  ProcessEvents();
  ASSERT_EQ(m_host->Received().size(), 2u);
  ExpectOperation(m_host->Received()[0], pelorn::kOpRefresh);
  EXPECT_EQ(m_host->Received()[1].message, pelorn::FileManagerAllRefreshMessage());
}

TEST_F(Pane, TheHostMakesAFolderUnderTheNextFreeName) {
  std::vector<std::u16string> made;
  for (int i = 0; i < 2; ++i) m_host->MakeFolder([&made](const std::u16string& name) { made.push_back(name); });
  EXPECT_EQ(made, (std::vector<std::u16string>{u"New Folder", u"New Folder (1)"}));
  EXPECT_TRUE(fs::is_directory(m_root / "New Folder (1)"));
  EXPECT_EQ(Shown().front(), u"docs");
  EXPECT_GE(Row(u"New Folder (1)"), 0);
}

TEST_F(Pane, ProgressBySizeFollowsItsRules) {
  struct Step {
    const char16_t* path;
    std::uint64_t transferred;
    std::uint64_t shown;
  };
  // The file has 200 bytes: 50 of them are 25 percent, 199 are 99.5 and are cut to 99, and 300 are
  // held at 100. After a path that is not in the listed folder, 100 is still shown.
  const Step steps[] = {
      {u"/notes.txt", 50, 25}, {u"/notes.txt", 50, 25},  {u"/notes.txt", 199, 99},
      {u"/notes.txt", 200, 100}, {u"/notes.txt", 300, 100}, {u"/elsewhere/x", 1, 100},
      {u"/notes.txt", 0, 0},
  };
  for (const Step& s : steps) {
    m_pane.SetProgressBySize(s.path, s.transferred);
    EXPECT_EQ(m_pane.GetLastProgress(), s.shown) << s.transferred;
    EXPECT_EQ(m_pane.m_wndProgress.GetPos(), static_cast<int>(s.shown));
  }
  m_pane.SetProgress(40);
  m_pane.SetProgress(0);
  // A plain progress of 0 is remembered as the last value but does not move the bar, which stays
  // at 40.
  EXPECT_EQ(m_pane.m_wndProgress.GetPos(), 40);
  EXPECT_EQ(m_pane.GetLastProgress(), 0u);
  // 80 of 200 bytes are 40 percent; the earlier 0 has no effect on this.
  m_pane.SetProgressBySize(u"/notes.txt", 80);
  EXPECT_EQ(m_pane.GetLastProgress(), 40u);
}

TEST_F(Pane, TheBarTakesFourPixelsAtTheBottomOnlyWhileShown) {
  QWidget* list = List().GetSafeWidget();
  QWidget* bar = m_pane.m_wndProgress.GetSafeWidget();
  EXPECT_EQ(list->geometry(), QRect(0, 0, 600, 400));
  EXPECT_FALSE(bar->isVisible());
  m_pane.ShowProgressCtrl(TRUE);
  // The bar's 4 pixels are taken from the list: 400 becomes 396, and the bar starts right there.
  EXPECT_EQ(list->geometry(), QRect(0, 0, 600, 396));
  EXPECT_EQ(bar->geometry(), QRect(0, 396, 600, 4));
  EXPECT_TRUE(bar->isVisible());
  m_pane.GetSafeWidget()->resize(300, 200);
  ProcessEvents();
  // The split is worked out again on a resize while the bar is shown: 200 less 4 puts it at 196.
  EXPECT_EQ(bar->geometry(), QRect(0, 196, 300, 4));
  m_pane.ShowProgressCtrl(FALSE);
  // Hiding the bar gives the list the full height back at once, without another resize.
  EXPECT_EQ(list->geometry(), QRect(0, 0, 300, 200));
}

TEST_F(Pane, ADoubleClickOnTheEmptyPaneReachesBothFrames) {
  QWidget* pane = m_pane.GetSafeWidget();
  QTest::mouseDClick(pane, Qt::LeftButton, {}, QPoint(300, 200));
  ProcessEvents();
  EXPECT_TRUE(m_host->Received().empty());  // the list covers the pane

  // Only with the list hidden does the pane itself get the mouse.
  m_pane.ShowFMListCtrl(FALSE);
  QTest::mouseDClick(pane, Qt::LeftButton, {}, QPoint(300, 200));
  ProcessEvents();
  const auto& received = m_host->Received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_TRUE(received[0].toViewer);
  ExpectOperation(received[0], pelorn::kOpPaneDoubleClick);
  // The viewer is told which core frame the click came from, while the core frame's own message
  // carries just a 1.
  EXPECT_EQ(received[0].lParam, reinterpret_cast<LPARAM>(m_host->CoreFrame()));
  EXPECT_FALSE(received[1].toViewer);
  ExpectOperation(received[1], pelorn::kOpPaneDoubleClick);
  EXPECT_EQ(received[1].lParam, 1);
}

TEST_F(Pane, AScreenReaderHearsANameForEveryControl) {
  m_pane.SetProgress(40);  // the bar shows too
  // Each fault is reported on its own, so one run names them all.
  for (const std::string& fault : pelorn::test::AuditWindow(m_pane.GetSafeWidget(), "file manager pane"))
    ADD_FAILURE() << fault;
  // The list keeps its views as direct children; each one needs the name, not just the one in use.
  for (QAbstractItemView* view : Widget()->findChildren<QAbstractItemView*>(Qt::FindDirectChildrenOnly))
    EXPECT_EQ(view->accessibleName(), QStringLiteral("Remote files"));
}

TEST_F(Pane, TheHiddenListLeavesTheHintOnTheThemeBackground) {
  m_pane.ShowFMListCtrl(FALSE);
  // The pane is drawn into an image, so the colours can be read without a screen shot.
  const QImage image = m_pane.GetSafeWidget()->grab().toImage();
  const COLORREF background = CZrVisualManagerWindows::GetThis()->GetThemeColor(u"List", u"BackgroundColor");
  // A point in the corner, away from the text, shows the bare background.
  EXPECT_EQ(image.pixelColor(2, 2), QColor(GetRValue(background), GetGValue(background), GetBValue(background)));
  const COLORREF hint = CZrVisualManagerWindows::GetThis()->GetThemeColor(u"Edit", u"HintTextColor");
  const QColor hintColour(GetRValue(hint), GetGValue(hint), GetBValue(hint));
  int hintPixels = 0;
  for (int y = 10; y < 40; ++y)
    for (int x = 10; x < 300; ++x) hintPixels += image.pixelColor(x, y) == hintColour;
  // Only pixels of exactly the hint colour are counted. Smoothed edges of letters have other
  // colours and the font may vary, so a low minimum is asked for instead of a fixed number.
  EXPECT_GT(hintPixels, 10);
}

// Listing the same folder again (F5) keeps what the person chose and where they were: the
// selected rows by name, the focused row and the top row; what appeared is shown, what went
// is gone.
TEST_F(Pane, ARefreshKeepsSelectionFocusAndTheTopRowAndShowsWhatChanged) {
  for (int i = 0; i < 300; ++i) WriteFile(m_root / ("item" + std::to_string(i)), 1);
  m_host->ListFolder();
  ProcessEvents();
  Select({u"item120", u"item150"});
  List().SetItemState(Row(u"item150"), LVIS_FOCUSED, LVIS_FOCUSED);
  ASSERT_TRUE(List().SetTopIndex(Row(u"item110")));
  ProcessEvents();
  ASSERT_EQ(List().GetItemText(List().GetTopIndex(), 0), u"item110");
  WriteFile(m_root / "item99a", 1);
  fs::remove(m_root / "item100");
  fs::remove(m_root / "item150");  // selected and focused: gone with its row
  View()->setFocus();
  Key(Qt::Key_F5);
  ProcessEvents();
  EXPECT_GE(Row(u"item99a"), 0);
  EXPECT_LT(Row(u"item100"), 0);
  std::vector<std::u16string> selected;
  for (int i = List().GetNextItem(-1, LVNI_SELECTED); i >= 0; i = List().GetNextItem(i, LVNI_SELECTED))
    selected.push_back(List().GetItemText(i, 0));
  EXPECT_EQ(selected, (Names{u"item120"}));
  EXPECT_EQ(List().GetItemText(List().GetTopIndex(), 0), u"item110");
  // Another folder starts at its top with nothing chosen.
  ::PostMessage(m_host->CoreFrame(), pelorn::FileManagerOpMessage(), pelorn::kOpOpenFolder, GlobalAddAtomW(u"src"));
  ProcessEvents();
  ASSERT_EQ(m_host->CurrentFolder(), u"/src");
  EXPECT_EQ(List().GetSelectedCount(), 0u);
}

// Typing a name in the list opens the filter box with what was typed; the rows narrow with
// each letter, in the order they were sorted, the line below says how many are shown, and
// Escape brings every row back with the focus in the list.
TEST_F(Pane, TypingInTheListFiltersTheRowsAndEscapeClears) {
  for (int i = 1; i <= 20; ++i) WriteFile(m_root / ("file" + std::to_string(i)), 1);
  m_host->ListFolder();
  ProcessEvents();
  View()->setFocus();
  QTest::keyClicks(View(), "FILE1");
  ProcessEvents();
  QLineEdit* box = m_pane.FilterBox();
  ASSERT_TRUE(box->isVisible());
  EXPECT_EQ(box->text(), QStringLiteral("FILE1"));
  EXPECT_TRUE(box->hasFocus());
  EXPECT_EQ(Shown(), (Names{u"file1", u"file10", u"file11", u"file12", u"file13", u"file14", u"file15", u"file16",
                            u"file17", u"file18", u"file19"}));
  EXPECT_TRUE(m_pane.StatusLine()->isVisible());
  EXPECT_EQ(m_pane.StatusLine()->text(), QStringLiteral("11 of 24 shown"));
  QTest::keyClicks(box, "7");
  EXPECT_EQ(Shown(), (Names{u"file17"}));
  EXPECT_EQ(m_pane.StatusLine()->text(), QStringLiteral("1 of 24 shown"));
  QTest::keyClicks(box, "x");
  EXPECT_TRUE(Shown().empty());
  QTest::keyClick(box, Qt::Key_Escape);
  ProcessEvents();
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(Shown().size(), 24u);
  EXPECT_FALSE(m_pane.StatusLine()->isVisible());
  EXPECT_TRUE(View()->hasFocus());
}

// While a filter is on, Down in its box goes to the rows, and there the list's own keys keep
// their meaning (F2 edits a name, Escape in the editor only ends the edit, Delete asks, F5
// lists again); Escape in the list clears the filter too.
TEST_F(Pane, WhileAFilterIsOnTheListsKeysKeepTheirMeaning) {
  pelorn::test::ScriptedPrompts prompts;
  View()->setFocus();
  QTest::keyClicks(View(), "s");
  QLineEdit* box = m_pane.FilterBox();
  ASSERT_TRUE(box->hasFocus());
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_TRUE(View()->hasFocus());
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(Shown(), (Names{u"docs", u"src", u"notes.txt"}));

  Select({u"notes.txt"});
  Key(Qt::Key_F2);
  ASSERT_TRUE(List().IsEditingLabel());
  QTest::keyClick(Editor(), Qt::Key_Escape);
  ProcessEvents();
  EXPECT_FALSE(List().IsEditingLabel());
  EXPECT_EQ(box->text(), QStringLiteral("s"));

  prompts.AnswerMessage(IDNO);
  Key(Qt::Key_Delete);
  EXPECT_EQ(prompts.Messages().size(), 1u);
  EXPECT_TRUE(fs::exists(m_root / "notes.txt"));
  Key(Qt::Key_F5);
  ASSERT_FALSE(Requests().empty());
  ExpectOperation(Requests().back(), pelorn::kOpRefresh);
  EXPECT_EQ(Shown(), (Names{u"docs", u"src", u"notes.txt"}));

  Key(Qt::Key_Escape);
  EXPECT_FALSE(box->isVisible());
  EXPECT_TRUE(List().GetFilter().empty());
  EXPECT_EQ(Shown(), (Names{u"docs", u"src", u"b.log", u"notes.txt"}));
  EXPECT_TRUE(View()->hasFocus());
}

// A screen reader hears what the ignored entries' button does, not a bare "Show".
TEST_F(Pane, TheIgnoredEntriesButtonIsNamedForWhatItDoes) {
  struct RemoveIgnoreFile {
    ~RemoveIgnoreFile() { fs::remove(pelorn::ToUtf8(pelorn::IgnoreFilePath())); }
  } removeAfter;
  ASSERT_EQ(pelorn::SaveIgnoreFile(pelorn::IgnoreFilePath(), {{u"\\.log$"}}), 1);
  m_host->ListFolder();
  ProcessEvents();
  QToolButton* button = m_pane.IgnoredButton();
  ASSERT_TRUE(button->isVisible());
  EXPECT_EQ(m_pane.StatusLine()->text(), QStringLiteral("1 hidden by the ignore list"));
  EXPECT_EQ(button->accessibleName(), QStringLiteral("Show the entries the ignore list hides"));
  QTest::mouseClick(button, Qt::LeftButton);
  ProcessEvents();
  EXPECT_EQ(button->accessibleName(), QStringLiteral("Hide the entries the ignore list matches"));
}

// A name the filter leaves out is still taken: renaming a row to it is refused as it is
// without a filter, and no request that could replace that entry goes to the host.
TEST_F(Pane, ARenameToANameTheFilterHidesIsRefused) {
  pelorn::test::ScriptedPrompts prompts;
  m_pane.OpenFilter();
  QTest::keyClicks(m_pane.FilterBox(), "notes");
  ASSERT_EQ(Shown(), (Names{u"notes.txt"}));
  prompts.AnswerMessage(IDOK, [](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text, u"This folder already holds an entry named \"b.log\". Please choose another name.");
  });
  Select({u"notes.txt"});
  Key(Qt::Key_F2);
  ASSERT_TRUE(List().IsEditingLabel());
  Editor()->setText(QStringLiteral("b.log"));
  QTest::keyClick(Editor(), Qt::Key_Return);
  ProcessEvents();
  EXPECT_EQ(prompts.Messages().size(), 1u);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(fs::file_size(m_root / "b.log"), 10u);
  EXPECT_EQ(fs::file_size(m_root / "notes.txt"), 200u);
}

// Ctrl+F opens the box; a filter keeps the selection of rows it still shows, a listing of the
// same folder keeps the filter, another folder drops it.
TEST_F(Pane, CtrlFOpensTheFilterWhichARefreshKeepsAndAnotherFolderDrops) {
  View()->setFocus();
  QTest::keyClick(View(), Qt::Key_F, Qt::ControlModifier);
  ProcessEvents();
  QLineEdit* box = m_pane.FilterBox();
  ASSERT_TRUE(box->isVisible());
  EXPECT_TRUE(box->hasFocus());
  Select({u"notes.txt"});
  QTest::keyClicks(box, "t");
  EXPECT_EQ(Shown(), (Names{u"notes.txt"}));
  EXPECT_EQ(List().GetSelectedCount(), 1u);
  m_host->ListFolder();
  ProcessEvents();
  EXPECT_EQ(Shown(), (Names{u"notes.txt"}));
  EXPECT_EQ(box->text(), QStringLiteral("t"));
  box->clear();
  QTest::keyClicks(box, "s");
  EXPECT_EQ(Shown(), (Names{u"docs", u"src", u"notes.txt"}));
  ::PostMessage(m_host->CoreFrame(), pelorn::FileManagerOpMessage(), pelorn::kOpOpenFolder, GlobalAddAtomW(u"docs"));
  ProcessEvents();
  ASSERT_EQ(m_host->CurrentFolder(), u"/docs");
  EXPECT_EQ(Shown(), (Names{u".."}));
  EXPECT_TRUE(List().GetFilter().empty());
  EXPECT_TRUE(box->text().isEmpty());
}

// The up entry is no entry of the folder: never counted, wherever the sort puts it (a folder
// named "#tmp" comes before it), and never filtered out.
TEST_F(Pane, TheCountsLeaveOutTheUpEntryWhereverItIsSorted) {
  fs::create_directories(m_root / "src" / "#tmp");
  ::PostMessage(m_host->CoreFrame(), pelorn::FileManagerOpMessage(), pelorn::kOpOpenFolder, GlobalAddAtomW(u"src"));
  ProcessEvents();
  ASSERT_EQ(Shown(), (Names{u"#tmp", u"..", u"main.c"}));
  View()->setFocus();
  QTest::keyClicks(View(), "a");
  ProcessEvents();
  EXPECT_EQ(Shown(), (Names{u"..", u"main.c"}));
  EXPECT_EQ(m_pane.StatusLine()->text(), QStringLiteral("1 of 2 shown"));
}

// The entries the ignore list hides are counted below the list; its button shows them until
// another folder is listed, and hides them again.
TEST_F(Pane, TheEntriesTheIgnoreListHidesAreCountedAndShownForAMoment) {
  struct RemoveIgnoreFile {
    ~RemoveIgnoreFile() { fs::remove(pelorn::ToUtf8(pelorn::IgnoreFilePath())); }
  } removeAfter;
  for (const char* name : {"a.o", "b.o", "c.o"}) WriteFile(m_root / name, 1);
  WriteFile(m_root / "src" / "d.o", 1);
  ASSERT_EQ(pelorn::SaveIgnoreFile(pelorn::IgnoreFilePath(), {{u"\\.o$"}, {u"\\.log$"}}), 1);
  m_host->ListFolder();
  ProcessEvents();
  EXPECT_EQ(Shown(), (Names{u"docs", u"src", u"notes.txt"}));
  EXPECT_EQ(m_pane.StatusLine()->text(), QStringLiteral("4 hidden by the ignore list"));
  QToolButton* button = m_pane.IgnoredButton();
  ASSERT_TRUE(button->isVisible());
  EXPECT_EQ(button->text(), QStringLiteral("Show"));
  QTest::mouseClick(button, Qt::LeftButton);
  ProcessEvents();
  EXPECT_EQ(Shown(), (Names{u"docs", u"src", u"a.o", u"b.log", u"b.o", u"c.o", u"notes.txt"}));
  EXPECT_EQ(m_pane.StatusLine()->text(), QStringLiteral("4 shown from the ignore list"));
  EXPECT_EQ(button->text(), QStringLiteral("Hide"));
  QTest::mouseClick(button, Qt::LeftButton);
  ProcessEvents();
  EXPECT_EQ(Shown(), (Names{u"docs", u"src", u"notes.txt"}));
  QTest::mouseClick(button, Qt::LeftButton);
  ProcessEvents();
  ::PostMessage(m_host->CoreFrame(), pelorn::FileManagerOpMessage(), pelorn::kOpOpenFolder, GlobalAddAtomW(u"src"));
  ProcessEvents();
  ASSERT_EQ(m_host->CurrentFolder(), u"/src");
  EXPECT_EQ(Shown(), (Names{u"..", u"main.c"}));  // only for the folder it was asked in
  EXPECT_EQ(m_pane.StatusLine()->text(), QStringLiteral("1 hidden by the ignore list"));
}

// A pane last left in the report view: it opens in that view, and each other view, shown
// first later, lists the same entries, keeps the selection, is named for a screen reader and
// answers clicks and drags on the entry under the mouse.
class PaneOpenedInReportView : public Pane {
 protected:
  void SetUp() override {
    CRegistry key;
    ASSERT_TRUE(key.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey(), 1, KEY_ALL_ACCESS));
    key.SetValue(u"FileManagerStyle", LV_VIEW_DETAILS);
    Pane::SetUp();
  }
  void TearDown() override {
    CRegistry key;
    if (key.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey(), 1, KEY_ALL_ACCESS)) key.DeleteValue(u"FileManagerStyle");
  }
};

TEST_F(PaneOpenedInReportView, EveryOtherViewShowsTheSameEntriesSelectionAndName) {
  ASSERT_EQ(List().GetView(), static_cast<DWORD>(LV_VIEW_DETAILS));
  Select({u"notes.txt"});
  for (UINT view : {ID_VIEW_LARGEICON, ID_VIEW_SMALLICON, ID_VIEW_LIST, ID_VIEW_DETAILS}) {
    SCOPED_TRACE(view);
    List().SetViewStyle(view);
    ProcessEvents();
    EXPECT_TRUE(View()->isVisible());
    EXPECT_EQ(Shown(), (Names{u"docs", u"src", u"b.log", u"notes.txt"}));
    EXPECT_EQ(List().GetSelectedCount(), 1u);
    EXPECT_EQ(List().GetNextItem(-1, LVNI_SELECTED), Row(u"notes.txt"));
    EXPECT_TRUE(View()->selectionModel()->isRowSelected(Row(u"notes.txt"), QModelIndex())) << "shown selected";
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(View());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Remote files"));
    const QPoint log = CentreOf(u"b.log");
    EXPECT_EQ(List().HitTest(POINT{log.x(), log.y()}), Row(u"b.log"));
    List().SetFocus();
    EXPECT_EQ(QApplication::focusWidget(), View());
  }
}

// The views shown first later take typing as the report view does: it opens the filter.
TEST_F(PaneOpenedInReportView, TypingInAViewShownLaterFiltersTheRows) {
  for (UINT view : {ID_VIEW_LIST, ID_VIEW_LARGEICON}) {
    SCOPED_TRACE(view);
    List().SetViewStyle(view);
    ProcessEvents();
    List().SetFocus();
    QTest::keyClicks(QApplication::focusWidget(), "log");
    ProcessEvents();
    ASSERT_TRUE(m_pane.FilterBox()->isVisible());
    EXPECT_EQ(m_pane.FilterBox()->text(), QStringLiteral("log"));
    EXPECT_EQ(Shown(), (Names{u"b.log"}));
    QTest::keyClick(m_pane.FilterBox(), Qt::Key_Escape);
    ProcessEvents();
    EXPECT_EQ(Shown().size(), 4u);
  }
}

TEST_F(PaneOpenedInReportView, RowsDraggedOutOfTheIconViewAreDownloaded) {
  const fs::path target = fs::path(m_dir.path().toStdString()) / "downloads";
  fs::create_directories(target);
  m_host->SetDownloadFolder(target.string());
  List().SetViewStyle(ID_VIEW_LARGEICON);
  ProcessEvents();
  DragOut(u"notes.txt");
  ASSERT_EQ(Requests().size(), 1u);
  ExpectRequest(Requests()[0], pelorn::kRequestDownload, u"notes.txt");
  EXPECT_EQ(fs::file_size(target / "notes.txt"), 200u);
}

}  // namespace
