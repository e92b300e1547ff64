// The demo in SFTP mode (--sftp) against an OpenSSH server started for the test: the host key
// asked through the library's message box, the pane on the server's folder, a folder made and
// a row downloaded from the demo window; a refused key leaves the pane's hint and the reason.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QStatusBar>
#include <QTest>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileManagerRequests.h>
#include <pelorn/file_manager/FileManagerWrapper.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>

#include "DemoWindow.h"
#include "PaneHost.h"
#include "SftpConnection.h"
#include "SftpTarget.h"
#include "SshdTest.h"
#include "support/ui/PaneHostWait.h"
#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"

namespace {
namespace fs = std::filesystem;
using pelorn::test::ProcessEvents;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class DemoSftp : public pelorn::test::SshdTest {
 protected:
  void SetUp() override {
    SshdTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    std::ofstream(fs::path(m_server.Served()) / "notes.txt") << "remote notes\n";
    m_downloads = fs::path(m_dir.path().toStdString()) / "downloads";
    fs::create_directories(m_downloads);
    // Each case meets its server's key for the first time, in whatever order the cases run.
    fs::remove(fs::path(std::getenv("HOME")) / ".ssh" / "known_hosts");
  }

  // The window on the test's server; `port` 0 leaves the port to the SSH configuration.
  pelorn::demo::DemoWindow& Open(std::optional<int> port = std::nullopt, long inactivitySeconds = 30) {
    const passwd* user = getpwuid(getuid());
    m_user = user ? user->pw_name : "root";
    pelorn::demo::DemoSettings settings;
    settings.folder = m_dir.path().toStdString();
    settings.downloadFolder = m_downloads.string();
    settings.sftp = pelorn::demo::SftpTarget{m_user, "127.0.0.1", port.value_or(m_server.Port()), m_server.Path("user_ed25519")};
    settings.sftpInactivitySeconds = inactivitySeconds;
    m_window = std::make_unique<pelorn::demo::DemoWindow>(std::move(settings));
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    ProcessEvents();
    EXPECT_TRUE(pelorn::test::WaitUntil([this] { return !m_window->Connecting(); }));
    if (m_window->Host()) {
      EXPECT_TRUE(pelorn::test::WaitUntilIdle(*m_window->Host()));
    }
    return *m_window;
  }

  // The window on a server with a 1 GiB file, downloading it until the bar shows; `prompts`
  // has answered the host key. Null when the window has no host.
  pelorn::demo::DemoWindow* DownloadingHugeFile(pelorn::test::ScriptedPrompts& prompts, long inactivitySeconds = 30) {
    const fs::path huge = fs::path(m_server.Served()) / "huge.bin";
    std::ofstream{huge};
    fs::resize_file(huge, 1ull << 30);
    prompts.AnswerMessage(IDYES);  // the host key
    pelorn::demo::DemoWindow& window = Open(std::nullopt, inactivitySeconds);
    if (!window.Host()) return nullptr;
    CFileManagerListCtrl& list = window.Pane().m_wndList;
    list.UnselectAllItems();
    list.SetItemState(list.FindItemCaseSensitive(u"huge.bin"), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.FileManagerDownload();
    EXPECT_TRUE(pelorn::test::WaitUntil([&] { return window.Pane().IsShowProgressCtrl(); }));
    return &window;
  }

  // Stops the server's session processes (SIGSTOP) and, with them, what they run: a server
  // that stops answering. Their ids, for the test to end them.
  std::vector<pid_t> StopSessions() {
    pid_t server = 0;
    std::ifstream(m_server.Path("sshd.pid")) >> server;
    std::vector<pid_t> sessions;
    std::ifstream children("/proc/" + std::to_string(server) + "/task/" + std::to_string(server) + "/children");
    for (pid_t child; children >> child;) sessions.push_back(child);
    for (pid_t pid : sessions) kill(pid, SIGSTOP);
    return sessions;
  }

  fs::path m_downloads;
  std::string m_user;
  std::unique_ptr<pelorn::demo::DemoWindow> m_window;
};

TEST_F(DemoSftp, ATrustedHostKeyOpensThePaneOnTheServersFolder) {
  std::istringstream hostKey(ReadAll(m_server.Path("host_ed25519.pub")));
  std::string type, key;
  hostKey >> type >> key;
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerMessage(IDYES, [](const pelorn::test::AskedPrompt& asked) {
    EXPECT_NE(asked.text.find(u"SHA256:"), std::u16string::npos);
    EXPECT_EQ(asked.type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2));
  });
  pelorn::demo::DemoWindow& window = Open();
  EXPECT_EQ(window.PaneError(), "");
  ASSERT_NE(window.Host(), nullptr);
  EXPECT_EQ(window.Host()->Describe(),
            "sftp://" + m_user + "@127.0.0.1:" + std::to_string(m_server.Port()) + m_server.Served());
  // The key is the user's known host from now on.
  EXPECT_NE(ReadAll(fs::path(std::getenv("HOME")) / ".ssh" / "known_hosts").find(key), std::string::npos);

  CFileManagerListCtrl& list = window.Pane().m_wndList;
  const int row = list.FindItemCaseSensitive(u"notes.txt");
  ASSERT_GE(row, 0);
  window.MakeFolderInPane();
  ASSERT_TRUE(pelorn::test::WaitUntilIdle(*window.Host()));
  EXPECT_TRUE(fs::is_directory(fs::path(m_server.Served()) / "New Folder"));

  list.UnselectAllItems();
  list.SetItemState(list.FindItemCaseSensitive(u"notes.txt"), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  list.FileManagerDownload();  // as a drag of the row out of the pane does
  ASSERT_TRUE(pelorn::test::WaitUntilIdle(*window.Host()));
  EXPECT_EQ(ReadAll(m_downloads / "notes.txt"), "remote notes\n");
  // Where it went, in the status bar (the test's folder is not below the home folder).
  ASSERT_NE(m_downloads.string().rfind(std::getenv("HOME"), 0), 0u);
  EXPECT_EQ(window.statusBar()->currentMessage().toStdString(), "Downloaded notes.txt to " + m_downloads.string());
}

TEST_F(DemoSftp, NoPortGivenTakesTheSshConfigurationsAndTheTabNamesTheLogin) {
  const fs::path config = fs::path(std::getenv("HOME")) / ".ssh" / "config";
  fs::create_directories(config.parent_path());
  // Names in the clear, whatever the machine's own configuration says, so the entry can be read.
  std::ofstream(config) << "Host 127.0.0.1\n  Port " << m_server.Port() << "\n  HashKnownHosts no\n";
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerMessage(IDYES);
  pelorn::demo::DemoWindow& window = Open(0);
  fs::remove(config);
  EXPECT_EQ(window.PaneError(), "");
  ASSERT_NE(window.Host(), nullptr);
  EXPECT_EQ(window.Host()->Describe(),
            "sftp://" + m_user + "@127.0.0.1:" + std::to_string(m_server.Port()) + m_server.Served());
  EXPECT_EQ(window.Tabs().tabText(0).toStdString(), m_user + "@127.0.0.1");
  // The key is known for the port used, in the bracketed form of a port other than 22.
  EXPECT_NE(ReadAll(fs::path(std::getenv("HOME")) / ".ssh" / "known_hosts")
                .find("[127.0.0.1]:" + std::to_string(m_server.Port()) + " "),
            std::string::npos);

  // A rename the server refuses is shown, and the pane lists the name the server keeps.
  std::ofstream(fs::path(m_server.Served()) / "taken.txt") << "taken\n";
  prompts.AnswerMessage(IDOK, [](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text.rfind(u"Cannot rename notes.txt: ", 0), 0u) << pelorn::ToUtf8(asked.text);
  });
  ::SendCopyDataText(window.Pane().m_wndList.GetCoreFrameWnd(), nullptr, pelorn::kRequestRename,
                     *pelorn::RenameRequestText(u"notes.txt", u"taken.txt"));
  ASSERT_TRUE(pelorn::test::WaitUntilIdle(*window.Host()));
  EXPECT_EQ(prompts.Messages().size(), 2u);
  EXPECT_EQ(ReadAll(fs::path(m_server.Served()) / "notes.txt"), "remote notes\n");
  EXPECT_GE(window.Pane().m_wndList.FindItemCaseSensitive(u"notes.txt"), 0);
  EXPECT_GE(window.Pane().m_wndList.FindItemCaseSensitive(u"taken.txt"), 0);
}

TEST_F(DemoSftp, ClosingTheWindowDuringADownloadAsksWhetherToStopIt) {
  pelorn::test::ScriptedPrompts prompts;
  pelorn::demo::DemoWindow* downloading = DownloadingHugeFile(prompts);
  ASSERT_NE(downloading, nullptr);
  pelorn::demo::DemoWindow& window = *downloading;

  // No keeps the window and the download; Yes stops it and closes.
  const auto asked = [](const pelorn::test::AskedPrompt& question) {
    EXPECT_NE(question.text.find(u"transfer is running"), std::u16string::npos) << pelorn::ToUtf8(question.text);
    EXPECT_EQ(question.type & 0xFu, static_cast<UINT>(MB_YESNO));
  };
  prompts.AnswerMessage(IDNO, asked);
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.Host()->Transferring());
  prompts.AnswerMessage(IDYES, asked);
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(window.isVisible());
  ASSERT_TRUE(pelorn::test::WaitUntilIdle(*window.Host()));
  EXPECT_FALSE(window.Host()->Transferring());
  EXPECT_FALSE(fs::exists(m_downloads / "huge.bin"));
  EXPECT_EQ(prompts.Messages().size(), 3u);  // the stop the person chose is not a warning too
}

