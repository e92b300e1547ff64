// The file manager pane on a real SFTP server: every test case starts its own OpenSSH server
// on 127.0.0.1 (sshd-fixture.sh), connects the SFTP host to it and drives the pane as a
// person does, checking the server's folder on disk. Then the host key and login rules:
// what is asked, what is refused, what reaches known_hosts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QCoreApplication>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileManagerRequests.h>
#include <pelorn/file_manager/FileListModel.h>
#include <pelorn/file_manager/FileManagerListCtrl.h>
#include <pelorn/file_manager/FileManagerWrapper.h>
#include <pelorn/platform/Atoms.h>
#include <pelorn/platform/Text.h>

#include "KnownHostsNames.h"
#include "SftpFileHost.h"
#include "PromptScript.h"
#include "SftpPromptDialogs.h"
#include "SshdTest.h"
#include "support/ui/FileListRows.h"
#include "support/ui/PaneHostWait.h"
#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"

namespace {
namespace fs = std::filesystem;
using pelorn::host::HostKeyQuestion;
using pelorn::host::SftpFileHost;
using pelorn::test::ProcessEvents;
using Names = std::vector<std::u16string>;

// Gives "" for a file that cannot be opened as well as for an empty one, so a check for an empty
// file must test its existence separately.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Replaces what the file held. The stream closes on return, so the bytes are in place before the
// caller's next step; the folder must already exist.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A file of `size` zero bytes that takes no room on disk, for copies that last.
void WriteSparseFile(const fs::path& path, std::uintmax_t size) {
  WriteFile(path, "");
  fs::resize_file(path, size);
}

// The size is the seed, so a given size yields the same bytes on each run and a failure can be
// repeated. Each byte is the low part of one generator value, so zero bytes and line ends occur
// too.
std::string RandomBytes(std::size_t size) {
  std::mt19937 random(static_cast<unsigned>(size));
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

std::string UserName() {
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_name : "root";
}

// The first line `program` prints, from OpenSSH's own tools (never from the code under test).
std::string FirstLineOf(const QString& program, const QStringList& arguments) {
  // Waits at most ten seconds. A program that prints nothing yields "", which the callers' own
  // checks then have to catch.
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(10000);
  return process.readAllStandardOutput().split('\n').value(0).toStdString();
}

// The SHA256 fingerprint of a public key file, as ssh-keygen prints it.
std::string FingerprintOf(const std::string& publicKeyFile) {
  // The tool prints the key length first and the fingerprint second, as in "256 SHA256:abc comment
  // (ED25519)", so the second field, with its "SHA256:" prefix, is the result.
  const std::string line = FirstLineOf("ssh-keygen", {"-l", "-E", "sha256", "-f", QString::fromStdString(publicKeyFile)});
  std::istringstream fields(line);
  std::string bits, fingerprint;
  fields >> bits >> fingerprint;
  return fingerprint;
}

using pelorn::test::PromptScript;

// Prepares the options, the target and a visible pane but does not connect, so that each case can
// first set up known_hosts, the identity file or the port.
class SftpServer : public pelorn::test::SshdTest {
 protected:
  void SetUp() override {
    SshdTest::SetUp();
    // A skip or fatal failure in the base SetUp only ends that function, so it has to be asked for
    // here before the server's paths and port are used.
    if (IsSkipped() || HasFatalFailure()) return;
    // Both known-hosts files are paths of the test server and the configuration files are not
    // read, so the SSH setup of the machine cannot decide whether a key is known.
    m_options.knownHostsFile = m_server.Path("known_hosts");
    m_options.globalKnownHostsFile = m_server.Path("no_global_known_hosts");
    m_options.readConfigFiles = false;
    m_options.timeoutSeconds = 10;
    m_target = {UserName(), "127.0.0.1", m_server.Port(), m_server.Path("user_ed25519")};
    ASSERT_TRUE(m_pane.Create(nullptr, 1));
    m_pane.GetSafeWidget()->resize(600, 400);
    // The pane must be on screen, because a Qt child widget reports itself visible only when its
    // parents are shown, and the upload case records progress only while the bar is visible.
    m_pane.GetSafeWidget()->show();
  }

  // known_hosts with this key line for the server ("TYPE BASE64 COMMENT").
  void TrustKeyLine(const std::string& keyLine) {
    WriteFile(m_options.knownHostsFile, "[127.0.0.1]:" + std::to_string(m_server.Port()) + " " + keyLine + "\n");
  }
  std::string HostKeyLine() { return ReadFile(m_server.Path("host_ed25519.pub")); }

  // Returns null when no connection was made, with the reason in error.
  std::unique_ptr<SftpFileHost> Connect(PromptScript& script, std::string& error) {
    return SftpFileHost::Connect(m_pane, m_target, m_options, script.Prompts(), error);
  }

  pelorn::host::SftpOptions m_options;
  pelorn::host::SftpTarget m_target;
  CFileManagerWrapper m_pane;
};

// A connected pane over the served folder: src/main.c, docs/, notes.txt (200 bytes), b.log.
class SftpPane : public SftpServer {
 protected:
  void SetUp() override {
    SftpServer::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    m_served = m_server.Served();
    fs::create_directories(m_served / "src");
    fs::create_directories(m_served / "docs");
    WriteFile(m_served / "notes.txt", std::string(200, 'n'));
    WriteFile(m_served / "b.log", "0123456789");
    WriteFile(m_served / "src" / "main.c", "int;\n");
    TrustKeyLine(HostKeyLine());
    PromptScript script;
    std::string error;
    m_host = Connect(script, error);
    ASSERT_NE(m_host, nullptr) << error;
    EXPECT_TRUE(script.keyQuestions.empty());
    WaitForHost();
    QApplication::setActiveWindow(m_pane.GetSafeWidget());
  }

  CFileManagerListCtrl& List() { return m_pane.m_wndList; }
  // Until the host's worker has done every request and the pane shows the results.
  void WaitForHost() { ASSERT_TRUE(pelorn::test::WaitUntilIdle(*m_host)); }
  Names Shown() {
    Names names;
    for (int i = 0; i < List().GetItemCount(); ++i) names.push_back(List().GetItemText(i, 0));
    return names;
  }
  int Row(const std::u16string& name) { return List().FindItemCaseSensitive(name); }
  void Select(const Names& names) { pelorn::test::SelectRows(List(), names); }
  void Key(int key) {
    QWidget* list = List().GetSafeWidget();
    list->setFocus();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : list, static_cast<Qt::Key>(key));
    ProcessEvents();
    WaitForHost();
  }
  std::u16string ServedShown() const { return pelorn::FromUtf8(m_served.string()); }
  std::string Failures() const {
    std::string all;
    for (const std::string& failure : m_host->Failures()) all += failure + "\n";
    return all;
  }

  // The served folder listed with a sparse file `name` of `size` bytes, downloads going to
  // the empty folder returned.
  fs::path ServeSparseFile(const std::string& name, std::uintmax_t size) {
    const fs::path downloads = fs::path(m_dir.path().toStdString()) / "downloads";
    fs::create_directories(downloads);
    WriteSparseFile(m_served / name, size);
    m_host->ListFolder();
    m_host->SetDownloadFolder(downloads.string());
    WaitForHost();
    return downloads;
  }

  fs::path m_served;
  // Declared in the derived class, so it is destroyed before the pane of the base class that it
  // was connected with.
  std::unique_ptr<SftpFileHost> m_host;
};

TEST_F(SftpPane, TheLoginFolderIsListedAndFoldersOpenAndGoBackUp) {
  EXPECT_EQ(m_host->CurrentFolder(), ServedShown());
  EXPECT_EQ(List().GetColumnHeading(0), ServedShown());
  // The parent row comes first, then folders, then files, each group by name.
  EXPECT_EQ(Shown(), (Names{u"..", u"docs", u"src", u"b.log", u"notes.txt"}));
  EXPECT_EQ(List().GetFileSizeFromFullPath(ServedShown() + u"/notes.txt"), 200u);
  EXPECT_EQ(List().GetItemText(Row(u"notes.txt"), pelorn::kColumnOwner), pelorn::FromUtf8(UserName()));  // by name
  EXPECT_EQ(m_host->Describe(), UserName() + "@127.0.0.1:" + std::to_string(m_server.Port()));

  Select({u"src"});
  Key(Qt::Key_Return);
  EXPECT_EQ(m_host->CurrentFolder(), ServedShown() + u"/src");
  EXPECT_EQ(Shown(), (Names{u"..", u"main.c"}));
  ::PostMessage(m_host->CoreFrame(), pelorn::FileManagerOpMessage(), pelorn::kOpCopyPath, GlobalAddAtomW(u"main.c"));
  // The message is posted, not sent, so CopiedPath has nothing to show until the events have run.
  ProcessEvents();
  EXPECT_EQ(m_host->CopiedPath(), ServedShown() + u"/src/main.c");

  Select({u".."});
  Key(Qt::Key_Return);
  EXPECT_EQ(m_host->CurrentFolder(), ServedShown());
  EXPECT_EQ(Shown().size(), 5u);
  EXPECT_TRUE(m_host->Failures().empty()) << Failures();
}

TEST_F(SftpPane, RenamingInPlaceRenamesOnTheServerButNeverOverAnEntry) {
  Select({u"notes.txt"});
  Key(Qt::Key_F2);
  CEdit* edit = List().GetEditControl();
  ASSERT_NE(edit, nullptr);
  auto* editor = qobject_cast<QLineEdit*>(edit->GetSafeWidget());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, QStringLiteral("diary"));
  QTest::keyClick(editor, Qt::Key_Return);
  ProcessEvents();
  WaitForHost();
  EXPECT_EQ(ReadFile(m_served / "diary.txt"), std::string(200, 'n'));
  EXPECT_FALSE(fs::exists(m_served / "notes.txt"));
  EXPECT_TRUE(m_host->Failures().empty()) << Failures();

