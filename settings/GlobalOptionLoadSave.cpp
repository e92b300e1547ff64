// Load and Save of the option record: the options file by groups, and the policy values.

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/UpdateCheck.h>
#include <pelorn/settings/DataFolder.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/settings/OptionTable.h>
#include <pelorn/settings/PolicyValues.h>

#include "DefaultFolderText.h"
#include "IniMerge.h"
#include "SettingsTestHooks.h"

namespace {

using pelorn::kAutoStartSection;
using pelorn::kOptionsSection;
using pelorn::OptionKey;
using pelorn::OptionRule;
using pelorn::OptionType;

// The update-check setting of this product version.
constexpr int kUpdateProduct = 1;
constexpr int kUpdateVersion = 8;

// Cleared by the first Load of the process, which alone writes the start-up summary.
bool g_firstLoad = true;

// The base folder for auto-start entries. LoadAutoStartList and StoreAutoStartList must use the
// same one, or stored relative paths would resolve to other files.
std::u16string SessionFolder() {
  std::u16string folder;
  AfxGetSessionPath(folder, u"Pelorn");
  return folder;
}

}  // namespace

void CGlobalOption::Load(unsigned groups) {
  // One look at each hive for the whole Load: one state of the policy and every value.
  const pelorn::HiveReadPass pass;
  // The whole file first; a missing or unreadable file leaves every key absent.
  m_loadedBytes.clear();
  std::string why;
  if (pelorn::ReadSettingsFileBytes(pelorn::ToUtf8(m_strPath), m_loadedBytes, &why) == pelorn::FileReadResult::Failed &&
      g_firstLoad) {
    __WriteInfoAppLog(1, u"Settings file %s cannot be read (%s); the defaults apply and it is "
                         u"not replaced", m_strPath, pelorn::FromUtf8(why));
  }
  if (!Parse(m_loadedBytes)) m_loadedBytes.clear();  // not text: nothing of it to merge with
  // Runs whatever the groups, because the policy members have no row in the option table that a
  // group could select.
  ApplyPolicy();
  // The whole table is walked once per group, so the group order here comes before the table
  // order. A key with a default taken from another key needs that other key loaded earlier.
  for (unsigned group : {pelorn::kOptionGroupGeneral, pelorn::kOptionGroupConnectionLog,
                         pelorn::kOptionGroupScreenLock, pelorn::kOptionGroupFurther}) {
    if (!(groups & group)) continue;
    for (const OptionKey& row : pelorn::OptionTable()) {
      if (row.loadGroup == group) LoadKey(row);
    }
  }
  // The flag is cleared only at the end because the message about an unreadable file above tests
  // it too.
  if (g_firstLoad) {
    g_firstLoad = false;
    WriteStartUpSummary();
  }
}

// SaveLastPosition and kbishowaspw go in with the record's present values, while the other three
// start from the defaults of PolicySettings on every call. A value set by an earlier policy
// therefore does not linger in those three.
void CGlobalOption::ApplyPolicy() {
  pelorn::PolicySettings policy;  // SaveConnPassword, SaveProxyPassword 1, no forced log
  policy.SaveLastPosition = SaveLastPosition;
  policy.kbishowaspw = kbishowaspw;
  pelorn::ApplyPolicyKeys(policy);
  SaveConnPassword = policy.SaveConnPassword;
  SaveProxyPassword = policy.SaveProxyPassword;
  SaveLastPosition = policy.SaveLastPosition;
  kbishowaspw = policy.kbishowaspw;
  ForceSaveLogFile = policy.ForceSaveLogFile;
  ForceSaveLogPath = policy.ForceSaveLogPath;
}