TEST_F(DemoSftp, AServerThatStopsAnsweringIsNamedInAMessageBoxAndTheStatusBar) {
  pelorn::test::ScriptedPrompts prompts;
  pelorn::demo::DemoWindow* downloading = DownloadingHugeFile(prompts, 2);
  ASSERT_NE(downloading, nullptr);
  pelorn::demo::DemoWindow& window = *downloading;
  const std::vector<pid_t> sessions = StopSessions();
  ASSERT_FALSE(sessions.empty());
  const std::u16string said = u"Cannot download huge.bin: 127.0.0.1 stopped answering (no data for 2 s)";
  prompts.AnswerMessage(IDOK, [&](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text, said);
    EXPECT_EQ(window.statusBar()->currentMessage().toStdU16String(), said);
  });
  const bool ended = pelorn::test::WaitUntilIdle(*window.Host(), (2 + 5) * 1000);
  for (pid_t pid : sessions) kill(pid, SIGKILL);
  for (pid_t pid : sessions) kill(pid, SIGCONT);
  ASSERT_TRUE(ended);
  EXPECT_EQ(prompts.Messages().size(), 2u);
  EXPECT_FALSE(fs::exists(m_downloads / "huge.bin"));
  // The status bar no longer claims the server's folder.
  EXPECT_EQ(window.Host()->Describe().rfind("not connected (", 0), 0u) << window.Host()->Describe();

  // F5 offers to reconnect: No keeps the list as it was, Yes connects anew.
  CFileManagerListCtrl& list = window.Pane().m_wndList;
  const auto f5 = [&] {
    QWidget* view = list.GetSafeWidget()->focusProxy() ? list.GetSafeWidget()->focusProxy() : list.GetSafeWidget();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F5);
    ProcessEvents();
  };
  const auto offered = [&](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text, u"The connection to " + pelorn::FromUtf8(m_user) + u"@127.0.0.1 is lost. Reconnect?");
  };
  prompts.AnswerMessage(IDNO, offered);
  f5();
  ASSERT_TRUE(pelorn::test::WaitUntilIdle(*window.Host()));
  EXPECT_EQ(prompts.Messages().size(), 3u);
  EXPECT_GE(list.FindItemCaseSensitive(u"huge.bin"), 0);
  prompts.AnswerMessage(IDYES, offered);
  f5();
  ASSERT_TRUE(pelorn::test::WaitUntil([&] { return window.Host() && !window.Host()->ConnectionLost() && !window.Host()->Busy(); }));
  EXPECT_EQ(prompts.Messages().size(), 4u);  // the key is known by now: nothing more is asked
  EXPECT_EQ(window.Host()->Describe().rfind("sftp://", 0), 0u) << window.Host()->Describe();
  EXPECT_GE(list.FindItemCaseSensitive(u"huge.bin"), 0);
}

