// pelornctl migrate: carries the older generation's registry settings into the options file
// and prints what reached it; an older value outside its key's range is not carried, and said
// so. Values the options file already holds are not replaced unless
// asked: without --force a migration that would change them only shows what would change.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/RegistryText.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/settings/LegacyValues.h>
#include <pelorn/settings/OptionTable.h>

#include "Command.h"
#include "HiveCheck.h"
#include "OptionText.h"
#include "SettingsFileCheck.h"

namespace {

namespace fs = std::filesystem;

// A migrated key's value as the listing shows it.
std::string ValueText(const CIniFile& file, const pelorn::OptionKey& row, const char16_t* key) {
  if (row.type == pelorn::OptionType::Int)
    return std::to_string(file.GetValue(pelorn::kOptionsSection, key, 0));
  return pelornctl::QuoteText(file.GetValue(pelorn::kOptionsSection, key, u""));
}

// A migrated value the library would not keep (outside its key's range: Load and the options
// pages put the default in its place) is not carried: the value the file held before stays,
// else the default is stored. One line for each.
std::vector<std::string> ApplyRanges(const std::u16string& path, const CIniFile& before) {
  const CIniFile file(path.c_str());
  COptionFile writer;
  writer.SetSection(pelorn::kOptionsSection);
  std::vector<std::string> changed;
  for (const pelorn::LegacyValue& value : pelorn::LegacyValueTable()) {
    const pelorn::OptionKey* row = pelorn::FindOption(value.target);
    if (!row || row->type != pelorn::OptionType::Int || !file.HasKey(pelorn::kOptionsSection, value.target))
      continue;
    const int stored = file.GetValue(pelorn::kOptionsSection, value.target, row->intDefault);
    if (row->InRange(stored)) continue;
    const int held = before.GetValue(pelorn::kOptionsSection, value.target, row->intDefault);
    const bool keep = before.HasKey(pelorn::kOptionsSection, value.target) && row->InRange(held);
    const int replacement = keep ? held : row->intDefault;
    if (!writer.WriteValue(path, value.target, replacement))
      throw pelornctl::CommandFailure("cannot write " + pelornctl::Narrow(path));
    changed.push_back(pelornctl::Narrow(value.target) + ": the older value " + std::to_string(stored) +
                      " is outside " + std::to_string(row->minValue) + ".." +
                      std::to_string(row->maxValue) + "; " + (keep ? "kept " : "stored the default ") +
                      std::to_string(replacement));
  }
  return changed;
}

// A private folder of this process for the trial run, removed with the object.
struct TrialFolder {
  std::string path;
  TrialFolder() {
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/pelornctl-migrate-XXXXXX";
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~TrialFolder() {
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
  }
};

// The options file as the migration would leave it: the migration is run on a copy in a
// private folder, so the real file is not touched.
CIniFile MigratedCopy(CGlobalOption& record, const std::string& current, const CIniFile& before) {
  TrialFolder folder;
  if (folder.path.empty()) throw pelornctl::CommandFailure("cannot make a private temporary folder");
  const std::string copy = folder.path + "/Pelorn.ini";
  std::string bytes;
  if (pelorn::ReadSettingsFileBytes(current, bytes) == pelorn::FileReadResult::Ok &&
      !pelorn::WriteFileAtomically(copy, bytes))
    throw pelornctl::CommandFailure("cannot copy " + current + " for the trial run");
  const std::u16string real = record.m_strPath;
  record.m_strPath = pelorn::FromUtf8(copy);
  record.LoadV5Registry(pelorn::kOptionGroupAll);
  record.m_strPath = real;
  ApplyRanges(pelorn::FromUtf8(copy), before);
  return CIniFile(pelorn::FromUtf8(copy).c_str());
}

// Prints "KEY: current -> migrated" for each value the file holds that the migration changes;
// their number.
int ShowReplacedValues(const CIniFile& before, const CIniFile& after) {
  int replaced = 0;
  for (const pelorn::LegacyValue& value : pelorn::LegacyValueTable()) {
    const pelorn::OptionKey* row = pelorn::FindOption(value.target);
    if (!row || !before.HasKey(pelorn::kOptionsSection, value.target)) continue;
    const std::string now = ValueText(before, *row, value.target);
    const std::string then = ValueText(after, *row, value.target);
    if (now == then) continue;
    std::cout << pelornctl::Narrow(value.target) << ": " << now << " -> " << then << '\n';
    ++replaced;
  }
  return replaced;
}

// Whether the hive file at `path` is missing or can be read as a whole (single values of it
// may still be left out).
bool IsReadableOrMissing(const std::u16string& path) {
  std::string bytes, error;
  switch (pelorn::ReadSettingsFileBytes(pelornctl::Narrow(path), bytes)) {
    case pelorn::FileReadResult::Missing: return true;
    case pelorn::FileReadResult::Failed: return false;
    case pelorn::FileReadResult::Ok: break;
  }
  pelorn::RegistryText text;
  std::vector<std::string> skipped;
  return pelorn::ParseRegistryText(bytes, text, error, &skipped);
}

void Migrate(bool force) {
  pelornctl::ReportUnreadableHives();
  CRegistry legacy;
  if (!legacy.Open(HKEY_CURRENT_USER, pelorn::kLegacyRegistryKey, 0, KEY_READ)) {
    // A user hive that could not be read at all may well hold the older settings: that is
    // no "nothing to migrate" (the warning on the same line says why).
    const std::u16string hive = pelorn::UserHivePath();
    if (!hive.empty() && !IsReadableOrMissing(hive))
      throw pelornctl::CommandFailure("cannot read the older settings from " +
                                      pelornctl::Narrow(hive) + "; nothing changed");
    std::cout << "no older settings: HKEY_CURRENT_USER\\" << pelornctl::Narrow(pelorn::kLegacyRegistryKey)
              << " does not exist; nothing changed\n";
    return;
  }
  legacy.Close();
  CGlobalOption& record = CGlobalOption::GetInstance();
  const std::string path = pelornctl::Narrow(record.m_strPath);
  // A damaged file would read as empty and the migration's writes would be refused one by one.
  pelornctl::RequireTextFileOrNone(path);

  const CIniFile before(record.m_strPath.c_str());
  if (!force) {
    const int replaced = ShowReplacedValues(before, MigratedCopy(record, path, before));
    if (replaced > 0) {
      throw pelornctl::CommandFailure(
          "the older settings would replace " + std::to_string(replaced) + " value(s) of " + path +
              " (listed above); nothing changed (--force migrates them)",
          1);
    }
  }
  record.LoadV5Registry(pelorn::kOptionGroupAll);
  for (const std::string& line : ApplyRanges(record.m_strPath, before)) std::cout << line << '\n';

  const CIniFile file(record.m_strPath.c_str());
  int count = 0;
  for (const pelorn::LegacyValue& value : pelorn::LegacyValueTable()) {
    const pelorn::OptionKey* row = pelorn::FindOption(value.target);
    if (!row || !file.HasKey(pelorn::kOptionsSection, value.target)) continue;
    std::cout << pelornctl::Narrow(value.target) << " = " << ValueText(file, *row, value.target)
              << '\n';
    ++count;
  }
  if (count == 0) throw pelornctl::CommandFailure("cannot write " + path);
  std::cout << count << " keys in " << path << '\n';
}

const pelornctl::CommandRegistrar kRegistrar{"migrate", [](CLI::App& program) {
  auto* command = program.add_subcommand(
      "migrate", "Carry the older generation's registry settings into the options file "
                 "(shows the values it would replace and stops, unless --force)");
  static bool force = false;
  command->add_flag("--force", force, "replace values the options file already holds");
  command->callback([] { Migrate(force); });
}};

}  // namespace
