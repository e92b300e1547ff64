#pragma once
// Helpers of the option-record tests: the options file, the two hives and the log lines.
#include <string>
#include <vector>

#include <pelorn/settings/GlobalOption.h>
#include <pelorn/settings/OptionTable.h>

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

// A row's member of the record as text ("42", "\"text\"", or the list).
std::string MemberText(const CGlobalOption& record, const OptionKey& row);

// Collects application-log lines for the life of the object.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  std::vector<std::u16string> lines;
};

}  // namespace pelorn::test