// A message box runs the window's events: while the stalled download's failure is shown, the
// listing queued behind it fails too and offers to reconnect. The host that is still showing
// its first report goes only once that report is done.
TEST_F(DemoSftp, AReconnectChosenWhileAnotherFailureIsShownWaitsForIt) {
  pelorn::test::ScriptedPrompts prompts;
  pelorn::demo::DemoWindow* downloading = DownloadingHugeFile(prompts, 2);
  ASSERT_NE(downloading, nullptr);
  pelorn::demo::DemoWindow& window = *downloading;
  window.Host()->Refresh();  // queued behind the download
  const std::vector<pid_t> sessions = StopSessions();
  ASSERT_FALSE(sessions.empty());
  const pelorn::demo::PaneHost* stalled = window.Host();
  bool offered = false;
  prompts.AnswerMessage(IDOK, [&](const pelorn::test::AskedPrompt& asked) {
    EXPECT_NE(asked.text.find(u"stopped answering"), std::u16string::npos) << pelorn::ToUtf8(asked.text);
    // The box is open: the window's events go on.
    pelorn::test::WaitUntil([&] { return offered; }, 5000);
    ProcessEvents();
    EXPECT_EQ(window.Host(), stalled);
  });
  prompts.AnswerMessage(IDYES, [&](const pelorn::test::AskedPrompt& asked) {
    EXPECT_NE(asked.text.find(u"Reconnect?"), std::u16string::npos) << pelorn::ToUtf8(asked.text);
    offered = true;
  });
  const bool reconnected = pelorn::test::WaitUntil(
      [&] { return offered && window.Host() && window.Host() != stalled && !window.Host()->Busy(); }, (2 + 5) * 1000);
  for (pid_t pid : sessions) kill(pid, SIGKILL);
  for (pid_t pid : sessions) kill(pid, SIGCONT);
  ASSERT_TRUE(offered);
  ASSERT_TRUE(reconnected);
  EXPECT_EQ(window.Host()->Describe().rfind("sftp://", 0), 0u) << window.Host()->Describe();
  EXPECT_EQ(prompts.Messages().size(), 3u);
}

