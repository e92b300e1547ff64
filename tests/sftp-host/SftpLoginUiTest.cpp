// Logging in as the SSH client allows it, against an OpenSSH server that asks: a password,
// the server's own questions (keyboard-interactive through PAM), and a key followed by either.
// The account is one the test makes for itself with a random name and password, and removes
// again; the machine's own accounts are never logged in to. The connection is opened as the
// window opens it (SftpConnector), so every question is asked on the window's thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "LoginQuestions.h"
#include "PromptScript.h"
#include "SftpConnector.h"
#include "SshdFixture.h"
#include "SshdTest.h"
#include "support/TestEnvironment.h"
#include "support/ui/PaneHostWait.h"

namespace {
namespace fs = std::filesystem;
using pelorn::host::SftpConnection;
using pelorn::host::SftpConnector;
using pelorn::test::PromptScript;

// An account of the test's own, with a random name and password; none where accounts cannot
// be made (not root), and `Why` says so. Removed when the object goes. A run that is killed
// cannot remove it: its comment names the test and its process, so the next run removes the
// accounts of processes that are gone, and it expires within two days in any case. Accounts
// without that name and comment are never touched.
class TestAccount {
 public:
  TestAccount() {
    if (geteuid() != 0) {
      m_why = "making a test account needs root";
      return;
    }
    RemoveLeftOvers();
    std::random_device random;
    const std::string name = std::string(kPrefix) + std::to_string(random() % 1000000);
    const std::string password = "pw-" + std::to_string(random()) + "-" + std::to_string(random());
    const QString comment = QString::fromLatin1(kComment) + QString::number(getpid());
    const QString expires = QDate::currentDate().addDays(2).toString(Qt::ISODate);
    if (QProcess::execute(QStringLiteral("useradd"), {QStringLiteral("-M"), QStringLiteral("-s"), QStringLiteral("/bin/sh"),
                                                      QStringLiteral("-c"), comment, QStringLiteral("-e"), expires,
                                                      QString::fromStdString(name)}) != 0) {
      m_why = "useradd could not make the test account " + name;
      return;
    }
    m_name = name;
    QProcess chpasswd;
    chpasswd.start(QStringLiteral("chpasswd"));
    chpasswd.write(QByteArray::fromStdString(name + ":" + password + "\n"));
    chpasswd.closeWriteChannel();
    if (chpasswd.waitForFinished(10000) && chpasswd.exitCode() == 0)
      m_password = password;
    else
      m_why = "chpasswd could not set the test account's password";
  }
  ~TestAccount() {
    if (!m_name.empty()) Remove(m_name);
  }
  TestAccount(const TestAccount&) = delete;
  TestAccount& operator=(const TestAccount&) = delete;

  bool Made() const { return !m_name.empty() && !m_password.empty(); }
  const std::string& Why() const { return m_why; }
  const std::string& Name() const { return m_name; }
  const std::string& Password() const { return m_password; }

  // The test's accounts of processes that no longer run.
  static std::vector<std::string> LeftOvers() {
    std::vector<std::string> names;
    setpwent();
    while (const passwd* entry = getpwent()) {
      const std::string_view name = entry->pw_name, comment = entry->pw_gecos ? entry->pw_gecos : "";
      if (!name.starts_with(kPrefix) || !comment.starts_with(kComment)) continue;
      const std::string pid(comment.substr(std::string_view(kComment).size()));
      if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
      if (kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno == ESRCH) names.emplace_back(name);
    }
    endpwent();
    return names;
  }

 static constexpr const char* kPrefix = "pelorn-t";
  static constexpr const char* kComment = "pelorn login test, process ";

 private:

  static void RemoveLeftOvers() {
    for (const std::string& name : LeftOvers()) Remove(name);
  }
  // The server's session processes of the account may still be ending: a few tries.
  static void Remove(const std::string& name) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      if (QProcess::execute(QStringLiteral("userdel"), {QString::fromStdString(name)}) == 0) return;
      if (!getpwnam(name.c_str())) return;
      QThread::msleep(100);
    }
  }

  std::string m_name, m_password, m_why;
};

