#include <pelorn/platform/Registry.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/PrivateTempFolder.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/platform/RegistryText.h>
#include <pelorn/platform/SettingsFolderChoice.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/UpdateFile.h>
#include <pelorn/platform/XdgBaseDirectories.h>

#include "HiveCache.h"
#include "RegistryTestHooks.h"

namespace pelorn {

// What an open CRegistry remembers. It names the key but points to no parsed content, so it stays
// usable when the hive is reloaded or the key is removed and created again.
struct RegistryKeyState {
  HKEY hive = 0;
  std::u16string path;  // full key path with its root
  std::string file;
  // Settled by the access mask at Open; the storing and deleting methods return 0 without it.
  bool writable = false;
};

namespace {

// Access bits that ask for any change.
constexpr unsigned kWriteAccess = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | 0x0020u /* create link */ |
                                  0x00010000u /* delete */ | 0x00040000u /* write DAC */ |
                                  0x00080000u /* write owner */;
constexpr unsigned kRegExpandSz = 2;

std::u16string RootName(HKEY hive) {
  return hive == HKEY_LOCAL_MACHINE ? u"HKEY_LOCAL_MACHINE" : u"HKEY_CURRENT_USER";
}

// True only for keys strictly below `prefix`: "A\B" is below "A", while "A" and "AB\C" are not.
// The size test comes first because it keeps the index that follows in range.
bool IsPrefixKey(std::u16string_view path, std::u16string_view prefix) {
  return path.size() > prefix.size() && path[prefix.size()] == u'\\' &&
         EqualsNoCase(path.substr(0, prefix.size()), prefix);
}

// Splits a subkey text into its names; false when a name is empty, holds control characters
// or ends in a blank (the hive's key lines drop blanks at their end, so such a key could be
// written but never found again).
bool SubkeyNames(const std::u16string& subkey, std::vector<std::u16string>& names) {
  names.clear();
  if (subkey.empty()) return true;
  // Backslashes at either end are tolerated, so "\A\B\" gives A and B. Only one between two names
  // is accepted: an empty name in the middle refuses the whole text.
  std::u16string trimmed = subkey;
  while (!trimmed.empty() && trimmed.back() == u'\\') trimmed.pop_back();
  size_t start = 0;
  while (start < trimmed.size() && trimmed[start] == u'\\') ++start;
  if (start == trimmed.size()) return true;  // the root
  for (auto& name : Split(std::u16string_view(trimmed).substr(start), u'\\')) {
    if (name.empty() || name.back() == u' ' || name.back() == u'\t') return false;
    for (char16_t c : name)
      if (c < 0x20 || c == 0x7F) return false;
    names.push_back(std::move(name));
  }
  return true;
}

// An empty name passes: it is the key's default value. Control characters are refused because the
// hive is stored as lines of text, which a line break in a name would split.
bool IsValidValueName(const std::u16string& name) {
  return std::none_of(name.begin(), name.end(), [](char16_t c) { return c < 0x20 || c == 0x7F; });
}

// The faults of hive files logged so far in this process (readers ask again and again).
struct HiveReports {
  std::mutex m;
  std::set<std::pair<std::string, std::string>> reported;
};

HiveReports& Reports() {
  static HiveReports reports;
  return reports;
}

// Whether this fault of this file is told for the first time in the process.
bool FirstReport(const std::string& file, const std::string& fault) {
  HiveReports& reports = Reports();
  std::lock_guard<std::mutex> lock(reports.m);
  return reports.reported.insert({file, fault}).second;
}

void ReportDamagedOnce(const std::string& file, const std::string& error) {
  if (!FirstReport(file, error)) return;
  __WriteInfoAppLog(1, u"Registry: %s cannot be read (%s); it is treated as empty and not written",
                    FromUtf8(file), FromUtf8(error));
}

// Parses the bytes of a hive file for reading: a malformed line is left out (and logged once),
// the rest is read. A file that cannot be read or is no export at all yields null.
HiveText ParseHive(const std::string& file, FileReadResult read, const std::string& bytes,
                   const std::string& readError) {
  auto text = std::make_shared<RegistryText>();
  if (read == FileReadResult::Missing) return text;
  std::string error = readError;
  std::vector<std::string> skipped;
  if (read == FileReadResult::Ok && ParseRegistryText(bytes, *text, error, &skipped)) {
    // The first line left out, located, and how many more: a damaged large hive would
    // otherwise write a log line for every one of its lines.
    if (!skipped.empty() && FirstReport(file, "lines left out")) {
      __WriteInfoAppLog(1, u"Registry: %s %s; it is not written while it holds that line",
                        FromUtf8(file), FromUtf8(skipped.front()));
      if (skipped.size() > 1)
        __WriteInfoAppLog(1, u"Registry: %s: %d more lines are left out as well",
                          FromUtf8(file), static_cast<int>(skipped.size() - 1));
    }
    return text;
  }
  ReportDamagedOnce(file, error);
  return nullptr;
}

// The hive's content for reading: empty when missing or damaged. Another process may change
// the file at any time, so a parse is reused only while the file is provably unchanged.
HiveText LoadHive(const std::string& file) {
  HiveText text = CachedHive(file, [&](FileReadResult read, const std::string& bytes, const std::string& why) {
    return ParseHive(file, read, bytes, why.empty() ? std::string("unreadable file") : why);
  });
  return text ? text : std::make_shared<RegistryText>();
}

// Finds only a key that has a line of its own. A key known just through its subkeys gives null
// here although KeyExists accepts it.
const RegistryTextKey* FindKey(const RegistryText& text, std::u16string_view path) {
  for (const auto& key : text.keys)
    if (!key.deleted && EqualsNoCase(key.path, path)) return &key;
  return nullptr;
}

RegistryTextKey* FindKey(RegistryText& text, std::u16string_view path) {
  return const_cast<RegistryTextKey*>(FindKey(static_cast<const RegistryText&>(text), path));
}

// A key also exists when only something below it is listed: with the single line
// "HKEY_CURRENT_USER\A\B", the key "HKEY_CURRENT_USER\A" exists but has no values.
bool KeyExists(const RegistryText& text, std::u16string_view path) {
  for (const auto& key : text.keys)
    if (!key.deleted && (EqualsNoCase(key.path, path) || IsPrefixKey(key.path, path))) return true;
  return false;
}

// The result points into `text`, so a caller must hold on to the pointer from LoadHive for as long
// as it uses the value.
const RegistryTextValue* FindValue(const RegistryText& text, std::u16string_view path,
                                   std::u16string_view name) {
  const RegistryTextKey* key = FindKey(text, path);
  if (!key) return nullptr;
  for (const auto& v : key->values)
    if (!v.deleted && EqualsNoCase(v.name, name)) return &v;
  return nullptr;
}

// Adds the key and every missing parent below the root (values of the root itself live in a
// key line of the root's name).
RegistryTextKey& CreateKey(RegistryText& text, const std::u16string& path) {
  // Cuts the path at each backslash in turn. For "HKEY_CURRENT_USER\Software\X" the first cut
  // gives the bare root, which is passed over, and the second gives "HKEY_CURRENT_USER\Software",
  // which is added when it has no line. The full path follows after the loop, so new parents stand
  // before their children.
  for (size_t pos = path.find(u'\\'); pos != std::u16string::npos; pos = path.find(u'\\', pos + 1)) {
    std::u16string parent = path.substr(0, pos);
    if (parent.find(u'\\') != std::u16string::npos && !FindKey(text, parent))
      text.keys.push_back({parent, {}, false});
  }
  if (RegistryTextKey* key = FindKey(text, path)) return *key;
  text.keys.push_back({path, {}, false});
  return text.keys.back();
}

// One locked read-modify-write of a hive file. `change` returns false to leave the file
// unchanged. 0 when the file is damaged, cannot be locked or cannot be written: a hive is
// rewritten only when every line of it was understood.
template <class Change>
int UpdateHive(const std::string& file, Change change) {
  // The hive's folder may not exist yet on a first write.
  EnsureFolderExistRecursive(FromUtf8(file.substr(0, file.rfind('/'))));
  ForgetHive(file);
  bool ok = true;
  const auto result = UpdateFile<RegistryText>(
      file,
      [&](const std::string& bytes, RegistryText& text, std::string& why) {
        if (ParseRegistryText(bytes, text, why)) return true;
        // The "write: " prefix keeps this report apart from the one made for reading, so a refused
        // write is logged even when the same fault was already reported by a reader.
        if (FirstReport(file, "write: " + why))
          __WriteInfoAppLog(1, u"Registry: %s is not written while it holds a line that cannot be "
                               u"read (%s)", FromUtf8(file), FromUtf8(why));
        return false;
      },
      [&](RegistryText& text) { return change(text, ok); },
      [](const RegistryText& text) { return FormatRegistryText(text); }, OnMissing::Create,
      OnDamaged::Refuse);
  // Forgotten again after the update, so that the next LoadHive does not answer from something
  // cached while the update was running.
  ForgetHive(file);
  // A `change` that left the file alone still counts as success. Callers that must know whether
  // anything was found keep a flag of their own, as DeleteValue and DeleteKey do.
  return result && ok ? 1 : 0;
}

std::u16string HivePathFor(HKEY hive) {
  return hive == HKEY_LOCAL_MACHINE ? MachineHivePath() : UserHivePath();
}

}  // namespace

std::vector<std::string> HiveReadProblems(const std::u16string& path) {
  std::string bytes, error;
  switch (ReadSettingsFileBytes(ToUtf8(path), bytes, &error)) {
    case FileReadResult::Missing: return {};
    case FileReadResult::Failed: return {error};
    case FileReadResult::Ok: break;
  }
  RegistryText text;
  std::vector<std::string> skipped;
  if (!ParseRegistryText(bytes, text, error, &skipped)) return {error};
  return skipped;
}

void ForgetHiveReportsForTesting() {
  HiveReports& reports = Reports();
  std::lock_guard<std::mutex> lock(reports.m);
  reports.reported.clear();
}

std::u16string ProductRegistryKey() { return u"Software\\Quintaro\\Pelorn\\8"; }

std::u16string UserRegistryFolder() {
  std::u16string base;
  if (!ZrGetUserDataPath(base)) return {};
  // The per-user protection key lives here too: one made in the stand-in protects only what is
  // saved meanwhile, and the user must know that before trusting it with a password.
  return SafeSettingsFolderOr(
      base + u"/Quintaro", [] { return PrivateTempFolderFor(u"Quintaro"); },
      u"Passwords protected with the per-user key until then use a stand-in key kept there, which "
      u"may not outlive a restart: set them again once the folder is fixed; passwords protected "
      u"before open again only then.");
}

std::u16string UserHivePath() {
  const std::u16string folder = UserRegistryFolder();
  return folder.empty() ? folder : folder + u"/user.reg";
}

std::u16string MachineHivePath() {
  return PassMemo("machine hive path", [] {
    const std::vector<std::string> folders = XdgSearchFolders(XdgDirs::Config);
    std::u16string first;
    for (const std::string& dir : folders) {
      std::u16string candidate = FromUtf8(dir);
      AppendPath(candidate, u"Quintaro/system.reg");
      // The only candidate is the answer whether it exists or not: no need to look.
      if (folders.size() == 1 || DoesFileExist(candidate)) return candidate;
      if (first.empty()) first = candidate;
    }
    return first;
  });
}

}  // namespace pelorn

