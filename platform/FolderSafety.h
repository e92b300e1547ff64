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

}  // namespace pelorn
