#pragma once
// Internal: the files this process has just written, so that a watcher of settings files can
// tell another program's change from the library's own. A write is known by the identity of
// the file it left (device, inode, size, modification time): a later write by anyone, in
// place or by renaming another file over it, changes that identity. A removal is known by the
// path, while nothing is at it.
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {
// Records the file now at `path` as this process's own write.
void NoteOwnWrite(const std::string& path);
// Records that this process has just removed the file at `path` (deleted or renamed away).
void NoteOwnRemoval(const std::string& path);
// Whether the file at `path` is still exactly as this process last wrote it, or is absent
// because this process removed it last (said once per removal, as a watcher sees it once).
PELORN_API bool IsOwnWrite(const std::string& path);
}  // namespace pelorn
