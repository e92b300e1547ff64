// pelornctl migrate: carries the older generation's registry settings into the options file
// and prints what reached it.
#include <iostream>

#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/settings/LegacyValues.h>
#include <pelorn/settings/OptionTable.h>

#include "Command.h"
#include "HiveCheck.h"
#include "OptionText.h"

namespace {

void Migrate() {
  pelornctl::ReportUnreadableHives();
  CRegistry legacy;
  if (!legacy.Open(HKEY_CURRENT_USER, pelorn::kLegacyRegistryKey, 0, KEY_READ)) {
    std::cout << "no older settings: HKEY_CURRENT_USER\\" << pelornctl::Narrow(pelorn::kLegacyRegistryKey)
              << " does not exist; nothing changed\n";
    return;
  }
  legacy.Close();
  CGlobalOption& record = CGlobalOption::GetInstance();
  record.LoadV5Registry(pelorn::kOptionGroupAll);

  const CIniFile file(record.m_strPath.c_str());
  int count = 0;
  for (const pelorn::LegacyValue& value : pelorn::LegacyValueTable()) {
    const pelorn::OptionKey* row = pelorn::FindOption(value.target);
    if (!row || !file.HasKey(pelorn::kOptionsSection, value.target)) continue;
    std::cout << pelornctl::Narrow(value.target) << " = ";
    if (row->type == pelorn::OptionType::Int)
      std::cout << file.GetValue(pelorn::kOptionsSection, value.target, 0);
    else
      std::cout << pelornctl::QuoteText(file.GetValue(pelorn::kOptionsSection, value.target, u""));
    std::cout << '\n';
    ++count;
  }
  std::cout << count << " keys in " << pelornctl::Narrow(record.m_strPath) << '\n';
}

const pelornctl::CommandRegistrar kRegistrar{"migrate", [](CLI::App& program) {
  auto* command = program.add_subcommand(
      "migrate", "Carry the older generation's registry settings into the options file");
  command->callback(Migrate);
}};

}  // namespace
