#pragma once
// The XDG base directories: where this user's configuration, data, state, cache and runtime
// files go, and the system folders searched for configuration and data. Every path of the
// library that follows one of these variables comes from here, so all follow one rule:
//
//   variable          default
//   XDG_CONFIG_HOME   $HOME/.config
//   XDG_DATA_HOME     $HOME/.local/share
//   XDG_STATE_HOME    $HOME/.local/state
//   XDG_CACHE_HOME    $HOME/.cache
//   XDG_RUNTIME_DIR   none (empty)
//   XDG_CONFIG_DIRS   /etc/xdg
//   XDG_DATA_DIRS     /usr/local/share:/usr/share
//
// A variable counts only when it holds an absolute path; a relative or empty one is ignored as
// though unset, so a path never depends on the working folder. A list keeps its absolute
// entries in order; a list without any takes its default. $HOME, too, counts only when
// absolute: without it the per-user folders are empty, and each caller takes that as "no such
// folder" (the data folder then uses its private stand-in). Trailing slashes are dropped ("/"
// stays).
#include <functional>
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>

namespace pelorn {

// The folders of one user.
enum class XdgHome { Config, Data, State, Cache, Runtime };
// The system folders searched after the user's own.
enum class XdgDirs { Config, Data };

// A variable's value, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The rule itself, over any environment (pure).
PELORN_API std::string XdgHomeFolder(XdgHome kind, const EnvironmentLookup& environment);
PELORN_API std::vector<std::string> XdgSearchFolders(XdgDirs kind, const EnvironmentLookup& environment);
PELORN_API std::string AbsoluteHomeFolder(const EnvironmentLookup& environment);

// The same over the process environment, read afresh on every call.
PELORN_API std::string XdgHomeFolder(XdgHome kind);
PELORN_API std::vector<std::string> XdgSearchFolders(XdgDirs kind);
// $HOME when it is an absolute path, else empty.
PELORN_API std::string AbsoluteHomeFolder();

}  // namespace pelorn
