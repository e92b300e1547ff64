#pragma once
// The file of a named quick button set: "<folder>/<name>.qbl". A set name comes from the
// user or the command line, so one that could reach outside the folder is refused.
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {

inline constexpr const char16_t* kQuickButtonSetExtension = u"qbl";

// 1 and `out` = "<folder>/<name>.qbl" when `name` can be a file name in the folder (not
// empty, not "." or "..", no "/" and no NUL); 0 (out untouched) otherwise.
PELORN_API int QuickButtonSetFilePath(const std::u16string& folder, const std::u16string& name,
                                      std::u16string& out);

}  // namespace pelorn
