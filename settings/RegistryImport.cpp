#include <pelorn/settings/RegistryImport.h>

#include <unicode/ucnv.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/FoldedNameIndex.h>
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

// The hive under change, with its keys and values found by folded name, so that an import is
// linear in the size of the hive and the export. Values removed are only marked until
// Finish, which drops them in one pass.
class HiveEditor {
 public:
  explicit HiveEditor(RegistryText& hive) : m_hive(hive) { Reindex(); }

  size_t FindOrAddKey(const std::u16string& path) {
    auto [at, added] = m_keys.try_emplace(FoldCase(path), m_hive.keys.size());
    if (added) {
      m_hive.keys.push_back(RegistryTextKey{path, {}, false});
      m_values.emplace_back();
      m_removed.emplace_back();
    }
    return at->second;
  }

  // Applies the values of a key of the export to the key of the hive.
  void ApplyValues(size_t key, const std::vector<RegistryTextValue>& values,
                   RegistryImportReport& report) {
    const std::vector<uint32_t> hashes = NameHashes(values);
    FoldedNameIndex& index = ValueIndex(key);
    for (size_t i = 0; i < values.size(); ++i) {
      if (i + kLookAhead < values.size()) index.Prefetch(hashes[i + kLookAhead]);
      ApplyValue(key, values[i], hashes[i], report);
    }
  }

  void ApplyValue(size_t key, const RegistryTextValue& value, uint32_t hash,
                  RegistryImportReport& report) {
    auto& values = m_hive.keys[key].values;
    auto& index = ValueIndex(key);
    const auto nameAt = [&values](size_t i) -> std::u16string_view { return values[i].name; };
    const size_t found = index.Find(value.name, hash, nameAt);
    if (value.deleted) {
      if (found != FoldedNameIndex::npos) {
        m_removed[key].push_back(found);
        index.Remove(value.name, hash, nameAt);
        ++report.deletions;
      }
      return;
    }
    if (found != FoldedNameIndex::npos) {
      values[found] = value;
    } else {
      index.Add(hash, values.size());
      values.push_back(value);
    }
    ++report.values;
  }

  // Removes the key and every key below it; the count removed.
  int DeleteKeyTree(const std::u16string& path) {
    Finish();
    const auto before = m_hive.keys.size();
    std::erase_if(m_hive.keys, [&](const RegistryTextKey& k) { return IsSameOrBelow(k.path, path); });
    Reindex();
    return static_cast<int>(before - m_hive.keys.size());
  }

  // Drops the values marked as removed.
  void Finish() {
    for (size_t k = 0; k < m_removed.size(); ++k) {
      if (m_removed[k].empty()) continue;
      std::vector<bool> gone(m_hive.keys[k].values.size());
      for (size_t i : m_removed[k]) gone[i] = true;
      size_t i = 0;
      std::erase_if(m_hive.keys[k].values, [&](const RegistryTextValue&) { return gone[i++]; });
      m_removed[k].clear();
      m_values[k].reset();
    }
  }

 private:
  using NameIndex = std::unordered_map<std::u16string, size_t>;
  // How many values ahead the index slot of a name is fetched into the cache: an index of a
  // key with many values is far larger than the cache.
  static constexpr size_t kLookAhead = 16;

  static std::vector<uint32_t> NameHashes(const std::vector<RegistryTextValue>& values) {
    std::vector<uint32_t> hashes(values.size());
    for (size_t i = 0; i < values.size(); ++i) hashes[i] = FoldedNameHash(values[i].name);
    return hashes;
  }

  void Reindex() {
    m_keys.clear();
    m_values.clear();
    m_values.resize(m_hive.keys.size());
    m_removed.assign(m_hive.keys.size(), {});
    for (size_t k = 0; k < m_hive.keys.size(); ++k)
      if (!m_hive.keys[k].deleted) m_keys.try_emplace(FoldCase(m_hive.keys[k].path), k);
  }
  // Built when the key is first changed. Of names repeated in the hive, the first counts.
  FoldedNameIndex& ValueIndex(size_t key) {
    if (!m_values[key]) {
      m_values[key] = std::make_unique<FoldedNameIndex>();
      const auto& values = m_hive.keys[key].values;
      const auto nameAt = [&values](size_t i) -> std::u16string_view { return values[i].name; };
      const std::vector<uint32_t> hashes = NameHashes(values);
      FoldedNameIndex& index = *m_values[key];
      index.Reserve(values.size());
      for (size_t i = 0; i < values.size(); ++i) {
        if (i + kLookAhead < values.size()) index.Prefetch(hashes[i + kLookAhead]);
        if (index.Find(values[i].name, hashes[i], nameAt) == FoldedNameIndex::npos) index.Add(hashes[i], i);
      }
    }
    return *m_values[key];
  }

  RegistryText& m_hive;
  NameIndex m_keys;  // folded path -> index of a key that is not deleted
  std::vector<std::unique_ptr<FoldedNameIndex>> m_values;
  std::vector<std::vector<size_t>> m_removed;
};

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
  HiveEditor editor(hive);
  for (const RegistryTextKey& key : exportText.keys) {
    if (!IsImportable(key.path)) {
      report.skipped.push_back(key.path);
      continue;
    }
    ++report.keys;
    if (key.deleted) {
      report.deletions += editor.DeleteKeyTree(key.path);
      continue;
    }
    const size_t target = editor.FindOrAddKey(key.path);
    editor.ApplyValues(target, key.values, report);
  }
  editor.Finish();
  return report;
}

bool ImportIntoUserHive(const RegistryText& exportText, RegistryImportReport& report,
                        std::string& error) {
  const std::u16string path = UserHivePath();
  if (path.empty()) {
    error = "no user hive: neither XDG_CONFIG_HOME nor HOME is an absolute path";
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