  // A name that another entry took meanwhile: refused, both entries kept.
  ::SendCopyDataText(m_host->CoreFrame(), nullptr, pelorn::kRequestRename, u"b.log|diary.txt");
  WaitForHost();
  ASSERT_EQ(m_host->Failures().size(), 1u);
  EXPECT_NE(m_host->Failures()[0].find("exists"), std::string::npos) << Failures();
  EXPECT_EQ(ReadFile(m_served / "b.log"), "0123456789");
  EXPECT_EQ(ReadFile(m_served / "diary.txt"), std::string(200, 'n'));
}

TEST_F(SftpPane, DeletingRemovesFilesAndWholeFoldersOnTheServer) {
  fs::create_directories(m_served / "src" / "deep" / "deeper");
  WriteFile(m_served / "src" / "deep" / "deeper" / "x", "x");
  Select({u"b.log", u"src", u"docs"});
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerMessage(IDYES, [](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text, u"Delete the 3 selected items from the server?");
  });
  Key(Qt::Key_Delete);
  EXPECT_TRUE(m_host->Failures().empty()) << Failures();
  EXPECT_FALSE(fs::exists(m_served / "b.log"));
  EXPECT_FALSE(fs::exists(m_served / "src"));
  EXPECT_FALSE(fs::exists(m_served / "docs"));
  EXPECT_TRUE(fs::exists(m_served / "notes.txt"));
}

TEST_F(SftpPane, AFolderIsMadeUnderTheNextFreeName) {
  Names made;
  for (int i = 0; i < 2; ++i) {
    m_host->MakeFolder([&made](const std::u16string& name) { made.push_back(name); });
    WaitForHost();  // the next free name is the list's, once the first is listed
  }
  EXPECT_EQ(made, (Names{u"New Folder", u"New Folder (1)"}));
  EXPECT_TRUE(fs::is_directory(m_served / "New Folder"));
  EXPECT_TRUE(fs::is_directory(m_served / "New Folder (1)"));
  EXPECT_GE(Row(u"New Folder (1)"), 0);
}

TEST_F(SftpPane, UploadAndDownloadCopyEveryByteWithProgress) {
  const fs::path local = fs::path(m_dir.path().toStdString()) / "local";
  const fs::path downloads = fs::path(m_dir.path().toStdString()) / "downloads";
  fs::create_directories(local);
  fs::create_directories(downloads);
  const std::string big = RandomBytes(300 * 1024 + 7);
  WriteFile(local / "big.bin", big);
  WriteFile(local / "empty.bin", "");
  m_host->SetCopyBlockSize(32 * 1024);
  m_host->SetDownloadFolder(downloads.string());
  // What the bar showed, block by block, and whether it was on screen then.
  std::vector<int> shown;
  auto* bar = qobject_cast<QProgressBar*>(m_pane.m_wndProgress.GetSafeWidget());
  ASSERT_NE(bar, nullptr);
  QObject::connect(bar, &QProgressBar::valueChanged, [&](int value) {
    if (bar->isVisible()) shown.push_back(value);
  });

  List().UploadFiles({pelorn::FromUtf8((local / "big.bin").string()), pelorn::FromUtf8((local / "empty.bin").string())});
  WaitForHost();
  EXPECT_TRUE(m_host->Failures().empty()) << Failures();
  // The newest share of the local file's size (the new file is not listed) whenever the window
  // takes it: some of the ten blocks' 10, 21, ..., 95, always growing, and 100 at the end.
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), 100);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  for (int value : shown) EXPECT_TRUE(value == 100 || value % 10 <= 5) << value;
  EXPECT_FALSE(m_pane.IsShowProgressCtrl());  // gone once the copies have ended
  EXPECT_EQ(ReadFile(m_served / "big.bin"), big);
  EXPECT_TRUE(fs::exists(m_served / "empty.bin"));
  EXPECT_EQ(fs::file_size(m_served / "empty.bin"), 0u);
  EXPECT_GE(Row(u"big.bin"), 0);  // listed again

  m_pane.SetProgress(0);
  Select({u"big.bin"});
  List().FileManagerDownload();  // as a drag of the row out of the list does
  WaitForHost();
  EXPECT_TRUE(m_host->Failures().empty()) << Failures();
  EXPECT_EQ(ReadFile(downloads / "big.bin"), big);
  EXPECT_EQ(m_pane.GetLastProgress(), 100u);
  EXPECT_FALSE(m_pane.IsShowProgressCtrl());

  // Neither side's existing file is ever written over unasked: skipped, each stays.
  WriteFile(local / "notes.txt", "mine");
  {
    pelorn::test::ScriptedPrompts prompts;
    prompts.AnswerChoice(1, false, [&](const pelorn::test::AskedPrompt& asked) {
      EXPECT_EQ(asked.text, u"\"notes.txt\" exists in " + ServedShown() + u" already.");
    });
    prompts.AnswerChoice(1);
    List().UploadFiles({pelorn::FromUtf8((local / "notes.txt").string())});
    Select({u"big.bin"});
    List().FileManagerDownload();
    WaitForHost();
  }
  EXPECT_TRUE(m_host->Failures().empty()) << Failures();
  EXPECT_EQ(ReadFile(m_served / "notes.txt"), std::string(200, 'n'));
  EXPECT_EQ(ReadFile(downloads / "big.bin"), big);
}

