#pragma once
// Whether a folder may hold this user's settings: files in a folder that someone else owns or
// can write could be planted, swapped for links or replaced behind the user's back.
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {

// True when `path` is a folder (a link to one is followed) owned by this user that no other
// user can write. A group-writable folder passes only when its group is the user's own
// private group (named like the user, no other members). Otherwise false, with `problem` set
// to a sentence that says why and what to change, e.g. "/x is writable by other users (mode
// 0777); run: chmod go-w '/x'". A missing folder is not safe ("does not exist").
PELORN_API bool IsFolderSafeForSettings(const std::string& path, std::string& problem);

// True when no other user can move or replace `path` through the folders above it: each
// existing folder above it, up to and including the home folder when `path` lies inside it
// (else up to "/"), is owned by this user or by root and writable by nobody else, or is a
// shared folder with the sticky bit (such as /tmp, where others cannot move what is not
// theirs). Otherwise false, with `problem` set as above for the first folder that fails.
PELORN_API bool AreParentsSafeForSettings(const std::string& path, std::string& problem);

// True when `path` may hold this user's settings: its parents pass, and `path` itself passes
// IsFolderSafeForSettings or does not exist yet (a folder made later in safe parents is the
// user's own).
PELORN_API bool IsSettingsTreeSafe(const std::string& path, std::string& problem);

}  // namespace pelorn
