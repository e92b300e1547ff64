#pragma once
// FileBackend: the file operations a pane host needs from the tree it serves (a local folder,
// an SFTP server), so that one host (PaneHostBase) answers the pane for all of them. Paths are
// the backend's own bytes; every failure comes back as false with the reason in words.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileItem.h>

namespace pelorn::host {

// One entry of a served folder: its name's bytes as the tree gave them, and its attributes
// (a link as itself, not its target).
struct BackendEntry {
  std::string name;
  sfx_attrs attrs;
};

// A file read block by block.
class FileSource {
 public:
  virtual ~FileSource() = default;
  // Reads up to `size` bytes into `buffer`: their count, 0 at the end, -1 on failure.
  virtual long long Read(char* buffer, std::size_t size, std::string& why) = 0;
};

// A new file written block by block.
class FileSink {
 public:
  virtual ~FileSink() = default;
  // Appends `size` bytes; false when they could not all be written.
  virtual bool Write(const char* data, std::size_t size, std::string& why) = 0;
  // Ends the file: kept when `keep` and complete, else removed. False when it is not complete.
  virtual bool Finish(bool keep, std::string& why) = 0;
};

class FileBackend {
 public:
  enum class Kind { Missing, Folder, Other };

  virtual ~FileBackend() = default;
  // The entries of `folder` ("." and ".." left out); false when it cannot be read.
  virtual bool List(const std::string& folder, std::vector<BackendEntry>& entries, std::string& why) = 0;
  // What `path` itself is (a link is Other, whatever it points to); Missing also when unknown.
  virtual Kind KindOf(const std::string& path, std::string& why) = 0;
  // Renames without ever replacing an existing entry of the new name.
  virtual bool Rename(const std::string& from, const std::string& to, std::string& why) = 0;
  // Removes an entry that is not a folder (a link as itself).
  virtual bool RemoveFile(const std::string& path, std::string& why) = 0;
  // Removes an empty folder.
  virtual bool RemoveFolder(const std::string& path, std::string& why) = 0;
  virtual bool MakeFolder(const std::string& path, std::string& why) = 0;
  // A regular file of the tree, for reading; never through a link, never a FIFO or device.
  virtual std::unique_ptr<FileSource> OpenServedFile(const std::string& path, std::string& why) = 0;
  // A new file of the tree; never over an existing entry.
  virtual std::unique_ptr<FileSink> CreateServedFile(const std::string& path, std::string& why) = 0;
  // A new file of the tree that takes the place of the file at `path` (never of a folder)
  // once it is complete; until then the file there stays as it was.
  virtual std::unique_ptr<FileSink> ReplaceServedFile(const std::string& path, std::string& why) = 0;
  // True when a listed entry belongs to the user this backend acts as; false when that
  // cannot be told. Only such a file is ever taken for a part file a killed copy of ours left.
  virtual bool OwnsEntry(const BackendEntry& entry) const = 0;
};

}  // namespace pelorn::host