// Replace takes the server's file's place only once the new one is complete, and leaves
// nothing aside; Keep both downloads under the next free name.
TEST_F(SftpPane, ATakenNameIsReplacedOrKeptBesideAsThePersonChose) {
  const fs::path local = fs::path(m_dir.path().toStdString()) / "local";
  fs::create_directories(local);
  WriteFile(local / "notes.txt", "mine");
  WriteFile(local / "b.log", "kept local");
  m_host->SetDownloadFolder(local.string());
  {
    pelorn::test::ScriptedPrompts prompts;
    prompts.AnswerChoice(0);  // Replace
    List().UploadFiles({pelorn::FromUtf8((local / "notes.txt").string())});
    WaitForHost();
    prompts.AnswerChoice(2);  // Keep both
    Select({u"b.log"});
    List().FileManagerDownload();
    WaitForHost();
  }
  EXPECT_TRUE(m_host->Failures().empty()) << Failures();
  EXPECT_EQ(ReadFile(m_served / "notes.txt"), "mine");
  EXPECT_EQ(ReadFile(local / "b.log"), "kept local");
  EXPECT_EQ(ReadFile(local / "b (1).log"), "0123456789");
  std::vector<std::string> served;
  for (const fs::directory_entry& entry : fs::directory_iterator(m_served)) served.push_back(entry.path().filename().string());
  std::sort(served.begin(), served.end());
  EXPECT_EQ(served, (std::vector<std::string>{"b.log", "docs", "notes.txt", "src"}));
  EXPECT_GE(Row(u"notes.txt"), 0);
}

// The old file a replace cut short left aside is the person's: a later Replace of that name
// is refused with where it lies, both files stay, and listing the folder removes nothing.
TEST_F(SftpPane, AnOldFileLeftAsideByAReplaceCutShortIsKept) {
  const fs::path local = fs::path(m_dir.path().toStdString()) / "local";
  fs::create_directories(local);
  WriteFile(local / "notes.txt", "mine");
  WriteFile(m_served / ".notes.txt.pelorn-replaced", "old notes");
  const std::time_t dayAgo = std::time(nullptr) - 24 * 3600;
  const struct timespec times[2] = {{dayAgo, 0}, {dayAgo, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (m_served / ".notes.txt.pelorn-replaced").c_str(), times, 0), 0);
  {
    pelorn::test::ScriptedPrompts prompts;
    prompts.AnswerChoice(0);  // Replace
    List().UploadFiles({pelorn::FromUtf8((local / "notes.txt").string())});
    WaitForHost();
  }
  ASSERT_EQ(m_host->Failures().size(), 1u) << Failures();
  EXPECT_NE(m_host->Failures()[0].find(".notes.txt.pelorn-replaced"), std::string::npos) << Failures();
  m_host->ListFolder();
  WaitForHost();
  EXPECT_EQ(ReadFile(m_served / ".notes.txt.pelorn-replaced"), "old notes");
  EXPECT_EQ(ReadFile(m_served / "notes.txt"), std::string(200, 'n'));
  EXPECT_FALSE(fs::exists(m_served / ".notes.txt.pelorn-part"));
}

TEST_F(SftpPane, TheWindowIsServedDuringADownloadAndAStopEndsIt) {
  const fs::path downloads = ServeSparseFile("huge.bin", 1ull << 30);
  Select({u"huge.bin"});
  List().FileManagerDownload();
  // The bar is on screen: the first blocks came, and the window shows them as they come.
  ASSERT_TRUE(pelorn::test::WaitUntil([this] { return m_pane.IsShowProgressCtrl(); }));
  ASSERT_TRUE(m_host->Transferring());
  // The window answers the pane while the copy goes on: a copied path, a folder opened.
  ::PostMessage(m_host->CoreFrame(), pelorn::FileManagerOpMessage(), pelorn::kOpCopyPath, GlobalAddAtomW(u"b.log"));
  ProcessEvents();
  EXPECT_EQ(m_host->CopiedPath(), ServedShown() + u"/b.log");
  const unsigned shownBefore = m_pane.GetLastProgress();
  ASSERT_TRUE(pelorn::test::WaitUntil([&] { return m_pane.GetLastProgress() > shownBefore; }));
  EXPECT_TRUE(m_host->Transferring());

  ::PostMessage(m_host->CoreFrame(), pelorn::FileManagerOpMessage(), pelorn::kOpStop, 0);
  WaitForHost();
  EXPECT_FALSE(m_host->Transferring());
  EXPECT_LT(m_pane.GetLastProgress(), 100u);
  ASSERT_EQ(m_host->Failures().size(), 1u) << Failures();
  EXPECT_EQ(m_host->Failures()[0], "cannot download huge.bin: stopped");
  EXPECT_TRUE(fs::is_empty(downloads));  // nothing of it is left
  EXPECT_FALSE(m_pane.IsShowProgressCtrl());

  // The session goes on: the next request is served.
  Select({u"b.log"});
  List().FileManagerDownload();
  WaitForHost();
  EXPECT_EQ(ReadFile(downloads / "b.log"), "0123456789");
}

// A host that goes during a transfer (its window closed, the person having said to stop it)
// ends the copy as a stop does: nothing of it is left on the server.
TEST_F(SftpPane, AHostThatGoesDuringAnUploadLeavesNothingOfItOnTheServer) {
  const fs::path local = fs::path(m_dir.path().toStdString()) / "local";
  fs::create_directories(local);
  WriteSparseFile(local / "up.bin", 1ull << 30);
  ::SendCopyDataText(m_host->CoreFrame(), nullptr, pelorn::kRequestUpload, pelorn::FromUtf8((local / "up.bin").string()));
  std::error_code missing;
  ASSERT_TRUE(pelorn::test::WaitUntil([&] { return fs::file_size(m_served / ".up.bin.pelorn-part", missing) > 0 && !missing; }));
  m_host->Stop();
  m_host.reset();
  EXPECT_FALSE(fs::exists(m_served / "up.bin"));
  EXPECT_FALSE(fs::exists(m_served / ".up.bin.pelorn-part"));
}

// What a killed transfer leaves: the test program runs itself as a child that makes one
// transfer (SftpChild below, told what by the environment) and is killed with SIGKILL while
// it writes; then a new host over the same folders removes what the child left.
constexpr const char* kChildTransfer = "PELORN_TEST_CHILD_TRANSFER";

struct ChildTransfer {
  const char* kind;  // "download" or "upload"
  const char* name;
};

