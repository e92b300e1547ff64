#include "KnownHostsNames.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sodium.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

namespace pelorn::host {
namespace {
std::string Base64(const unsigned char* bytes, std::size_t size) {
  std::string text(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
  text.resize(text.find('\0'));
  return text;
}
}  // namespace

std::string HashKnownHostsName(const std::string& name, const unsigned char (&salt)[20]) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!HMAC(EVP_sha1(), salt, sizeof salt, reinterpret_cast<const unsigned char*>(name.data()), name.size(), mac,
            &size))
    return {};
  return "|1|" + Base64(salt, sizeof salt) + "|" + Base64(mac, size);
}

std::string HashKnownHostsName(const std::string& name) {
  unsigned char salt[20];
  randombytes_buf(salt, sizeof salt);
  return HashKnownHostsName(name, salt);
}

bool SshConfigHashesKnownHosts(const std::string& host, const std::string& userConfig,
                               const std::string& systemConfig) {
  // The SSH client reads the user's file, then the system's; it finds the user's by the
  // account's home folder, not by $HOME. Both are named in a file of our own, given as -F.
  QTemporaryFile both;
  if (!both.open()) return false;
  for (const std::string& file : {userConfig, systemConfig})
    if (QFileInfo::exists(QString::fromStdString(file))) both.write("Include \"" + QByteArray::fromStdString(file) + "\"\n");
  both.flush();
  // "--": a host name that begins with "-" is never taken for an option.
  QStringList arguments{QStringLiteral("-G"), QStringLiteral("-F"), both.fileName(), QStringLiteral("--"),
                        QString::fromStdString(host)};
  QProcess ssh;
  ssh.start(QStringLiteral("ssh"), arguments);
  if (!ssh.waitForFinished(5000)) {
    ssh.kill();
    ssh.waitForFinished(1000);
    return false;
  }
  if (ssh.exitStatus() != QProcess::NormalExit || ssh.exitCode() != 0) return false;
  for (const QByteArray& line : ssh.readAllStandardOutput().split('\n'))
    if (line.trimmed() == "hashknownhosts yes") return true;
  return false;
}

}  // namespace pelorn::host
