#include <pelorn/file_manager/LocalFolder.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <unordered_map>

#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {
void CopyField(char (&field)[260], const char* text) {
  std::strncpy(field, text ? text : "", sizeof field - 1);
  field[sizeof field - 1] = '\0';
}

std::string OwnerName(unsigned uid) {
  const passwd* user = getpwuid(uid);
  return user ? user->pw_name : std::to_string(uid);
}

std::string GroupName(unsigned gid) {
  const group* grp = getgrgid(gid);
  return grp ? grp->gr_name : std::to_string(gid);
}

sfx_attrs Attributes(const struct stat& st, const std::string& owner, const std::string& group) {
  sfx_attrs attrs;
  std::memset(&attrs, 0, sizeof attrs);
  attrs.size = static_cast<std::uint64_t>(st.st_size);
  attrs.uid = st.st_uid;
  attrs.gid = st.st_gid;
  attrs.permissions = st.st_mode;
  attrs.atime = static_cast<std::uint32_t>(std::clamp<long long>(st.st_atime, 0, 0xFFFFFFFFll));
  attrs.mtime = static_cast<std::uint32_t>(std::clamp<long long>(st.st_mtime, 0, 0xFFFFFFFFll));
  CopyField(attrs.owner, owner.c_str());
  CopyField(attrs.group, group.c_str());
  return attrs;
}

// The name of `id`, looked up once per folder read: the user and group databases are files
// that each look-up opens and reads again.
const std::string& CachedName(std::unordered_map<unsigned, std::string>& names, unsigned id,
                              std::string (*lookUp)(unsigned)) {
  auto it = names.find(id);
  if (it == names.end()) it = names.emplace(id, lookUp(id)).first;
  return it->second;
}
}  // namespace

sfx_attrs LocalEntryAttributes(const struct stat& st) {
  return Attributes(st, OwnerName(st.st_uid), GroupName(st.st_gid));
}

bool ReadLocalFolder(const std::string& folder, std::vector<LocalEntry>& entries) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool read = ReadLocalFolderAt(fd, entries);
  const int saved = errno;
  close(fd);
  errno = saved;
  return read;
}

bool ReadLocalFolderAt(int dirFd, std::vector<LocalEntry>& entries) {
  // A stream over a copy of the descriptor: the caller's stays open, and is read from its start.
  const int own = fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
  if (own < 0) return false;
  DIR* dir = fdopendir(own);
  if (!dir) {
    const int saved = errno;
    close(own);
    errno = saved;
    return false;
  }
  rewinddir(dir);
  std::unordered_map<unsigned, std::string> owners;
  std::unordered_map<unsigned, std::string> groups;
  while (const dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    struct stat st {};
    if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    entries.push_back({FromUtf8(entry->d_name), Attributes(st, CachedName(owners, st.st_uid, OwnerName),
                                                          CachedName(groups, st.st_gid, GroupName)),
                       entry->d_name});
  }
  closedir(dir);
  return true;
}

}  // namespace pelorn
