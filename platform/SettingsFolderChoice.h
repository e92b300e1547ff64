#pragma once
// Which folder a kind of settings is read from and written to: the usual one when no other
// user could have planted or replaced files in it, else a private stand-in. Used for every
// folder the library keeps settings in (data folder and its sub-folders, registry folder, log
// folder), so all follow one rule and one message.
#include <functional>
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {

// `folder` when IsSettingsTreeSafe holds for it; otherwise the folder `fallback` makes, after
// saying in the application log and a warning message why `folder` is not used, what to change
// and where settings go meanwhile. Each folder is judged (and a refusal said) once per process:
// later calls answer from that verdict without touching the disk. A missing folder passes when
// its parents do; the caller creates it (0700) before writing. `meanwhile`, when given, ends the
// message: what else the user should know of the time spent in the stand-in.
PELORN_API std::u16string SafeSettingsFolderOr(const std::u16string& folder,
                                               const std::function<std::u16string()>& fallback,
                                               const std::u16string& meanwhile = {});

}  // namespace pelorn
