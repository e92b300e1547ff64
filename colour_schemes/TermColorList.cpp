/*
 * Keeps the colour schemes in m_Schemes in step with one file per scheme. Adding, renaming and
 * replacing touch the disk first and the list after that worked, while Delete drops the entry
 * either way. Refresh fills the list from the folder, then lets m_strVersion decide whether an
 * upgrade follows, drawing on the registry, the shipped files and the built-in schemes in that
 * order. Export files and foreign schemes pass through ImportSchemes, which ends in AddNewScheme
 * or ReplaceScheme; a single scheme file is copied into the folder instead.
 */
#include <pelorn/colour_schemes/TermColorList.h>

#include <utility>

#include <pelorn/colour_schemes/SchemeImportLimit.h>

#include <pelorn/colour_schemes/BuiltinSchemes.h>
#include <pelorn/colour_schemes/SchemeExportFile.h>
#include <pelorn/colour_schemes/SchemeImportPrompt.h>
#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>

#include "SchemeFiles.h"

namespace {

constexpr char16_t kFallbackName[] = u"__NONE__";
constexpr char16_t kInitialVersion[] = u"4.0";
constexpr char16_t kRegistryMigratedVersion[] = u"5.1";
constexpr char16_t kCurrentVersion[] = u"6.0";
constexpr unsigned kNewSchemeNameId = 111;
constexpr unsigned kRefused = 0xFFFFFFFFu;
// Names "base", "base (1)", ... tried by New before it gives up.
constexpr int kMaxNewSchemeTries = 10000;

const pelorn::DefaultStrings kStrings{{kNewSchemeNameId, u"New Scheme"}};


struct ShippedCopy {
  std::u16string from;
  std::u16string to;
};

// Copies one shipped file unless the scheme folder has a file of that name already.
int CopyShippedFile(const std::u16string& fileName, void* context) {
  const auto* copy = static_cast<const ShippedCopy*>(context);
  std::u16string source = copy->from, target = copy->to;
  AppendPath(source, fileName);
  AppendPath(target, fileName);
  pelorn::CopyFileNoReplace(source, target);
  return 1;
}

std::u16string FileNamePart(const std::u16string& path) {
  const size_t slash = path.rfind(u'/');
  return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

// The length is tested first because the unsigned subtraction would wrap for a text shorter than
// the suffix.
bool EndsWith(const std::u16string& text, std::u16string_view suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

CTermColorList::CTermColorList() : m_Fallback(0u), m_strVersion(kInitialVersion) {
  m_Fallback.SetName(kFallbackName);  // colours of "New White"
}

CTermColorList::CTermColorList(int refresh) : CTermColorList() {
  if (refresh) Refresh();
}

CTermColorList::~CTermColorList() = default;

int CTermColorList::Find(const std::u16string& name) const {
  for (size_t i = 0; i < m_Schemes.size(); ++i) {
    if (m_Schemes[i].Name() == name) return static_cast<int>(i);
  }
  return -1;
}

// Hands out the element itself: a setter called on the result changes the list in memory but
// writes no file. Failed lookups all share the one m_Fallback object.
CTermColors& CTermColorList::GetColors(unsigned int index) {
  return index < m_Schemes.size() ? m_Schemes[index] : m_Fallback;
}

CTermColors& CTermColorList::GetColors(const std::u16string& name) {
  const int index = Find(name);
  return index >= 0 ? m_Schemes[index] : m_Fallback;
}

const CTermColors& CTermColorList::GetColors(unsigned int index) const {
  return index < m_Schemes.size() ? m_Schemes[index] : m_Fallback;
}

const CTermColors& CTermColorList::GetColors(const std::u16string& name) const {
  const int index = Find(name);
  return index >= 0 ? m_Schemes[index] : m_Fallback;
}

std::u16string CTermColorList::GetName(unsigned int index) const {
  return index < m_Schemes.size() ? m_Schemes[index].Name() : kFallbackName;
}

int CTermColorList::EnumFileProc(const std::u16string& fileName, void* list) {
  return static_cast<CTermColorList*>(list)->ReadSchemeFile(pelorn::SchemeFolderPath(), fileName);
}

// Strips ".scs" when present, so "Dark.scs" and "Dark" both become the scheme "Dark". Duplicates
// are not checked for, which is why the callers of ReadSchemeFolder clear the list first.
int CTermColorList::ReadSchemeFile(const std::u16string& folder, const std::u16string& fileName) {
  std::u16string name = fileName, path;
  if (EndsWith(name, u".scs")) name.resize(name.size() - 4);
  CTermColors colors;
  if (!pelorn::SchemeFilePathIn(folder, name, path) || !colors.ReadColorFileAt(path, name)) return 0;
  m_Schemes.push_back(std::move(colors));
  return 1;
}

namespace {
struct FolderReading {
  CTermColorList* list;
  std::u16string folder;
};
}  // namespace

int CTermColorList::ReadEveryFile(const std::u16string& fileName, void* context) {
  auto* reading = static_cast<FolderReading*>(context);
  reading->list->ReadSchemeFile(reading->folder, fileName);
  return 1;  // on with the next file, whether or not this one could be read
}

void CTermColorList::ReadSchemeFolder() {
  FolderReading reading{this, pelorn::SchemeFolderPath()};
  EnumFile(reading.folder, u"scs", &ReadEveryFile, &reading);
}

// The folder is read before the version is looked at, so the schemes are listed even when the info
// file stops the upgrade. A missing info file leaves m_strVersion as it stands, "4.0" on a newly
// constructed list.
void CTermColorList::Refresh() {
  m_Schemes.clear();
  ReadSchemeFolder();
  const std::u16string infoPath = pelorn::SchemeInfoPath();
  std::string bytes;
  switch (pelorn::ReadSettingsFileBytes(pelorn::ToUtf8(infoPath), bytes)) {
    case pelorn::FileReadResult::Missing: break;
    case pelorn::FileReadResult::Failed:
      // The folder's version is unknown: an upgrade could add schemes the user removed, and
      // the info file is not replaced.
      __WriteInfoAppLog(1, u"ColorScheme: cannot read %s; the folder is not upgraded", infoPath);
      return;
    case pelorn::FileReadResult::Ok: {
      CIniFile info;
      if (!info.Parse(bytes)) {
        __WriteInfoAppLog(1, u"ColorScheme: %s is not text; the folder is not upgraded",
                          infoPath);
        return;
      }
      m_strVersion = info.GetValue(u"Info", u"Version", kInitialVersion);
      break;
    }
  }
  // Versions are compared as text, character by character.
  if (m_strVersion < kCurrentVersion) {
    // At "4.0" the registry step comes first and raises m_strVersion to "5.1"; the files it
    // creates are found again when CopyDefaultColor re-reads the folder. At "5.1" CopyDefaultColor
    // runs alone, and at "6.0" neither does.
    if (m_strVersion == kInitialVersion) MigrateRegistrySchemes();
    CopyDefaultColor(0);
  }
}

void CTermColorList::MigrateRegistrySchemes() {
  CRegistry key;
  if (key.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey() + u"\\TermColors", 0, KEY_READ)) {
    std::u16string valueName;
    for (int i = 0; key.EnumValue(i, valueName); ++i) {
      CTermColors colors;
      if (!colors.ReadFromRegistry(key, valueName) || Find(valueName) >= 0) continue;
      // A name that cannot be a file in the scheme folder is left in the registry, and a
      // file of that name that the list could not read is not replaced.
      if (pelorn::CreateSchemeFile(valueName, colors) == pelorn::CreateResult::Created)
        m_Schemes.push_back(colors);
    }
  }
  // Set even when the key is absent or nothing was taken over. It also steers
  // AddMissingBuiltinSchemes, which then compares the built-in versions with "5.1" and not with
  // "4.0".
  m_strVersion = kRegistryMigratedVersion;
}

// The shipped folder is looked for beside the program: "/a/b/pelorn" leads to "/a/b/ColorSchemes".
// When either folder is absent nothing is copied and the upgrade goes on.
void CTermColorList::CopyShippedSchemes(const std::u16string& folder) {
  std::u16string program;
  if (!GetProductPath(u"Pelorn", program)) return;
  const size_t slash = program.rfind(u'/');
  if (slash == std::u16string::npos) return;
  ShippedCopy copy{program.substr(0, slash + 1) + u"ColorSchemes", folder};
  if (!DoesFolderExist(copy.from) || !DoesFolderExist(copy.to)) return;
  EnumFile(copy.from, u"", &CopyShippedFile, &copy);
}

void CTermColorList::AddMissingBuiltinSchemes() {
  // Taken before the loop, because the loop appends to m_Schemes and the first scheme created
  // would otherwise end the "all of them" case for the rest.
  const bool wasEmpty = m_Schemes.empty();
  for (unsigned i = 0; i < pelorn::kBuiltinSchemeCount; ++i) {
    // A folder that holds schemes gets just the built-ins newer than itself, so older ones the
    // user deleted do not come back. With m_strVersion "5.1" a "6.0" scheme passes and a "5.0" one
    // is skipped.
    if (!wasEmpty && !(CTermColors::GetDefaultVersion(i) > m_strVersion)) continue;
    CTermColors colors(i);
    if (Find(colors.Name()) >= 0) continue;  // the user's version stays
    // So does a file of that name the list could not read.
    if (pelorn::CreateSchemeFile(colors.Name(), colors) == pelorn::CreateResult::Created)
      m_Schemes.push_back(colors);
  }
}

// The order matters: shipped files are copied before the folder is re-read so that they get
// listed, and built-ins come afterwards so that Find sees those files. The version is raised last,
// because AddMissingBuiltinSchemes still needs the old one.
void CTermColorList::CopyDefaultColor(int /*unused*/) {
  CopyShippedSchemes(pelorn::SchemeFolderPath());
  m_Schemes.clear();
  ReadSchemeFolder();
  AddMissingBuiltinSchemes();
  m_strVersion = kCurrentVersion;
  pelorn::StampSchemeFolderVersion(kCurrentVersion);
}

unsigned int CTermColorList::New() {
  const std::u16string base = AfxLoadString(kNewSchemeNameId);
  // The scheme file stores colours but no name, so one object serves every try and is named once a
  // file has been created.
  CTermColors colors(0u);
  // The file is created exclusively: a name taken on disk (by another process, or by a
  // file the list could not read) is passed over, never written over.
  for (int n = 0; n < kMaxNewSchemeTries; ++n) {
    const std::u16string name = n == 0 ? base : csFmt(u"%s (%d)", base, n);
    if (Find(name) >= 0) continue;
    if (!pelorn::IsSafeSchemeName(name)) return kRefused;
    // Here `continue` moves the for loop on to the next number, while `break` leaves just the
    // switch and goes on to append the scheme.
    switch (pelorn::CreateSchemeFile(name, colors)) {
      case pelorn::CreateResult::Exists: continue;
      case pelorn::CreateResult::Failed: return kRefused;
      case pelorn::CreateResult::Created: break;
    }
    colors.SetName(name);
    m_Schemes.push_back(colors);
    return GetCount() - 1;
  }
  return kRefused;
}

// The bytes come from the source's file and the colours from the list entry, so anything else
// stored in the file is carried over too.
int CTermColorList::Copy(unsigned int index) {
  const CTermColors source = GetColors(index);
  std::u16string from;
  std::string bytes;
  if (!pelorn::SchemeFilePath(source.Name(), from) ||
      pelorn::ReadSettingsFileBytes(pelorn::ToUtf8(from), bytes) != pelorn::FileReadResult::Ok)
    return -1;
  // The copy is created exclusively: a name another process took meanwhile is passed over
  // for the next one, as New does; a name too long for a file ends the search.
  std::u16string name = source.Name() + u" (2)";
  for (int tries = 0;; ++tries, name += u" (2)") {
    if (Find(name) >= 0) continue;
    std::u16string to;
    if (tries >= kMaxNewSchemeTries || !pelorn::SchemeFilePath(name, to)) return -1;
    const pelorn::CreateResult created = pelorn::CreateFileNoReplace(to, bytes);
    if (created == pelorn::CreateResult::Failed) return -1;
    if (created == pelorn::CreateResult::Created) break;
  }
  CTermColors copy = source;
  copy.SetName(name);
  m_Schemes.push_back(copy);
  return static_cast<int>(GetCount()) - 1;
}

unsigned int CTermColorList::AddColors(const CTermColors& colors) {
  if (!colors.WriteColorFile(colors.Name())) return kRefused;
  m_Schemes.push_back(colors);
  return GetCount() - 1;
}

void CTermColorList::SetColors(unsigned int index, const CTermColors& colors) {
  ReplaceScheme(index, colors);
}

// The file written is the one named by `colors`, whatever name the replaced entry had.
// ImportSchemes passes the index it found under that same name, so file and entry agree there.
bool CTermColorList::ReplaceScheme(unsigned int index, const CTermColors& colors) {
  if (index >= m_Schemes.size()) return false;
  if (!colors.WriteColorFile(colors.Name())) return false;
  m_Schemes[index] = colors;
  return true;
}

void CTermColorList::SetColors(const std::u16string& name, const CTermColors& colors) {
  const int index = Find(name);
  if (index >= 0) SetColors(static_cast<unsigned>(index), colors);
}

// Find covers names in the list, MoveFileNoReplace those taken on disk alone. The entry is renamed
// after the move, so a failed move leaves both under the old name.
int CTermColorList::Rename(unsigned int index, const std::u16string& name) {
  if (Find(name) >= 0 || index >= m_Schemes.size() || !pelorn::IsNewSchemeName(name)) return 0;
  std::u16string from, to;
  if (!pelorn::SchemeFilePath(m_Schemes[index].Name(), from) ||
      !pelorn::SchemeFilePath(name, to) || !pelorn::MoveFileNoReplace(from, to)) {
    return 0;
  }
  m_Schemes[index].SetName(name);
  return 1;
}

// Entries after the removed one move down by one, so a caller deleting several by index should
// work from the highest index down.
int CTermColorList::Delete(unsigned int index) {
  if (index >= m_Schemes.size()) return 0;
  std::u16string path;
  const int gone = pelorn::SchemeFilePath(m_Schemes[index].Name(), path) &&
                   pelorn::RemoveFileIfPresent(path);
  m_Schemes.erase(m_Schemes.begin() + index);
  return gone;
}

int CTermColorList::Delete(const std::u16string& name) {
  const int index = Find(name);
  return index >= 0 ? Delete(static_cast<unsigned>(index)) : 0;
}

int CTermColorList::Import(const std::u16string& path, std::u16string& name) {
  return Import(path, name, pelorn::GetSchemeImportPrompt());
}

int CTermColorList::Import(const std::u16string& path, std::u16string& name,
                           pelorn::SchemeImportPrompt& prompt) {
  // The type is told by the last three characters, compared exactly.
  const bool single = EndsWith(path, u"scs");
  if (!single && !EndsWith(path, u"pcs")) return 0;
  // Done for both types: a scheme file that cannot be read as an ini file is turned away before
  // anything is copied. Its contents are not used further, since ImportSchemeFile reads the copy.
  CIniFile ini;
  if (!ini.Read(path)) return 0;
  return single ? ImportSchemeFile(path, name) : ImportExportFile(ini, name, prompt);
}

// The scheme is named after the file, so "/a/Dark.scs" becomes "Dark"; a file name of four
// characters or fewer gives an empty name. The colours are read back from the copy in the scheme
// folder.
int CTermColorList::ImportSchemeFile(const std::u16string& path, std::u16string& name) {
  const std::u16string fileName = FileNamePart(path);
  const std::u16string schemeName =
      fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : std::u16string();
  std::u16string target;
  if (!pelorn::SchemeFilePath(schemeName, target) || Find(schemeName) >= 0) return 0;
  if (!pelorn::CopyFileNoReplace(path, target)) return 0;  // the name is taken on disk
  CTermColors colors;
  if (!colors.ReadColorFile(schemeName)) return 0;
  m_Schemes.push_back(colors);
  name = schemeName;
  return 1;
}

int CTermColorList::ImportExportFile(const CIniFile& ini, std::u16string& name,
                                     pelorn::SchemeImportPrompt& prompt) {
  std::vector<CTermColors> schemes;
  for (const std::u16string& schemeName : pelorn::ReadExportNames(ini)) {
    schemes.emplace_back();
    schemes.back().ReadFromIni(ini, schemeName);
  }
  return ImportSchemes(schemes, name, prompt);
}

int CTermColorList::ImportSchemes(const std::vector<CTermColors>& schemes, std::u16string& name,
                                  pelorn::SchemeImportPrompt& prompt) {
  int imported = 0;
  unsigned created = 0;
  const unsigned most = pelorn::MaxImportedSchemes();
  name = CTermColors(0u).Name();  // "New White" until a scheme is read
  for (std::size_t at = 0; at < schemes.size(); ++at) {
    CTermColors colors = schemes[at];
    const std::u16string schemeName = colors.Name();
    // At the limit a name not in the list ends the import, but taken names go on, since
    // overwriting creates nothing. With a limit of 2, a third new name stops the loop, while an
    // existing name is still put to the prompt.
    if (created == most && Find(schemeName) < 0) {
      __WriteInfoAppLog(1, u"ColorScheme: the import stopped after %d new schemes, the most one "
                           u"import creates; %d more schemes of the file are not imported",
                        static_cast<int>(most), static_cast<int>(schemes.size() - at));
      break;
    }
    if (!pelorn::IsNewSchemeName(schemeName)) continue;  // skipped: no new file may hold it
    name = schemeName;
    const int existing = Find(schemeName);
    if (existing < 0) {
      if (AddNewScheme(colors)) {
        ++imported;
        ++created;
      }
      continue;
    }
    std::u16string newName = schemeName;
    int action = pelorn::kImportSkip;
    if (!prompt.Ask(*this, newName, action)) break;  // Cancel ends the whole import
    if (action == pelorn::kImportUnderNewName) {
      if (newName.empty() || Find(newName) >= 0) continue;
      // Tested a second time because the check at the top lets taken names through, and giving one
      // a new name creates a file after all.
      if (created == most) break;  // the limit was reached by the schemes before
      colors.SetName(newName);
      if (!AddNewScheme(colors)) continue;
      name = newName;
      ++imported;
      ++created;
    } else if (action == pelorn::kImportOverwrite) {
      if (ReplaceScheme(static_cast<unsigned>(existing), colors)) ++imported;
    }
  }
  return imported;
}

bool CTermColorList::AddNewScheme(const CTermColors& colors) {
  if (pelorn::CreateSchemeFile(colors.Name(), colors) != pelorn::CreateResult::Created)
    return false;
  m_Schemes.push_back(colors);
  return true;
}

// The names are written as a list of their own besides the sections, because ImportExportFile
// starts from that list to find the sections. An index given twice is counted twice.
int CTermColorList::Export(const std::vector<unsigned int>& indices,
                           const std::u16string& path) const {
  if (indices.empty()) return 0;
  CIniFile ini;
  std::vector<std::u16string> names;
  names.reserve(indices.size());
  for (unsigned index : indices) names.push_back(GetColors(index).Name());
  pelorn::WriteExportNames(ini, names);
  for (unsigned index : indices) GetColors(index).WriteToIni(ini);
  if (!ini.Write(path, 1, 0)) return 0;
  return static_cast<int>(indices.size());
}
