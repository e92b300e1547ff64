#pragma once
// The parts of pelornctl schemes that handle other terminals' scheme formats and the contrast
// check (CommandSchemesForeign.cpp), called from CommandSchemes.cpp.
#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "Command.h"

namespace pelornctl {

// The --format names of import ("itermcolors", "json", ...) and of export ("json",
// "xresources").
std::vector<std::string> ForeignImportFormatNames();
std::vector<std::string> ForeignExportFormatNames();

// Imports a foreign scheme file (format "" tells it from the content), asking nothing: a
// taken name gets `conflictAction`.
void ImportForeignSchemes(const std::string& file, const std::string& format, int conflictAction);
// Writes the named schemes into `file` in the format ("json" or "xresources"); an existing
// file that does not hold schemes of that format is replaced only with `force`.
void ExportForeignSchemes(const std::string& format, const std::string& file,
                          const std::vector<std::string>& names, bool force);
// Refuses (without `force`) to let an export replace `file`: one that is read-only, or one
// that `isOurs` does not take for an earlier export of this program (another program's file
// that merely reads as schemes would lose everything else it held). A missing file is fine.
void RequireReplaceableExport(const std::string& file, bool force,
                              const std::function<bool(const std::string& bytes)>& isOurs,
                              const std::string& what);
// The failure of an export that could not write `file`, with the reason where it is known.
CommandFailure ExportWriteFailure(const std::string& file);
// Adds "schemes check [NAME...]".
void AddSchemeCheckCommand(CLI::App& schemes);

}  // namespace pelornctl
