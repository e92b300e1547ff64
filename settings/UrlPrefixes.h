#pragma once
// The hyperlink prefix setting ("http:// | https:// | ...") as a list of prefixes.
#include <string>
#include <string_view>
#include <vector>

#include <pelorn/platform/Export.h>

namespace pelorn {

// Appends to `out` each field of `text` split at "|", trimmed and lower-cased; empty fields
// are skipped (an empty text gives nothing).
PELORN_API void AppendUrlPrefixes(std::u16string_view text, std::vector<std::u16string>& out);

}  // namespace pelorn
