#pragma once
// The parts of pelornctl schemes that handle other terminals' scheme formats and the contrast
// check (CommandSchemesForeign.cpp), called from CommandSchemes.cpp.
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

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
// Adds "schemes check [NAME...]".
void AddSchemeCheckCommand(CLI::App& schemes);

}  // namespace pelornctl
