#include "SftpConnection.h"

#include <fcntl.h>
#include <libssh/callbacks.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <pelorn/platform/XdgBaseDirectories.h>

#include "KnownHostsNames.h"
#include "LoginQuestions.h"
#include "SshClientConfig.h"

namespace pelorn::host {
namespace {

// The user's home, for ~/.ssh: $HOME when it is absolute (a relative one would make the known
// hosts depend on the working folder), else the account's home folder.
std::string HomeFolder() {
  if (std::string home = AbsoluteHomeFolder(); !home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : "/";
}

std::string SessionError(ssh_session session) {
  const char* text = ssh_get_error(session);
  return text && *text ? text : "no reason given";
}

// Asks the user for a secret on libssh's behalf (the passphrase of a key file).
struct SecretAsker {
  // Borrowed from the caller of Open and reset to null before the asker is kept; AskSecret refuses
  // when it is null.
  const SftpPrompts* prompts = nullptr;
  std::string question;  // empty: libssh's own
  // Stays set once the user cancels: further callbacks fail without asking, and Open then skips
  // the password and interactive logins.
  bool cancelled = false;
};

// Callback in libssh's form: 0 with a NUL-terminated secret in buffer, or -1 when there is none.
// The echo and verify hints are ignored. The local answer is wiped on return, so the only copy
// left by this function is the one in libssh's buffer.
int AskSecret(const char* prompt, char* buffer, std::size_t size, int /*echo*/, int /*verify*/, void* userdata) {
  auto* asker = static_cast<SecretAsker*>(userdata);
  if (!asker || !asker->prompts || !asker->prompts->askSecret || asker->cancelled) return -1;
  SecretText answer;
  // A question set by the caller goes first, then libssh's prompt, then a plain default.
  const std::string question = !asker->question.empty() ? asker->question : prompt ? prompt : "Passphrase:";
  if (!asker->prompts->askSecret(question, answer)) {
    asker->cancelled = true;
    return -1;
  }
  // The NUL must fit as well: a buffer of 128 bytes takes a secret of at most 127. A longer one is
  // refused rather than cut, since a shortened passphrase would only look like a wrong one.
  if (answer.size() + 1 > size) return -1;
  std::memcpy(buffer, answer.c_str(), answer.size() + 1);
  return 0;
}

struct ServerKey {
  std::string type;
  std::string fingerprint;
};

// The type and SHA256 fingerprint of a public key; false when it cannot be hashed.
bool DescribeKey(ssh_key publicKey, ServerKey& key) {
  unsigned char* hash = nullptr;
  std::size_t hashSize = 0;
  if (ssh_get_publickey_hash(publicKey, SSH_PUBLICKEY_HASH_SHA256, &hash, &hashSize) != 0) return false;
  const char* type = ssh_key_type_to_char(ssh_key_type(publicKey));
  key.type = type ? type : "?";
  char* text = ssh_get_fingerprint_hash(SSH_PUBLICKEY_HASH_SHA256, hash, hashSize);
  ssh_clean_pubkey_hash(&hash);
  if (!text) return false;
  key.fingerprint = text;
  ssh_string_free_char(text);
  return true;
}

bool ReadServerKey(ssh_session session, ServerKey& key, std::string& error) {
  ssh_key publicKey = nullptr;
  if (ssh_get_server_publickey(session, &publicKey) != SSH_OK) {
    error = "the server sent no host key: " + SessionError(session);
    return false;
  }
  const bool described = DescribeKey(publicKey, key);
  ssh_key_free(publicKey);
  if (!described) error = "cannot hash the server's host key";
  return described;
}

// What known_hosts holds for the server when its key changed: the key's fingerprint and the
// line of the file that holds it.
struct KnownKey {
  ServerKey key;
  int line = 0;
};

// Read with libssh's own reader of a known_hosts line, which knows hashed host names too;
// `hostSpec` is the name as the file holds it ("[host]:port" off port 22).
std::optional<KnownKey> ReadKnownKey(const std::string& hostSpec, const std::string& knownHosts) {
  std::ifstream file(knownHosts);
  std::string text;
  for (int number = 1; std::getline(file, text); ++number) {
    ssh_knownhosts_entry* entry = nullptr;
    if (ssh_known_hosts_parse_line(hostSpec.c_str(), text.c_str(), &entry) != SSH_OK || !entry) continue;
    KnownKey known;
    known.line = number;
    const bool described = entry->publickey && DescribeKey(entry->publickey, known.key);
    ssh_knownhosts_entry_free(entry);
    if (described) return known;
  }
  return std::nullopt;
}

// Appends the server's entry ("[host]:port" off port 22, as the SSH client writes it; its name
// hashed when `hashName`) to the user's known_hosts: a missing file is made readable by its
// owner only, in a folder of the owner's only when that is missing too.
bool AddKnownHost(ssh_session session, const std::string& knownHosts, bool hashName, std::string& error) {
  char* line = nullptr;
  if (ssh_session_export_known_hosts_entry(session, &line) != SSH_OK || !line) {
    error = "cannot make the known_hosts entry: " + SessionError(session);
    return false;
  }
  std::string entry = line;
  ssh_string_free_char(line);
  if (const std::string::size_type space = entry.find(' '); hashName && space != std::string::npos) {
    const std::string hashed = HashKnownHostsName(entry.substr(0, space));
    if (hashed.empty()) {
      error = "cannot hash the host's name for " + knownHosts;
      return false;
    }
    entry.replace(0, space, hashed);
  }
  if (!entry.ends_with('\n')) entry += '\n';
  const std::string::size_type slash = knownHosts.rfind('/');
  if (slash != std::string::npos && slash > 0) mkdir(knownHosts.substr(0, slash).c_str(), 0700);
  const int fd = open(knownHosts.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error = "cannot add the host key to " + knownHosts + ": " + std::strerror(errno);
    return false;
  }
  // A last line without its end keeps it: the entry starts a line of its own.
  struct stat st {};
  char last = '\n';
  if (fstat(fd, &st) == 0 && st.st_size > 0 && pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
    entry.insert(entry.begin(), '\n');
  const bool written = write(fd, entry.data(), entry.size()) == static_cast<ssize_t>(entry.size());
  const int savedErrno = errno;
  const bool closed = close(fd) == 0;
  if (!written || !closed) {
    error = "cannot add the host key to " + knownHosts + ": " + std::strerror(written ? errno : savedErrno);
    return false;
  }
  return true;
}

// `port` is the one connected to: the target's, or the SSH configuration's when none was given.
// `readConfig`: the user's SSH configuration counts (whether it hashes known_hosts names).
bool CheckHostKey(ssh_session session, const SftpTarget& target, int port, const std::string& knownHosts,
                  bool readConfig, const SftpPrompts& prompts, std::string& error) {
  ServerKey key;
  if (!ReadServerKey(session, key, error)) return false;
  const std::string host = target.host + (port == 22 ? "" : ":" + std::to_string(port));
  switch (ssh_session_is_known_server(session)) {
    case SSH_KNOWN_HOSTS_OK: return true;
    case SSH_KNOWN_HOSTS_CHANGED: {
      // As loud as the SSH client: this is what an attack between here and the server looks like.
      const std::string hostSpec = port == 22 ? target.host : "[" + target.host + "]:" + std::to_string(port);
      const std::optional<KnownKey> known = ReadKnownKey(hostSpec, knownHosts);
      const std::string where = known ? "line " + std::to_string(known->line) + " of " + knownHosts : knownHosts;
      error = "WARNING: the host key of " + host +
              " has changed. Someone may be intercepting the connection (a man-in-the-middle attack), or the "
              "server's key was replaced.\nThe server now shows " + key.type + " " + key.fingerprint +
              ".\nYour known hosts hold " + (known ? known->key.type + " " + known->key.fingerprint : "another key") +
              " (" + where + ").\nThe key is not trusted. If the change is expected, check with the server's "
              "administrator and remove that line.";
      return false;
    }
    case SSH_KNOWN_HOSTS_OTHER:
      error = "the server " + host + " shows a " + key.type + " host key, but " + knownHosts +
              " holds a key of another type for it; it is not trusted";
      return false;
    case SSH_KNOWN_HOSTS_NOT_FOUND:
    case SSH_KNOWN_HOSTS_UNKNOWN: {
      // Without a way to ask, a new key is refused, never trusted on first sight.
      if (!prompts.trustNewHostKey) {
        error = "the host key of " + host + " (" + key.type + " " + key.fingerprint + ") is not in " + knownHosts +
                " and there is no way to ask whether to trust it; it is not trusted";
        return false;
      }
      const HostKeyQuestion question{target.host, port, key.type, key.fingerprint, knownHosts};
      if (!prompts.trustNewHostKey(question)) {
        error = "the host key of " + host + " (" + key.type + " " + key.fingerprint + ") is not trusted";
        return false;
      }
      const bool hashName = readConfig && SshConfigHashesKnownHosts(target.host, HomeFolder() + "/.ssh/config");
      return AddKnownHost(session, knownHosts, hashName, error);
    }
    case SSH_KNOWN_HOSTS_ERROR:
    default: error = "cannot check the host key against " + knownHosts + ": " + SessionError(session); return false;
  }
}

// Turns the bit set into words for the login error: the password and interactive bits give
// "password, keyboard-interactive". Bits not in the table are left out, and no known bit gives
// "none".
std::string MethodNames(int methods) {
  std::string names;
  const std::pair<int, const char*> known[] = {{SSH_AUTH_METHOD_PUBLICKEY, "publickey"},
                                               {SSH_AUTH_METHOD_PASSWORD, "password"},
                                               {SSH_AUTH_METHOD_INTERACTIVE, "keyboard-interactive"},
                                               {SSH_AUTH_METHOD_HOSTBASED, "hostbased"},
                                               {SSH_AUTH_METHOD_GSSAPI_MIC, "gssapi-with-mic"}};
  for (const auto& [bit, name] : known)
    if (methods & bit) names += (names.empty() ? "" : ", ") + std::string(name);
  return names.empty() ? "none" : names;
}

// Each login step returns libssh's result: SSH_AUTH_SUCCESS, SSH_AUTH_PARTIAL (accepted, and
// the server asks for another method too), else refused with `why`.
int LogInWithIdentityFile(ssh_session session, const std::string& file, SecretAsker& asker, std::string& why) {
  ssh_key key = nullptr;
  asker.question = "Passphrase of the key " + file + ":";
  const int imported = ssh_pki_import_privkey_file(file.c_str(), nullptr, AskSecret, &asker, &key);
  asker.question.clear();
  if (imported != SSH_OK) {
    why = asker.cancelled ? "the passphrase of " + file + " was not given"
                          : "cannot read the private key " + file + " (a wrong passphrase, or not a key file)";
    return SSH_AUTH_DENIED;
  }
  const int result = ssh_userauth_publickey(session, nullptr, key);
  ssh_key_free(key);
  if (result != SSH_AUTH_SUCCESS && result != SSH_AUTH_PARTIAL)
    why = result == SSH_AUTH_ERROR ? SessionError(session) : "the server did not accept the key " + file;
  return result;
}

int LogInWithPassword(ssh_session session, const std::string& account, const SftpPrompts& prompts,
                      std::string& why) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    SecretText password;
    if (!prompts.askSecret(LoginQuestion(account, "Password", attempt > 0), password)) {
      why = "no password was given";
      return SSH_AUTH_DENIED;
    }
    const int result = ssh_userauth_password(session, nullptr, password.c_str());
    if (result == SSH_AUTH_SUCCESS || result == SSH_AUTH_PARTIAL) return result;
    if (result == SSH_AUTH_ERROR) {
      why = SessionError(session);
      return result;
    }
    why = "the server did not accept the password";
  }
  return SSH_AUTH_DENIED;
}

// The server's own questions (keyboard-interactive: a password, a one-time code), each asked
// as a secret naming the account; three tries, as for a password. A server that refuses
// without asking anything is not asked again.
int LogInInteractively(ssh_session session, const std::string& account, const SftpPrompts& prompts,
                       std::string& why) {
  int result = SSH_AUTH_DENIED;
  for (int attempt = 0; attempt < 3; ++attempt) {
    bool asked = false;
    result = ssh_userauth_kbdint(session, nullptr, nullptr);
    while (result == SSH_AUTH_INFO) {
      const int count = ssh_userauth_kbdint_getnprompts(session);
      for (int i = 0; i < count; ++i) {
        char echo = 0;
        const char* question = ssh_userauth_kbdint_getprompt(session, static_cast<unsigned>(i), &echo);
        SecretText answer;
        // Only the first question of a retry says that the last answers were wrong.
        if (!prompts.askSecret(LoginQuestion(account, question ? question : "", attempt > 0 && !asked), answer)) {
          why = "the server's question was not answered";
          return SSH_AUTH_DENIED;
        }
        asked = true;
        if (ssh_userauth_kbdint_setanswer(session, static_cast<unsigned>(i), answer.c_str()) < 0) {
          why = SessionError(session);
          return SSH_AUTH_ERROR;
        }
      }
      result = ssh_userauth_kbdint(session, nullptr, nullptr);
    }
    if (result == SSH_AUTH_SUCCESS || result == SSH_AUTH_PARTIAL) return result;
    if (result == SSH_AUTH_ERROR) {
      why = SessionError(session);
      return result;
    }
    why = "the server did not accept the answers";
    if (!asked) break;
  }
  return result;
}

// ssh_connect (the TCP connection, the server's greeting, the key exchange) bounded by
// `timeoutSeconds` and ended early by an abort: it runs without blocking, looking between
// steps whether to give up.
bool ConnectSession(ssh_session session, long timeoutSeconds, SftpConnectAbort* abort, std::string& why) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  ssh_set_blocking(session, 0);
  int result = SSH_AGAIN;
  for (;;) {
    if (abort && abort->Aborted()) {
      why = "the attempt was stopped";
      break;
    }
    result = ssh_connect(session);
    if (result == SSH_OK) break;
    if (result != SSH_AGAIN) {
      why = SessionError(session);
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      why = "no answer within " + std::to_string(timeoutSeconds) + " s";
      break;
    }
    const socket_t fd = ssh_get_fd(session);
    pollfd ready{fd, POLLIN, 0};
    if (fd == SSH_INVALID_SOCKET || poll(&ready, 1, 50) < 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ssh_set_blocking(session, 1);
  return result == SSH_OK;
}

}  // namespace

// Lives on the heap because libssh keeps the pointer to callbacks, and callbacks points on to
// asker: neither may move while the session exists.
struct SftpLoginCallbacks {
  SecretAsker asker;
  ssh_callbacks_struct callbacks{};
};

namespace {
// Milliseconds of the steady clock.
std::int64_t SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Each arrival of channel data, seen before the SFTP reader takes it (nothing is consumed).
int NoteChannelData(ssh_session, ssh_channel, void*, uint32_t, int, void* userdata) {
  static_cast<std::atomic<std::int64_t>*>(userdata)->store(SteadyMilliseconds());
  return 0;
}
}  // namespace

// Takes over the session; the destructor frees it.
SftpConnection::SftpConnection(ssh_session session) : m_session(session) {}

SftpConnection::Waiting::Waiting(const SftpConnection& connection)
    : m_connection(connection), m_outermost(connection.m_waitingSince.load() == 0) {
  if (m_outermost) m_connection.m_waitingSince.store(SteadyMilliseconds());
}

SftpConnection::Waiting::~Waiting() {
  if (m_outermost) m_connection.m_waitingSince.store(0);
}

bool SftpConnection::CutIfStalled() {
  const std::int64_t since = m_waitingSince.load();
  if (since == 0 || m_stalled.load()) return false;
  const std::int64_t quiet = SteadyMilliseconds() - std::max(since, m_lastByte.load());
  if (quiet < m_inactivitySeconds * 1000) return false;
  m_stalled.store(true);
  Cut();
  return true;
}

bool SftpConnection::SendKeepAlive() {
  // Counted as a wait: a send that a stalled server's full window holds up is cut in time.
  const Waiting waiting(*this);
  return !Lost() && ssh_send_ignore(m_session, "") == SSH_OK;
}

void SftpConnection::Cut() {
  if (m_socket >= 0) shutdown(m_socket, SHUT_RDWR);
}

std::unique_ptr<SftpConnection> SftpConnection::Open(const SftpTarget& target, const SftpOptions& options,
                                                     const SftpPrompts& prompts, std::string& error,
                                                     SftpConnectAbort* abort) {
  ssh_session session = ssh_new();
  if (!session) {
    error = "cannot make an SSH session";
    return nullptr;
  }
  std::unique_ptr<SftpConnection> connection(new SftpConnection(session));
  if (target.host.empty() || target.port < 0 || target.port > 65535) {
    error = "no host or no valid port (1 to 65535, or 0 for the configured one) to connect to";
    return nullptr;
  }
  // The user's SSH folder from $HOME, as every other file of this user is found.
  const std::string sshFolder = HomeFolder() + "/.ssh";
  const std::string knownHosts = options.knownHostsFile.empty() ? sshFolder + "/known_hosts" : options.knownHostsFile;
  const int givenPort = target.port;
  const long timeout = options.timeoutSeconds > 0 ? options.timeoutSeconds : 20;
  const bool noConfig = false;
  // Every SFTP request waits for its reply: without this, small packets wait for the
  // delayed acknowledgement of the one before.
  const int noDelay = 1;
  bool set = ssh_options_set(session, SSH_OPTIONS_HOST, target.host.c_str()) == SSH_OK &&
             ssh_options_set(session, SSH_OPTIONS_SSH_DIR, sshFolder.c_str()) == SSH_OK;
  // The configuration files first, so that what the caller gives wins over them.
  if (set && options.readConfigFiles) set = ssh_options_parse_config(session, nullptr) == SSH_OK;
  // No user given: the one the SSH client's configuration gives for the host (`User`), read as
  // the client reads it, so `--sftp ALIAS` logs in as `ssh ALIAS` does.
  std::string user = target.user;
  if (user.empty() && options.readConfigFiles)
    user = SshConfigValue(target.host, "user", sshFolder + "/config").value_or("");
  set = set && (user.empty() || ssh_options_set(session, SSH_OPTIONS_USER, user.c_str()) == SSH_OK) &&
        (givenPort == 0 || ssh_options_set(session, SSH_OPTIONS_PORT, &givenPort) == SSH_OK) &&
        ssh_options_set(session, SSH_OPTIONS_TIMEOUT, &timeout) == SSH_OK &&
        ssh_options_set(session, SSH_OPTIONS_NODELAY, &noDelay) == SSH_OK &&
        ssh_options_set(session, SSH_OPTIONS_KNOWNHOSTS, knownHosts.c_str()) == SSH_OK &&
        (options.globalKnownHostsFile.empty() ||
         ssh_options_set(session, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, options.globalKnownHostsFile.c_str()) == SSH_OK) &&
        ssh_options_set(session, SSH_OPTIONS_PROCESS_CONFIG, &noConfig) == SSH_OK;
  if (!set) {
    error = "cannot set up the SSH session: " + SessionError(session);
    return nullptr;
  }
  // No port given: the configuration's for this host, else the SSH port.
  unsigned int configured = 0;
  const int port = givenPort ? givenPort : ssh_options_get_port(session, &configured) == SSH_OK && configured ? static_cast<int>(configured) : 22;
  char* loginName = nullptr;
  connection->m_user = ssh_options_get(session, SSH_OPTIONS_USER, &loginName) == SSH_OK ? loginName : "";
  ssh_string_free_char(loginName);
  const std::string account = connection->m_user + "@" + target.host;
  connection->m_described = account + ":" + std::to_string(port);

  if (std::string why; !ConnectSession(session, timeout, abort, why)) {
    error = "cannot connect to " + target.host + " port " + std::to_string(port) + ": " + why;
    return nullptr;
  }
  // From here every wait is on the socket: an abort shuts it down.
  if (abort && !abort->Watch(ssh_get_fd(session))) {
    error = "the connection to " + target.host + " was stopped";
    return nullptr;
  }
  if (!CheckHostKey(session, target, port, knownHosts, options.readConfigFiles, prompts, error)) return nullptr;

  // A passphrase that libssh needs (a default key's) is asked through the same prompt.
  auto login = std::make_unique<SftpLoginCallbacks>();
  login->asker.prompts = &prompts;
  ssh_callbacks_init(&login->callbacks);
  login->callbacks.userdata = &login->asker;
  login->callbacks.auth_function = AskSecret;
  ssh_set_callbacks(session, &login->callbacks);

  int result = ssh_userauth_none(session, nullptr);
  std::string why;
  if (result == SSH_AUTH_ERROR) {
    error = "cannot log in to " + target.host + ": " + SessionError(session);
    return nullptr;
  }
  int methods = ssh_userauth_list(session, nullptr);
  bool loggedIn = result == SSH_AUTH_SUCCESS;
  bool partial = false;
  // A method the server accepts in part (it asks for another one too, as AuthenticationMethods
  // "publickey,password" does) goes on with the methods it still offers.
  const auto took = [&](int stepResult) {
    loggedIn = stepResult == SSH_AUTH_SUCCESS;
    if (stepResult == SSH_AUTH_PARTIAL) {
      partial = true;
      methods = ssh_userauth_list(session, nullptr);
    }
  };
  if (!loggedIn && (methods & SSH_AUTH_METHOD_PUBLICKEY) && !target.identityFile.empty())
    took(LogInWithIdentityFile(session, target.identityFile, login->asker, why));
  if (!loggedIn && (methods & SSH_AUTH_METHOD_PUBLICKEY) && (target.identityFile.empty() || partial)) {
    result = ssh_userauth_publickey_auto(session, nullptr, nullptr);
    if (result != SSH_AUTH_SUCCESS && result != SSH_AUTH_PARTIAL)
      why = result == SSH_AUTH_ERROR ? SessionError(session) : "the server took none of the agent's or default keys";
    took(result);
  }
  const auto mayAsk = [&] { return prompts.askSecret && !login->asker.cancelled; };
  // The server's own questions only when no password was asked, or when the password was
  // taken in part: a person who gave up on the password is not asked again.
  bool passwordRefused = false;
  if (!loggedIn && (methods & SSH_AUTH_METHOD_PASSWORD) && mayAsk()) {
    const int passwordResult = LogInWithPassword(session, account, prompts, why);
    passwordRefused = passwordResult != SSH_AUTH_SUCCESS && passwordResult != SSH_AUTH_PARTIAL;
    took(passwordResult);
  }
  if (!loggedIn && !passwordRefused && (methods & SSH_AUTH_METHOD_INTERACTIVE) && mayAsk())
    took(LogInInteractively(session, account, prompts, why));
  if (!loggedIn && partial && why.empty()) why = "the server asks for more than this program can give";
  login->asker.prompts = nullptr;  // nothing may ask once Open has returned
  if (abort && abort->Aborted()) {
    error = "the connection to " + target.host + " was stopped";
    return nullptr;
  }
  connection->m_login = std::move(login);
  if (!loggedIn) {
    error = "cannot log in as " + account + (why.empty() ? "" : ": " + why) + " (the server takes " +
            MethodNames(methods) + ")";
    return nullptr;
  }

  connection->m_sftp = sftp_new(session);
  if (!connection->m_sftp || sftp_init(connection->m_sftp) != SSH_OK) {
    error = "the server " + target.host + " has no SFTP service for " + account + ": " + SessionError(session);
    return nullptr;
  }
  // From now on a stalled server is named by the inactivity limit (CutIfStalled), not by
  // libssh's own wait, which would only start waiting again.
  connection->m_host = target.host;
  connection->m_inactivitySeconds = options.inactivitySeconds > 0 ? options.inactivitySeconds : 30;
  // A number of our own for the socket: libssh closes its own once it finds the connection
  // lost, and that number may then be another socket's, which a cut must never shut down.
  connection->m_socket = fcntl(ssh_get_fd(session), F_DUPFD_CLOEXEC, 0);
  const long replyTimeout = connection->m_inactivitySeconds + 10;
  ssh_options_set(session, SSH_OPTIONS_TIMEOUT, &replyTimeout);
  connection->m_channelCallbacks = std::make_unique<ssh_channel_callbacks_struct>();
  ssh_callbacks_init(connection->m_channelCallbacks.get());
  connection->m_channelCallbacks->userdata = &connection->m_lastByte;
  connection->m_channelCallbacks->channel_data_function = NoteChannelData;
  ssh_add_channel_callbacks(connection->m_sftp->channel, connection->m_channelCallbacks.get());
  return connection;
}

SftpConnection::~SftpConnection() {
  if (m_sftp) sftp_free(m_sftp);
  ssh_disconnect(m_session);
  ssh_free(m_session);
  if (m_socket >= 0) close(m_socket);
}

std::string SftpConnection::StartFolder() const {
  char* path = sftp_canonicalize_path(m_sftp, ".");
  // An answer that is missing or not absolute gives "/", so callers get an absolute path in any
  // case.
  std::string folder = path && *path == '/' ? path : "/";
  ssh_string_free_char(path);
  return folder;
}

std::string SftpConnection::LastError() const {
  static const char* const kWords[] = {"no error", "end of file", "no such file or folder", "permission denied",
                                       "the server failed", "a bad message", "no connection", "the connection is lost",
                                       "not supported by the server", "an invalid handle", "no such path",
                                       "an entry of that name exists", "write-protected", "no medium"};
  if (m_stalled.load())
    return m_host + " stopped answering (no data for " + std::to_string(m_inactivitySeconds) + " s)";
  const int code = m_sftp ? sftp_get_error(m_sftp) : 0;
  std::string words = code > 0 && code < static_cast<int>(std::size(kWords)) ? kWords[code] : "";
  if (!ssh_is_connected(m_session)) {
    words = "the connection to the server is lost";
    m_lost.store(true);
  }
  const char* text = ssh_get_error(m_session);
  if (text && *text) words += (words.empty() ? "" : " (") + std::string(text) + (words.empty() ? "" : ")");
  return words.empty() ? "no reason given" : words;
}

}  // namespace pelorn::host
