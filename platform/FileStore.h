#pragma once
// Whole-file reads, atomic replacement and the advisory lock that every settings store of
// the library (ini files, registry hives) uses for its read-modify-write cycles.
#include <sys/types.h>

#include <cstddef>

#include <string>
#include <string_view>

#include <pelorn/platform/Export.h>

namespace pelorn {

enum class FileReadResult { Ok, Missing, Failed };

// Reads the whole file into `out`. Missing: no such file (out empty). Failed: it exists but
// cannot be read in full, or is not a regular file. The type is checked before the file is
// opened, and the open does not wait, so a FIFO or a device is refused at once. On Failed,
// `reason` (when given) says why in words for a message ("it is a FIFO, not a regular file").
PELORN_API FileReadResult ReadFileBytes(const std::string& path, std::string& out);
PELORN_API FileReadResult ReadFileBytes(const std::string& path, std::string& out,
                                        std::string* reason);
// The same, refusing (Failed, "it is larger than 4 MiB, the most it may be") a file of more
// than `maxBytes` (0: no limit) before it is read, or once it has grown past it while read.
PELORN_API FileReadResult ReadFileBytes(const std::string& path, std::string& out,
                                        std::string* reason, std::size_t maxBytes);

// The largest settings file (options file, hive, key map, list files) the library reads:
// $PELORN_MAX_SETTINGS_FILE_MIB mebibytes when that is set to a positive number, else 16 MiB.
// A larger file is refused as unreadable (and so never replaced), with the limit in words.
PELORN_API std::size_t MaxSettingsFileBytes();
// ReadFileBytes within MaxSettingsFileBytes: a larger file is refused with the limit and the
// variable that raises it in words.
PELORN_API FileReadResult ReadSettingsFileBytes(const std::string& path, std::string& out,
                                                std::string* reason = nullptr);

// Replaces the file with `bytes`: a temporary file in the same folder, flushed to disk and
// renamed over the old one, so a crash leaves the old or the new content. A symbolic link is
// followed (its target is replaced) only when this user (or root) made it, in a folder only
// this user (or root) can write, and its target belongs to this user: a link another user
// could have planted, a link to another owner's file, or a path that is not a regular file,
// is refused (LinkWriteProblem says why). The old file's
// permission bits are kept; a new file gets `newFileMode`. The folder must exist. False (and
// the old file untouched) on any failure.
PELORN_API bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                                    mode_t newFileMode = 0600);
// Why a write to `path` would not follow the link it is, in words ("it is a link made by
// another user (uid 65534)"); empty when it is no link or one a write may follow.
PELORN_API std::string LinkWriteProblem(const std::string& path);
// Sets the mode of the regular file of this user at `path`, never through a link. 1 on
// success.
PELORN_API int ChmodNoFollow(const std::string& path, mode_t mode);

// An exclusive advisory lock (flock) on a lock file beside `path` (".<name>.lock" in the same
// folder), held for the object's lifetime. Every writer of the library takes it around its
// read-modify-write, so writers of one file in several processes are serialised. The lock
// file is left in place: removing it would race with the next writer; it is opened without
// following a link, so a link planted in its place creates nothing elsewhere. Once locked,
// temporary files that killed writers left in the folder are removed (those of other files
// only while no writer of theirs holds their lock).
class PELORN_API FileLock {
 public:
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  // False when the lock file could not be created or locked (the write should then fail).
  bool Locked() const { return m_fd >= 0; }
  // Why it is not locked, in words for a message ("it is a link to a file of another user").
  const std::string& Problem() const { return m_problem; }

 private:
  int m_fd = -1;
  std::string m_problem;
};

// Removes the temporary files that killed writers left in the folder of `path`, for a writer
// that takes no lock (such as an exclusive create): those of files whose lock is free, and
// those of files without a lock once they are older than any write takes.
PELORN_API void RemoveIdleTemporaryFiles(const std::string& path);

}  // namespace pelorn