// A server for `account` that takes the login methods `methods` (sshd's AuthenticationMethods),
// with PAM, so that keyboard-interactive asks for the account's password.
struct LoginServer {
  QTemporaryDir dir;
  pelorn::test::SshdServer server;
  std::string error;

  bool Start(const TestAccount& account, const std::string& methods) {
    const std::string config = "UsePAM yes\nAllowUsers " + account.Name() +
                               "\nPasswordAuthentication yes\nKbdInteractiveAuthentication yes\n"
                               "AuthenticationMethods " + methods + "\n";
    if (server.Start(dir.path().toStdString(), error, config) != pelorn::test::SshdServer::Started::Yes) return false;
    // The server reads the account's keys as the account.
    chmod(dir.path().toLocal8Bit().constData(), 0711);
    chmod(server.Path("authorized_keys").c_str(), 0644);
    std::ofstream(server.Path("known_hosts"))
        << "[127.0.0.1]:" << server.Port() << " " << pelorn::test::ReadTextFile(server.Path("host_ed25519.pub"));
    return true;
  }

  pelorn::host::SftpOptions Options() const {
    pelorn::host::SftpOptions options;
    options.knownHostsFile = server.Path("known_hosts");
    options.globalKnownHostsFile = server.Path("no_global_known_hosts");
    options.readConfigFiles = false;
    options.timeoutSeconds = 10;
    return options;
  }
};

// How one attempt ended, with where each question was asked.
struct Attempt {
  std::unique_ptr<SftpConnection> connection;
  std::string error;
  bool askedOffTheWindowsThread = false;
};

Attempt Connect(const pelorn::host::SftpTarget& target, const pelorn::host::SftpOptions& options,
                PromptScript& script) {
  Attempt attempt;
  pelorn::host::SftpPrompts prompts = script.Prompts();
  const auto onWindowsThread = [&attempt] {
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) attempt.askedOffTheWindowsThread = true;
  };
  prompts.askSecret = [ask = prompts.askSecret, onWindowsThread](const std::string& question,
                                                                  pelorn::host::SecretText& answer) {
    onWindowsThread();
    return ask(question, answer);
  };
  bool done = false;
  SftpConnector connector(target, options, prompts,
                          [&](std::unique_ptr<SftpConnection> connection, const std::string&, const std::string& error) {
                            attempt.connection = std::move(connection);
                            attempt.error = error;
                            done = true;
                          });
  EXPECT_TRUE(pelorn::test::WaitUntil([&] { return done; }, 60000));
  return attempt;
}

TEST(SftpLogin, EachMethodIsTakenAsTheSshClientTakesItWithThreeTriesAndTheAccountNamed) {
  TestAccount account;
  if (!account.Made()) GTEST_SKIP() << account.Why();
  const std::string right = account.Password();
  const std::string who = account.Name() + "@127.0.0.1";
  const std::string asked = "Password for " + who + ":";
  const std::string again = "Wrong password, try again.\nPassword for " + who + ":";
  struct Case {
    const char* methods;
    bool withKey;
    std::vector<std::optional<std::string>> answers;  // nullopt: the person cancelled
    bool loggedIn;
    std::vector<std::string> questions;
    const char* reason;  // a part of the error when not logged in
  } cases[] = {
      {"password", false, {right}, true, {asked}, ""},
      {"password", false, {"wrong", right}, true, {asked, again}, ""},
      {"password", false, {"wrong", "wrong", "wrong"}, false, {asked, again, again}, "did not accept the password"},
      {"password", false, {std::nullopt}, false, {asked}, "no password was given"},
      {"keyboard-interactive", false, {right}, true, {asked}, ""},
      {"keyboard-interactive", false, {"wrong", right}, true, {asked, again}, ""},
      {"keyboard-interactive", false, {"wrong", "wrong", "wrong"}, false, {asked, again, again}, "did not accept the answers"},
      {"publickey,keyboard-interactive", true, {right}, true, {asked}, ""},
      {"publickey,password", true, {right}, true, {asked}, ""},
      {"publickey,password", true, {"wrong", right}, true, {asked, again}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.methods) + ", " + std::to_string(c.answers.size()) + " answers");
    LoginServer server;
    ASSERT_TRUE(server.Start(account, c.methods)) << server.error;
    const pelorn::host::SftpTarget target{account.Name(), "127.0.0.1", server.server.Port(),
                                          c.withKey ? server.server.Path("user_ed25519") : ""};
    unsetenv("SSH_AUTH_SOCK");  // no agent's keys: only the identity file is a key
    PromptScript script;
    script.secrets.assign(c.answers.begin(), c.answers.end());
    const Attempt attempt = Connect(target, server.Options(), script);
    EXPECT_EQ(attempt.connection != nullptr, c.loggedIn) << attempt.error;
    EXPECT_EQ(script.secretQuestions, c.questions);
    EXPECT_FALSE(attempt.askedOffTheWindowsThread);
    if (!c.loggedIn) {
      EXPECT_NE(attempt.error.find(c.reason), std::string::npos) << attempt.error;
    }
    if (attempt.connection) {
      EXPECT_EQ(attempt.connection->User(), account.Name());
    }
  }
}

