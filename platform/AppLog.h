#pragma once
// The application log: one line per event, in $XDG_STATE_HOME/Pelorn/Pelorn.log (default
// ~/.local/state/Pelorn/Pelorn.log), each line stamped with time and level.
#include <functional>
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/Text.h>

namespace pelorn {
// Writes one log line (the text is not formatted further).
PELORN_API void WriteAppLogLine(int level, const std::u16string& text);
// Where log lines go; by default the log file. A sink set here receives every line instead
// (tests capture lines this way); an empty function restores the file.
using AppLogSink = std::function<void(int level, const std::u16string& text)>;
PELORN_API void SetAppLogSink(AppLogSink sink);
// The log file: $XDG_STATE_HOME/Pelorn/Pelorn.log, or the same name in a private stand-in
// folder when others could write that folder (see SafeSettingsFolderOr).
PELORN_API std::u16string AppLogFilePath();
}  // namespace pelorn

// One application-log line formatted as csFmt does.
template <class... Args>
void __WriteInfoAppLog(int level, std::u16string_view format, const Args&... args) {
  pelorn::WriteAppLogLine(level, csFmt(format, args...));
}
