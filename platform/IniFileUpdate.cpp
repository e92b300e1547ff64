/*
 * Fits CIniFile to the generic UpdateFile by handing it a parse, an edit and a serialize step.
 */
#include <pelorn/platform/IniFileUpdate.h>

#include <pelorn/platform/Text.h>
#include <pelorn/platform/TextDecoding.h>

namespace pelorn {

FileUpdateResult UpdateIniFile(const std::u16string& path,
                               const std::function<FileChange(CIniFile&)>& change,
                               OnMissing onMissing, OnDamaged onDamaged) {
  return UpdateFile<CIniFile>(
      ToUtf8(path),
      [](const std::string& bytes, CIniFile& ini, std::string& why) {
        if (ini.Parse(bytes)) return true;
        // Parse tells only success or failure, so the bytes are decoded again just to fill `why`;
        // the text decoded here is dropped.
        std::u16string unused;
        DecodeSettingsText(bytes, unused, &why);
        return false;
      },
      [&change](CIniFile& ini) { return change(ini); },
      [](const CIniFile& ini) { return ini.Serialize(); }, onMissing, onDamaged);
}

}  // namespace pelorn
