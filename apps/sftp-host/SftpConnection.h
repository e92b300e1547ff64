#pragma once
// SftpConnection: one logged-in SSH session with its SFTP channel, made by libssh. Opening it
// checks the server's host key against the user's known_hosts first: a known key goes on, a
// key the file does not hold is shown to the user (its SHA256 fingerprint) and written to the
// file only when they trust it, and a changed key or a key of another type than the file
// holds is refused without asking. Then it logs in: the identity file when one is given
// (its passphrase asked when it has one), else the agent and the default keys, then a
// password when the server takes one (or its own questions, keyboard-interactive). Secrets are asked through the prompts, held in wiped
// buffers, and never logged or kept.
#include <functional>
#include <memory>
#include <string>

#include <libssh/libssh.h>
#include <libssh/sftp.h>

#include "SecretText.h"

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
  long timeoutSeconds = 20;          // for the connection and every reply
  bool readConfigFiles = true;       // ~/.ssh/config and the system's SSH client configuration
};

class SftpConnection {
 public:
  // A logged-in session with its SFTP channel; null, with `error` in words, on any failure.
  static std::unique_ptr<SftpConnection> Open(const SftpTarget& target, const SftpOptions& options,
                                              const SftpPrompts& prompts, std::string& error);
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

 private:
  explicit SftpConnection(ssh_session session);

  ssh_session m_session;
  sftp_session m_sftp = nullptr;
  std::string m_described;
  std::unique_ptr<SftpLoginCallbacks> m_login;  // what libssh's callbacks point to
};

}  // namespace pelorn::host
