#pragma once
// SftpConnection: one logged-in SSH session with its SFTP channel, made by libssh. Opening it
// checks the server's host key against the user's known_hosts first: a known key goes on, a
// key the file does not hold is shown to the user (its SHA256 fingerprint) and written to the
// file only when they trust it, and a changed key or a key of another type than the file
// holds is refused without asking. Then it logs in: the identity file when one is given
// (its passphrase asked when it has one), else the agent and the default keys, then a
// password when the server takes one (or its own questions, keyboard-interactive). Secrets are asked through the prompts, held in wiped
// buffers, and never logged or kept.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <libssh/libssh.h>
#include <libssh/sftp.h>

#include "SecretText.h"
#include "SftpConnectAbort.h"

struct ssh_channel_callbacks_struct;

namespace pelorn::host {

struct SftpLoginCallbacks;

struct SftpTarget {
  std::string user;  // empty: the login name of this user (or the SSH configuration's)
  std::string host;
  int port = 22;  // 0: the SSH configuration's port for the host, else 22
  std::string identityFile;  // empty: the agent and the default keys
};

// What the user is asked about a host key that known_hosts does not hold.
struct HostKeyQuestion {
  std::string host;
  int port = 22;
  std::string keyType;      // "ssh-ed25519", ...
  std::string fingerprint;  // "SHA256:" and the hash in base64
  std::string knownHostsFile;  // where the key is written when trusted
};

struct SftpPrompts {
  // True when the user trusts the key; unset: no new key is trusted.
  std::function<bool(const HostKeyQuestion&)> trustNewHostKey;
  // Asks for a secret (`question` says which: a passphrase, a password); false when the user
  // cancelled. Unset: no secret is asked for.
  std::function<bool(const std::string& question, SecretText& answer)> askSecret;
};

struct SftpOptions {
  std::string knownHostsFile;        // empty: ~/.ssh/known_hosts
  std::string globalKnownHostsFile;  // empty: the system's
  long timeoutSeconds = 20;          // for the connection
  // An idle connection sends the server a packet this often, so a NAT on the way does not
  // forget it (0: never).
  long keepAliveSeconds = 15;
  // A call that waits this long on the server without a byte arriving ends the connection:
  // the server stopped answering.
  long inactivitySeconds = 30;
  bool readConfigFiles = true;       // ~/.ssh/config and the system's SSH client configuration
};

class SftpConnection {
 public:
  // A logged-in session with its SFTP channel; null, with `error` in words, on any failure.
  // `abort`, when given, ends the attempt from another thread (the prompts must end their
  // questions too).
  static std::unique_ptr<SftpConnection> Open(const SftpTarget& target, const SftpOptions& options,
                                              const SftpPrompts& prompts, std::string& error,
                                              SftpConnectAbort* abort = nullptr);
  ~SftpConnection();
  SftpConnection(const SftpConnection&) = delete;
  SftpConnection& operator=(const SftpConnection&) = delete;

  sftp_session Sftp() const { return m_sftp; }
  // The folder the login starts in (the server's "."), "/" when it cannot tell.
  std::string StartFolder() const;
  // The last SFTP failure in words, with the server's own text when it sent one.
  std::string LastError() const;
  // "user@host:port".
  const std::string& Describe() const { return m_described; }
  // The account logged in as ("user").
  const std::string& User() const { return m_user; }

  // Held by every call that waits on the server (on the worker's thread): from its start, and
  // from each byte that arrives, the server has the inactivity limit to answer.
  class Waiting {
   public:
    explicit Waiting(const SftpConnection& connection);
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

   private:
    const SftpConnection& m_connection;
    bool m_outermost;
  };
  // From any thread: when a call has waited longer than the inactivity limit with no byte,
  // cuts the connection (its socket is shut down, so the waiting call fails at once) and
  // says so; from then on every failure is "HOST stopped answering (no data for N s)".
  bool CutIfStalled();
  // From any thread: shuts the connection's socket down, so whatever waits on it ends.
  void Cut();
  bool Stalled() const { return m_stalled.load(); }
  // On the worker's thread, while no call waits: a packet the server ignores, so that every
  // NAT and firewall on the way sees the connection in use.
  bool SendKeepAlive();
  // From any thread: true once the connection is gone (cut, or found closed by a failure).
  bool Lost() const { return m_stalled.load() || m_lost.load(); }

 private:
  explicit SftpConnection(ssh_session session);

  ssh_session m_session;
  sftp_session m_sftp = nullptr;
  std::string m_described;
  std::string m_user;
  std::unique_ptr<SftpLoginCallbacks> m_login;  // what libssh's callbacks point to
  std::string m_host;
  long m_inactivitySeconds = 30;
  int m_socket = -1;  // the session's socket under a number of ours (closed last)
  // Milliseconds of the steady clock: since when a call waits (0: none), the last byte.
  mutable std::atomic<std::int64_t> m_waitingSince{0};
  mutable std::atomic<std::int64_t> m_lastByte{0};
  std::atomic<bool> m_stalled{false};
  mutable std::atomic<bool> m_lost{false};
  std::unique_ptr<::ssh_channel_callbacks_struct> m_channelCallbacks;  // sees every byte of the channel
};

}  // namespace pelorn::host
