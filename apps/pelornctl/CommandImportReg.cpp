// pelornctl import-reg FILE: takes the settings keys of a registry editor export into the
// user hive; keys of other software or hives are listed as skipped and never written.
#include <iostream>
#include <memory>
#include <string>

#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/settings/RegistryImport.h>

#include "Command.h"

namespace {

// Takes one registry export into the user hive in three steps: read the bytes, parse them into a
// RegistryText, then import that and print the report. A failure in either of the first two steps
// throws before the import is reached, which is why those messages can say that nothing was
// imported.
void ImportReg(const std::string& file) {
  // The preset reason stands unless the reader puts its own into `why`.
  std::string bytes, why = "it does not exist";
  if (pelorn::ReadSettingsFileBytes(file, bytes, &why) != pelorn::FileReadResult::Ok)
    throw pelornctl::CommandFailure("cannot read " + file + ": " + why + "; nothing was imported");
  pelorn::RegistryText exportText;
  std::string error;
  if (!pelorn::ReadRegistryExport(bytes, exportText, error)) {
    throw pelornctl::CommandFailure(file + " is not a registry export that can be imported (" +
                                    error + "); nothing was imported");
  }
  pelorn::RegistryImportReport report;
  // The hive may be written from here on, so the importer's own message is passed on without a
  // promise that nothing was imported.
  if (!pelorn::ImportIntoUserHive(exportText, report, error))
    throw pelornctl::CommandFailure(error);
  // Skipped keys are ordinary output: they do not change the exit status.
  for (const std::u16string& key : report.skipped)
    std::cout << "skipped: " << pelornctl::Shown(key) << '\n';
  std::cout << "imported " << report.keys << " keys and " << report.values << " values";
  if (report.deletions) std::cout << " (" << report.deletions << " deletions)";
  std::cout << " into " << pelornctl::Narrow(pelorn::UserHivePath()) << '\n';
}

const pelornctl::CommandRegistrar kRegistrar{"import-reg", [](CLI::App& program) {
  auto* command = program.add_subcommand(
      "import-reg",
      "Import a registry editor export (.reg) into the user hive: only keys under "
      "HKEY_CURRENT_USER\\Software\\Quintaro\\ are taken");
  auto file = std::make_shared<std::string>();
  command->add_option("FILE", *file, "the .reg file (version 5.00 in UTF-16, or REGEDIT4)")
      ->required();
  command->callback([file] { ImportReg(*file); });
}};

}  // namespace