TEST_F(SftpPane, AKilledTransferLeavesNoFileUnderItsNameAndItsPartGoesAtTheNextStart) {
  const fs::path downloads = fs::path(m_dir.path().toStdString()) / "downloads";
  const fs::path local = fs::path(m_dir.path().toStdString()) / "local";
  fs::create_directories(downloads);
  fs::create_directories(local);
  WriteSparseFile(m_served / "huge.bin", 1ull << 30);
  WriteSparseFile(local / "up.bin", 1ull << 30);
  const ChildTransfer transfers[] = {{"download", "huge.bin"}, {"upload", "up.bin"}};
  std::vector<fs::path> parts;
  for (const ChildTransfer& transfer : transfers) {
    SCOPED_TRACE(transfer.kind);
    const bool download = std::string(transfer.kind) == "download";
    const fs::path final = (download ? downloads : m_served) / transfer.name;
    const fs::path part = final.parent_path() / ("." + std::string(transfer.name) + ".pelorn-part");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildTransfer, transfer.kind);
    environment.insert("PELORN_TEST_CHILD_PORT", QString::number(m_server.Port()));
    environment.insert("PELORN_TEST_CHILD_SERVER", QString::fromStdString(m_server.Path("")));
    environment.insert("PELORN_TEST_CHILD_PATH",
                       QString::fromStdString(download ? downloads.string() : (local / "up.bin").string()));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SftpChild.*"});
    ASSERT_TRUE(child.waitForStarted());
    // Killed once the copy has written some of the part file.
    std::error_code missing;
    const bool writing = pelorn::test::WaitUntil([&] { return fs::file_size(part, missing) > 0 && !missing; });
    kill(static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished(10000);
    ASSERT_TRUE(writing);
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(fs::exists(final));
    EXPECT_TRUE(fs::exists(part));
    parts.push_back(part);
  }
  // An hour later, a host starts over the same folders: the parts are removed, a part file
  // that a copy may still be writing (a fresh one) is left alone.
  for (const fs::path& part : parts) fs::last_write_time(part, fs::file_time_type::clock::now() - std::chrono::hours(2));
  WriteFile(downloads / ".running.bin.pelorn-part", "being written");
  m_host->SetDownloadFolder(downloads.string());
  m_host->ListFolder();
  WaitForHost();
  for (const fs::path& part : parts) EXPECT_FALSE(fs::exists(part)) << part;
  EXPECT_TRUE(fs::exists(downloads / ".running.bin.pelorn-part"));
  EXPECT_LT(Row(u".up.bin.pelorn-part"), 0);
  EXPECT_TRUE(m_host->Failures().empty()) << Failures();
}

// Part files of the killed form that are not this user's own, or not files, are someone
// else's business: they stay, on both sides.
TEST_F(SftpPane, OnlyTheUsersOwnStalePartFilesAreRemoved) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  const passwd* other = getpwnam("nobody");
  ASSERT_NE(other, nullptr);
  const fs::path downloads = fs::path(m_dir.path().toStdString()) / "downloads";
  fs::create_directories(downloads);
  const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
  for (const fs::path& folder : {downloads, m_served}) {
    WriteFile(folder / ".mine.bin.pelorn-part", "mine");
    WriteFile(folder / ".theirs.bin.pelorn-part", "theirs");
    ASSERT_EQ(chown((folder / ".theirs.bin.pelorn-part").c_str(), other->pw_uid, other->pw_gid), 0);
    fs::create_directories(folder / ".folder.pelorn-part");
    for (const char* name : {".mine.bin.pelorn-part", ".theirs.bin.pelorn-part", ".folder.pelorn-part"})
      fs::last_write_time(folder / name, hourAgo);
  }
  m_host->SetDownloadFolder(downloads.string());
  m_host->ListFolder();
  WaitForHost();
  for (const fs::path& folder : {downloads, m_served}) {
    SCOPED_TRACE(folder.string());
    EXPECT_FALSE(fs::exists(folder / ".mine.bin.pelorn-part"));
    EXPECT_TRUE(fs::exists(folder / ".theirs.bin.pelorn-part"));
    EXPECT_TRUE(fs::is_directory(folder / ".folder.pelorn-part"));
  }
  EXPECT_GE(Row(u".theirs.bin.pelorn-part"), 0);
  EXPECT_TRUE(m_host->Failures().empty()) << Failures();
}

// The child of the test above: connects to the parent's server and makes the transfer it is
// told, until it is killed. Skipped when run as a test of its own.
TEST(SftpChild, MakesTheTransferItIsTold) {
  const char* kind = std::getenv(kChildTransfer);
  if (!kind) GTEST_SKIP() << "run by the killed transfer test only";
  const std::string server = std::getenv("PELORN_TEST_CHILD_SERVER");
  const std::string path = std::getenv("PELORN_TEST_CHILD_PATH");
  pelorn::host::SftpOptions options;
  options.knownHostsFile = server + "known_hosts";
  options.globalKnownHostsFile = server + "no_global_known_hosts";
  options.readConfigFiles = false;
  const pelorn::host::SftpTarget target{UserName(), "127.0.0.1", std::atoi(std::getenv("PELORN_TEST_CHILD_PORT")),
                                        server + "user_ed25519"};
  CFileManagerWrapper pane;
  ASSERT_TRUE(pane.Create(nullptr, 1));
  std::string error;
  std::unique_ptr<SftpFileHost> host = SftpFileHost::Connect(pane, target, options, {}, error);
  ASSERT_NE(host, nullptr) << error;
  ASSERT_TRUE(pelorn::test::WaitUntilIdle(*host));
  if (std::string(kind) == "download") {
    host->SetDownloadFolder(path);
    ::SendCopyDataText(host->CoreFrame(), nullptr, pelorn::kRequestDownload, u"huge.bin");
  } else {
    ::SendCopyDataText(host->CoreFrame(), nullptr, pelorn::kRequestUpload, pelorn::FromUtf8(path));
  }
  pelorn::test::WaitUntilIdle(*host, 120000);
}

// Upload Folder... chooses a folder and sends it with all it holds; a folder row downloads
// the same way: folders made, every file whole, on both sides.
TEST_F(SftpPane, AChosenFolderIsUploadedAndAFolderRowDownloadedWithAllTheyHold) {
  const fs::path local = fs::path(m_dir.path().toStdString()) / "local";
  const fs::path downloads = fs::path(m_dir.path().toStdString()) / "downloads";
  fs::create_directories(local / "site" / "css" / "empty");
  fs::create_directories(downloads);
  const std::string page = RandomBytes(70 * 1024);
  WriteFile(local / "site" / "index.html", page);
  WriteFile(local / "site" / "css" / "main.css", "body{}");
  m_host->SetCopyBlockSize(16 * 1024);
  {
    pelorn::test::ScriptedPrompts prompts;
    prompts.AnswerFolder(pelorn::FromUtf8((local / "site").string()));
    List().OnFileManagerCommand(ID_FILE_MANAGER_UPLOAD_FOLDER);  // as the context menu's Upload Folder... does
    ProcessEvents();
    WaitForHost();
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].kind, pelorn::test::AskedPrompt::Folder);
  }
  EXPECT_TRUE(m_host->Failures().empty()) << Failures();
  EXPECT_EQ(ReadFile(m_served / "site" / "index.html"), page);
  EXPECT_EQ(ReadFile(m_served / "site" / "css" / "main.css"), "body{}");
  EXPECT_TRUE(fs::is_directory(m_served / "site" / "css" / "empty"));
  EXPECT_GE(Row(u"site"), 0);

  m_host->SetDownloadFolder(downloads.string());
  WaitForHost();
  Select({u"src", u"site"});
  List().OnFileManagerCommand(ID_FILE_MANAGER_DOWNLOAD_FOLDERS);  // as the context menu's Download Folders does
  WaitForHost();
  EXPECT_TRUE(m_host->Failures().empty()) << Failures();
  EXPECT_EQ(ReadFile(downloads / "site" / "index.html"), page);
  EXPECT_EQ(ReadFile(downloads / "site" / "css" / "main.css"), "body{}");
  EXPECT_TRUE(fs::is_directory(downloads / "site" / "css" / "empty"));
  EXPECT_EQ(ReadFile(downloads / "src" / "main.c"), "int;\n");
  EXPECT_EQ(m_pane.GetLastProgress(), 100u);
}

