#pragma once
// The files of this machine as a FileBackend: the local host's served folder, and the local
// side of every host's transfers (the files an upload reads, the files a download writes).
#include <memory>
#include <string>

#include "FileBackend.h"

namespace pelorn::host {

// Opens a local file for reading. `servedOnly`: only a regular file, never through a link
// (an entry of a served folder); else whatever the path names, as a dropped file is taken.
std::unique_ptr<FileSource> OpenLocalFile(const std::string& path, bool servedOnly, std::string& why);
// Creates a new local file (mode 0644 before the umask); never over an existing entry. It is
// written as its part file (PartFiles.h) and takes its name only when finished complete.
std::unique_ptr<FileSink> CreateLocalFile(const std::string& path, std::string& why);
// The same, but once complete the new file takes the place of the file at `path` (never of
// a folder) in one step; until then that file stays as it was.
std::unique_ptr<FileSink> ReplaceLocalFile(const std::string& path, std::string& why);

// A local folder as a served tree. Its top is held open for the backend's life, and every
// path is taken beneath it (BeneathRoot.h): no link, "..", or swap by another user of a
// folder on the way leads an operation out of it. Paths are those under the top's path.
class LocalBackend : public FileBackend {
 public:
  // Serves the folder at `root` (what it names when the backend is made, links included).
  explicit LocalBackend(const std::string& root);
  ~LocalBackend() override;
  LocalBackend(const LocalBackend&) = delete;
  LocalBackend& operator=(const LocalBackend&) = delete;

  bool List(const std::string& folder, std::vector<BackendEntry>& entries, std::string& why) override;
  Kind KindOf(const std::string& path, std::string& why) override;
  bool Rename(const std::string& from, const std::string& to, std::string& why) override;
  bool RemoveFile(const std::string& path, std::string& why) override;
  bool RemoveFolder(const std::string& path, std::string& why) override;
  bool MakeFolder(const std::string& path, std::string& why) override;
  std::unique_ptr<FileSource> OpenServedFile(const std::string& path, std::string& why) override;
  std::unique_ptr<FileSink> CreateServedFile(const std::string& path, std::string& why) override;
  std::unique_ptr<FileSink> ReplaceServedFile(const std::string& path, std::string& why) override;
  // The entry's owner is this process's user.
  bool OwnsEntry(const BackendEntry& entry) const override;

 private:
  // `path` as a path beneath the top; false (and `why`) when it is not under the top's path.
  bool Relative(const std::string& path, std::string& relative, std::string& why) const;
  // The folder holding `path`'s entry, beneath the top, and the entry's name; -1 and `why`.
  int OpenParent(const std::string& path, std::string& leaf, std::string& why) const;

  std::string m_root;
  int m_rootFd;
  int m_rootErrno = 0;  // why the top could not be opened
};

}  // namespace pelorn::host
