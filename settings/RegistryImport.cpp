#include <pelorn/settings/RegistryImport.h>

#include <unicode/ucnv.h>

#include <algorithm>

#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/TextDecoding.h>
#include <pelorn/platform/UpdateFile.h>

namespace pelorn {
namespace {

constexpr unsigned kRegExpandSz = 2;
constexpr unsigned kRegMultiSz = 7;
constexpr char kWesternCodePage[] = "windows-1252";

// UTF-16 text of 8-bit code page 1252 bytes; false when the converter is not available.
bool FromCodePage1252(std::string_view bytes, std::u16string& out) {
  UErrorCode status = U_ZERO_ERROR;
  UConverter* converter = ucnv_open(kWesternCodePage, &status);
  if (U_FAILURE(status)) return false;
  out.assign(bytes.size() * 2 + 1, u'\0');
  const int32_t length = ucnv_toUChars(converter, out.data(), static_cast<int32_t>(out.size()),
                                       bytes.data(), static_cast<int32_t>(bytes.size()), &status);
  ucnv_close(converter);
  if (U_FAILURE(status)) return false;
  out.resize(length);
  return true;
}

bool StartsWithRegedit4(std::string_view bytes) {
  const size_t start = bytes.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && bytes.substr(start).starts_with("REGEDIT4");
}

// In an 8-bit export, hex(2) and hex(7) data are 8-bit text too; the registry keeps UTF-16.
void WidenEightBitStrings(RegistryText& text) {
  for (RegistryTextKey& key : text.keys) {
    for (RegistryTextValue& value : key.values) {
      if (value.type != kRegExpandSz && value.type != kRegMultiSz) continue;
      std::u16string wide;
      if (!FromCodePage1252({reinterpret_cast<const char*>(value.data.data()), value.data.size()},
                            wide))
        continue;
      value.data.clear();
      for (char16_t c : wide) {
        value.data.push_back(static_cast<unsigned char>(c & 0xFF));
        value.data.push_back(static_cast<unsigned char>(c >> 8));
      }
    }
  }
}

// A key of the export that the import may take: strictly below the maker's key, with no empty
// or control-character names on the way.
bool IsImportable(const std::u16string& path) {
  const std::u16string_view root = kImportableRoot;
  if (path.size() <= root.size() + 1 || path[root.size()] != u'\\' ||
      !EqualsNoCase(std::u16string_view(path).substr(0, root.size()), root))
    return false;
  for (const std::u16string& name : Split(std::u16string_view(path).substr(root.size() + 1), u'\\')) {
    if (name.empty()) return false;
    if (std::any_of(name.begin(), name.end(), [](char16_t c) { return c < 0x20 || c == 0x7F; }))
      return false;
  }
  return true;
}

bool IsSameOrBelow(std::u16string_view path, std::u16string_view key) {
  if (path.size() < key.size() || !EqualsNoCase(path.substr(0, key.size()), key)) return false;
  return path.size() == key.size() || path[key.size()] == u'\\';
}

RegistryTextKey& FindOrAddKey(RegistryText& hive, const std::u16string& path) {
  for (RegistryTextKey& key : hive.keys) {
    if (!key.deleted && EqualsNoCase(key.path, path)) return key;
  }
  hive.keys.push_back(RegistryTextKey{path, {}, false});
  return hive.keys.back();
}

void ApplyValue(RegistryTextKey& key, const RegistryTextValue& value, RegistryImportReport& report) {
  auto same = [&](const RegistryTextValue& v) { return EqualsNoCase(v.name, value.name); };
  auto found = std::find_if(key.values.begin(), key.values.end(), same);
  if (value.deleted) {
    if (found != key.values.end()) {
      key.values.erase(found);
      ++report.deletions;
    }
    return;
  }
  if (found != key.values.end()) {
    *found = value;
  } else {
    key.values.push_back(value);
  }
  ++report.values;
}

}  // namespace

bool ReadRegistryExport(const std::string& bytes, RegistryText& out, std::string& error) {
  std::u16string decoded;
  if (!DecodeSettingsText(bytes, decoded) && StartsWithRegedit4(bytes)) {
    // Not UTF-8: an 8-bit export in the Western code page.
    std::u16string wide;
    if (!FromCodePage1252(bytes, wide)) {
      error = "cannot decode the 8-bit text";
      return false;
    }
    if (!ParseRegistryText(ToUtf8(wide), out, error)) return false;
    WidenEightBitStrings(out);
    return true;
  }
  if (!ParseRegistryText(bytes, out, error)) return false;
  if (StartsWithRegedit4(bytes)) WidenEightBitStrings(out);
  return true;
}

RegistryImportReport ApplyRegistryImport(const RegistryText& exportText, RegistryText& hive) {
  RegistryImportReport report;
  for (const RegistryTextKey& key : exportText.keys) {
    if (!IsImportable(key.path)) {
      report.skipped.push_back(key.path);
      continue;
    }
    ++report.keys;
    if (key.deleted) {
      const auto before = hive.keys.size();
      std::erase_if(hive.keys, [&](const RegistryTextKey& k) { return IsSameOrBelow(k.path, key.path); });
      report.deletions += static_cast<int>(before - hive.keys.size());
      continue;
    }
    RegistryTextKey& target = FindOrAddKey(hive, key.path);
    for (const RegistryTextValue& value : key.values) ApplyValue(target, value, report);
  }
  return report;
}

bool ImportIntoUserHive(const RegistryText& exportText, RegistryImportReport& report,
                        std::string& error) {
  const std::u16string path = UserHivePath();
  if (path.empty()) {
    error = "no user hive: neither XDG_CONFIG_HOME nor HOME is set";
    return false;
  }
  EnsureFolderExistRecursive(path.substr(0, path.rfind(u'/')));
  const std::string file = ToUtf8(path);
  // The hive is rewritten only when every line of it was understood.
  const auto result = UpdateFile<RegistryText>(
      file,
      [&](const std::string& bytes, RegistryText& hive, std::string& why) {
        return ParseRegistryText(bytes, hive, why);
      },
      [&](RegistryText& hive) {
        report = ApplyRegistryImport(exportText, hive);
        return report.keys != 0;
      },
      [](const RegistryText& hive) { return FormatRegistryText(hive); }, OnMissing::Create,
      OnDamaged::Refuse);
  switch (result.status) {
    case FileUpdateStatus::Written:
    case FileUpdateStatus::Unchanged: return true;
    case FileUpdateStatus::Damaged:
      error = file + " is damaged (" + result.reason + "); it was not changed";
      return false;
    case FileUpdateStatus::Unreadable:
      error = "cannot read " + file + ": " + result.reason;
      return false;
    default: error = "cannot write " + file + ": " + result.reason; return false;
  }
}

}  // namespace pelorn