void CGlobalOption::LoadKey(const OptionKey& row) {
  switch (row.type) {
    case OptionType::Int: {
      int& member = this->*row.intMember;
      // The file is not consulted: a stored UseDefaultFrame=0 still loads as 1.
      if (row.rule == OptionRule::AlwaysOne) {
        member = 1;
        return;
      }
      // AutoSaveFwdRule follows AutoSaveSession when its own key is absent: with AutoSaveSession=0
      // in the file it becomes 0, not the 1 of the table. This works only while the
      // AutoSaveSession row is loaded first.
      const int def = row.rule == OptionRule::DefaultIsAutoSaveSession ? AutoSaveSession
                                                                       : row.intDefault;
      member = CIniFile::GetValue(kOptionsSection, row.key, def);
      // An outside value is replaced by the default, not moved to the nearest bound:
      // TransPercent=5 with the range 10 to 90 becomes 60, not 10.
      if (row.rule == OptionRule::FallbackOutsideRange && !row.InRange(member)) member = row.intDefault;
      return;
    }
    case OptionType::Text: {
      std::u16string& member = this->*row.textMember;
      if (row.rule == OptionRule::LogFolder) {
        member = LoadFolder(row.key, pelorn::DefaultLogFolderText());
      } else if (row.rule == OptionRule::ScriptFolder) {
        member = LoadFolder(row.key, pelorn::DefaultScriptFolderText());
      } else {
        member = CIniFile::GetValue(kOptionsSection, row.key, row.textDefault);
      }
      if (row.rule == OptionRule::FilePathMacro) pelorn::ReplaceAll(member, u"$(FILE_PATH)", u"%FILEPATH");
      // The prefixes are derived from the member just assigned, so they must be rebuilt after it
      // and not before.
      if (row.rule == OptionRule::UrlPrefixes) ExtractUrlPrefix();
      return;
    }
    case OptionType::AutoStartList:
      LoadAutoStartList();
      return;
    case OptionType::UpdateCheck:
      ZrGetLiveUpdateInformation(kUpdateProduct, kUpdateVersion, &m_nUpdateCheck,
                                 &m_nUpdateInterval);
      return;
  }
}

void CGlobalOption::LoadAutoStartList() {
  m_AutoStartList.clear();
  int count = CIniFile::GetValue(kAutoStartSection, u"Count", 0);
  // A damaged count must not make millions of entries: a list the program stored has a key
  // per entry besides "Count", so no count above the number of keys can be genuine.
  const int keys = static_cast<int>(GetKeyNames(kAutoStartSection).size());
  // With Count=1000000 and entries 0 to 2 the section has four keys, so the loop runs four times
  // at most. A negative count gives an empty list, as the loop never starts.
  if (count > keys) count = keys;
  const std::u16string sessions = SessionFolder();
  for (int i = 0; i < count; ++i) {
    std::u16string path = CIniFile::GetValue(kAutoStartSection, csFmt(u"%d", i), u"");
    // The last argument 1 turns a relative path into an absolute one; the Store methods pass 0 for
    // the reverse.
    AfxConvertPath(path, sessions, 1);
    m_AutoStartList.push_back(std::move(path));
  }
}

std::u16string CGlobalOption::LoadFolder(const char16_t* key, const char16_t* defaultFolder) const {
  std::u16string folder = CIniFile::GetValue(kOptionsSection, key, defaultFolder);
  // A key that is present but empty means the default folder as well; LoadV5Registry relies on
  // this when it writes an empty text for the folder keys.
  if (folder.empty()) return defaultFolder;
  AfxConvertPath(folder, AfxGetDataFolderPath(), 1);
  return folder;
}

void CGlobalOption::WriteStartUpSummary() const {
  __WriteInfoAppLog(1, u"Option: Start Session Type = %d", StartTabType);
  __WriteInfoAppLog(1, u"Option: SSH Auth User Interface = %d", SshAuthUiType);
  __WriteInfoAppLog(1, u"Option: %s",
                    TrueColorTerminal ? u"True Color Terminal is On." : u"True Color Terminal is Off.");
  __WriteInfoAppLog(1, u"Option: %s",
                    SingleProcessMode ? u"Single Core Process Mode" : u"Multi Core Process Mode");
  __WriteInfoAppLog(1, u"Option: Revert to Local Shell when closed = %d", ExitToLocalShellOnClose);
  __WriteInfoAppLog(1, u"Option: Show Session Dialog at StartUp = %d", ShowProfileDlgAtStartUp);
  __WriteInfoAppLog(1, u"Option: New Tab As LocalShell = %d", NewTabAsLocalShell);
}

void CGlobalOption::Save(unsigned groups) {
  StoredKeys stored;
  // StoreKey puts each value into the ini content in memory and notes its key; the options file
  // itself is written only by WriteMerged. Rows are chosen by saveGroup, which can differ from
  // loadGroup: LogFolderPath is loaded with the further group but saved with the connection log
  // group.
  for (const OptionKey& row : pelorn::OptionTable()) {
    if (row.saveGroup & groups) StoreKey(row, stored);
  }
  WriteMerged(stored);
}

