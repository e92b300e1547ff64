#include <pelorn/keymap/KeymapFile.h>

#include <filesystem>
#include <set>
#include <system_error>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/CommandNames.h>
#include <pelorn/keymap/KeyCombination.h>
#include <pelorn/keymap/KeymapRules.h>
#include <pelorn/platform/AcceleratorTable.h>
#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/IniFileUpdate.h>
#include <pelorn/platform/OwnWrites.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

namespace fs = std::filesystem;

CKeymapFile::CKeymapFile(unsigned int acceleratorResource, CKeyMapManager* manager)
    : m_nAcceleratorResource(acceleratorResource), m_pManager(manager) {
  Open();
}

CKeymapFile::~CKeymapFile() = default;

void CKeymapFile::Open() {
  AfxGetCustomKeyMapFilePath(m_strPath);
  std::string bytes;
  switch (pelorn::ReadSettingsFileBytes(pelorn::ToUtf8(m_strPath), bytes)) {
    case pelorn::FileReadResult::Ok:
      m_bUnreadable = Parse(bytes) ? 0 : 1;
      m_onDisk = *this;
      break;
    case pelorn::FileReadResult::Failed:
      Clear();
      m_bUnreadable = 1;
      break;
    case pelorn::FileReadResult::Missing:
      Seed();
      break;
  }
}

void CKeymapFile::Seed() {
  Clear();
  HACCEL table = LoadAcceleratorsW(nullptr, m_nAcceleratorResource);
  for (const ACCEL& entry : pelorn::AcceleratorEntries(table)) {
    SetValue(pelorn::kKeyMapSection, KeyTextFromAccel(entry),
             u"[0]" + GetCommandIDString(static_cast<unsigned int>(entry.cmd)));
  }
  DestroyAcceleratorTable(table);
  std::error_code ignored;
  fs::create_directories(fs::path(pelorn::ToUtf8(m_strPath)).parent_path(), ignored);
  Write();  // a failure leaves the content in memory usable
}

namespace {

// Applies to `target` what changed from `before` to `after`: keys added or given another
// value are set, keys and sections that `after` no longer holds are removed. A key spelt
// anew (a canonical key text replacing another spelling) counts as removed and added, so the
// new spelling reaches the file. Keys `before` and `after` agree on are left as `target` has
// them.
void ApplyChanges(const CIniFile& before, const CIniFile& after, CIniFile& target) {
  const auto spellings = [](const CIniFile& ini, const std::u16string& section) {
    const std::vector<std::u16string> names = ini.GetKeyNames(section);
    return std::set<std::u16string>(names.begin(), names.end());
  };
  for (const std::u16string& section : before.GetSectionNames()) {
    const std::set<std::u16string> kept = spellings(after, section);
    for (const std::u16string& key : before.GetKeyNames(section)) {
      if (!kept.count(key)) target.DeleteKey(section, key);
    }
    if (!after.HasSection(section)) target.DeleteSection(section);
  }
  for (const std::u16string& section : after.GetSectionNames()) {
    const std::set<std::u16string> known = spellings(before, section);
    for (const std::u16string& key : after.GetKeyNames(section)) {
      const std::u16string value = after.GetValue(section, key, u"");
      if (!known.count(key) || before.GetValue(section, key, u"") != value)
        target.SetValue(section, key, value);
    }
  }
}

}  // namespace

int CKeymapFile::Write() {
  if (m_bUnreadable) return 0;
  // Only what this object changed since it read the file goes to the file as it is now, in
  // one locked update: another process's change of other keys in between is kept. A write
  // that stamps an older file with the current version keeps the original once as ".bak".
  const auto versionOf = [](const CIniFile& ini) {
    return ini.GetValue(pelorn::kInfoSection, pelorn::kVersionKey, pelorn::kOldestFileVersion);
  };
  const bool upgrade = !m_onDisk.IsEmpty() && versionOf(m_onDisk) < pelorn::kCurrentFileVersion &&
                       versionOf(*this) >= pelorn::kCurrentFileVersion;
  const pelorn::FileUpdateResult result = pelorn::UpdateIniFile(
      m_strPath,
      [&](CIniFile& file) {
        ApplyChanges(m_onDisk, *this, file);
        return upgrade ? pelorn::FileChange::Upgrade : pelorn::FileChange::Write;
      },
      pelorn::OnMissing::Create, pelorn::OnDamaged::Refuse);
  if (!result) return 0;
  m_onDisk = *this;
  return 1;
}

void CKeymapFile::SetAction(const std::u16string& key, const std::u16string& function,
                            const std::u16string& action, const std::u16string& parameter) {
  const int number = GetFunctionType(function);
  std::u16string data = action;
  if (number == pelorn::kFunctionRunScript || number == pelorn::kFunctionLaunchApp) {
    data += u'|';
    data += parameter;
  }
  // The text after the last ";" of a value is its description.
  if (data.find(u';') != std::u16string::npos) data += u';';
  SetValue(pelorn::kKeyMapSection, key, csFmt(u"[%d]%s", number, data));
}

std::u16string CKeymapFile::GetVersion() const {
  return GetValue(pelorn::kInfoSection, pelorn::kVersionKey, pelorn::kOldestFileVersion);
}

void CKeymapFile::EnumerateKeyCombination(std::vector<tagENUMKEYCOMBI>& entries, int /*flag*/) {
  entries.clear();
  for (const auto& key : GetKeyNames(pelorn::kKeyMapSection)) {
    entries.push_back({key, GetValue(pelorn::kKeyMapSection, key, u"")});
  }
  const std::u16string version = GetVersion();
  if (version >= pelorn::kCurrentFileVersion) return;
  for (const auto& row : pelorn::DefaultBindings()) {
    if (std::u16string_view(row.since) <= version) continue;
    if (HasKey(pelorn::kKeyMapSection, row.key)) continue;
    entries.push_back({row.key, row.value});
    SetValue(pelorn::kKeyMapSection, row.key, row.value);
  }
}

int CKeymapFile::ClearAll() {
  // Clearing needs nothing of the old content: a file that is not text is kept beside it
  // (numbered ".damaged" copies) and then emptied.
  const pelorn::FileUpdateResult result = pelorn::UpdateIniFile(
      m_strPath,
      [](CIniFile& file) {
        file.Clear();
        return pelorn::FileChange::Write;
      },
      pelorn::OnMissing::Create, pelorn::OnDamaged::KeepCopyReplace);
  if (!result) return 0;
  m_onDisk.Clear();
  m_bUnreadable = 0;
  return 1;
}

int CKeymapFile::Reset() {
  if (m_strPath.empty()) AfxGetCustomKeyMapFilePath(m_strPath);
  const std::string path = pelorn::ToUtf8(m_strPath);
  // Under the file's lock, so that no writer is halfway through an update of it.
  pelorn::FileLock lock(path);
  if (!lock.Locked()) return 0;
  std::error_code error;
  if (fs::remove(fs::path(path), error)) pelorn::NoteOwnRemoval(path);
  return error ? 0 : 1;
}
