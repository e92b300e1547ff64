#pragma once
// A local folder read as a server would send its entries: the attributes of each entry (a
// link as itself, not its target), for tools and hosts that show local folders in the list.
#include <string>
#include <vector>

#include <sys/stat.h>

#include <pelorn/file_manager/FileItem.h>
#include <pelorn/platform/Export.h>

namespace pelorn {

struct LocalEntry {
  std::u16string name;  // as the list shows it: bytes that are not UTF-8 become U+FFFD
  sfx_attrs attrs;
  std::string bytes;  // the name as the system gave it
};

// The attributes of an entry from its status, owner and group by name (their numbers when
// the names are unknown).
PELORN_API sfx_attrs LocalEntryAttributes(const struct stat& st);
// The entries of `folder` in the order the system gives them, "." and ".." left out; false
// (errno set) when the folder cannot be opened. Entries that vanish while read are skipped.
PELORN_API bool ReadLocalFolder(const std::string& folder, std::vector<LocalEntry>& entries);
// The same for the folder open as `dirFd`, read from its start; the descriptor stays open
// (the caller's to close): for a walk that must not go by path.
PELORN_API bool ReadLocalFolderAt(int dirFd, std::vector<LocalEntry>& entries);

}  // namespace pelorn
