#pragma once
// A local folder read as a server would send its entries: the attributes of each entry (a
// link as itself, not its target), for tools and hosts that show local folders in the list.
// An entry is kept compact (a large folder holds a million of them): the fields the list
// shows, and the owner and group names shared by every entry of the same user and group.
#include <cstdint>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <pelorn/file_manager/FileItem.h>
#include <pelorn/platform/Export.h>

namespace pelorn {

struct PELORN_API LocalEntry {
  std::string bytes;  // the name as the system gave it
  std::uint64_t size = 0;
  std::uint32_t mode = 0;  // file type and access bits
  std::uint32_t uid = 0;
  std::uint32_t gid = 0;
  std::uint32_t atime = 0;  // seconds since 1970, clamped to 32 bits as the attributes hold them
  std::uint32_t mtime = 0;
  const std::string* owner = nullptr;  // the user's name (its number when unknown); never freed
  const std::string* group = nullptr;

  // The name as the list shows it: bytes that are not UTF-8 become U+FFFD.
  std::u16string Name() const;
  // The attributes as a server sends them (names cut to their fields).
  sfx_attrs Attributes() const;
};

// The attributes of an entry from its status, owner and group by name (their numbers when
// the names are unknown).
PELORN_API sfx_attrs LocalEntryAttributes(const struct stat& st);
// The entries of the folder open as `dirFd` in the order the system gives them, "." and ".."
// left out, appended to `entries`; false (errno set) when it cannot be read. The caller keeps
// its descriptor (and its position): the folder is read through a descriptor of its own.
// Entries that vanish while read are skipped. Where the system refuses statx (an older kernel,
// a container's system call filter), each entry is read with lstat instead.
PELORN_API bool ReadLocalFolderAt(int dirFd, std::vector<LocalEntry>& entries);
// The same for the folder at `folder` (a link to a folder is followed).
PELORN_API bool ReadLocalFolder(const std::string& folder, std::vector<LocalEntry>& entries);

}  // namespace pelorn
