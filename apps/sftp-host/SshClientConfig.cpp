#include "SshClientConfig.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

namespace pelorn::host {

std::optional<std::string> SshConfigValue(const std::string& host, const std::string& keyword,
                                          const std::string& userConfig, const std::string& systemConfig) {
  // The SSH client finds the user's file by the account's home folder, not by $HOME: both
  // files are named in a file of our own, given as -F.
  QTemporaryFile both;
  if (!both.open()) return std::nullopt;
  for (const std::string& file : {userConfig, systemConfig})
    if (QFileInfo::exists(QString::fromStdString(file))) both.write("Include \"" + QByteArray::fromStdString(file) + "\"\n");
  both.flush();
  // "--": a host name that begins with "-" is never taken for an option.
  const QStringList arguments{QStringLiteral("-G"), QStringLiteral("-F"), both.fileName(), QStringLiteral("--"),
                              QString::fromStdString(host)};
  QProcess ssh;
  ssh.start(QStringLiteral("ssh"), arguments);
  if (!ssh.waitForFinished(5000)) {
    ssh.kill();
    ssh.waitForFinished(1000);
    return std::nullopt;
  }
  if (ssh.exitStatus() != QProcess::NormalExit || ssh.exitCode() != 0) return std::nullopt;
  const QByteArray prefix = QByteArray::fromStdString(keyword) + ' ';
  for (const QByteArray& line : ssh.readAllStandardOutput().split('\n'))
    if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().toStdString();
  return std::nullopt;
}

}  // namespace pelorn::host
