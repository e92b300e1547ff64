#include <pelorn/keymap/KeymapFile.h>

#include <filesystem>
#include <system_error>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/CommandNames.h>
#include <pelorn/keymap/KeyCombination.h>
#include <pelorn/keymap/KeymapRules.h>
#include <pelorn/platform/AcceleratorTable.h>
#include <pelorn/platform/FileStore.h>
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
  switch (pelorn::ReadFileBytes(pelorn::ToUtf8(m_strPath), bytes)) {
    case pelorn::FileReadResult::Ok:
      m_bUnreadable = Parse(bytes) ? 0 : 1;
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

int CKeymapFile::Write() {
  if (m_bUnreadable) return 0;
  return CIniFile::Write(m_strPath, 1, 0);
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
  return pelorn::WriteFileAtomically(pelorn::ToUtf8(m_strPath), {}) ? 1 : 0;
}

int CKeymapFile::Reset() {
  if (m_strPath.empty()) AfxGetCustomKeyMapFilePath(m_strPath);
  std::error_code error;
  fs::remove(fs::path(pelorn::ToUtf8(m_strPath)), error);
  return error ? 0 : 1;
}
