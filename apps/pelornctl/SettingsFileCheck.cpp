#include "SettingsFileCheck.h"

#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/IniFile.h>

#include "Command.h"

namespace pelornctl {

void RequireTextFileOrNone(const std::string& path) {
  std::string bytes, why;
  switch (pelorn::ReadFileBytes(path, bytes, &why)) {
    case pelorn::FileReadResult::Missing: return;
    case pelorn::FileReadResult::Failed:
      throw CommandFailure(path + ": " + why + "; nothing was read or changed");
    case pelorn::FileReadResult::Ok: break;
  }
  if (!CIniFile().Parse(bytes))
    throw CommandFailure(path + " is not a text file; nothing was read or changed");
}

}  // namespace pelornctl
