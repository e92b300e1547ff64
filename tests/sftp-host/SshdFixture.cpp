/*
 * Runs the fixture script under bash and reads its output until it names the port, then leaves it
 * running. The destructor ends it by closing its standard input, and kills it only if it has not
 * finished after ten seconds.
 */
#include "SshdFixture.h"

#include <unistd.h>

namespace pelorn::test {

SshdServer::~SshdServer() {
  if (m_script.state() == QProcess::NotRunning) return;
  m_script.closeWriteChannel();
  if (!m_script.waitForFinished(10000)) m_script.kill();
  m_script.waitForFinished(2000);
}

SshdServer::Started SshdServer::Start(const std::string& folder, std::string& error, const std::string& extraConfig) {
  if (access("/usr/sbin/sshd", X_OK) != 0) return Started::NotInstalled;
  m_folder = folder;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("SSHD_FIXTURE_EXTRA_CONFIG"), QString::fromStdString(extraConfig));
  m_script.setProcessEnvironment(environment);
  m_script.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  m_script.start(QStringLiteral("/bin/bash"), {QStringLiteral(SSHD_FIXTURE_SCRIPT), QString::fromStdString(folder)});
  // A complete line can still be buffered when the wait fails, hence the second condition. The 15
  // seconds bound each wait for output, not the whole start.
  while (m_script.waitForReadyRead(15000) || m_script.canReadLine()) {
    if (!m_script.canReadLine()) continue;
    const QByteArray line = m_script.readLine().trimmed();
    if (line.startsWith("port ")) {
      m_port = line.mid(5).toInt();
      return Started::Yes;
    }
  }
  m_script.waitForFinished(5000);
  // Exit status 77 counts as not installed, and `error` is then left as it was.
  if (m_script.exitCode() == 77) return Started::NotInstalled;
  error = "the sshd fixture did not start (exit status " + std::to_string(m_script.exitCode()) + ")";
  return Started::Failed;
}

}  // namespace pelorn::test