TEST_F(SftpPane, TheUploadCommandChoosesFilesAndUploadsThem) {
  const fs::path local = fs::path(m_dir.path().toStdString()) / "local";
  fs::create_directories(local);
  WriteFile(local / "one.txt", "first");
  WriteFile(local / "two.txt", "second");
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerFiles({pelorn::FromUtf8((local / "one.txt").string()), pelorn::FromUtf8((local / "two.txt").string())});
  List().OnFileManagerCommand(ID_FILE_MANAGER_UPLOAD);  // as the context menu's Upload... does
  ProcessEvents();
  WaitForHost();
  ASSERT_EQ(prompts.Asked().size(), 1u);
  EXPECT_EQ(prompts.Asked()[0].kind, pelorn::test::AskedPrompt::OpenFile);
  EXPECT_TRUE(prompts.Asked()[0].file.flags & OFN_ALLOWMULTISELECT);
  EXPECT_TRUE(m_host->Failures().empty()) << Failures();
  EXPECT_EQ(ReadFile(m_served / "one.txt"), "first");
  EXPECT_EQ(ReadFile(m_served / "two.txt"), "second");
  EXPECT_GE(Row(u"two.txt"), 0);

  // Cancelled: nothing is sent.
  prompts.AnswerFiles({});
  m_host->ClearReceived();
  List().OnFileManagerCommand(ID_FILE_MANAGER_UPLOAD);
  ProcessEvents();
  WaitForHost();
  EXPECT_EQ(m_host->Received().size(), 1u);  // the Upload command's message alone
}

// The server's processes for the sessions it serves (never the listening one), as the
// fixture's sshd started them.
std::vector<pid_t> SessionProcesses(pid_t server) {
  // The list serves as a stack: each round takes one process, reads its children from /proc and
  // adds them to both the result and the stack, so grandchildren are found too. The starting
  // process is never put in the result, and one that has already ended adds nothing.
  std::vector<pid_t> found, next{server};
  while (!next.empty()) {
    const pid_t parent = next.back();
    next.pop_back();
    std::ifstream children("/proc/" + std::to_string(parent) + "/task/" + std::to_string(parent) + "/children");
    for (pid_t child; children >> child;) {
      found.push_back(child);
      next.push_back(child);
    }
  }
  return found;
}

TEST_F(SftpPane, AServerThatGoesAwayMidDownloadLeavesNoPartialFile) {
  // Large enough that the worker is still copying when the window sees the first block.
  const fs::path downloads = ServeSparseFile("big.bin", 256u << 20);
  m_host->SetCopyBlockSize(16 * 1024);
  pid_t server = 0;
  std::ifstream(m_server.Path("sshd.pid")) >> server;
  ASSERT_GT(server, 0);
  // After the first block the session's processes are killed, as a server that crashes.
  auto* bar = qobject_cast<QProgressBar*>(m_pane.m_wndProgress.GetSafeWidget());
  ASSERT_NE(bar, nullptr);
  bool killed = false;
  QObject::connect(bar, &QProgressBar::valueChanged, [&] {
    if (killed) return;
    killed = true;
    const std::vector<pid_t> sessions = SessionProcesses(server);
    ASSERT_FALSE(sessions.empty());
    for (pid_t pid : sessions) kill(pid, SIGKILL);
    for (pid_t pid : sessions)
      for (int i = 0; i < 200 && fs::exists("/proc/" + std::to_string(pid) + "/cmdline") &&
                      ReadFile("/proc/" + std::to_string(pid) + "/cmdline").size() > 0;
           ++i)
        usleep(10000);
  });
  Select({u"big.bin"});
  List().FileManagerDownload();
  WaitForHost();
  ASSERT_TRUE(killed);
  EXPECT_FALSE(fs::exists(downloads / "big.bin"));
  EXPECT_TRUE(fs::is_empty(downloads));
  ASSERT_EQ(m_host->Failures().size(), 1u) << Failures();
  EXPECT_EQ(m_host->Failures()[0].rfind("cannot download big.bin: the connection to the server is lost", 0), 0u)
      << Failures();
  EXPECT_FALSE(m_pane.IsShowProgressCtrl());
}

// The numbers of this process's open sockets.
std::vector<int> OpenSockets() {
  std::vector<int> sockets;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code unreadable;
    if (fs::read_symlink(entry.path(), unreadable).string().rfind("socket:", 0) == 0)
      sockets.push_back(std::stoi(entry.path().filename().string()));
  }
  std::ranges::sort(sockets);
  return sockets;
}

// libssh closes the socket of a connection it found lost, and its number may then be another
// socket's: a cut of the lost connection never shuts that one down.
TEST_F(SftpServer, ACutOfALostConnectionNeverShutsAnotherSocket) {
  TrustKeyLine(HostKeyLine());
  std::string error;
  std::unique_ptr<pelorn::host::SftpConnection> connection =
      pelorn::host::SftpConnection::Open(m_target, m_options, {}, error);
  ASSERT_NE(connection, nullptr) << error;
  const std::vector<int> connected = OpenSockets();
  pid_t server = 0;
  std::ifstream(m_server.Path("sshd.pid")) >> server;
  for (pid_t pid : SessionProcesses(server)) kill(pid, SIGKILL);
  std::vector<int> freed;
  ASSERT_TRUE(pelorn::test::WaitUntil([&] {
    if (sftp_attributes attributes = sftp_stat(connection->Sftp(), ".")) sftp_attributes_free(attributes);
    freed.clear();
    std::ranges::set_difference(connected, OpenSockets(), std::back_inserter(freed));
    return !freed.empty();
  }));
  ASSERT_EQ(freed.size(), 1u);
  // The number libssh gave up now belongs to another connection of the program.
  std::array<int, 2> pair{};
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair.data()), 0);
  ASSERT_EQ(dup2(pair[0], freed[0]), freed[0]);
  connection->Cut();
  EXPECT_EQ(send(freed[0], "x", 1, MSG_NOSIGNAL), 1);
  EXPECT_EQ(send(pair[1], "y", 1, MSG_NOSIGNAL), 1);
  connection.reset();
  for (const int fd : {freed[0], pair[0], pair[1]}) close(fd);
}

TEST_F(SftpPane, AServerThatStopsAnsweringMidDownloadIsNamedWithinTheLimit) {
  // A host with a short limit, on the same server.
  m_host.reset();
  m_options.inactivitySeconds = 2;
  PromptScript script;
  std::string error;
  m_host = Connect(script, error);
  ASSERT_NE(m_host, nullptr) << error;
  const fs::path downloads = ServeSparseFile("huge.bin", 1ull << 30);
  std::vector<std::vector<std::string>> reported;
  std::vector<bool> asked;
  m_host->SetFailureListener([&](const std::vector<std::string>& failures, bool byThePerson) {
    reported.push_back(failures);
    asked.push_back(byThePerson);
  });
  pid_t server = 0;
  std::ifstream(m_server.Path("sshd.pid")) >> server;
  ASSERT_GT(server, 0);
  Select({u"huge.bin"});
  List().FileManagerDownload();
  ASSERT_TRUE(pelorn::test::WaitUntil([this] { return m_pane.IsShowProgressCtrl(); }));
  // The session's processes stop where they are, as a server that hangs.
  const std::vector<pid_t> sessions = SessionProcesses(server);
  ASSERT_FALSE(sessions.empty());
  for (pid_t pid : sessions) kill(pid, SIGSTOP);
  const auto stopped = std::chrono::steady_clock::now();
  const bool ended = pelorn::test::WaitUntilIdle(*m_host, (2 + 5) * 1000);
  const auto waited = std::chrono::steady_clock::now() - stopped;
  for (pid_t pid : sessions) kill(pid, SIGKILL);
  for (pid_t pid : sessions) kill(pid, SIGCONT);
  ASSERT_TRUE(ended) << "still waiting on the stopped server";
  EXPECT_LT(waited, std::chrono::seconds(2 + 5));
  EXPECT_GE(waited, std::chrono::milliseconds(1500));  // not before the limit (less the blocks on their way)
  ASSERT_EQ(reported.size(), 1u) << Failures();
  EXPECT_EQ(reported[0], std::vector<std::string>{"cannot download huge.bin: 127.0.0.1 stopped answering (no data for 2 s)"});
  EXPECT_TRUE(asked[0]);  // the person's download: a message box, not only the status bar
  EXPECT_TRUE(m_host->ConnectionLost());
  EXPECT_TRUE(fs::is_empty(downloads));
  EXPECT_FALSE(m_pane.IsShowProgressCtrl());

  // The connection is lost: a listing says so at once and keeps what the pane shows.
  m_host->ListFolder();
  ASSERT_TRUE(pelorn::test::WaitUntilIdle(*m_host, 1000));
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[1], std::vector<std::string>{"not connected: the connection is lost"});
  EXPECT_GE(Row(u"huge.bin"), 0);
}

