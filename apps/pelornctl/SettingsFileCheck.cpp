/*
 * Checks settings files and folders on behalf of the commands. Two functions read a file through
 * ReadSettingsFileBytes and turn a failed read into a CommandFailure, but differ on a missing one.
 * The third only looks at the types of a folder's entries.
 */
#include "SettingsFileCheck.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/IniFile.h>

#include "Command.h"

namespace pelornctl {

void RequireTextFileOrNone(const std::string& path) {
  std::string bytes, why;
  switch (pelorn::ReadSettingsFileBytes(path, bytes, &why)) {
    case pelorn::FileReadResult::Missing: return;
    case pelorn::FileReadResult::Failed:
      throw CommandFailure(path + ": " + why + "; nothing was read or changed");
    case pelorn::FileReadResult::Ok: break;
  }
  // The parsed content is thrown away; only whether the bytes parse matters here.
  if (!CIniFile().Parse(bytes))
    throw CommandFailure(path + " is not a text file; nothing was read or changed");
}

bool ReadFileToCheck(const std::string& fileArgument, const std::string& defaultPath,
                     const std::string& what, std::string& bytes) {
  const std::string& path = fileArgument.empty() ? defaultPath : fileArgument;
  std::string why;
  switch (pelorn::ReadSettingsFileBytes(path, bytes, &why)) {
    case pelorn::FileReadResult::Missing:
      // A missing file is an error only when the user named it.
      if (!fileArgument.empty()) throw CommandFailure("no such file: " + path);
      std::cout << "no " << what << " at " << path << " (the defaults apply)\n";
      return false;
    case pelorn::FileReadResult::Failed: throw CommandFailure("cannot read " + path + ": " + why);
    case pelorn::FileReadResult::Ok: break;
  }
  return true;
}

std::vector<std::string> NonRegularEntries(const std::u16string& folder,
                                           const std::string& extension) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(Narrow(folder), error)) {
    const std::string name = entry.path().filename().string();
    // For "ini" a name needs at least five characters: "a.ini" passes, a bare ".ini" does not.
    if (name.size() <= extension.size() + 1 || !name.ends_with("." + extension)) continue;
    std::error_code typeError;
    // status() follows symbolic links, so a link to a regular file is passed over and a dangling
    // one is listed.
    if (!fs::is_regular_file(entry.status(typeError))) names.push_back(name);
  }
  return names;
}

}  // namespace pelornctl
