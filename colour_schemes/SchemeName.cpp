#include <pelorn/colour_schemes/SchemeName.h>

#include <pelorn/platform/Folders.h>

namespace pelorn {

namespace {
// A character a terminal or a text view acts on instead of showing: a C0 or C1 control, DEL,
// or a bidirectional override or isolate (which would show a name reordered).
bool IsActingCharacter(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}
}  // namespace

int IsSafeSchemeName(const std::u16string& name) {
  if (!name.empty() && name.front() == u'.') return 0;
  return IsValidFileName(name) && IsValidFileName(name + u".scs") ? 1 : 0;
}

int IsNewSchemeName(const std::u16string& name) {
  for (char16_t c : name)
    if (IsActingCharacter(c)) return 0;
  return IsSafeSchemeName(name);
}

}  // namespace pelorn
