/*
 * Builds the file path of a set from a folder and a name, and checks the name before anything is
 * joined, so a refused name leaves the output as it was.
 */
#include <pelorn/quick_commands/QuickButtonSetName.h>

#include <pelorn/platform/Folders.h>

namespace pelorn {

int QuickButtonSetFilePath(const std::u16string& folder, const std::u16string& name,
                           std::u16string& out) {
  if (!IsValidFileName(name)) return 0;
  std::u16string path = folder;
  AppendPath(path, name + u"." + kQuickButtonSetExtension);
  out = std::move(path);
  return 1;
}

}  // namespace pelorn