TEST_F(DemoSftp, ARefusedHostKeyLeavesThePanesHintAndTheReason) {
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerMessage(IDNO);
  prompts.AnswerMessage(IDOK, [](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text.rfind(u"The host key of 127.0.0.1:", 0), 0u) << pelorn::ToUtf8(asked.text);
    EXPECT_NE(asked.text.find(u"not trusted"), std::u16string::npos) << pelorn::ToUtf8(asked.text);
  });
  pelorn::demo::DemoWindow& window = Open();
  EXPECT_EQ(window.Host(), nullptr);
  EXPECT_NE(window.PaneError().find("not trusted"), std::string::npos) << window.PaneError();
  EXPECT_EQ(prompts.Messages().size(), 2u);
  EXPECT_FALSE(window.Pane().IsShowFMListCtrl());
  EXPECT_FALSE(fs::exists(fs::path(std::getenv("HOME")) / ".ssh" / "known_hosts"));
}

TEST_F(DemoSftp, AFailedConnectionIsShownInTheWindowAndReconnectTriesAgain) {
  // The window is there while it connects, the pane saying where to.
  const fs::path knownHosts = fs::path(std::getenv("HOME")) / ".ssh" / "known_hosts";
  fs::create_directories(knownHosts.parent_path());
  const std::string other = (fs::path(m_dir.path().toStdString()) / "other").string();
  ASSERT_EQ(QProcess::execute("ssh-keygen", {"-q", "-t", "ed25519", "-N", "", "-f", QString::fromStdString(other)}), 0);
  std::ofstream(knownHosts) << "[127.0.0.1]:" << m_server.Port() << " " << ReadAll(other + ".pub");
  pelorn::demo::DemoSettings settings;
  settings.folder = m_dir.path().toStdString();
  settings.sftp = pelorn::demo::SftpTarget{"", "127.0.0.1", m_server.Port(), m_server.Path("user_ed25519")};
  m_window = std::make_unique<pelorn::demo::DemoWindow>(std::move(settings));
  EXPECT_TRUE(m_window->Connecting());
  EXPECT_EQ(AfxLoadString(IDS_FILE_MANAGER_HINT), u"Connecting to 127.0.0.1\u2026");
  EXPECT_EQ(m_window->Tabs().tabText(0), QStringLiteral("127.0.0.1 (connecting\u2026)"));

  // A changed key: the warning in a message box, the pane and the tab say "not connected".
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerMessage(IDOK, [](const pelorn::test::AskedPrompt& asked) {
    EXPECT_EQ(asked.text.rfind(u"WARNING: the host key of 127.0.0.1:", 0), 0u) << pelorn::ToUtf8(asked.text);
    EXPECT_NE(asked.text.find(u"line 1 of "), std::u16string::npos) << pelorn::ToUtf8(asked.text);
    EXPECT_EQ(asked.type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
  });
  m_window->show();
  ASSERT_TRUE(pelorn::test::WaitUntil([this] { return !m_window->Connecting(); }));
  EXPECT_EQ(m_window->Host(), nullptr);
  EXPECT_EQ(prompts.Messages().size(), 1u);
  EXPECT_EQ(m_window->Tabs().tabText(0), QStringLiteral("127.0.0.1 (not connected)"));
  const std::u16string hint = AfxLoadString(IDS_FILE_MANAGER_HINT);
  EXPECT_EQ(hint.rfind(u"Not connected to 127.0.0.1.", 0), 0u) << pelorn::ToUtf8(hint);
  EXPECT_NE(hint.find(u"Reconnect"), std::u16string::npos);
  EXPECT_FALSE(m_window->Pane().IsShowFMListCtrl());

  // The old key taken out of known_hosts: Reconnect asks about the new one and connects.
  fs::remove(knownHosts);
  prompts.AnswerMessage(IDYES);
  m_window->ConnectPane();
  EXPECT_TRUE(m_window->Connecting());  // the window's thread does not wait for it
  ASSERT_TRUE(pelorn::test::WaitUntil([this] { return !m_window->Connecting(); }));
  ASSERT_NE(m_window->Host(), nullptr) << m_window->PaneError();
  EXPECT_EQ(m_window->Tabs().tabText(0), QStringLiteral("127.0.0.1"));
  EXPECT_TRUE(m_window->Pane().IsShowFMListCtrl());
  ASSERT_TRUE(pelorn::test::WaitUntilIdle(*m_window->Host()));
  EXPECT_GE(m_window->Pane().m_wndList.FindItemCaseSensitive(u"notes.txt"), 0);
}

// A server that takes the connection and never says a word: the window goes on serving the
// person meanwhile, and closing it (or File Manager > Stop Connecting) ends the attempt at once.
class SilentServer : public ::testing::Test {
 protected:
  void SetUp() override {
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(m_listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t size = sizeof address;
    ASSERT_EQ(getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
    ASSERT_EQ(listen(m_listener, 4), 0);  // the kernel takes the connection; nobody answers it
    m_port = ntohs(address.sin_port);
    pelorn::demo::DemoSettings settings;
    settings.folder = m_dir.path().toStdString();
    settings.sftp = pelorn::demo::SftpTarget{"someone", "127.0.0.1", m_port, ""};
    m_window = std::make_unique<pelorn::demo::DemoWindow>(std::move(settings));
    m_window->show();
    ProcessEvents();
  }
  void TearDown() override {
    m_window.reset();
    if (m_listener >= 0) close(m_listener);
  }

  // The longest the window's thread went without running a timer that ticks every 10 ms,
  // while `during` holds (at most `ms`).
  template <class During>
  qint64 LongestGap(During during, int ms) {
    QElapsedTimer clock, sinceTick;
    clock.start();
    sinceTick.start();
    qint64 longest = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { longest = std::max(longest, sinceTick.restart()); });
    ticker.start(10);
    while (during() && clock.elapsed() < ms) QTest::qWait(5);
    return longest;
  }

  QTemporaryDir m_dir;
  int m_listener = -1;
  int m_port = 0;
  std::unique_ptr<pelorn::demo::DemoWindow> m_window;
};

TEST_F(SilentServer, TheWindowStaysUsableAndClosingItEndsTheAttemptAtOnce) {
  // The connection's own limit is far off (20 s): what ends the attempt here is the person.
  const qint64 gap = LongestGap([this] { return m_window->Connecting(); }, 1500);
  EXPECT_TRUE(m_window->Connecting());
  EXPECT_LT(gap, 500) << "the window's thread waited on the server";
  EXPECT_EQ(m_window->Tabs().tabText(0), QStringLiteral("someone@127.0.0.1 (connecting\u2026)"));
  pelorn::test::ScriptedPrompts prompts;  // nothing may be asked: no message box on closing
  QElapsedTimer closing;
  closing.start();
  EXPECT_TRUE(m_window->close());
  m_window.reset();  // the attempt's thread is joined here
  EXPECT_LT(closing.elapsed(), 2000);
  EXPECT_TRUE(prompts.Asked().empty());
}

TEST_F(SilentServer, StopConnectingEndsTheAttemptAndSaysSo) {
  ASSERT_TRUE(m_window->Connecting());
  pelorn::test::ScriptedPrompts prompts;  // the person's own choice is not a warning
  QElapsedTimer stopping;
  stopping.start();
  m_window->StopConnecting();
  EXPECT_LT(stopping.elapsed(), 2000);
  EXPECT_FALSE(m_window->Connecting());
  EXPECT_EQ(m_window->Host(), nullptr);
  EXPECT_EQ(m_window->Tabs().tabText(0), QStringLiteral("someone@127.0.0.1 (not connected)"));
  const std::u16string hint = AfxLoadString(IDS_FILE_MANAGER_HINT);
  EXPECT_NE(hint.find(u"The connection attempt was stopped."), std::u16string::npos) << pelorn::ToUtf8(hint);
  EXPECT_TRUE(prompts.Asked().empty());
  // Reconnect tries again, and again the window waits for nothing.
  m_window->ConnectPane();
  EXPECT_TRUE(m_window->Connecting());
}

TEST_F(SilentServer, AnAttemptThatHearsNothingEndsAtTheTimeoutSayingSo) {
  pelorn::host::SftpOptions options;
  options.timeoutSeconds = 1;
  options.readConfigFiles = false;
  std::string error;
  QElapsedTimer waiting;
  waiting.start();
  EXPECT_EQ(pelorn::host::SftpConnection::Open({"someone", "127.0.0.1", m_port, ""}, options, {}, error), nullptr);
  EXPECT_LT(waiting.elapsed(), 3000);
  EXPECT_EQ(error, "cannot connect to 127.0.0.1 port " + std::to_string(m_port) + ": no answer within 1 s");
}

}  // namespace