TEST_F(SftpPane, NamesThatAreNotOneEntryOfTheFolderAreRefused) {
  WriteFile(m_served / "bad\xff.txt", "keep");
  m_host->ListFolder();
  WaitForHost();
  ASSERT_GE(Row(u"bad\uFFFD.txt"), 0);  // shown as the pane shows such names
  m_host->SetDownloadFolder(m_dir.path().toStdString());
  struct Case {
    UINT_PTR code;
    std::u16string text;
  };
  const Case cases[] = {
      {pelorn::kRequestDelete, u"bad\uFFFD.txt*"},     {pelorn::kRequestDownload, u"bad\uFFFD.txt"},
      {pelorn::kRequestRename, u"bad\uFFFD.txt|good"}, {pelorn::kRequestDelete, u"*.."},
      {pelorn::kRequestDelete, u"src/main.c*"},        {pelorn::kRequestRename, u"b.log|../b.log"},
      {pelorn::kRequestDownload, u"../served/b.log"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(pelorn::ToUtf8(c.text));
    const std::size_t before = m_host->Failures().size();
    ::SendCopyDataText(m_host->CoreFrame(), nullptr, c.code, c.text);
    WaitForHost();
    ASSERT_EQ(m_host->Failures().size(), before + 1);
  }
  EXPECT_NE(m_host->Failures()[0].find("not valid UTF-8"), std::string::npos) << Failures();
  EXPECT_EQ(ReadFile(m_served / "bad\xff.txt"), "keep");
  EXPECT_TRUE(fs::exists(m_served / "src" / "main.c"));
  EXPECT_TRUE(fs::exists(m_served / "b.log"));
  EXPECT_FALSE(fs::exists(m_served.parent_path() / "b.log"));
}

TEST_F(SftpPane, AFailureKeepsTheServersReason) {
  fs::remove_all(m_served / "docs");  // gone since the listing
  Select({u"docs"});
  Key(Qt::Key_Return);
  // A folder that cannot be opened must leave the pane where it was.
  EXPECT_EQ(m_host->CurrentFolder(), ServedShown());
  ASSERT_EQ(m_host->Failures().size(), 1u);
  EXPECT_NE(m_host->Failures()[0].find("no such file"), std::string::npos) << Failures();
}

TEST_F(SftpServer, AnUnknownHostKeyIsAskedAboutAndWrittenOnlyWhenTrusted) {
  const std::string fingerprint = FingerprintOf(m_server.Path("host_ed25519.pub"));
  ASSERT_EQ(fingerprint.rfind("SHA256:", 0), 0u);
  // Refusal has to come first: the trusted round writes the key, after which no question would be
  // asked.
  for (const bool trust : {false, true}) {
    SCOPED_TRACE(trust);
    PromptScript script;
    script.trustKey = trust;
    std::string error;
    std::unique_ptr<SftpFileHost> host = Connect(script, error);
    ASSERT_EQ(script.keyQuestions.size(), 1u);
    EXPECT_EQ(script.keyQuestions[0].fingerprint, fingerprint);
    EXPECT_EQ(script.keyQuestions[0].keyType, "ssh-ed25519");
    EXPECT_EQ(script.keyQuestions[0].knownHostsFile, m_options.knownHostsFile);
    EXPECT_EQ(host != nullptr, trust) << error;
    // A refused key must not even create the file.
    EXPECT_EQ(fs::exists(m_options.knownHostsFile), trust);
    if (!trust) {
      EXPECT_NE(error.find("not trusted"), std::string::npos) << error;
    }
  }
  // Trusted once, known from then on.
  const std::string written = ReadFile(m_options.knownHostsFile);
  // The public key line reads type, key, comment. Only the key is searched for, so the check does
  // not depend on the comment.
  std::istringstream hostKey(HostKeyLine());
  std::string type, key;
  hostKey >> type >> key;
  EXPECT_NE(written.find(key), std::string::npos) << written;
  PromptScript script;
  std::string error;
  EXPECT_NE(Connect(script, error), nullptr) << error;
  // This script would refuse if asked, so the connection above and the empty list together show
  // that the stored key was enough.
  EXPECT_TRUE(script.keyQuestions.empty());
}

TEST_F(SftpServer, WithNoWayToAskANewHostKeyIsNeverTrustedNorRecorded) {
  const std::string fingerprint = FingerprintOf(m_server.Path("host_ed25519.pub"));
  std::istringstream hostKey(HostKeyLine());
  std::string type, key;
  hostKey >> type >> key;
  const std::string otherHost = "otherhost " + type + " " + key + "\n";
  for (const bool fileExists : {false, true}) {
    SCOPED_TRACE(fileExists);
    fs::remove(m_options.knownHostsFile);
    if (fileExists) WriteFile(m_options.knownHostsFile, otherHost);
    std::string error;
    // A host that gives no prompts at all, as a client in batch mode.
    EXPECT_EQ(SftpFileHost::Connect(m_pane, m_target, m_options, pelorn::host::SftpPrompts{}, error), nullptr);
    EXPECT_NE(error.find("not trusted"), std::string::npos) << error;
    EXPECT_NE(error.find("no way to ask"), std::string::npos) << error;
    EXPECT_NE(error.find(fingerprint), std::string::npos) << error;
    EXPECT_EQ(fs::exists(m_options.knownHostsFile), fileExists);
    if (fileExists) {
      EXPECT_EQ(ReadFile(m_options.knownHostsFile), otherHost);
    }
  }
  // Still unknown: a host that can ask is asked.
  PromptScript script;
  std::string error;
  EXPECT_EQ(Connect(script, error), nullptr);
  EXPECT_EQ(script.keyQuestions.size(), 1u);
}

TEST_F(SftpServer, ATrustedKeyIsOneEntryOfTheOwnersOnlyFileAndIsFoundHashedToo) {
  // No folder yet, as for a user who never used SSH.
  m_options.knownHostsFile = m_server.Path("new-ssh") + "/known_hosts";
  PromptScript script;
  script.trustKey = true;
  std::string error;
  ASSERT_NE(Connect(script, error), nullptr) << error;
  std::istringstream hostKey(HostKeyLine());
  std::string type, key;
  hostKey >> type >> key;
  // Comparing the whole file with this one line shows that nothing else was written, the comment
  // of the public key included.
  const std::string entry = "[127.0.0.1]:" + std::to_string(m_server.Port()) + " " + type + " " + key + "\n";
  EXPECT_EQ(ReadFile(m_options.knownHostsFile), entry);
  // The file must be 0600 and the folder made for it 0700, readable by the owner alone.
  EXPECT_EQ(fs::status(m_options.knownHostsFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(m_server.Path("new-ssh")).permissions(), fs::perms::owner_all);

  // Hashed by OpenSSH's own tool, and after a last line without its end: still known, and a
  // new entry does not join that line.
  ASSERT_EQ(QProcess::execute("ssh-keygen", {"-q", "-H", "-f", QString::fromStdString(m_options.knownHostsFile)}), 0);
  const std::string hashed = ReadFile(m_options.knownHostsFile);
  // OpenSSH starts a hashed host name with "|1|"; this makes sure that the plain name is really
  // gone before the lookup is tried.
  ASSERT_EQ(hashed.rfind("|1|", 0), 0u) << hashed;
  PromptScript again;
  EXPECT_NE(Connect(again, error), nullptr) << error;
  EXPECT_TRUE(again.keyQuestions.empty());
  // Writing only this line drops the server's own entry, so the key is unknown again and the
  // trusting script is asked once more. The missing line end is deliberate: the new entry must
  // supply it first.
  const std::string otherHost = "otherhost " + type + " " + key;
  WriteFile(m_options.knownHostsFile, otherHost);
  ASSERT_NE(Connect(script, error), nullptr) << error;
  EXPECT_EQ(ReadFile(m_options.knownHostsFile), otherHost + "\n" + entry);
}

TEST(KnownHostsNames, ANameIsHashedAsTheSshClientHashesIt) {
  // HMAC-SHA1 of the name keyed with the salt, both in base64 (worked out with Python's hmac).
  unsigned char salt[20];
  for (int i = 0; i < 20; ++i) salt[i] = static_cast<unsigned char>(i + 1);
  EXPECT_EQ(pelorn::host::HashKnownHostsName("[127.0.0.1]:2222", salt),
            "|1|AQIDBAUGBwgJCgsMDQ4PEBESExQ=|6nwC5rG6k7vxYwKIoAwPZGhI1VE=");
  // A fresh salt each time.
  EXPECT_NE(pelorn::host::HashKnownHostsName("host"), pelorn::host::HashKnownHostsName("host"));
}

// As the SSH client reads its configuration: the user's file, then the system's, the first
// value given winning; the system's (Debian's says yes) counts beside a user file silent on it.
TEST(KnownHostsNames, HashingIsAskedByTheUsersFileElseTheSystems) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path user = fs::path(dir.path().toStdString()) / "config";
  const fs::path system = fs::path(dir.path().toStdString()) / "ssh_config";
  struct Case {
    const char* user;    // nullptr: no user file
    const char* system;  // nullptr: no system file
    bool hashed;
  };
  const Case cases[] = {
      {"Host other\n  User x\n", "Host *\n  HashKnownHosts yes\n", true},
      {nullptr, "Host *\n  HashKnownHosts yes\n", true},
      {"HashKnownHosts no\n", "Host *\n  HashKnownHosts yes\n", false},
      {"HashKnownHosts yes\n", "Host *\n  HashKnownHosts no\n", true},
      {"Host example.org\n  HashKnownHosts yes\n", nullptr, false},  // another host's
      {nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.user ? c.user : "(none)") + " / " + (c.system ? c.system : "(none)"));
    fs::remove(user);
    fs::remove(system);
    if (c.user) WriteFile(user, c.user);
    if (c.system) WriteFile(system, c.system);
    EXPECT_EQ(pelorn::host::SshConfigHashesKnownHosts("127.0.0.1", user.string(), system.string()), c.hashed);
  }
}

