#pragma once
// Helpers of the option-record tests: the options file, the two hives and the log lines.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pelorn/settings/GlobalOption.h>

namespace pelorn::test {

std::string OptionsFilePath();
// Writes the options file from ini text.
void WriteOptionsFile(const std::string& text);
std::string ReadOptionsFile();

// Values of the product key "Software\Quintaro\Pelorn\8": the user hive through the registry,
// the machine hive (read-only for the library) as hive text. A value is a number or a text.
struct HiveValue {
  std::string name;
  bool isText;
  int number;
  std::string text;
  bool expandable = false;  // a text stored as an expandable string (machine hive only)
};
void SetUserHiveValues(const std::u16string& subkey, const std::vector<HiveValue>& values);
void WriteMachineHive(const std::vector<HiveValue>& values);

// The member of the record that holds `key`, as text: "42", "\"text\"", the auto-start list
// ("AutoStart") as "[a;b;]", the update-check pair ("(update check)") as "on/interval". Found
// by the member's own name, never through the option table; nullopt for a name of no member.
std::optional<std::string> MemberText(const CGlobalOption& record, std::string_view key);
// Puts `number` into every int member of a key, `text` into every text member and as the one
// entry of the auto-start list, `number` and -`number` into the update-check pair.
void FillEveryMember(CGlobalOption& record, int number, const std::u16string& text);

// The lines of a data file of tests/data/settings that are not comments, each split at its
// tabs; throws when a line has not `fields` fields.
std::vector<std::vector<std::string>> DataRows(const std::string& name, size_t fields);

// Collects application-log lines for the life of the object.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  std::vector<std::u16string> lines;
};

}  // namespace pelorn::test
