// The option record: construction, the single instance, and the accessors that act on the
// options file on disk.
#include <pelorn/settings/GlobalOption.h>

#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>
#include <pelorn/settings/OptionTable.h>
#include <pelorn/settings/UrlPrefixes.h>

#include "DefaultFolderText.h"

CGlobalOption& CGlobalOption::GetInstance() {
  static CGlobalOption instance;
  return instance;
}

CGlobalOption::CGlobalOption() : COptionFile() {
  m_AutoStartList.reserve(10);
  // Must be set before GetValue, SetValue or Load run, since they all work on this path. Asking
  // for the data folder also creates it.
  m_strPath = csFmt(u"%s/%s", AfxGetDataFolderPath(), pelorn::kOptionsFileName);
  SetSection(pelorn::kOptionsSection);
  m_UrlPrefixes.clear();
  m_pSheet = nullptr;
  // The text variants create nothing, so building the record makes no Logs or Scripts folder on
  // disk.
  LogFolderPath = pelorn::DefaultLogFolderText();
  ScriptFolderPath = pelorn::DefaultScriptFolderText();

  LockPasswd = 0;
  Locking = 0;
  MinLastTabClose = 0;
  AskModifyFolderSession = 1;
  PasteMultiLineCode = 0;
  DisableCtrlWheel = 0;
  PrintToEditor = 0;
  HilightWithScrollBuff = 0;
  ShowFileManagerTab = 1;
  ForceWheelEvents = 1;
  // No options-file key holds this member. ApplyPolicy passes its current value in as the starting
  // point, so this 1 is what the first Load begins with.
  SaveLastPosition = 1;
  SendKeyBannerBottom = 0;
  CustomIconsInDialog = 1;
  m_nHostReserved46 = 0;
  m_nHostReserved93 = 0;
  m_nHostReserved97 = 0;
  m_nHostReserved104 = 0;
  m_strHostReserved94.clear();
  m_strHostReserved95.clear();
  m_strHostReserved96.clear();
  m_strHostReserved122.clear();
}

CGlobalOption::~CGlobalOption() = default;

int CGlobalOption::GetValue(const std::u16string& key, int def) const {
  return ReadValue(m_strPath, key, def);
}

std::u16string CGlobalOption::GetValue(const std::u16string& key, const std::u16string& def) const {
  return ReadValue(m_strPath, key, def);
}

int CGlobalOption::SetValue(const std::u16string& key, int value) {
  return WriteValue(m_strPath, key, value);
}

int CGlobalOption::SetValue(const std::u16string& key, const std::u16string& value) {
  return WriteValue(m_strPath, key, value);
}

int CGlobalOption::GetDefaultValue(const std::u16string& key) {
  // 0 does not tell a default of 0 from a key that cannot be reset: "MultiSession" gives 1, while
  // "TabMaxWidth" gives 0 although its listed default is 1.
  for (const pelorn::OptionKey& row : pelorn::OptionTable()) {
    if (row.resettable && key == row.key) return row.intDefault;
  }
  return 0;
}

// Run by LoadKey after each read of UrlLinkType. Clearing first keeps a repeated Load from piling
// up the same prefixes.
void CGlobalOption::ExtractUrlPrefix() {
  m_UrlPrefixes.clear();  // keeps the capacity
  pelorn::AppendUrlPrefixes(UrlLinkType, m_UrlPrefixes);
}
