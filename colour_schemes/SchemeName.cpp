/*
 * Accepts a scheme name only if it and its ".scs" file name are both valid.
 */
#include <pelorn/colour_schemes/SchemeName.h>

#include <pelorn/platform/Folders.h>

namespace pelorn {

int IsSafeSchemeName(const std::u16string& name) {
  if (!name.empty() && name.front() == u'.') return 0;
  return IsValidFileName(name) && IsValidFileName(name + u".scs") ? 1 : 0;
}

}  // namespace pelorn
