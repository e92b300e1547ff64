/*
 * Carries out file operations on a server as SFTP requests over one shared SftpConnection. Code
 * that sends requests holds a Waiting, which lets CutIfStalled end a wait on a silent server;
 * nested ones, as when Finish calls Rename, leave the outermost in charge. Reading goes through a
 * source holding an open remote handle. Writing goes to a part file, which the sink's Finish
 * renames through the backend. Sources and sinks only refer to the connection or backend, so they
 * must be destroyed first.
 */
#include "SftpBackend.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "SftpEntryAttributes.h"
#include "PartFiles.h"

namespace pelorn::host {
namespace {

// unique_ptr skips the deleter on null, so a failed lstat simply becomes an empty Attributes that
// tests as false.
struct AttributesFree {
  void operator()(sftp_attributes attributes) const { sftp_attributes_free(attributes); }
};
using Attributes = std::unique_ptr<sftp_attributes_struct, AttributesFree>;

class SftpSource : public FileSource {
 public:
  SftpSource(sftp_file file, const SftpConnection& connection) : m_file(file), m_connection(connection) {}
  // Closing sends a request and waits for its reply, so it needs a Waiting like any read.
  ~SftpSource() override {
    const SftpConnection::Waiting waiting(m_connection);
    sftp_close(m_file);
  }
  SftpSource(const SftpSource&) = delete;
  SftpSource& operator=(const SftpSource&) = delete;

  // Returns the bytes read, possibly fewer than `size`, 0 at the end of the file, or a negative
  // number on failure; only then is `why` set.
  long long Read(char* buffer, std::size_t size, std::string& why) override {
    const SftpConnection::Waiting waiting(m_connection);
    const ssize_t n = sftp_read(m_file, buffer, size);
    if (n < 0) why = m_connection.LastError();
    return n;
  }

 private:
  sftp_file m_file;
  const SftpConnection& m_connection;
};

// Writes the part file beside the final name, and renames it there (never over an entry)
// once it is complete. A file it replaces is moved aside first, and back when the rename
// fails; it is removed only once the new file has its name.
class SftpSink : public FileSink {
 public:
  static constexpr std::size_t kMaxWrite = 64 * 1024;

  SftpSink(sftp_file file, std::string partPath, std::string path, bool replace, SftpBackend& backend)
      : m_file(file), m_partPath(std::move(partPath)), m_path(std::move(path)), m_replace(replace), m_backend(backend) {}
  // A sink dropped without Finish discards its part file. A finished one has a null m_file and is
  // left alone.
  ~SftpSink() override {
    std::string ignored;
    if (m_file) Finish(false, ignored);
  }
  SftpSink(const SftpSink&) = delete;
  SftpSink& operator=(const SftpSink&) = delete;

