#pragma once
// The values of the older generation's registry key that LoadV5Registry carries over, in the
// order it carries them, each with the options-file key it becomes.
#include <span>

#include <pelorn/platform/Export.h>

namespace pelorn {

enum class LegacyRule {
  NoRule,
  AlwaysOne,      // not read: the member and the file get 1
  LayoutToStartTabType,  // SaveLayoutOnExit: the file's StartTabType gets 2 (on) or 1 (off)
  FilePathMacro,  // "$(FILE_PATH)" becomes "%FILEPATH" before it is stored
  DefaultFolder,  // not read: the member gets the default folder, the file an empty text
};

struct LegacyValue {
  const char16_t* name;    // the legacy value name
  const char16_t* target;  // the options-file key (and record member) it becomes
  unsigned group;
  LegacyRule rule = LegacyRule::NoRule;
};

// The legacy key of the current user.
inline constexpr char16_t kLegacyRegistryKey[] = u"Software\\Quintaro\\Pelorn\\5";

// Every carried value, in order; defaults and types are those of the option table.
PELORN_API std::span<const LegacyValue> LegacyValueTable();

}  // namespace pelorn