void CGlobalOption::StoreKey(const OptionKey& row, StoredKeys& stored) {
  switch (row.type) {
    case OptionType::Int: {
      int& member = this->*row.intMember;
      // The key map setting is owned by whoever wrote it to the file last.
      if (row.rule == OptionRule::KeptInFile) member = ReadValue(m_strPath, row.key, 0);
      CIniFile::SetValue(kOptionsSection, row.key, member);
      break;
    }
    case OptionType::Text: {
      std::u16string& member = this->*row.textMember;
      if (row.rule == OptionRule::LogFolder) {
        // A copy is made relative so that LogFolderPath stays absolute in the record; the log file
        // row uses it as its base folder.
        std::u16string folder = member;
        if (!folder.empty()) AfxConvertPath(folder, AfxGetDataFolderPath(), 0);
        CIniFile::SetValue(kOptionsSection, row.key, folder);
      } else {
        // Here the member itself is converted, since it is a reference, so the record holds the
        // relative form after a Save. An empty name stays empty.
        if (row.rule == OptionRule::RelativeToLogFolder && !member.empty())
          AfxConvertPath(member, LogFolderPath, 0);
        CIniFile::SetValue(kOptionsSection, row.key, member);
      }
      break;
    }
    case OptionType::AutoStartList:
      StoreAutoStartList(stored);
      return;
    case OptionType::UpdateCheck:
      // Goes straight to the update-check store, so it takes effect even if the options file
      // cannot be written afterwards. No key is noted, as the options file has none for it.
      ZrSetLiveUpdate(kUpdateProduct, kUpdateVersion, m_nUpdateCheck, m_nUpdateInterval);
      return;
  }
  stored.emplace_back(kOptionsSection, row.key);
}

void CGlobalOption::StoreAutoStartList(StoredKeys& stored) {
  const std::u16string sessions = SessionFolder();
  int index = 0;
  for (const std::u16string& entry : m_AutoStartList) {
    // Converted as a copy, so the list in the record keeps its absolute paths.
    std::u16string path = entry;
    AfxConvertPath(path, sessions, 0);
    const std::u16string key = csFmt(u"%d", index++);
    CIniFile::SetValue(kAutoStartSection, key, path);
    stored.emplace_back(kAutoStartSection, key);
  }
  // When the list shrinks from five entries to three, keys 3 and 4 are not removed here, but
  // Count=3 makes LoadAutoStartList stop before them.
  CIniFile::SetValue(kAutoStartSection, u"Count", static_cast<int>(m_AutoStartList.size()));
  stored.emplace_back(kAutoStartSection, u"Count");
}

void CGlobalOption::WriteMerged(const StoredKeys& stored) {
  // Set by the parsing step and read by the merging step below. Both start false, so a missing
  // file takes the branch that writes the whole content from memory.
  bool sameAsLoaded = false, parsed = false;
  std::string text;
  CIniFile written;
  const auto result = pelorn::UpdateFile<CIniFile>(
      pelorn::ToUtf8(m_strPath),
      [&](const std::string& bytes, CIniFile& current, std::string& why) {
        sameAsLoaded = bytes == m_loadedBytes;
        parsed = pelorn::ParseIniBytes(bytes, current, why);
        return parsed;
      },
      [&](CIniFile& current) {
        if (!parsed || sameAsLoaded) {
          current = *this;  // no file, a damaged one, or nobody changed it since Load
        } else {
          // The file as it is now, with what changed in memory since Load and every stored key.
          CIniFile loaded;
          // The content as of the last Load or Save is the common base: an entry that differs from
          // it was changed in memory, while the others keep what the file holds now.
          loaded.Parse(m_loadedBytes);
          pelorn::CopyChangedEntries(loaded, *this, current);
          // Stored keys are set even if unchanged since Load, so for the saved groups the record
          // wins over a value changed on disk. UseCustomKeyMap escapes this only because StoreKey
          // re-reads it from the file first.
          for (const auto& [section, key] : stored)
            current.SetValue(section, key, CIniFile::GetValue(section, key, u""));
        }
        return true;
      },
      [&](const CIniFile& current) {
        written = current;
        return text = current.Serialize();
      },
      pelorn::OnMissing::Create, pelorn::OnDamaged::KeepCopyReplace);
  // On failure m_loadedBytes keeps the old base, so the next Save still sees the unsaved changes
  // as changes.
  if (!result) {
    __WriteInfoAppLog(1, u"Option: %s was left as it is, options not saved: %s", m_strPath,
                      pelorn::FromUtf8(result.reason));
    return;
  }
  // The content and m_loadedBytes must move on together, because the next merge compares one with
  // the other. Entries taken over from disk arrive in the ini content only; the record members are
  // not reloaded.
  CIniFile::operator=(written);
  m_loadedBytes = std::move(text);
}

void pelorn::ForgetFirstLoadForTesting() { g_firstLoad = true; }
