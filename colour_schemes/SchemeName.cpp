#include <pelorn/colour_schemes/SchemeName.h>

#include <pelorn/platform/Folders.h>

namespace pelorn {

int IsSafeSchemeName(const std::u16string& name) {
  return IsValidFileName(name) && IsValidFileName(name + u".scs") ? 1 : 0;
}

}  // namespace pelorn
