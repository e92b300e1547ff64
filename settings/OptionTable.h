#pragma once
// The keys of the global options as data: one row per key of the options file (and one for
// each of the two lists the record keeps apart), in the order in which Save stores them, made
// from the option list (OptionList.h). Load, Save, GetDefaultValue, the migration, the
// options pages, pelornctl and the tests all loop over this table; a key that follows a rule
// of its own names it in `rule`, and the code beside the loops applies it.
#include <climits>
#include <span>
#include <string>
#include <string_view>

#include <pelorn/platform/Export.h>
#include <pelorn/settings/GlobalOption.h>

namespace pelorn {

enum class OptionType {
  Int,
  Text,
  AutoStartList,  // section "AutoStart": "Count" and the keys "0", "1", ...
  UpdateCheck,    // m_nUpdateCheck / m_nUpdateInterval, kept by the update-check store
};

// The options page that edits a key (NoPage: none).
enum class OptionPage { NoPage, General, KeyboardMouse, Log, View, Security, Update, Advanced };

enum class OptionRule {
  NoRule,
  UrlPrefixes,             // Load rebuilds m_UrlPrefixes after reading it
  AlwaysOne,               // not read: Load sets the member to 1
  DefaultIsAutoSaveSession,  // the default is the value just loaded for AutoSaveSession
  FilePathMacro,           // Load turns every "$(FILE_PATH)" into "%FILEPATH"
  KeptInFile,              // Save takes the value from the file on disk, not from the member
  LogFolder,               // default and base: the default log folder; stored relative to the data folder
  ScriptFolder,            // the same with the default script folder
  RelativeToLogFolder,     // Save makes the member relative to LogFolderPath
  FallbackOutsideRange,    // Load replaces a stored value outside minValue..maxValue by the default
};

struct OptionKey {
  const char16_t* key = u"";
  OptionType type = OptionType::Int;
  int CGlobalOption::*intMember = nullptr;
  std::u16string CGlobalOption::*textMember = nullptr;
  int intDefault = 0;               // Load default of an Int key
  const char16_t* textDefault = u"";  // Load default of a Text key
  bool resettable = false;          // GetDefaultValue knows it (and returns intDefault)
  unsigned loadGroup = 0;
  unsigned saveGroup = 0;           // 0: Save never writes it
  OptionPage page = OptionPage::NoPage;
  OptionRule rule = OptionRule::NoRule;
  // The values an Int key may hold (flags 0..1, list indexes, percentages); the options
  // pages show a value outside as the default and refuse to store one.
  int minValue = INT_MIN;
  int maxValue = INT_MAX;

  // Whether `value` lies in the key's range.
  constexpr bool InRange(int value) const { return value >= minValue && value <= maxValue; }
  // An ordinary key of section "PelornOptions".
  bool IsKey() const { return type == OptionType::Int || type == OptionType::Text; }
};

// Every row, in Save order; rows Save never writes come last.
PELORN_API std::span<const OptionKey> OptionTable();
// The row of a key of section "PelornOptions" (exact, case-sensitive); null when unknown.
PELORN_API const OptionKey* FindOption(std::u16string_view key);

// The default of WordDelimiters and of UrlLinkType.
inline constexpr char16_t kDefaultWordDelimiters[] = u"\\ :;~`!@#$%^&*()-=+|[]{}'\",.<>/?";
inline constexpr char16_t kDefaultUrlLinkType[] =
    u"http:// | https:// | ftp:// | ssh:// | telnet:// | sftp:// | rlogin:// | xdm:// | xdmcp://";

// Names used in the options file.
inline constexpr char16_t kOptionsSection[] = u"PelornOptions";
inline constexpr char16_t kAutoStartSection[] = u"AutoStart";
inline constexpr char16_t kOptionsFileName[] = u"Pelorn.ini";

// Short names for pelornctl and messages.
PELORN_API const char16_t* OptionTypeName(OptionType type);  // "int", "string", ...
PELORN_API const char16_t* OptionPageName(OptionPage page);  // "General", ..., "none"
// "0x01", "0x04|0x20", "never"
PELORN_API std::u16string OptionGroupName(unsigned group);

}  // namespace pelorn
