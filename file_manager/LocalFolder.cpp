#include <pelorn/file_manager/LocalFolder.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {
void CopyField(char (&field)[260], const std::string* text) {
  const std::size_t n = text ? std::min(text->size(), sizeof field - 1) : 0;
  if (n) std::memcpy(field, text->data(), n);
  field[n] = '\0';
}

std::string OwnerName(unsigned uid) {
  // getpwuid returns storage that a later call may overwrite, so the name is copied into a string
  // at once.
  const passwd* user = getpwuid(uid);
  return user ? user->pw_name : std::to_string(uid);
}

std::string GroupName(unsigned gid) {
  const group* grp = getgrgid(gid);
  return grp ? grp->gr_name : std::to_string(gid);
}

std::uint32_t Seconds32(long long seconds) {
  return static_cast<std::uint32_t>(std::clamp<long long>(seconds, 0, 0xFFFFFFFFll));
}

// One copy of each user and group name for the whole process: entries point at it, so a
// million entries of one owner hold one name. The names of a system are few.
const std::string* Intern(const std::string& name) {
  static std::mutex mutex;
  static auto* names = new std::unordered_set<std::string>();  // kept to the end: entries point in
  std::lock_guard<std::mutex> lock(mutex);
  return &*names->insert(name).first;
}

// The name of `id`, looked up once per folder read (the user database is read again by each
// look-up, and a name may change between two reads).
const std::string* CachedName(std::unordered_map<unsigned, const std::string*>& names, unsigned id,
                              std::string (*lookUp)(unsigned)) {
  auto it = names.find(id);
  if (it == names.end()) it = names.emplace(id, Intern(lookUp(id))).first;
  return it->second;
}

// The fields of an entry that a status holds.
void TakeStatus(LocalEntry& entry, const struct stat& st) {
  entry.size = static_cast<std::uint64_t>(st.st_size);
  entry.mode = st.st_mode;
  entry.uid = st.st_uid;
  entry.gid = st.st_gid;
  entry.atime = Seconds32(st.st_atime);
  entry.mtime = Seconds32(st.st_mtime);
}

// The records getdents64 fills.
struct LinuxDirent64 {
  std::uint64_t d_ino;
  std::int64_t d_off;
  unsigned short d_reclen;
  unsigned char d_type;
  char d_name[];
};

// Every name of the folder, NUL-terminated one after the other, in the order the system
// gives them; false (errno set) on a read error.
bool ReadNames(int fd, std::string& names, std::size_t& count) {
  alignas(8) static thread_local char buffer[64 * 1024];
  for (;;) {
    const long n = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0) return true;
    for (long at = 0; at < n;) {
      const auto* entry = reinterpret_cast<const LinuxDirent64*>(buffer + at);
      at += entry->d_reclen;
      const char* name = entry->d_name;
      if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
      names.append(name, std::strlen(name) + 1);
      ++count;
    }
  }
}
}  // namespace

std::u16string LocalEntry::Name() const { return FromUtf8(bytes); }

sfx_attrs LocalEntry::Attributes() const {
  sfx_attrs attrs;
  std::memset(&attrs, 0, sizeof attrs);
  attrs.size = size;
  attrs.uid = uid;
  attrs.gid = gid;
  attrs.permissions = mode;
  attrs.atime = atime;
  attrs.mtime = mtime;
  CopyField(attrs.owner, owner);
  CopyField(attrs.group, group);
  return attrs;
}

sfx_attrs LocalEntryAttributes(const struct stat& st) {
  LocalEntry entry;
  TakeStatus(entry, st);
  entry.owner = Intern(OwnerName(st.st_uid));
  entry.group = Intern(GroupName(st.st_gid));
  return entry.Attributes();
}

bool ReadLocalFolderAt(int dirFd, std::vector<LocalEntry>& entries) {
  // A descriptor of its own: the caller's position is left where it was.
  const int fd = openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string names;
  std::size_t count = 0;
  if (!ReadNames(fd, names, count)) {
    const int error = errno;
    close(fd);
    errno = error;
    return false;
  }
  entries.reserve(entries.size() + count);
  std::unordered_map<unsigned, const std::string*> owners;
  std::unordered_map<unsigned, const std::string*> groups;
  // Only the fields shown are asked for, in the order the names came (the folder's order on
  // the disk, so the inodes are read in turn).
  constexpr unsigned kFields = STATX_TYPE | STATX_MODE | STATX_UID | STATX_GID | STATX_SIZE | STATX_ATIME | STATX_MTIME;
  bool haveStatx = true;
  for (std::size_t at = 0; at < names.size();) {
    const char* name = names.c_str() + at;
    const std::size_t length = std::strlen(name);
    at += length + 1;
    LocalEntry found;
    if (haveStatx) {
      struct statx st {};
      if (statx(fd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, kFields, &st) == 0) {
        found.size = st.stx_size;
        found.mode = st.stx_mode;
        found.uid = st.stx_uid;
        found.gid = st.stx_gid;
        found.atime = Seconds32(st.stx_atime.tv_sec);
        found.mtime = Seconds32(st.stx_mtime.tv_sec);
      } else if (errno == ENOSYS || errno == EPERM) {
        // An older kernel, or a container's system call filter, has no statx (no entry is
        // refused it with EPERM): lstat reads the same fields.
        haveStatx = false;
      } else {
        continue;  // gone since its name was read
      }
    }
    if (!haveStatx) {
      struct stat st {};
      if (fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0) continue;
      TakeStatus(found, st);
    }
    LocalEntry& entry = entries.emplace_back(std::move(found));
    entry.bytes.assign(name, length);
    entry.owner = CachedName(owners, entry.uid, OwnerName);
    entry.group = CachedName(groups, entry.gid, GroupName);
  }
  close(fd);
  return true;
}

bool ReadLocalFolder(const std::string& folder, std::vector<LocalEntry>& entries) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ReadLocalFolderAt(fd, entries);
  const int error = errno;
  close(fd);
  if (!ok) errno = error;
  return ok;
}

}  // namespace pelorn
