// pelornctl ls and ignore: a local folder listed as the file manager pane lists a remote one
// (its six column texts, the hidden-file setting and the ignore rules applied, in the pane's
// order), and the ignore list of the data folder: list, add, remove and test names.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileListModel.h>
#include <pelorn/file_manager/IgnoreList.h>
#include <pelorn/file_manager/LocalFolder.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>

#include "Command.h"
#include "SettingsFileCheck.h"

namespace pelornctl {
namespace {

// Lists a local folder through the pane's list model, and reads or edits the ignore file, one
// function per command. The ignore functions run RequireTextFileOrNone on the path before they
// load or update it. Reading commands build IgnoreRules from the loaded entries, while add and
// remove pass a callback to UpdateEntries, which works on the list the file holds at that moment.
// Entry numbers are positions in that list, so a removal shifts the later ones down. The order of
// the names below is the column numbering handed to FileListSortMode.
const char* const kColumnNames[] = {"name", "size", "type", "modified", "attributes", "owner"};

// "COLUMN" or "COLUMN:desc" (also ":asc") as a sort column and direction.
std::pair<int, bool> ParseSort(const std::string& text) {
  // Without a colon, npos as the length makes substr take the whole text as the column.
  // "size:desc" splits into "size" and "desc"; "size:" leaves an empty direction, which is
  // refused.
  const std::size_t colon = text.find(':');
  const std::string column = text.substr(0, colon);
  const std::string direction = colon == std::string::npos ? "asc" : text.substr(colon + 1);
  const auto it = std::find(std::begin(kColumnNames), std::end(kColumnNames), column);
  if (it == std::end(kColumnNames) || (direction != "asc" && direction != "desc"))
    throw CommandFailure("--sort takes COLUMN or COLUMN:desc with COLUMN one of name, size, type, "
                         "modified, attributes, owner (not \"" + OneLine(text) + "\")");
  // The position in the table is the column number: "modified:desc" gives {3, true}.
  return {static_cast<int>(it - std::begin(kColumnNames)), direction == "desc"};
}

// The hidden-file setting of the pane (read without creating the key).
bool ShowHiddenSetting() {
  CRegistry key;
  // A key that cannot be opened means hidden files are shown, the same answer as the default 1 for
  // a missing value.
  if (!key.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey(), 0, KEY_READ)) return true;
  return key.GetValue(u"FileManagerShowHiddenFile", 1) != 0;
}

// The result of RequireTextFileOrNone is not used, so it can stop the command only by throwing,
// and then no rules are fetched.
std::shared_ptr<const pelorn::IgnoreRules> IgnoreRulesOfFile() {
  const std::u16string path = pelorn::IgnoreFilePath();
  RequireTextFileOrNone(Narrow(path));
  return pelorn::CachedIgnoreRules(path);
}

void ListFolder(const std::string& folder, bool all, const std::string& sort) {
  // Parsed first, so a bad --sort ends the command before the settings or the folder are read.
  const auto [column, descending] = ParseSort(sort);
  pelorn::FileListModel model;
  // With --all neither the registry nor the ignore file is consulted: `||` stops early and the
  // rules stay null. The filters are set before the entries are added below.
  model.BeginListing({all || ShowHiddenSetting(), all ? nullptr : IgnoreRulesOfFile()});
  std::vector<pelorn::LocalEntry> entries;
  if (!pelorn::ReadLocalFolder(folder, entries))
    throw CommandFailure("cannot list " + OneLine(folder) + ": " + std::strerror(errno));
  model.SetCurrentFolder(Widen(folder));
  for (const pelorn::LocalEntry& entry : entries) model.AddEntry(entry.Name(), entry.Attributes());
  // The notice becomes a warning, so the listing is still printed and the text goes to stderr at
  // the end.
  if (const std::u16string notice = model.IgnoreNotice(); !notice.empty()) AddWarning(Shown(notice));
  model.Sort(pelorn::FileListSortMode(column, descending));
  for (int row = 0; row < model.Count(); ++row) {
    // No tab precedes the first column. A tab inside a file name is printed as an escape, so it
    // cannot add a column.
    for (int c = 0; c < pelorn::kFileListColumns; ++c)
      std::cout << (c ? "\t" : "") << ShownFileName(model.Text(row, c));
    std::cout << "\n";
  }
}

const char* Mark(bool set) { return set ? "Y" : "N"; }

std::vector<pelorn::IgnoreEntry> LoadEntries() {
  const std::u16string path = pelorn::IgnoreFilePath();
  RequireTextFileOrNone(Narrow(path));
  return pelorn::LoadIgnoreFile(path);
}

// Changes the list as the file holds it at the time, under its lock, so that writers running
// together lose nothing of each other's work.
void UpdateEntries(const std::function<bool(std::vector<pelorn::IgnoreEntry>&)>& change) {
  // `change` edits the entries in place and returns true, or returns false when it left them
  // alone.
  const std::u16string path = pelorn::IgnoreFilePath();
  RequireTextFileOrNone(Narrow(path));
  const pelorn::FileUpdateResult result = pelorn::UpdateIgnoreFile(path, change);
  if (!result)
    throw CommandFailure("cannot write " + Narrow(path) + (result.reason.empty() ? "" : ": " + result.reason));
}

void ListIgnore() {
  const auto entries = LoadEntries();
  const pelorn::IgnoreRules rules(entries);
  // An entry that does not compile is listed too, with its error, so its number can still be given
  // to remove.
  for (int i = 0; i < rules.Count(); ++i) {
    const pelorn::IgnoreEntry& entry = rules.Entry(i);
    std::cout << i << "\t" << Shown(entry.text) << "\t" << Mark(entry.regular) << "\t" << Mark(entry.sensitive);
    if (!rules.Error(i).empty()) std::cout << "\tdoes not compile: " << Shown(rules.Error(i));
    std::cout << "\n";
  }
}

void AddIgnore(const std::string& pattern, bool sensitive, bool regular) {
  // Surrounding blanks are not stored, and a pattern of blanks alone counts as empty.
  const std::u16string text = pelorn::Trim(Widen(pattern));
  if (text.empty()) throw CommandFailure("the pattern is empty");
  // Bytes that are not valid UTF-8 do not survive the trip to UTF-16 and back. The untrimmed
  // pattern is compared, so that trimmed blanks do not look like a mismatch.
  if (pelorn::ToUtf8(Widen(pattern)) != pattern) throw CommandFailure("the pattern is not valid UTF-8 text");
  // A rule set of this one entry tries the pattern before the file is touched.
  const pelorn::IgnoreRules check({{text, regular, sensitive}});
  if (!check.Error(0).empty())
    throw CommandFailure("the pattern \"" + Shown(text) + "\" does not compile: " + Shown(check.Error(0)));
  std::size_t index = 0;
  UpdateEntries([&](std::vector<pelorn::IgnoreEntry>& entries) {
    // Taken inside the update, so it matches the list being written: with three entries stored,
    // the new one gets number 3.
    index = entries.size();
    // The entry takes regular before sensitive, the reverse of this function's parameters. Both
    // are bool, so a swap would compile unnoticed.
    entries.push_back({text, regular, sensitive});
    return true;
  });
  std::cout << index << "\t" << Shown(text) << "\n";
}

void RemoveIgnore(const std::string& number) {
  long long index = -1;
  const std::u16string digits = Widen(number);
  // Only the digits 0 to 9 pass: "", "-1" and "+1" are refused before ParseInt is asked.
  const bool isNumber = !digits.empty() && digits.find_first_not_of(u"0123456789") == std::u16string::npos &&
                        pelorn::ParseInt(digits, index);
  std::u16string removed;
  std::size_t count = 0;
  bool found = false;
  UpdateEntries([&](std::vector<pelorn::IgnoreEntry>& entries) {
    count = entries.size();
    // The range is tested against the list as it is under the lock. With three entries, 0 to 2 are
    // accepted and 3 fails with "entries: 0 to 2".
    found = isNumber && index >= 0 && index < static_cast<long long>(entries.size());
    if (!found) return false;
    // Copied before the erase, for the message printed after the update.
    removed = entries[static_cast<std::size_t>(index)].text;
    entries.erase(entries.begin() + index);
    return true;
  });
  // Reported once the update is over. An empty list needs its own wording because count is
  // unsigned and count - 1 would wrap.
  if (!found)
    throw CommandFailure("no ignore entry " + OneLine(number) + " (entries: " +
                         (count == 0 ? std::string("none") : "0 to " + std::to_string(count - 1)) + ")");
  std::cout << "removed " << index << "\t" << Shown(removed) << "\n";
}

void TestIgnore(const std::vector<std::string>& names) {
  const auto entries = LoadEntries();
  const pelorn::IgnoreRules rules(entries);
  for (const std::string& name : names) {
    const std::u16string text = Widen(name);
    // A negative result means that no entry matches; otherwise it is the number that ignore list
    // shows.
    const int hit = rules.FirstMatch(text);
    std::cout << Shown(text) << "\t";
    if (hit >= 0) std::cout << "hidden by " << hit << ": " << Shown(rules.Entry(hit).text) << "\n";
    else std::cout << "listed\n";
  }
}

const CommandRegistrar kLs{"ls", [](CLI::App& program) {
  auto* command = program.add_subcommand(
      "ls", "List a local folder as the file manager pane lists a remote one");
  // The options are bound to these objects and filled at parsing, after this lambda has returned;
  // the callback's copies of the pointers keep them alive.
  auto folder = std::make_shared<std::string>();
  auto all = std::make_shared<bool>(false);
  auto sort = std::make_shared<std::string>("name");
  command->add_option("FOLDER", *folder, "the folder to list")->required();
  command->add_flag("--all", *all, "list hidden and ignored names too");
  command->add_option("--sort", *sort, "COLUMN[:desc]: name (default), size, type, modified, attributes, owner");
  command->callback([folder, all, sort] { ListFolder(*folder, *all, *sort); });
}};

const CommandRegistrar kIgnore{"ignore", [](CLI::App& program) {
  auto* command = program.add_subcommand("ignore", "The file manager's ignore list");
  command->require_subcommand(1);
  command->add_subcommand("list", "Every entry: number, pattern, regular-expression and case-sensitive marks")
      ->callback(ListIgnore);
  auto* add = command->add_subcommand("add", "Add a pattern that hides the names it matches anywhere");
  auto pattern = std::make_shared<std::string>();
  auto sensitive = std::make_shared<bool>(false);
  auto regular = std::make_shared<bool>(false);
  add->add_option("PATTERN", *pattern, "a Perl-style pattern (^name$ for a whole name)")->required();
  add->add_flag("--case-sensitive", *sensitive, "match letters with their case");
  add->add_flag("--regex", *regular, "mark the entry as a regular expression");
  add->callback([pattern, sensitive, regular] { AddIgnore(*pattern, *sensitive, *regular); });
  auto* remove = command->add_subcommand("remove", "Remove entry N (as ignore list numbers it)");
  // Kept as text, so that RemoveIgnore can quote exactly what was typed when it is not a number.
  auto number = std::make_shared<std::string>();
  remove->add_option("N", *number, "the entry's number")->required();
  remove->callback([number] { RemoveIgnore(*number); });
  auto* test = command->add_subcommand("test", "Which entry hides each name");
  auto names = std::make_shared<std::vector<std::string>>();
  test->add_option("NAME", *names, "names to test")->required();
  test->callback([names] { TestIgnore(*names); });
}};

}  // namespace
}  // namespace pelornctl