TEST_F(SftpServer, ATrustedKeyIsWrittenUnderAHashedNameWhenTheSshConfigurationSaysSo) {
  const fs::path config = fs::path(std::getenv("HOME")) / ".ssh" / "config";
  fs::create_directories(config.parent_path());
  m_options.readConfigFiles = true;
  const std::string spec = "[127.0.0.1]:" + std::to_string(m_server.Port());
  for (const bool hash : {true, false}) {
    SCOPED_TRACE(hash);
    WriteFile(config, std::string("HashKnownHosts ") + (hash ? "yes" : "no") + "\n");
    fs::remove(m_options.knownHostsFile);
    PromptScript script;
    script.trustKey = true;
    std::string error;
    EXPECT_NE(Connect(script, error), nullptr) << error;
    const std::string written = ReadFile(m_options.knownHostsFile);
    EXPECT_EQ(written.rfind(hash ? "|1|" : spec + " ", 0), 0u) << written;
    // OpenSSH's own tool finds the entry under the server's name (and checks the hash).
    EXPECT_NE(FirstLineOf("ssh-keygen", {"-F", QString::fromStdString(spec), "-f",
                                          QString::fromStdString(m_options.knownHostsFile)}),
              "")
        << written;
    PromptScript again;
    EXPECT_NE(Connect(again, error), nullptr) << error;
    EXPECT_TRUE(again.keyQuestions.empty());  // and this host finds it too
  }
  fs::remove(config);
}

