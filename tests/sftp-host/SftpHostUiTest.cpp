// The file manager pane on a real SFTP server: every test case starts its own OpenSSH server
// on 127.0.0.1 (sshd-fixture.sh), connects the SFTP host to it and drives the pane as a
// person does, checking the server's folder on disk. Then the host key and login rules:
// what is asked, what is refused, what reaches known_hosts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>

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
#include <pelorn/file_manager/FileManagerWrapper.h>
#include <pelorn/platform/Atoms.h>
#include <pelorn/platform/Text.h>

#include "SftpFileHost.h"
#include "SftpPromptDialogs.h"
#include "SshdTest.h"
#include "support/ui/FileListRows.h"
#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"

namespace {
namespace fs = std::filesystem;
using pelorn::host::HostKeyQuestion;
using pelorn::host::SftpFileHost;
using pelorn::test::ProcessEvents;
using Names = std::vector<std::u16string>;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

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
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(10000);
  return process.readAllStandardOutput().split('\n').value(0).toStdString();
}

// The SHA256 fingerprint of a public key file, as ssh-keygen prints it.
std::string FingerprintOf(const std::string& publicKeyFile) {
  const std::string line = FirstLineOf("ssh-keygen", {"-l", "-E", "sha256", "-f", QString::fromStdString(publicKeyFile)});
  std::istringstream fields(line);
  std::string bits, fingerprint;
  fields >> bits >> fingerprint;
  return fingerprint;
}

// The prompts of a connection, answered from a script and recorded.
struct PromptScript {
  bool trustKey = false;
  std::deque<std::optional<std::string>> secrets;  // nullopt: cancelled
  std::vector<HostKeyQuestion> keyQuestions;
  std::vector<std::string> secretQuestions;

  pelorn::host::SftpPrompts Prompts() {
    pelorn::host::SftpPrompts prompts;
    prompts.trustNewHostKey = [this](const HostKeyQuestion& question) {
      keyQuestions.push_back(question);
      return trustKey;
    };
    prompts.askSecret = [this](const std::string& question, pelorn::host::SecretText& answer) {
      secretQuestions.push_back(question);
      if (secrets.empty() || !secrets.front()) {
        if (!secrets.empty()) secrets.pop_front();
        return false;
      }
      const bool taken = answer.Assign(*secrets.front());
      secrets.pop_front();
      return taken;
    };
    return prompts;
  }
};

class SftpServer : public pelorn::test::SshdTest {
 protected:
  void SetUp() override {
    SshdTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    m_options.knownHostsFile = m_server.Path("known_hosts");
    m_options.globalKnownHostsFile = m_server.Path("no_global_known_hosts");
    m_options.readConfigFiles = false;
    m_options.timeoutSeconds = 10;
    m_target = {UserName(), "127.0.0.1", m_server.Port(), m_server.Path("user_ed25519")};
    ASSERT_TRUE(m_pane.Create(nullptr, 1));
    m_pane.GetSafeWidget()->resize(600, 400);
    m_pane.GetSafeWidget()->show();
  }

  // known_hosts with this key line for the server ("TYPE BASE64 COMMENT").
  void TrustKeyLine(const std::string& keyLine) {
    WriteFile(m_options.knownHostsFile, "[127.0.0.1]:" + std::to_string(m_server.Port()) + " " + keyLine + "\n");
  }
  std::string HostKeyLine() { return ReadFile(m_server.Path("host_ed25519.pub")); }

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
    QApplication::setActiveWindow(m_pane.GetSafeWidget());
  }

  CFileManagerListCtrl& List() { return m_pane.m_wndList; }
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
  }
  std::u16string ServedShown() const { return pelorn::FromUtf8(m_served.string()); }
  std::string Failures() const {
    std::string all;
    for (const std::string& failure : m_host->Failures()) all += failure + "\n";
    return all;
  }

  fs::path m_served;
  std::unique_ptr<SftpFileHost> m_host;
};