using pelorn::RegistryKeyState;

CRegistry::CRegistry() = default;
CRegistry::~CRegistry() = default;

int CRegistry::Open(HKEY hive, const std::u16string& subkey, int create, unsigned access) {
  // Closing first means that a failed Open leaves the object closed, not still on its former key;
  // m_state is set only after the last check.
  Close();
  if (hive != HKEY_CURRENT_USER && hive != HKEY_LOCAL_MACHINE) return 0;
  const bool wantsWrite = (access & pelorn::kWriteAccess) != 0;
  // KEY_ALL_ACCESS, the default mask, holds write bits, so a caller has to pass KEY_READ to open
  // the machine hive.
  if (hive == HKEY_LOCAL_MACHINE && wantsWrite) return 0;
  std::vector<std::u16string> names;
  if (!pelorn::SubkeyNames(subkey, names)) return 0;
  auto state = std::make_unique<RegistryKeyState>();
  state->hive = hive;
  state->path = pelorn::RootName(hive);
  for (const auto& n : names) state->path += u"\\" + n;
  state->file = pelorn::ToUtf8(pelorn::HivePathFor(hive));
  state->writable = wantsWrite;
  if (state->file.empty()) return 0;
  // The root itself needs no line in the file and opens even when the hive is missing. Creation
  // depends on `create`, not on the access mask, so an open for reading can write the file too.
  if (!names.empty() && !pelorn::KeyExists(*pelorn::LoadHive(state->file), state->path)) {
    if (!create || hive != HKEY_CURRENT_USER) return 0;
    const std::u16string path = state->path;
    int created = pelorn::UpdateHive(state->file, [&](pelorn::RegistryText& text, bool&) {
      // Looks again under the lock, since another process may have created the key after the check
      // above. Returning false skips the write, and Open still succeeds.
      if (pelorn::KeyExists(text, path)) return false;
      pelorn::CreateKey(text, path);
      return true;
    });
    if (!created) return 0;
  }
  m_state = std::move(state);
  return 1;
}

