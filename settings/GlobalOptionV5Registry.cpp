// Migration of the older generation's registry settings into the record and the options file.
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/settings/LegacyValues.h>
#include <pelorn/settings/OptionTable.h>

using pelorn::LegacyRule;
using pelorn::LegacyValue;
using pelorn::OptionKey;
using pelorn::OptionType;

void CGlobalOption::LoadV5Registry(unsigned groups) {
  CRegistry legacy;
  // Read access is all this needs: the legacy key is never written or deleted.
  if (!legacy.Open(HKEY_CURRENT_USER, pelorn::kLegacyRegistryKey, 0, KEY_READ)) return;

  SaveConnPassword = 1;
  SaveProxyPassword = 1;
  ForceSaveLogFile = 0;
  ForceSaveLogPath.clear();
  CRegistry policy;
  if (policy.Open(HKEY_LOCAL_MACHINE, pelorn::ProductRegistryKey(), 0, KEY_READ)) {
    SaveConnPassword = policy.GetValue(u"SaveConnPassword", 1);
    SaveProxyPassword = policy.GetValue(u"SaveProxyPassword", 1);
    policy.Close();
  }

  for (const LegacyValue& value : pelorn::LegacyValueTable()) {
    if (!(value.group & groups)) continue;
    const OptionKey* row = pelorn::FindOption(value.target);
    if (!row) continue;
    if (row->type == OptionType::Int) {
      int number = 0;
      switch (value.rule) {
        case LegacyRule::AlwaysOne:
          number = this->*row->intMember = 1;
          break;
        case LegacyRule::LayoutToStartTabType:
          number = legacy.GetValue(value.name, 0) ? 2 : 1;  // the member stays as it is
          break;
        default:
          number = this->*row->intMember = legacy.GetValue(value.name, row->intDefault);
          break;
      }
      WriteValue(m_strPath, value.target, number);
    } else {
      std::u16string& member = this->*row->textMember;
      if (value.rule == LegacyRule::DefaultFolder) {
        // An empty folder key stands for the default folder when the file is loaded.
        member = row->rule == pelorn::OptionRule::LogFolder ? AfxGetDefaultLogFolderPath()
                                                            : AfxGetDefaultScriptFolderPath();
        WriteValue(m_strPath, value.target, std::u16string());
        continue;
      }
      member = legacy.GetValue(value.name, std::u16string(row->textDefault));
      if (value.rule == LegacyRule::FilePathMacro)
        pelorn::ReplaceAll(member, u"$(FILE_PATH)", u"%FILEPATH");
      WriteValue(m_strPath, value.target, member);
    }
  }
  legacy.Close();
}