TEST_F(SftpPane, TheLoginFolderIsListedAndFoldersOpenAndGoBackUp) {
  EXPECT_EQ(m_host->CurrentFolder(), ServedShown());
  EXPECT_EQ(List().GetColumnHeading(0), ServedShown());
  EXPECT_EQ(Shown(), (Names{u"..", u"docs", u"src", u"b.log", u"notes.txt"}));
  EXPECT_EQ(List().GetFileSizeFromFullPath(ServedShown() + u"/notes.txt"), 200u);
  EXPECT_EQ(List().GetItemText(Row(u"notes.txt"), pelorn::kColumnOwner), pelorn::FromUtf8(UserName()));  // by name
  EXPECT_EQ(m_host->Describe(), UserName() + "@127.0.0.1:" + std::to_string(m_server.Port()));

  Select({u"src"});
  Key(Qt::Key_Return);
  EXPECT_EQ(m_host->CurrentFolder(), ServedShown() + u"/src");
  EXPECT_EQ(Shown(), (Names{u"..", u"main.c"}));
  ::PostMessage(m_host->CoreFrame(), pelorn::FileManagerOpMessage(), pelorn::kOpCopyPath, GlobalAddAtomW(u"main.c"));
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
  EXPECT_EQ(ReadFile(m_served / "diary.txt"), std::string(200, 'n'));
  EXPECT_FALSE(fs::exists(m_served / "notes.txt"));
  EXPECT_TRUE(m_host->Failures().empty()) << Failures();

  // A name that another entry took meanwhile: refused, both entries kept.
  ::SendCopyDataText(m_host->CoreFrame(), nullptr, pelorn::kRequestRename, u"b.log|diary.txt");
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
  EXPECT_EQ(m_host->MakeFolder(), u"New Folder");
  EXPECT_EQ(m_host->MakeFolder(), u"New Folder (1)");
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
  ProcessEvents();
  EXPECT_TRUE(m_host->Failures().empty()) << Failures();
  // Ten blocks of 32 KiB of 307207 bytes, by the local file's size (the new file is not listed).
  EXPECT_EQ(shown, (std::vector<int>{10, 21, 31, 42, 53, 63, 74, 85, 95, 100}));
  EXPECT_FALSE(m_pane.IsShowProgressCtrl());  // gone once the copies have ended
  EXPECT_EQ(ReadFile(m_served / "big.bin"), big);
  EXPECT_TRUE(fs::exists(m_served / "empty.bin"));
  EXPECT_EQ(fs::file_size(m_served / "empty.bin"), 0u);
  EXPECT_GE(Row(u"big.bin"), 0);  // listed again

  m_pane.SetProgress(0);
  Select({u"big.bin"});
  List().FileManagerDownload();  // as a drag of the row out of the list does
  EXPECT_TRUE(m_host->Failures().empty()) << Failures();
  EXPECT_EQ(ReadFile(downloads / "big.bin"), big);
  EXPECT_EQ(m_pane.GetLastProgress(), 100u);
  EXPECT_FALSE(m_pane.IsShowProgressCtrl());

  // Neither side's existing file is ever written over.
  WriteFile(local / "notes.txt", "mine");
  List().UploadFiles({pelorn::FromUtf8((local / "notes.txt").string())});
  Select({u"big.bin"});
  List().FileManagerDownload();
  ASSERT_EQ(m_host->Failures().size(), 2u) << Failures();
  for (const std::string& failure : m_host->Failures()) EXPECT_NE(failure.find("exists"), std::string::npos) << failure;
  EXPECT_EQ(ReadFile(m_served / "notes.txt"), std::string(200, 'n'));
  EXPECT_EQ(ReadFile(downloads / "big.bin"), big);
}

// The server's processes for the sessions it serves (never the listening one), as the
// fixture's sshd started them.
std::vector<pid_t> SessionProcesses(pid_t server) {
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
  const fs::path downloads = fs::path(m_dir.path().toStdString()) / "downloads";
  fs::create_directories(downloads);
  WriteFile(m_served / "big.bin", RandomBytes(256 * 1024));
  m_host->ListFolder();
  m_host->SetCopyBlockSize(16 * 1024);
  m_host->SetDownloadFolder(downloads.string());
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
  ASSERT_TRUE(killed);
  EXPECT_FALSE(fs::exists(downloads / "big.bin"));
  EXPECT_TRUE(fs::is_empty(downloads));
  ASSERT_EQ(m_host->Failures().size(), 1u) << Failures();
  EXPECT_EQ(m_host->Failures()[0].rfind("cannot download big.bin: the connection to the server is lost", 0), 0u)
      << Failures();
  EXPECT_FALSE(m_pane.IsShowProgressCtrl());
}

TEST_F(SftpPane, NamesThatAreNotOneEntryOfTheFolderAreRefused) {
  WriteFile(m_served / "bad\xff.txt", "keep");
  m_host->ListFolder();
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
  EXPECT_EQ(m_host->CurrentFolder(), ServedShown());
  ASSERT_EQ(m_host->Failures().size(), 1u);
  EXPECT_NE(m_host->Failures()[0].find("no such file"), std::string::npos) << Failures();
}

