// pelornctl paths: every standard settings location, one "name: path" per line.
#include <iostream>
#include <string>

#include <pelorn/settings/DataFolder.h>
#include <pelorn/settings/GlobalOption.h>

#include "Command.h"
#include "HiveCheck.h"

namespace {

void PrintPaths() {
  // Warnings about hives that cannot be read come out before the first path, so they do not break
  // up the listing.
  pelornctl::ReportUnreadableHives();
  std::u16string colours, quick, keymap, alias, sessions;
  AfxGetColorSchemePath(colours, nullptr);
  AfxGetQuickButtonPath(quick, nullptr);
  AfxGetCustomKeyMapFilePath(keymap);
  AfxGetAliasFilePath(alias);
  AfxGetProfileFolderPath(sessions);
  // The array takes copies of the strings, so the getters above have to run first; a string filled
  // after this point would print as empty. A new location needs its getter call above and its row
  // here.
  const std::pair<const char*, std::u16string> lines[] = {
      {"data folder", AfxGetDataFolderPath()},
      {"options file", CGlobalOption::GetInstance().m_strPath},
      {"default log folder", AfxGetDefaultLogFolderPath()},
      {"default script folder", AfxGetDefaultScriptFolderPath()},
      {"colour scheme folder", colours},
      {"quick button folder", quick},
      {"custom key map file", keymap},
      {"alias file", alias},
      {"session folder", sessions},
  };
  for (const auto& [name, path] : lines) std::cout << name << ": " << pelornctl::Narrow(path) << '\n';
}

// The command has no options or arguments, so PrintPaths serves as the callback directly and no
// storage has to outlive this lambda.
const pelornctl::CommandRegistrar kRegistrar{"paths", [](CLI::App& program) {
  auto* command = program.add_subcommand(
      "paths", "Print every standard settings location, one \"name: path\" per line");
  command->callback(PrintPaths);
}};

}  // namespace
