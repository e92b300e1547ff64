#pragma once
// The files of an SFTP server as a FileBackend, over one SftpConnection (which it owns).
#include <memory>

#include "FileBackend.h"
#include "SftpConnection.h"

namespace pelorn::host {

class SftpBackend : public FileBackend {
 public:
  explicit SftpBackend(std::unique_ptr<SftpConnection> connection) : m_connection(std::move(connection)) {}

  SftpConnection& Connection() { return *m_connection; }

  bool List(const std::string& folder, std::vector<BackendEntry>& entries, std::string& why) override;
  Kind KindOf(const std::string& path, std::string& why) override;
  bool Rename(const std::string& from, const std::string& to, std::string& why) override;
  bool RemoveFile(const std::string& path, std::string& why) override;
  bool RemoveFolder(const std::string& path, std::string& why) override;
  bool MakeFolder(const std::string& path, std::string& why) override;
  std::unique_ptr<FileSource> OpenServedFile(const std::string& path, std::string& why) override;
  std::unique_ptr<FileSink> CreateServedFile(const std::string& path, std::string& why) override;
  std::unique_ptr<FileSink> ReplaceServedFile(const std::string& path, std::string& why) override;
  // The listing names the entry's owner, and it is the login's account: a server that sends
  // only numbers does not say which number the login has.
  bool OwnsEntry(const BackendEntry& entry) const override;

 private:
  bool Failed(std::string& why) const;
  // A part file for `path`, to take its name once complete (`replace`: also over a file).
  std::unique_ptr<FileSink> NewServedFile(const std::string& path, bool replace, std::string& why);

  std::unique_ptr<SftpConnection> m_connection;
};

}  // namespace pelorn::host