TEST_F(SftpServer, AnUnknownHostKeyIsAskedAboutAndWrittenOnlyWhenTrusted) {
  const std::string fingerprint = FingerprintOf(m_server.Path("host_ed25519.pub"));
  ASSERT_EQ(fingerprint.rfind("SHA256:", 0), 0u);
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
    EXPECT_EQ(fs::exists(m_options.knownHostsFile), trust);
    if (!trust) {
      EXPECT_NE(error.find("not trusted"), std::string::npos) << error;
    }
  }
  // Trusted once, known from then on.
  const std::string written = ReadFile(m_options.knownHostsFile);
  std::istringstream hostKey(HostKeyLine());
  std::string type, key;
  hostKey >> type >> key;
  EXPECT_NE(written.find(key), std::string::npos) << written;
  PromptScript script;
  std::string error;
  EXPECT_NE(Connect(script, error), nullptr) << error;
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
  const std::string entry = "[127.0.0.1]:" + std::to_string(m_server.Port()) + " " + type + " " + key + "\n";
  EXPECT_EQ(ReadFile(m_options.knownHostsFile), entry);
  EXPECT_EQ(fs::status(m_options.knownHostsFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(m_server.Path("new-ssh")).permissions(), fs::perms::owner_all);

  // Hashed by OpenSSH's own tool, and after a last line without its end: still known, and a
  // new entry does not join that line.
  ASSERT_EQ(QProcess::execute("ssh-keygen", {"-q", "-H", "-f", QString::fromStdString(m_options.knownHostsFile)}), 0);
  const std::string hashed = ReadFile(m_options.knownHostsFile);
  ASSERT_EQ(hashed.rfind("|1|", 0), 0u) << hashed;
  PromptScript again;
  EXPECT_NE(Connect(again, error), nullptr) << error;
  EXPECT_TRUE(again.keyQuestions.empty());
  const std::string otherHost = "otherhost " + type + " " + key;
  WriteFile(m_options.knownHostsFile, otherHost);
  ASSERT_NE(Connect(script, error), nullptr) << error;
  EXPECT_EQ(ReadFile(m_options.knownHostsFile), otherHost + "\n" + entry);
}

TEST_F(SftpServer, AChangedHostKeyOrOneOfAnotherTypeIsRefusedWithoutAsking) {
  const std::string other = m_server.Path("other");
  struct Case {
    const char* type;
    const char* said;
  };
  const Case cases[] = {{"ed25519", "changed"}, {"ecdsa", "another type"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    fs::remove(other);
    fs::remove(other + ".pub");
    ASSERT_EQ(QProcess::execute("ssh-keygen", {"-q", "-t", c.type, "-N", "", "-f", QString::fromStdString(other)}), 0);
    TrustKeyLine(ReadFile(other + ".pub"));
    const std::string before = ReadFile(m_options.knownHostsFile);
    PromptScript script;
    script.trustKey = true;
    std::string error;
    EXPECT_EQ(Connect(script, error), nullptr);
    EXPECT_TRUE(script.keyQuestions.empty());
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
    EXPECT_EQ(ReadFile(m_options.knownHostsFile), before);
  }
}

TEST_F(SftpServer, AnIdentityFileWithAPassphraseAsksForIt) {
  TrustKeyLine(HostKeyLine());
  m_target.identityFile = m_server.Path("user_secret_ed25519");
  const std::string passphrase = ReadFile(m_server.Path("user_secret.passphrase"));
  struct Case {
    std::optional<std::string> answer;
    bool connected;
    const char* said;
  };
  const Case cases[] = {{passphrase, true, ""},
                        {std::string("wrong"), false, "cannot read the private key"},
                        {std::nullopt, false, "was not given"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    PromptScript script;
    script.secrets = {c.answer};
    std::string error;
    EXPECT_EQ(Connect(script, error) != nullptr, c.connected) << error;
    EXPECT_EQ(script.secretQuestions.size(), 1u);
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
    EXPECT_EQ(error.find(passphrase), std::string::npos);
  }
}

TEST_F(SftpServer, WithoutAnIdentityFileTheDefaultKeysAreTriedAndNoPasswordIsAskedWhereNoneIsTaken) {
  TrustKeyLine(HostKeyLine());
  unsetenv("SSH_AUTH_SOCK");
  m_target.identityFile.clear();
  {
    PromptScript script;
    std::string error;
    EXPECT_EQ(Connect(script, error), nullptr);
    EXPECT_TRUE(script.secretQuestions.empty());
    EXPECT_NE(error.find("cannot log in as " + UserName() + "@127.0.0.1"), std::string::npos) << error;
    EXPECT_NE(error.find("publickey"), std::string::npos) << error;
  }
  const fs::path ssh = fs::path(getenv("HOME")) / ".ssh";
  fs::create_directories(ssh);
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
    EXPECT_EQ(asked.type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));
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

TEST_F(SftpServer, AServerThatIsNotThereIsNamedInTheError) {
  m_target.port = 1;  // nothing listens there
  PromptScript script;
  std::string error;
  EXPECT_EQ(Connect(script, error), nullptr);
  EXPECT_NE(error.find("cannot connect to 127.0.0.1 port 1"), std::string::npos) << error;
}

}  // namespace