// A run killed before it could remove its account leaves it behind; the next run removes it,
// and only it: an account of the same name pattern without the test's comment stays.
TEST(SftpLogin, TheAccountOfAKilledRunIsRemovedByTheNextAndNoOtherAccount) {
  if (geteuid() != 0) GTEST_SKIP() << "making a test account needs root";
  const pid_t ended = fork();  // a process that ran and is gone: the killed run
  if (ended == 0) _exit(0);
  ASSERT_GT(ended, 0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const QString deadPid = QString::number(ended);
  std::random_device random;
  const std::string leftOver = TestAccount::kPrefix + std::to_string(1000000 + random() % 1000000);
  const std::string other = TestAccount::kPrefix + std::to_string(2000000 + random() % 1000000);
  ASSERT_EQ(QProcess::execute(QStringLiteral("useradd"), {QStringLiteral("-M"), QStringLiteral("-c"),
                                                          QString::fromLatin1(TestAccount::kComment) + deadPid,
                                                          QString::fromStdString(leftOver)}),
            0);
  ASSERT_EQ(QProcess::execute(QStringLiteral("useradd"), {QStringLiteral("-M"), QStringLiteral("-c"),
                                                          QStringLiteral("someone's own"), QString::fromStdString(other)}),
            0);
  { const TestAccount next; }
  EXPECT_EQ(getpwnam(leftOver.c_str()), nullptr);
  EXPECT_NE(getpwnam(other.c_str()), nullptr);
  QProcess::execute(QStringLiteral("userdel"), {QString::fromStdString(other)});
  QProcess::execute(QStringLiteral("userdel"), {QString::fromStdString(leftOver)});
}

// `--sftp ALIAS`: the SSH configuration's `User` (and `HostName`, `Port`) for the alias.
TEST(SftpLogin, AnAliasLogsInAsTheUserTheSshConfigurationGivesIt) {
  TestAccount account;
  if (!account.Made()) GTEST_SKIP() << account.Why();
  LoginServer server;
  ASSERT_TRUE(server.Start(account, "password")) << server.error;
  const fs::path config = fs::path(std::getenv("HOME")) / ".ssh" / "config";
  fs::create_directories(config.parent_path());
  std::ofstream(config) << "Host pelorn-alias\n  HostName 127.0.0.1\n  Port " << server.server.Port() << "\n  User "
                        << account.Name() << "\n  HashKnownHosts no\n";
  pelorn::host::SftpOptions options = server.Options();
  options.readConfigFiles = true;
  PromptScript script;
  script.trustKey = true;  // known_hosts holds the key under the address, not the alias
  script.secrets = {account.Password()};
  const Attempt attempt = Connect({"", "pelorn-alias", 0, ""}, options, script);
  fs::remove(config);
  ASSERT_NE(attempt.connection, nullptr) << attempt.error;
  EXPECT_EQ(attempt.connection->User(), account.Name());
  EXPECT_EQ(script.secretQuestions, std::vector<std::string>{"Password for " + account.Name() + "@pelorn-alias:"});
}

// The words of each question, from what servers send: PAM's "Password: ", a second factor's
// "Verification code:", OpenSSH's "(user@host) " prefix, nothing at all, hostile characters.
TEST(SftpLogin, EachQuestionNamesTheAccountAndARetrySaysTheLastAnswerWasWrong) {
  struct Case {
    const char* asked;
    bool retry;
    const char* question;
  } cases[] = {
      {"Password: ", false, "Password for ann@h.example:"},
      {"Password:", true, "Wrong password, try again.\nPassword for ann@h.example:"},
      {"(ann@h.example) Password: ", false, "Password for ann@h.example:"},
      {"Verification code: ", false, "Verification code for ann@h.example:"},
      {"Verification code:", true, "Wrong answer, try again.\nVerification code for ann@h.example:"},
      {"\nOne-time password (OATH) for `ann': ", false, "One-time password (OATH) for `ann' for ann@h.example:"},
      {"", false, "Answer for ann@h.example:"},
      {" : ", true, "Wrong answer, try again.\nAnswer for ann@h.example:"},
      // What would change how the rest reads is dropped: a right-to-left override (U+202E),
      // a terminal's escape, a carriage return; a line break stays.
      {"Pass\u202Eword: ", false, "Password for ann@h.example:"},
      {"Code\x1b[2J\r: ", false, "Code[2J for ann@h.example:"},
      {"Step 2\nCode: ", false, "Step 2\nCode for ann@h.example:"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pelorn::host::LoginQuestion("ann@h.example", c.asked, c.retry), c.question) << c.asked;
}

// An attempt ended while its question waits for the window's thread: it ends at once, and the
// question is never put to the person.
TEST(SftpLogin, AnAttemptEndedWhileItsQuestionWaitsNeverAsksIt) {
  TestAccount account;
  if (!account.Made()) GTEST_SKIP() << account.Why();
  LoginServer server;
  ASSERT_TRUE(server.Start(account, "password")) << server.error;
  PromptScript script;
  script.secrets = {account.Password()};
  bool told = false;
  auto connector = std::make_unique<SftpConnector>(
      pelorn::host::SftpTarget{account.Name(), "127.0.0.1", server.server.Port(), ""}, server.Options(),
      script.Prompts(), [&](std::unique_ptr<SftpConnection>, const std::string&, const std::string&) { told = true; });
  QThread::sleep(3);  // the window's thread is busy: the question waits in its queue
  QElapsedTimer ending;
  ending.start();
  connector.reset();
  EXPECT_LT(ending.elapsed(), 1000);
  pelorn::test::ProcessEvents();
  EXPECT_TRUE(script.secretQuestions.empty());
  EXPECT_FALSE(told);
}

// The window closes while the attempt's question is open (the attempt is ended from inside
// the question): the question returns into nothing freed, and nothing is told afterwards.
class ConnectorServer : public pelorn::test::SshdTest {};

TEST_F(ConnectorServer, AnAttemptEndedWhileItsQuestionIsOpenLeavesNothingBehind) {
  std::ofstream(m_server.Path("known_hosts"))
      << "[127.0.0.1]:" << m_server.Port() << " " << pelorn::test::ReadTextFile(m_server.Path("host_ed25519.pub"));
  pelorn::host::SftpOptions options;
  options.knownHostsFile = m_server.Path("known_hosts");
  options.globalKnownHostsFile = m_server.Path("no_global_known_hosts");
  options.readConfigFiles = false;
  unsetenv("SSH_AUTH_SOCK");
  std::unique_ptr<SftpConnector> connector;
  std::vector<std::string> asked;
  bool told = false;
  pelorn::host::SftpPrompts prompts;
  // What the person's answer would be is never read: the window, and the attempt, are gone.
  prompts.askSecret = [&](const std::string& question, pelorn::host::SecretText& answer) {
    asked.push_back(question);
    connector.reset();
    return answer.Assign(std::string("not read"));
  };
  connector = std::make_unique<SftpConnector>(
      pelorn::host::SftpTarget{"", "127.0.0.1", m_server.Port(), m_server.Path("user_secret_ed25519")}, options,
      prompts, [&](std::unique_ptr<SftpConnection>, const std::string&, const std::string&) { told = true; });
  ASSERT_TRUE(pelorn::test::WaitUntil([&] { return !connector; }, 20000));
  pelorn::test::ProcessEvents();
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_FALSE(told);
}

}  // namespace
