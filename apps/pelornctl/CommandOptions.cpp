// pelornctl options list | get KEY | set KEY VALUE: the keys of the options file, their values
// on disk next to the record as Load fills it, and single-key writes through the record.
#include <iostream>
#include <memory>
#include <string>

#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/platform/FileStore.h>
#include <pelorn/settings/OptionTable.h>
#include <pelorn/settings/OptionsFileCheck.h>

#include "Command.h"
#include "HiveCheck.h"
#include "OptionReport.h"
#include "OptionText.h"
#include "SettingsFileCheck.h"

namespace {

using pelorn::OptionKey;
using pelorn::OptionRule;
using pelorn::OptionType;
using pelornctl::Narrow;
using pelornctl::LoadedRecord;
using pelornctl::PolicyLine;
using pelornctl::PolicyLines;
using pelornctl::QuoteText;

// The search ignores case and passes over UpdateCheck rows, so the name of such a row gives null
// just like a name that is not in the table. The pointer returned is to the table's own row:
// callers must not free it.
const OptionKey* FindRow(const std::string& name) {
  const std::u16string key = pelornctl::Widen(name);
  for (const OptionKey& row : pelorn::OptionTable()) {
    if (row.type != OptionType::UpdateCheck && pelorn::EqualsNoCase(key, row.key)) return &row;
  }
  return nullptr;
}

// Turns FindRow's null into a command failure, so GetOption and SetOption can use the row without
// a test of their own.
const OptionKey& RequireKey(const std::string& name) {
  const OptionKey* row = FindRow(name);
  if (!row) {
    throw pelornctl::CommandFailure("unknown option key \"" + name +
                                    "\" (see 'pelornctl options list')");
  }
  return *row;
}

// The rule is looked at before the type: for a key with one of these rules the row's own default
// is not what the listing should show. Other rows show the table's default, so an Int row with
// intDefault 5 gives "default 5", which FileText wraps as "(absent; default 5)".
std::string DefaultText(const OptionKey& row) {
  switch (row.rule) {
    case OptionRule::AlwaysOne: return "1, not read";
    case OptionRule::DefaultIsAutoSaveSession: return "default: as AutoSaveSession";
    case OptionRule::LogFolder: return "default: the default log folder";
    case OptionRule::ScriptFolder: return "default: the default script folder";
    default: break;
  }
  if (row.type == OptionType::Int) return "default " + std::to_string(row.intDefault);
  return "default " + QuoteText(row.textDefault);
}

// The value in the options file, or the Load default when the key is absent.
std::string FileText(const CIniFile& file, const OptionKey& row) {
  // The auto-start list lives in a section of its own, so the key test below does not apply to it.
  // A missing Count reads as 0 and is shown as "Count=0", not as absent.
  if (row.type == OptionType::AutoStartList) {
    const int count = file.GetValue(pelorn::kAutoStartSection, u"Count", 0);
    return "Count=" + std::to_string(count);
  }
  // Presence is asked first because GetValue returns its fallback for a missing key, which would
  // look the same as a stored value equal to the default.
  if (!file.HasKey(pelorn::kOptionsSection, row.key)) return "(absent; " + DefaultText(row) + ")";
  if (row.type == OptionType::Int)
    return std::to_string(file.GetValue(pelorn::kOptionsSection, row.key, row.intDefault));
  return QuoteText(file.GetValue(pelorn::kOptionsSection, row.key, u""));
}

// The row carries pointers to members of the record, and its type says which one may be followed:
// intMember for Int, textMember for Text. A new type needs a case here, else it shows as empty
// text, as UpdateCheck does.
std::string RecordText(const CGlobalOption& record, const OptionKey& row) {
  switch (row.type) {
    case OptionType::Int: return std::to_string(record.*row.intMember);
    case OptionType::Text: return QuoteText(record.*row.textMember);
    case OptionType::AutoStartList: {
      std::string text = std::to_string(record.m_AutoStartList.size()) + " entries";
      for (const std::u16string& entry : record.m_AutoStartList) text += " " + QuoteText(entry);
      return text;
    }
    case OptionType::UpdateCheck: break;
  }
  return "";
}

std::string GroupsText(const OptionKey& row) {
  return Narrow(pelorn::OptionGroupName(row.loadGroup)) + "/" +
         Narrow(pelorn::OptionGroupName(row.saveGroup));
}

// One column of the listing: padded to its width, and always followed by a space.
std::string Column(const std::string& text, size_t width) {
  // Text that fills or exceeds the width is not cut but gets one space: at width 7, "int" is
  // padded with four spaces, while a text of seven characters takes eight and moves the later
  // columns by one. The width counts bytes, so text with multi-byte characters looks narrower on
  // screen.
  return text.size() < width ? text + std::string(width - text.size(), ' ') : text + ' ';
}

// The file is checked before the record is loaded and before the header is printed, so a refusal
// leaves no half listing. The "file" column is then read straight from disk and the "loaded"
// column from the record, which is what makes a difference between the two visible.
void ListOptions() {
  pelornctl::RequireTextFileOrNone(Narrow(CGlobalOption::GetInstance().m_strPath));
  pelornctl::ReportUnreadableHives();
  CGlobalOption& record = LoadedRecord();
  const CIniFile file(record.m_strPath.c_str());
  std::cout << Column("key", 31) << Column("type", 7) << Column("load/save", 10)
            << Column("file", 39) << "loaded\n";
  for (const OptionKey& row : pelorn::OptionTable()) {
    if (row.type == OptionType::UpdateCheck) continue;
    std::cout << Column(Narrow(row.key), 31) << Column(Narrow(pelorn::OptionTypeName(row.type)), 7)
              << Column(GroupsText(row), 10) << Column(FileText(file, row), 39)
              << RecordText(record, row) << '\n';
  }
  // Policy values are not rows of the option table, so they are added after it in the same
  // columns, with "-" where a key would show its load and save groups.
  for (const PolicyLine& line : PolicyLines(record)) {
    std::cout << Column(line.name, 31) << Column("policy", 7) << Column("-", 10)
              << Column("(registry)", 39) << line.value << " [policy: " << line.source << "]\n";
  }
}

// What a finding of the options file check says, after "KEY=VALUE: " or "KEY: ".
std::string Describe(const pelorn::OptionFinding& f) {
  using K = pelorn::OptionFindingKind;
  // Built ahead of the switch for the kinds that are about a value. An unknown or repeated key is
  // named without its value.
  const std::string entry = pelornctl::Shown(f.key) + "=" + pelornctl::Shown(f.value);
  switch (f.kind) {
    case K::NotText: return "not a text file: Load reads none of it";
    case K::UnknownKey:
      return pelornctl::Shown(f.key) + ": unknown key" +
             (f.nearest.empty() ? std::string() : ", did you mean " + Narrow(f.nearest) + "?");
    case K::NotANumber: return entry + ": not a whole number; Load takes " + Narrow(f.loaded);
    case K::OutOfRange:
      // The last part is added only when Load takes the number as it is written. With the range
      // 1..10, a stored 50 that loads as 50 gives "outside 1..10; Load takes 50, the options pages
      // show the default"; if it loaded as 10, the text would end after "Load takes 10".
      return entry + ": outside " + std::to_string(f.lowest) + ".." + std::to_string(f.highest) + "; Load takes " +
             Narrow(f.loaded) + (Narrow(f.loaded) == Narrow(f.value) ? ", the options pages show the default" : "");
    case K::Shadowed:
      return pelornctl::Shown(f.key) + ": the key again, never read: Load reads line " + std::to_string(f.earlierLine);
  }
  return "";
}

// The findings of the check over the file at `path` (none for a missing file).
std::vector<pelorn::OptionFinding> FileFindings(const std::string& path) {
  std::string bytes;
  // A file that cannot be read gives an empty result too, so no findings here does not prove that
  // the file is in order.
  if (pelorn::ReadSettingsFileBytes(path, bytes) != pelorn::FileReadResult::Ok) return {};
  return pelorn::CheckOptionsFile(bytes);
}

// Policy names are tried before option keys, because RequireKey would refuse a name that is only a
// policy. They come from the loaded record, so an unknown key is reported only after the load.
void GetOption(const std::string& name) {
  pelornctl::RequireTextFileOrNone(Narrow(CGlobalOption::GetInstance().m_strPath));
  pelornctl::ReportUnreadableHives();
  CGlobalOption& record = LoadedRecord();
  for (const PolicyLine& line : PolicyLines(record)) {
    if (pelorn::EqualsNoCase(pelornctl::Widen(name), pelornctl::Widen(line.name))) {
      std::cout << "file: (not in the options file: a registry policy value)\n"
                << "loaded: " << line.value << " [policy: " << line.source << "]\n";
      return;
    }
  }
  const OptionKey& row = RequireKey(name);
  const CIniFile file(record.m_strPath.c_str());
  std::cout << "file: " << FileText(file, row) << "\n"
            << "loaded: " << RecordText(record, row) << "\n";
  // A stored text that Load refused or read otherwise than it looks.
  for (const pelorn::OptionFinding& f : FileFindings(Narrow(record.m_strPath))) {
    // One key can get several notes, one for each finding that names it, for example a value out
    // of range and a later line that repeats the key.
    if (row.IsKey() && pelorn::EqualsNoCase(f.key, row.key))
      std::cout << "note: line " << f.line << ": " << Describe(f) << "\n";
  }
}

// An empty argument stands for the program's own options file. Findings are the result of the
// check and not a failure of the command, so they are all printed with their count, and the exit
// status is set to 1 instead of throwing.
void CheckOptions(const std::string& fileArgument) {
  const std::string path = fileArgument.empty() ? Narrow(CGlobalOption::GetInstance().m_strPath) : fileArgument;
  std::string bytes;
  if (!pelornctl::ReadFileToCheck(fileArgument, path, "options file", bytes)) return;
  const auto findings = pelorn::CheckOptionsFile(bytes);
  for (const pelorn::OptionFinding& f : findings) {
    std::cout << pelornctl::OneLine(path);
    // A finding that has no line number is printed with the path alone, as "path: text" instead of
    // "path:12: text".
    if (f.line > 0) std::cout << ":" << f.line;
    std::cout << ": " << Describe(f) << "\n";
  }
  std::cout << findings.size() << (findings.size() == 1 ? " problem\n" : " problems\n");
  if (!findings.empty()) pelornctl::SetExitStatus(1);
}

// The key, the file and the value are each checked before SetValue is called, so a refused
// argument writes nothing. The record is not loaded here: only the one key is handed over.
void SetOption(const std::string& name, const std::string& value) {
  const OptionKey& row = RequireKey(name);
  CGlobalOption& record = CGlobalOption::GetInstance();
  pelornctl::RequireTextFileOrNone(Narrow(record.m_strPath));
  int written = 0;
  if (row.type == OptionType::Int) {
    const auto number = pelornctl::ParseIntArgument(value);
    if (!number)
      throw pelornctl::CommandFailure(Narrow(row.key) + " takes a whole number, not \"" + value + "\"");
    // The options pages would show a value outside the key's range as its default.
    if (!row.InRange(*number)) {
      throw pelornctl::CommandFailure(Narrow(row.key) + " takes a number from " +
                                      std::to_string(row.minValue) + " to " +
                                      std::to_string(row.maxValue) + ", not " + value);
    }
    // The row's spelling of the key is passed on, not the user's, so a name typed in another case
    // is still written under the table's name.
    written = record.SetValue(row.key, *number);
  } else if (row.type == OptionType::Text) {
    const auto text = pelornctl::ParseTextArgument(value);
    if (!text) throw pelornctl::CommandFailure("the value for " + Narrow(row.key) + " is not UTF-8 text");
    written = record.SetValue(row.key, *text);
  } else {
    throw pelornctl::CommandFailure(Narrow(row.key) +
                                    " is the auto-start list, not a single key; it cannot be set here");
  }
  // Each branch above either sets this or throws, so zero means that the write failed. The reason
  // comes from the last error: do not put calls that could change it between SetValue and this
  // message.
  if (!written) {
    throw pelornctl::CommandFailure("cannot write " + Narrow(record.m_strPath) + ": " +
                                    Narrow(GetLastErrorString()));
  }
}

// A namespace-scope object, so the command is registered during static initialisation, before main
// runs. The function receives the program's parser and adds the subcommands to it.
const pelornctl::CommandRegistrar kRegistrar{"options", [](CLI::App& program) {
  auto* options = program.add_subcommand("options", "Show and change the keys of the options file");
  options->require_subcommand(1);

  auto* list = options->add_subcommand(
      "list", "Every key: type, load/save group, value in the options file, value after Load");
  list->callback(ListOptions);

  // The parser keeps a reference to the string and fills it after this function has returned. The
  // copy of the shared pointer in the callback keeps the string alive until then; a plain local
  // would be gone. The same holds for the strings of "check" and "set".
  auto key = std::make_shared<std::string>();
  auto* get = options->add_subcommand("get", "One key: its value in the options file and after Load");
  get->add_option("KEY", *key, "option key (as 'options list' shows it)")->required();
  get->callback([key] { GetOption(*key); });

  auto file = std::make_shared<std::string>();
  auto* check = options->add_subcommand(
      "check", "Report the lines of the options file that Load reads otherwise than they look "
               "(exit 1 when there is one)");
  // Not required: left out, the string stays empty and CheckOptions takes the program's own
  // options file.
  check->add_option("FILE", *file, "check this file instead of the options file");
  check->callback([file] { CheckOptions(*file); });

  auto setKey = std::make_shared<std::string>();
  auto value = std::make_shared<std::string>();
  auto* set = options->add_subcommand("set", "Write one key of the options file at once");
  set->add_option("KEY", *setKey, "option key")->required();
  set->add_option("VALUE", *value, "new value: a whole number for int keys, any text for string keys")
      ->required();
  set->callback([setKey, value] { SetOption(*setKey, *value); });
}};

}  // namespace
