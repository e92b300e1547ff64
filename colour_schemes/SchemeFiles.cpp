/*
 * Builds the paths of scheme files and does the creating, copying, moving and removing behind the
 * scheme list. New files are written in full under a temporary name and reach their final name
 * through the no-replace move, which copying uses as well. Changes to existing ini files go
 * through UpdateIniFile instead. Successful moves and removals made here are reported as the
 * library's own.
 */
#include "SchemeFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/IniFileUpdate.h>
#include <pelorn/platform/OwnWrites.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

namespace pelorn {

std::u16string SchemeFolderPath() {
  std::u16string folder;
  AfxGetColorSchemePath(folder, nullptr);
  return folder;
}

int SchemeFilePath(const std::u16string& name, std::u16string& path) {
  path.clear();
  // The folder is made only for a name that may have a file in it.
  return IsSafeSchemeName(name) ? SchemeFilePathIn(SchemeFolderPath(), name, path) : 0;
}

int SchemeFilePathIn(const std::u16string& folder, const std::u16string& name, std::u16string& path) {
  path.clear();
  if (!IsSafeSchemeName(name)) return 0;  // a safe name holds no "/" and no NUL
  path = folder + u"/" + name + u".scs";
  return 1;
}

std::u16string SchemeInfoPath() {
  std::u16string path = SchemeFolderPath();
  AppendPath(path, u"ColorInfo.ini");
  return path;
}

CreateResult CreateFileNoReplace(const std::u16string& target, std::string_view bytes) {
  const std::string path = ToUtf8(target);
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // The name pattern of the library's other temporary files, so that a killed process's one
  // is removed by the next writer in the folder, this one among them.
  RemoveIdleTemporaryFiles(path);
  // For "/c/Dark.scs" this is "/c/.Dark.scs.tmp-XXXXXX", and mkostemp replaces the six X in place.
  // The file must be in the target's folder because a rename cannot cross file systems.
  std::string temp = folder + "/." + name + ".tmp-XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return CreateResult::Failed;
  bool ok = true;
  // A write may take only part of the bytes, so the loop goes on with the rest. An interrupted
  // call is repeated; any other error, or a write of 0 bytes, ends it as failed.
  for (std::string_view rest = bytes; ok && !rest.empty();) {
    const ssize_t put = ::write(fd, rest.data(), rest.size());
    if (put < 0 && errno == EINTR) continue;
    ok = put > 0;
    if (ok) rest.remove_prefix(static_cast<size_t>(put));
  }
  // The calls stand before "&& ok" so that the descriptor is closed even after a failed write,
  // while an earlier failure is still kept.
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  CreateResult result = CreateResult::Failed;
  if (ok) {
    // After a successful move the temporary name is gone, so this returns before the unlink below.
    if (MoveFileNoReplace(FromUtf8(temp), target)) {
      NoteOwnWrite(ToUtf8(target));
      return CreateResult::Created;
    }
    // This reads the errno left by the failed rename or link, so no call that may change errno can
    // be put in between.
    if (errno == EEXIST) result = CreateResult::Exists;
  }
  ::unlink(temp.c_str());
  return result;
}

int CopyFileNoReplace(const std::u16string& source, const std::u16string& target) {
  std::string bytes;
  // The source is read completely before the target is touched, so an unreadable source creates
  // nothing.
  if (ReadSettingsFileBytes(ToUtf8(source), bytes) != FileReadResult::Ok) return 0;
  return CreateFileNoReplace(target, bytes) == CreateResult::Created ? 1 : 0;
}

int MoveFileNoReplace(const std::u16string& source, const std::u16string& target) {
  CAnsiString from(source), to(target);
  const auto Moved = [&] {
    NoteOwnRemoval(ToUtf8(source));
    NoteOwnWrite(ToUtf8(target));
    return 1;
  };
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return Moved();
  // Only these two errors lead to the fallback, since they can mean that the flag or the call is
  // not supported. Others, such as EEXIST, are final.
  if (errno != EINVAL && errno != ENOSYS) return 0;
  // File systems without no-replace renames: a hard link fails when the target exists.
  if (::link(from, to) != 0) return 0;
  ::unlink(from);
  return Moved();
}

bool ReplaceSchemeFile(const std::u16string& path, const CIniFile& content) {
  return UpdateIniFile(
             path,
             [&content](CIniFile& file) {
               file = content;
               return FileChange::Write;
             },
             OnMissing::Create, OnDamaged::Refuse)
      .ok();
}

bool StampSchemeFolderVersion(const std::u16string& version) {
  return UpdateIniFile(
             SchemeInfoPath(),
             [&version](CIniFile& info) {
               info.SetValue(u"Info", u"Version", version);
               return FileChange::Upgrade;
             },
             OnMissing::Create, OnDamaged::Refuse)
      .ok();
}

int RemoveFileIfPresent(const std::u16string& path) {
  // Unlinking without looking first leaves no gap in which the file could vanish. If it was
  // already absent the result is still 1, but no removal is noted, as none was made here.
  if (::unlink(CAnsiString(path)) != 0) return errno == ENOENT ? 1 : 0;
  NoteOwnRemoval(ToUtf8(path));
  return 1;
}

}  // namespace pelorn