  // Sends the data in pieces: 150000 bytes go as at most 65536 at a time, so 65536, 65536 and
  // 18928 when each is taken whole. A failure can leave some of the data in the part file, which
  // stays until Finish.
  bool Write(const char* data, std::size_t size, std::string& why) override {
    const SftpConnection::Waiting waiting(m_backend.Connection());
    while (size > 0) {
      // One request carries at most what every server takes in one message.
      const ssize_t n = sftp_write(m_file, data, std::min(size, kMaxWrite));
      // Zero counts as failure too, since the loop would otherwise never advance.
      if (n <= 0) {
        why = m_backend.Connection().LastError();
        return false;
      }
      data += n;
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }

  // To be called once. True only when the file was kept under its final name; a requested discard
  // also returns false, with `why` untouched if the close succeeded.
  bool Finish(bool keep, std::string& why) override {
    const SftpConnection::Waiting waiting(m_backend.Connection());
    bool ok = sftp_close(m_file) == SSH_OK;
    // sftp_close frees the handle even when it fails, so it must not be used again.
    m_file = nullptr;
    if (!ok) why = m_backend.Connection().LastError();
    if (keep && ok) ok = m_replace ? TakePlace(why) : m_backend.Rename(m_partPath, m_path, why);
    if (!keep || !ok) {
      sftp_unlink(m_backend.Connection().Sftp(), m_partPath.c_str());
      ok = false;
    }
    return ok;
  }

 private:
  // Needs two renames because Rename refuses a name that is taken. Between them the old contents
  // exist only under the aside name, and they stay there if moving them back fails.
  bool TakePlace(std::string& why) {
    sftp_session sftp = m_backend.Connection().Sftp();
    const std::string aside = ReplacedFilePath(m_path);
    // Looked up again, as the entry may have come or gone while the data was being written.
    const bool there = Attributes{sftp_lstat(sftp, m_path.c_str())} != nullptr;
    if (there && !m_backend.Rename(m_path, aside, why)) {
      // A replace cut short earlier left the old file there: it is the person's, kept.
      why = "cannot move the old file aside to " + aside + ": " + why;
      return false;
    }
    if (!m_backend.Rename(m_partPath, m_path, why)) {
      // The reason for the failed rename stays in `why`; the result of moving back must not
      // replace it.
      std::string ignored;
      if (there) m_backend.Rename(aside, m_path, ignored);
      return false;
    }
    if (there) sftp_unlink(sftp, aside.c_str());
    return true;
  }

  sftp_file m_file;
  std::string m_partPath, m_path;
  bool m_replace;
  SftpBackend& m_backend;
};

}  // namespace

// Returns false so that callers can write `|| Failed(why)`. Call it before any further request,
// which could replace the error.
bool SftpBackend::Failed(std::string& why) const {
  why = m_connection->LastError();
  return false;
}

// Appends to `entries` without clearing it; after a failure, those read so far remain.
bool SftpBackend::List(const std::string& folder, std::vector<BackendEntry>& entries, std::string& why) {
  const SftpConnection::Waiting waiting(*m_connection);
  sftp_dir dir = sftp_opendir(m_connection->Sftp(), folder.c_str());
  if (!dir) return Failed(why);
  while (Attributes entry{sftp_readdir(m_connection->Sftp(), dir)}) {
    if (auto listed = ListedSftpEntry(*entry)) entries.push_back(std::move(*listed));
  }
  // sftp_readdir returns null both at the end and on an error; only the end-of-folder flag tells
  // them apart.
  const bool complete = sftp_dir_eof(dir) == 1;
  // Taken before sftp_closedir, whose own request could change the error.
  if (!complete) Failed(why);
  sftp_closedir(dir);
  return complete;
}

// A link is not followed, so a link to a folder is Other. Any failed lookup gives Missing, with
// the cause in `why`.
FileBackend::Kind SftpBackend::KindOf(const std::string& path, std::string& why) {
  const SftpConnection::Waiting waiting(*m_connection);
  const Attributes attributes{sftp_lstat(m_connection->Sftp(), path.c_str())};
  if (!attributes) {
    Failed(why);
    return Kind::Missing;
  }
  return S_ISDIR(attributes->permissions) ? Kind::Folder : Kind::Other;
}

bool SftpBackend::Rename(const std::string& from, const std::string& to, std::string& why) {
  const SftpConnection::Waiting waiting(*m_connection);
  // Servers differ in whether a rename replaces an entry of the new name: look first.
  if (Attributes{sftp_lstat(m_connection->Sftp(), to.c_str())}) {
    why = "an entry of that name exists";
    return false;
  }
  return sftp_rename(m_connection->Sftp(), from.c_str(), to.c_str()) == SSH_OK || Failed(why);
}

bool SftpBackend::RemoveFile(const std::string& path, std::string& why) {
  const SftpConnection::Waiting waiting(*m_connection);
  return sftp_unlink(m_connection->Sftp(), path.c_str()) == SSH_OK || Failed(why);
}

bool SftpBackend::RemoveFolder(const std::string& path, std::string& why) {
  const SftpConnection::Waiting waiting(*m_connection);
  return sftp_rmdir(m_connection->Sftp(), path.c_str()) == SSH_OK || Failed(why);
}

bool SftpBackend::MakeFolder(const std::string& path, std::string& why) {
  const SftpConnection::Waiting waiting(*m_connection);
  return sftp_mkdir(m_connection->Sftp(), path.c_str(), 0755) == SSH_OK || Failed(why);
}

std::unique_ptr<FileSource> SftpBackend::OpenServedFile(const std::string& path, std::string& why) {
  const SftpConnection::Waiting waiting(*m_connection);
  // Only a regular file: the server would wait forever opening a FIFO, and a link is not
  // the entry the user chose.
  const Attributes attributes{sftp_lstat(m_connection->Sftp(), path.c_str())};
  if (!attributes) {
    Failed(why);
    return nullptr;
  }
  if (!S_ISREG(attributes->permissions)) {
    why = "not a regular file";
    return nullptr;
  }
  sftp_file file = sftp_open(m_connection->Sftp(), path.c_str(), O_RDONLY, 0);
  if (!file) {
    Failed(why);
    return nullptr;
  }
  return std::make_unique<SftpSource>(file, *m_connection);
}

std::unique_ptr<FileSink> SftpBackend::CreateServedFile(const std::string& path, std::string& why) {
  return NewServedFile(path, false, why);
}

std::unique_ptr<FileSink> SftpBackend::ReplaceServedFile(const std::string& path, std::string& why) {
  return NewServedFile(path, true, why);
}

// Checks the names before any data is sent; Finish checks the final name again through Rename.
// With `replace`, only a folder is refused here.
std::unique_ptr<FileSink> SftpBackend::NewServedFile(const std::string& path, bool replace, std::string& why) {
  const SftpConnection::Waiting waiting(*m_connection);
  // The exclusive open refuses an existing entry, but servers say only "failure" then.
  if (const Attributes existing{sftp_lstat(m_connection->Sftp(), path.c_str())};
      existing && (!replace || S_ISDIR(existing->permissions))) {
    why = replace ? "a folder of that name exists" : "an entry of that name exists";
    return nullptr;
  }
  const std::string part = PartFilePath(path);
  if (Attributes{sftp_lstat(m_connection->Sftp(), part.c_str())}) {
    why = PartCopyRunsReason(part);
    return nullptr;
  }
  // O_EXCL makes the open fail if a part file appeared since the check above, so two copies never
  // write into one.
  sftp_file file = sftp_open(m_connection->Sftp(), part.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (!file) {
    Failed(why);
    return nullptr;
  }
  return std::make_unique<SftpSink>(file, part, path, replace, *this);
}

// Without the empty check, an unknown login would match entries whose owner is empty.
bool SftpBackend::OwnsEntry(const BackendEntry& entry) const {
  const std::string& user = m_connection->User();
  return !user.empty() && entry.attrs.owner == user;
}

}  // namespace pelorn::host
