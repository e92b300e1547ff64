/*
 * Plain string work on paths: nothing here asks the file system, so links and ".." are not
 * resolved. StoredFolderText gives a folder one form, and both the display text and the default
 * folder test compare in that form.
 */
#include <pelorn/options_dialog/OptionsPathRules.h>

#include <pelorn/platform/Text.h>

namespace pelorn {
std::u16string AutoStartDisplayText(const std::u16string& path, const std::u16string& folder) {
  const std::u16string base = StoredFolderText(folder);
  if (base.empty()) return path;
  const std::u16string prefix = base == u"/" ? base : base + u"/";
  // With folder "/s/Sessions/", "/s/Sessions/lab/r.pln" shows as "lab/r.pln". A path equal to the
  // prefix stays whole, as cutting it would leave nothing to show.
  if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0)
    return path.substr(prefix.size());
  return path;
}

std::u16string FileNamePart(const std::u16string& path) {
  const size_t slash = path.rfind(u'/');
  return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

std::u16string StoredFolderText(const std::u16string& text) {
  std::u16string folder = Trim(text);
  while (folder.size() > 1 && folder.back() == u'/') folder.pop_back();
  return folder;
}
bool NamesDefaultFolder(const std::u16string& text, const std::u16string& defaultFolder) {
  const std::u16string folder = StoredFolderText(defaultFolder);
  return !folder.empty() && StoredFolderText(text) == folder;
}
bool IsDroppedPathChar(char16_t ch) { return std::u16string_view(u"*<>?|").find(ch) != std::u16string_view::npos; }
}  // namespace pelorn
