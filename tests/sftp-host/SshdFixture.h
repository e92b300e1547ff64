#pragma once
// An OpenSSH server for one test (sshd-fixture.sh): started on 127.0.0.1 with keys made for
// the run, stopped when this object goes (or, should the test die, when its pipe closes).
#include <QProcess>

#include <string>

namespace pelorn::test {

class SshdServer {
 public:
  enum class Started { Yes, NotInstalled, Failed };

  SshdServer() = default;
  ~SshdServer();
  SshdServer(const SshdServer&) = delete;
  SshdServer& operator=(const SshdServer&) = delete;

  // Starts the server with its files in `folder` (an empty private folder) and the lines
  // `extraConfig` added to its sshd_config; `error` says why not.
  Started Start(const std::string& folder, std::string& error, const std::string& extraConfig = {});
  int Port() const { return m_port; }
  // The files the fixture made.
  std::string Path(const std::string& name) const { return m_folder + "/" + name; }
  // The folder the SFTP login starts in.
  std::string Served() const { return Path("served"); }

 private:
  QProcess m_script;
  std::string m_folder;
  int m_port = 0;
};

}  // namespace pelorn::test