void CRegistry::Close() { m_state.reset(); }

int CRegistry::IsOpen() const { return m_state ? 1 : 0; }

int CRegistry::GetValue(const std::u16string& name, int def) const {
  if (!m_state) return def;
  auto text = pelorn::LoadHive(m_state->file);
  const auto* v = pelorn::FindValue(*text, m_state->path, name);
  // Requires exactly four bytes, because the next line indexes all of them.
  if (!v || v->type != REG_DWORD || v->data.size() != 4) return def;
  // The lowest byte comes first: 2C 01 00 00 gives 0x2C + 0x01 * 256 = 300. The top byte is cast
  // before the shift because 0x80 or more shifted by 24 does not fit an int.
  unsigned d = v->data[0] | v->data[1] << 8 | v->data[2] << 16 | static_cast<unsigned>(v->data[3]) << 24;
  // Numbers above 0x7FFFFFFF come back negative: 0xFFFFFFFF, stored through the unsigned SetValue,
  // reads as -1.
  return static_cast<int>(d);
}

std::u16string CRegistry::GetValue(const std::u16string& name, const std::u16string& def) const {
  if (!m_state) return def;
  auto text = pelorn::LoadHive(m_state->file);
  const auto* v = pelorn::FindValue(*text, m_state->path, name);
  // Expandable text is accepted as well as plain text, although SetValue stores text as REG_SZ
  // only.
  if (!v || (v->type != REG_SZ && v->type != pelorn::kRegExpandSz)) return def;
  return pelorn::RegistryStringFromData(v->data);
}

