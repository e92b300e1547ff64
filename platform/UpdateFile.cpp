#include <pelorn/platform/UpdateFile.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {

// More numbered ".damaged" copies than this and the update fails instead of piling them up.
constexpr int kMaxDamagedCopies = 100;

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

FileUpdateResult Fail(FileUpdateStatus status, std::string reason) {
  return {status, std::move(reason)};
}

std::string Errno() { return std::strerror(errno); }

}  // namespace

bool KeepCopyBeside(const std::string& path, const std::string& suffix, const std::string& bytes,
                    int maxCopies, std::string* usedPath) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash ? slash : 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // Named like the original's own temporary files, so a writer of another file of the folder
  // leaves it alone while this file's lock is held.
  std::string temp = folder + "/." + name + ".tmp-XXXXXX";
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = fchmod(fd, 0600) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  bool placed = false;
  for (int n = 1; ok && !placed && n <= maxCopies; ++n) {
    const std::string candidate = path + suffix + (n == 1 ? "" : "." + std::to_string(n));
    // link() never replaces an existing name, and the copy appears complete or not at all.
    if (link(temp.c_str(), candidate.c_str()) == 0) {
      placed = true;
      if (usedPath) *usedPath = candidate;
    } else if (errno != EEXIST) {
      ok = false;
    }
  }
  unlink(temp.c_str());
  return placed;
}

FileUpdateResult UpdateFileWith(const std::string& path, const FileUpdateSteps& steps,
                                OnMissing onMissing, OnDamaged onDamaged) {
  if (path.empty()) return Fail(FileUpdateStatus::Missing, "no file name");
  FileLock lock(path);
  if (!lock.Locked()) return Fail(FileUpdateStatus::NotLocked, lock.Problem());
  std::string before, why;
  bool existed = true;
  switch (ReadSettingsFileBytes(path, before, &why)) {
    case FileReadResult::Failed: return Fail(FileUpdateStatus::Unreadable, why);
    case FileReadResult::Missing:
      if (onMissing == OnMissing::Refuse) return Fail(FileUpdateStatus::Missing, "it does not exist");
      existed = false;
      steps.reset();
      break;
    case FileReadResult::Ok:
      if (steps.parse(before, why)) break;
      if (onDamaged == OnDamaged::Refuse) return Fail(FileUpdateStatus::Damaged, why);
      std::string copy;
      if (!KeepCopyBeside(path, ".damaged", before, kMaxDamagedCopies, &copy))
        return Fail(FileUpdateStatus::CopyFailed, "its damaged content could not be kept aside");
      __WriteInfoAppLog(1, u"Settings file %s could not be read (%s); its old content is kept in %s",
                        FromUtf8(path), FromUtf8(why), FromUtf8(copy));
      steps.reset();
      break;
  }
  const FileChange change = steps.change();
  if (change == FileChange::NoChange) return {};
  const std::string after = steps.format();
  if (existed && after == before) return {};
  // The original of an upgrade is kept once; a later upgrade finds the name taken and goes on.
  if (change == FileChange::Upgrade && existed) {
    const std::string bak = path + ".bak";
    struct stat st;
    if (lstat(bak.c_str(), &st) != 0 && !KeepCopyBeside(path, ".bak", before, 1))
      return Fail(FileUpdateStatus::CopyFailed, "its original could not be kept as " + bak);
  }
  if (!WriteFileAtomically(path, after, steps.newFileMode)) {
    const std::string refusal = LinkWriteProblem(path);
    return Fail(FileUpdateStatus::WriteFailed, refusal.empty() ? "writing failed: " + Errno() : refusal);
  }
  return {FileUpdateStatus::Written, {}};
}

}  // namespace pelorn