TEST_F(SftpServer, AChangedHostKeyOrOneOfAnotherTypeIsRefusedWithoutAsking) {
  const std::string other = m_server.Path("other");
  struct Case {
    const char* type;
    const char* said;
  };
  // A second ed25519 key conflicts with the server's key of the same type, while an ecdsa key
  // leaves the server's type unknown for a host that is otherwise known. Each has its own wording.
  const Case cases[] = {{"ed25519", "changed"}, {"ecdsa", "another type"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // ssh-keygen asks before it overwrites an existing key, so a leftover pair would hold up the
    // call below.
    fs::remove(other);
    fs::remove(other + ".pub");
    ASSERT_EQ(QProcess::execute("ssh-keygen", {"-q", "-t", c.type, "-N", "", "-f", QString::fromStdString(other)}), 0);
    TrustKeyLine(ReadFile(other + ".pub"));
    const std::string before = ReadFile(m_options.knownHostsFile);
    PromptScript script;
    // The script would accept if asked, so a null result shows that the refusal did not come from
    // an answer.
    script.trustKey = true;
    std::string error;
    EXPECT_EQ(Connect(script, error), nullptr);
    EXPECT_TRUE(script.keyQuestions.empty());
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
    EXPECT_EQ(ReadFile(m_options.knownHostsFile), before);
  }
}

TEST_F(SftpServer, AChangedHostKeyIsAWarningWithBothFingerprintsAndTheLineToCheck) {
  const std::string other = m_server.Path("other");
  ASSERT_EQ(QProcess::execute("ssh-keygen", {"-q", "-t", "ed25519", "-N", "", "-f", QString::fromStdString(other)}), 0);
  // The server's old key on the third line, behind two other hosts' keys.
  const std::string otherLine = ReadFile(other + ".pub");
  WriteFile(m_options.knownHostsFile, "# my servers\notherhost " + otherLine + "[127.0.0.1]:" +
                                          std::to_string(m_server.Port()) + " " + otherLine);
  PromptScript script;
  script.trustKey = true;
  std::string error;
  EXPECT_EQ(Connect(script, error), nullptr);
  EXPECT_TRUE(script.keyQuestions.empty());
  EXPECT_EQ(error.rfind("WARNING: the host key of 127.0.0.1:" + std::to_string(m_server.Port()) + " has changed", 0), 0u)
      << error;
  EXPECT_NE(error.find("Someone may be intercepting the connection"), std::string::npos) << error;
  EXPECT_NE(error.find("now shows ssh-ed25519 " + FingerprintOf(m_server.Path("host_ed25519.pub"))), std::string::npos)
      << error;
  EXPECT_NE(error.find("hold ssh-ed25519 " + FingerprintOf(other + ".pub")), std::string::npos) << error;
  EXPECT_NE(error.find("line 3 of " + m_options.knownHostsFile), std::string::npos) << error;
}

TEST_F(SftpServer, AnIdentityFileWithAPassphraseAsksForIt) {
  // The host key is known in advance, so the passphrase is the only thing left to ask for.
  TrustKeyLine(HostKeyLine());
  m_target.identityFile = m_server.Path("user_secret_ed25519");
  const std::string passphrase = ReadFile(m_server.Path("user_secret.passphrase"));
  struct Case {
    std::optional<std::string> answer;
    bool connected;
    const char* said;
  };
  // The success row has an empty text, which find locates in any string, so the check on the error
  // wording has effect only for the two failing rows.
  const Case cases[] = {{passphrase, true, ""},
                        {std::string("wrong"), false, "cannot read the private key"},
                        {std::nullopt, false, "was not given"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    PromptScript script;
    script.secrets = {c.answer};
    std::string error;
    EXPECT_EQ(Connect(script, error) != nullptr, c.connected) << error;
    // Exactly one question, even after a wrong answer: the passphrase is not asked for again.
    EXPECT_EQ(script.secretQuestions.size(), 1u);
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
    // Whatever the outcome, the passphrase must not turn up in the error text.
    EXPECT_EQ(error.find(passphrase), std::string::npos);
  }
}

TEST_F(SftpServer, WithoutAnIdentityFileTheDefaultKeysAreTriedAndNoPasswordIsAskedWhereNoneIsTaken) {
  TrustKeyLine(HostKeyLine());
  // A running agent could offer a key of its own and log in, which would spoil the failure
  // expected first.
  unsetenv("SSH_AUTH_SOCK");
  m_target.identityFile.clear();
  {
    PromptScript script;
    std::string error;
    EXPECT_EQ(Connect(script, error), nullptr);
    // The server takes no passwords, so asking for one would be pointless; the error names
    // publickey, the method it does take.
    EXPECT_TRUE(script.secretQuestions.empty());
    EXPECT_NE(error.find("cannot log in as " + UserName() + "@127.0.0.1"), std::string::npos) << error;
    EXPECT_NE(error.find("publickey"), std::string::npos) << error;
  }
  const fs::path ssh = fs::path(getenv("HOME")) / ".ssh";
  fs::create_directories(ssh);
  // id_ed25519 is one of the names OpenSSH looks for by default. copy_file throws if the target
  // exists, so the case relies on no such key being there yet.
  fs::copy_file(m_server.Path("user_ed25519"), ssh / "id_ed25519");
  fs::copy_file(m_server.Path("user_ed25519.pub"), ssh / "id_ed25519.pub");
  PromptScript script;
  std::string error;
  EXPECT_NE(Connect(script, error), nullptr) << error;
}

TEST_F(SftpServer, ThroughTheDialogsTheKeyQuestionShowsItsFingerprintAndThePassphraseIsHidden) {
  m_target.identityFile = m_server.Path("user_secret_ed25519");
  const std::string fingerprint = FingerprintOf(m_server.Path("host_ed25519.pub"));
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerMessage(IDYES, [&](const pelorn::test::AskedPrompt& asked) {
    EXPECT_NE(asked.text.find(pelorn::FromUtf8(fingerprint)), std::u16string::npos);
    EXPECT_NE(asked.text.find(pelorn::FromUtf8(m_options.knownHostsFile)), std::u16string::npos);
    EXPECT_EQ(asked.type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2));  // Enter says No
  });
  prompts.AnswerText(pelorn::FromUtf8(ReadFile(m_server.Path("user_secret.passphrase"))), true,
                     [&](const pelorn::test::AskedPrompt& asked) {
                       EXPECT_TRUE(asked.textRequest.secret);
                       EXPECT_NE(asked.text.find(pelorn::FromUtf8(m_target.identityFile)), std::u16string::npos);
                     });
  std::string error;
  EXPECT_NE(SftpFileHost::Connect(m_pane, m_target, m_options, pelorn::host::SftpPromptDialogs(nullptr), error),
            nullptr)
      << error;
  EXPECT_TRUE(fs::exists(m_options.knownHostsFile));
}

// A server that takes a login only with two keys, one after the other.
class TwoKeyServer : public SftpServer {
 protected:
  std::string ExtraConfig() const override { return "AuthenticationMethods publickey,publickey"; }
};

TEST_F(TwoKeyServer, AKeyTakenInPartGoesOnWithTheNextKey) {
  TrustKeyLine(HostKeyLine());
  unsetenv("SSH_AUTH_SOCK");
  // The identity file first, then a default key (with a passphrase) for the second step.
  const fs::path ssh = fs::path(getenv("HOME")) / ".ssh";
  fs::create_directories(ssh);
  fs::remove(ssh / "id_ed25519");
  fs::copy_file(m_server.Path("user_secret_ed25519"), ssh / "id_ed25519");
  fs::copy_file(m_server.Path("user_secret_ed25519.pub"), ssh / "id_ed25519.pub", fs::copy_options::overwrite_existing);
  PromptScript script;
  script.secrets = {ReadFile(m_server.Path("user_secret.passphrase"))};
  std::string error;
  EXPECT_NE(Connect(script, error), nullptr) << error;
  EXPECT_EQ(script.secretQuestions.size(), 1u);  // the default key's passphrase
  fs::remove(ssh / "id_ed25519");
  fs::remove(ssh / "id_ed25519.pub");

  // With no second key to give, the reason says the first was taken only in part.
  PromptScript none;
  EXPECT_EQ(Connect(none, error), nullptr);
  EXPECT_NE(error.find("cannot log in as " + UserName() + "@127.0.0.1"), std::string::npos) << error;
  EXPECT_NE(error.find("none of the agent's or default keys"), std::string::npos) << error;
}

TEST_F(SftpServer, AServerThatIsNotThereIsNamedInTheError) {
  m_target.port = 1;  // nothing listens there
  PromptScript script;
  std::string error;
  EXPECT_EQ(Connect(script, error), nullptr);
  // The message has to name both host and port, so that a wrong port can be recognised from the
  // text alone.
  EXPECT_NE(error.find("cannot connect to 127.0.0.1 port 1"), std::string::npos) << error;
}

// A server that logs every packet it receives, the ignored ones too.
class LoggingServer : public SftpServer {
 protected:
  std::string ExtraConfig() const override { return "LogLevel DEBUG3"; }
  // The packets the server ignored so far (the keep-alives), as its log counts them.
  std::size_t IgnoredPackets() {
    std::istringstream log(ReadFile(m_server.Path("sshd.log")));
    std::size_t count = 0;
    for (std::string line; std::getline(log, line);)
      if (line.find("Received SSH2_MSG_IGNORE") != std::string::npos) ++count;
    return count;
  }
};

TEST_F(LoggingServer, AnIdleConnectionSendsKeepAlivesAndOnlyWhenAsked) {
  TrustKeyLine(HostKeyLine());
  // Idle for 2.5 s without keep-alives: the server gets none; with one a second, some.
  for (const long interval : {0L, 1L}) {
    SCOPED_TRACE("keep-alive every " + std::to_string(interval) + " s");
    m_options.keepAliveSeconds = interval;
    PromptScript script;
    std::string error;
    const std::size_t before = IgnoredPackets();
    std::unique_ptr<SftpFileHost> host = Connect(script, error);
    ASSERT_NE(host, nullptr) << error;
    ASSERT_TRUE(pelorn::test::WaitUntilIdle(*host));
    QTest::qWait(2500);
    ASSERT_TRUE(pelorn::test::WaitUntilIdle(*host));
    host->ListFolder();  // the connection still serves
    ASSERT_TRUE(pelorn::test::WaitUntilIdle(*host));
    EXPECT_TRUE(host->Failures().empty());
    const std::size_t sent = IgnoredPackets() - before;
    if (interval == 0) {
      EXPECT_EQ(sent, 0u);
    } else {
      EXPECT_GE(sent, 2u);
    }
  }
}

}  // namespace