std::u16string CRegistry::GetValue(const std::u16string& name, const char16_t* def) const {
  return GetValue(name, std::u16string(def ? def : u""));
}

namespace {
// Stores one value of the open key (creating the key again if another process removed it).
int StoreValue(const RegistryKeyState* state, const std::u16string& name, unsigned type,
               std::vector<unsigned char> data) {
  // A null state means the key is not open.
  if (!state || !state->writable || !pelorn::IsValidValueName(name)) return 0;
  return pelorn::UpdateHive(state->file, [&](pelorn::RegistryText& text, bool&) {
    pelorn::RegistryTextKey& key = pelorn::CreateKey(text, state->path);
    for (auto& v : key.values) {
      if (!v.deleted && pelorn::EqualsNoCase(v.name, name)) {
        // An equal value is left alone, which spares a rewrite of the file and still counts as
        // stored.
        if (v.type == type && v.data == data) return false;
        // Type and data are replaced, but the name keeps the spelling it was first stored with.
        v.type = type;
        v.data = std::move(data);
        return true;
      }
    }
    key.values.push_back({name, type, std::move(data), false});
    return true;
  });
}

// The byte order that the number form of GetValue expects: 300 becomes 2C 01 00 00.
std::vector<unsigned char> DwordData(unsigned v) {
  return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
}
}  // namespace

int CRegistry::SetValue(const std::u16string& name, int value) {
  return StoreValue(m_state.get(), name, REG_DWORD, DwordData(static_cast<unsigned>(value)));
}

int CRegistry::SetValue(const std::u16string& name, unsigned int value) {
  return StoreValue(m_state.get(), name, REG_DWORD, DwordData(value));
}

int CRegistry::SetValue(const std::u16string& name, const std::u16string& text) {
  return StoreValue(m_state.get(), name, REG_SZ, pelorn::RegistryStringData(text));
}

int CRegistry::SetValue(const std::u16string& name, const char16_t* text) {
  return SetValue(name, std::u16string(text ? text : u""));
}

int CRegistry::SetValue(const std::u16string& name, const void* data, unsigned length) {
  // Null data is accepted with length 0 and stores an empty value.
  if (!data && length > 0) return 0;
  const auto* bytes = static_cast<const unsigned char*>(data);
  return StoreValue(m_state.get(), name, REG_BINARY,
                    std::vector<unsigned char>(bytes, bytes + (bytes ? length : 0)));
}

int CRegistry::QueryValue(const std::u16string& name, void* buffer, unsigned* length,
                          unsigned* type) const {
  if (!m_state || !length) return 0;
  auto text = pelorn::LoadHive(m_state->file);
  const auto* v = pelorn::FindValue(*text, m_state->path, name);
  if (!v) return 0;
  // The capacity has to be taken before *length is overwritten. Size and type are handed out even
  // when the copy then fails: an 8-byte value with a capacity of 4 gives 0 and sets *length to 8.
  const unsigned capacity = *length;
  *length = static_cast<unsigned>(v->data.size());
  if (type) *type = v->type;
  if (!buffer) return 1;
  if (capacity < v->data.size()) return 0;
  if (!v->data.empty()) std::memcpy(buffer, v->data.data(), v->data.size());
  return 1;
}

