#pragma once
// CGlobalOption: the one in-memory record of the application's global options, bound to the
// options file "Pelorn.ini" of the data folder (section "PelornOptions"). The host obtains it
// with GetInstance, fills it with Load, reads its public members directly, and writes it back
// with Save.
#include <string>
#include <utility>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/settings/GlobalOptionListener.h>

class CAdvPropertySheet;
namespace pelorn { struct OptionKey; }

namespace pelorn {
// The option groups: bits of the argument of Load, Save and LoadV5Registry.
inline constexpr unsigned kOptionGroupGeneral = 0x01;
inline constexpr unsigned kOptionGroupFurther = 0x04;  // read by Load only
inline constexpr unsigned kOptionGroupScreenLock = 0x10;
inline constexpr unsigned kOptionGroupConnectionLog = 0x20;
inline constexpr unsigned kOptionGroupAll =
    kOptionGroupGeneral | kOptionGroupFurther | kOptionGroupScreenLock | kOptionGroupConnectionLog;
}  // namespace pelorn

class PELORN_API CGlobalOption : public COptionFile {
 public:
  // The single record, created on the first call (safe against concurrent first calls).
  static CGlobalOption& GetInstance();
  // Releases the members; nothing is saved.
  ~CGlobalOption() override;
  CGlobalOption(const CGlobalOption&) = delete;
  CGlobalOption& operator=(const CGlobalOption&) = delete;

  // One key of section "PelornOptions" read from the options file on disk at this moment;
  // `def` when the key (or the file) is absent. The members are not touched.
  int GetValue(const std::u16string& key, int def) const;
  std::u16string GetValue(const std::u16string& key, const std::u16string& def) const;
  // Writes one key of section "PelornOptions" into the options file on disk at once (a locked
  // read-modify-write); the members are not touched. 1 when written, 0 when the file could not
  // be written.
  int SetValue(const std::u16string& key, int value);
  int SetValue(const std::u16string& key, const std::u16string& value);

  // The factory default of a key that the Advanced page can reset (exact, case-sensitive key);
  // 0 for every other key.
  static int GetDefaultValue(const std::u16string& key);

  // Opens the options dialog (its seven pages filled from the record) over the listener's
  // owner window and waits until it closes. On OK the pages are copied back into the record,
  // start-with-the-system and the screen-lock password are updated, the session folder is
  // moved when it changed, and the listener is told what to apply; nothing is saved (Save
  // does that). Returns 1 on OK, 0 on Cancel (the transparency preview then undone). The
  // listener may be null. Defined in the widgets library (pelorn-ui).
  int Configure(CGlobalOptionListener* pListener);

  // Fills the record from the options file (read whole first) and from the policy keys of the
  // registry, for the option groups given (pelorn::kOptionGroup...); the policy values are read
  // whatever the groups. A missing or unreadable file gives the defaults. The first Load of the
  // process writes a summary of the start-up options to the application log. Never fails.
  void Load(unsigned groups);
  // Stores the option groups given into the options file, in one atomic write. Keys that
  // changed on disk since Load (written with SetValue, or by another part of the program) are
  // kept. A file that cannot be written is left as it was, and one application-log line says so.
  void Save(unsigned groups);
  // Carries the settings of the older generation ("Software\Quintaro\Pelorn\5" of the current
  // user) into the record and, at once, into the options file on disk, for the groups given.
  // Nothing happens when that key is absent; it is never written or deleted.
  void LoadV5Registry(unsigned groups);

  // The members, in the order and with the types of the option list (OptionList.h): an int
  // or text member per option key, named as the key, and the record's other values.
#define PELORN_RECORD_MEMBER(type, member) type member{};
#define PELORN_OPTION_SPECIAL(type, member, kind, saveRank, page) type member{};
#define PELORN_OPTION_INT(key, ...) int key{};
#define PELORN_OPTION_TEXT(key, ...) std::u16string key;
#include <pelorn/settings/OptionList.h>
#undef PELORN_RECORD_MEMBER
#undef PELORN_OPTION_SPECIAL
#undef PELORN_OPTION_INT
#undef PELORN_OPTION_TEXT

 protected:
  // Binds the record to the options file of the data folder (creating the folder) and sets
  // the start values; the file is not read until Load.
  CGlobalOption();
  // Rebuilds m_UrlPrefixes from UrlLinkType.
  void ExtractUrlPrefix();

 private:
  using StoredKeys = std::vector<std::pair<std::u16string, std::u16string>>;  // section, key

  void ApplyPolicy();
  void LoadKey(const pelorn::OptionKey& row);
  void LoadAutoStartList();
  std::u16string LoadFolder(const char16_t* key, const char16_t* defaultFolder) const;
  void StoreKey(const pelorn::OptionKey& row, StoredKeys& stored);
  void StoreAutoStartList(StoredKeys& stored);
  void WriteMerged(const StoredKeys& stored);
  void WriteStartUpSummary() const;

  // The file's bytes as Load (or the last Save) found them; Save writes on top of the file's
  // current content only what changed in memory since then, so changes made on disk meanwhile
  // survive.
  std::string m_loadedBytes;
};