int CRegistry::DeleteValue(const std::u16string& name) {
  if (!m_state || !m_state->writable) return 0;
  bool found = false;
  int written = pelorn::UpdateHive(m_state->file, [&](pelorn::RegistryText& text, bool&) {
    pelorn::RegistryTextKey* key = pelorn::FindKey(text, m_state->path);
    if (!key) return false;
    auto it = std::find_if(key->values.begin(), key->values.end(),
                           [&](const auto& v) { return !v.deleted && pelorn::EqualsNoCase(v.name, name); });
    if (it == key->values.end()) return false;
    key->values.erase(it);
    found = true;
    return true;
  });
  // UpdateHive also succeeds when there was nothing to delete, so `found` decides.
  return written && found ? 1 : 0;
}

int CRegistry::DeleteKey(const std::u16string& subkey) {
  if (!m_state || !m_state->writable) return 0;
  std::vector<std::u16string> names;
  // Text that names no subkey, such as "" or "\", is refused; it would otherwise delete the open
  // key itself with all its subkeys.
  if (!pelorn::SubkeyNames(subkey, names) || names.empty()) return 0;
  std::u16string path = m_state->path;
  for (const auto& n : names) path += u"\\" + n;
  bool found = false;
  int written = pelorn::UpdateHive(m_state->file, [&](pelorn::RegistryText& text, bool&) {
    auto end = std::remove_if(text.keys.begin(), text.keys.end(), [&](const auto& key) {
      return pelorn::EqualsNoCase(key.path, path) || pelorn::IsPrefixKey(key.path, path);
    });
    // Has to be worked out before the erase, which makes `end` invalid.
    found = end != text.keys.end();
    text.keys.erase(end, text.keys.end());
    return found;
  });
  return written && found ? 1 : 0;
}

int CRegistry::EnumKey(int index, std::u16string& name) const {
  if (!m_state || index < 0) return 0;
  auto text = pelorn::LoadHive(m_state->file);
  std::vector<std::u16string> children;
  // Direct subkeys are gathered from every key below the open one, so those without a line of
  // their own count too. Under "R", the lines "R\B", "R\b\C" and "R\D\E" give B and D. The list is
  // rebuilt on each call, so deleting a subkey shifts the later indexes down; delete from the
  // highest index to reach them all.
  for (const auto& key : text->keys) {
    if (key.deleted || !pelorn::IsPrefixKey(key.path, m_state->path)) continue;
    std::u16string rest = key.path.substr(m_state->path.size() + 1);
    std::u16string child = rest.substr(0, rest.find(u'\\'));
    if (std::none_of(children.begin(), children.end(),
                     [&](const auto& c) { return pelorn::EqualsNoCase(c, child); }))
      children.push_back(child);
  }
  // Subkeys enumerate in name order without regard to case, as the platform's registry does.
  std::sort(children.begin(), children.end(),
            [](const auto& a, const auto& b) { return pelorn::CompareNoCase(a, b) < 0; });
  if (static_cast<size_t>(index) >= children.size()) return 0;
  name = children[static_cast<size_t>(index)];
  return 1;
}

int CRegistry::EnumValue(int index, std::u16string& name) const {
  if (!m_state || index < 0) return 0;
  auto text = pelorn::LoadHive(m_state->file);
  const auto* key = pelorn::FindKey(*text, m_state->path);
  if (!key) return 0;
  int i = 0;
  // Values come in the order of the file, not sorted, and entries marked deleted take up no index.
  for (const auto& v : key->values) {
    if (v.deleted) continue;
    if (i++ == index) {
      name = v.name;
      return 1;
    }
  }
  return 0;
}

CPelornRegistry::CPelornRegistry(const std::u16string& subkey) {
  std::u16string path = pelorn::ProductRegistryKey();
  if (!subkey.empty()) path += u"\\" + subkey;
  // The result is dropped, as a constructor cannot return it. A caller that must know asks IsOpen;
  // on a closed key the getters give their defaults and the setters return 0.
  Open(HKEY_CURRENT_USER, path, 1, KEY_ALL_ACCESS);
}

CPelornRegistry::~CPelornRegistry() = default;
