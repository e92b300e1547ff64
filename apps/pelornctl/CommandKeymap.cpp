// pelornctl keymap: the custom key map file as the host and its key map editor see it.
#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/CommandNames.h>
#include <pelorn/keymap/DefaultAcceleratorTable.h>
#include <pelorn/keymap/KeyBindingEdit.h>
#include <pelorn/keymap/KeyCombination.h>
#include <pelorn/keymap/KeyMapManager.h>
#include <pelorn/keymap/KeymapCheck.h>
#include <pelorn/keymap/KeymapFile.h>
#include <pelorn/keymap/KeymapItemList.h>
#include <pelorn/keymap/KeymapRules.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

#include "Command.h"
#include "SettingsFileCheck.h"

namespace pelornctl {
namespace {

// Lists, changes, resets and checks the key map file, one function per subcommand. List has a
// CKeyMapManager load the file into an accelerator table and takes the descriptions from the file
// itself, joining the two by key text. Set edits a CKeymapFile in memory and writes it once, after
// its arguments have passed. Check works from the file's bytes, so its findings can name lines.
// Bad input and failed reads or writes are thrown as CommandFailure, while problems found by Check
// only set the exit status.
constexpr unsigned kResource = pelorn::kDefaultAcceleratorTableId;

std::string KeymapPath() {
  std::u16string path;
  AfxGetCustomKeyMapFilePath(path);
  return Narrow(path);
}

// The description of each key's first binding in the file, by canonical key text; the
// accelerator table does not carry descriptions.
std::map<std::u16string, std::u16string> DescriptionsByKey(CKeyMapManager& manager) {
  CKeymapFile file(kResource, &manager);
  std::vector<tagENUMKEYCOMBI> entries;
  file.EnumerateKeyCombination(entries, 0);
  std::map<std::u16string, std::u16string> descriptions;
  for (const auto& entry : entries) {
    // A copy, because AccelFromKeyText may rewrite its argument to the canonical form, and that
    // form is the map's key.
    std::u16string key = entry.key;
    ACCEL accel;
    CKeymapItem item;
    // A line whose key or value cannot be taken apart gives no description and does not stop the
    // listing.
    if (!AccelFromKeyText(key, accel) || !manager.GetEnumStrings(&item, entry)) continue;
    // try_emplace leaves an existing key alone. Plain assignment would let a later duplicate
    // replace the description of the earlier binding, which is the one that takes effect.
    descriptions.try_emplace(key, item.m_strDescription);
  }
  return descriptions;
}

// One line per binding, columns separated by a tab; line breaks of a description as "\n".
void PrintItems(const CKeymapItemList& list,
                const std::map<std::u16string, std::u16string>& descriptions) {
  std::cout << "key\tfunction\taction\tparameter\tdescription\n";
  for (auto pos = list.GetHeadPosition(); pos;) {
    const CKeymapItem* item = list.GetNext(pos);
    // A binding without a description keeps its row, with the last column empty.
    const auto found = descriptions.find(item->m_strKey);
    std::u16string description = found == descriptions.end() ? u"" : found->second;
    // Done before Shown, which would otherwise turn the line break into two \xNN escapes.
    pelorn::ReplaceAll(description, u"\r\n", u"\\n");
    std::cout << Shown(item->m_strKey) << '\t' << Shown(item->m_strFunction) << '\t'
              << Shown(item->m_strAction) << '\t' << Shown(item->m_strParameter) << '\t'
              << Shown(description) << '\n';
  }
}

void List() {
  CKeyMapManager manager(kResource, 0);
  HACCEL table = LoadAcceleratorsW(nullptr, kResource);
  // The default accelerators go in as the seed, and afterwards the table stands for the key map's
  // bindings, which are enumerated below.
  manager.LoadKeymapFile(table, 1);
  if (manager.IsLastFileUnreadable()) {
    // Nothing else frees the table, so it is destroyed on this path as well as on the normal one.
    DestroyAcceleratorTable(table);
    throw CommandFailure("the key map file " + KeymapPath() + " cannot be read");
  }
  CKeymapItemList list(&manager);
  list.EnumerateAccelerator(table);
  // The list has been filled by now, so the table can go before anything is printed.
  DestroyAcceleratorTable(table);
  PrintItems(list, DescriptionsByKey(manager));
}

// The action kind named on the command line: 0..4, a short name or a display name.
int FunctionFromArgument(const std::string& text) {
  // The order is the function number: "script" and "2" both give 2.
  static const std::array<const char*, 5> shortNames{"menu", "text", "script", "app", "file"};
  for (int i = 0; i < 5; ++i) {
    if (text == shortNames[i] || text == std::to_string(i)) return i;
  }
  // Display names are tried last; the range test turns away a result outside the five kinds.
  const int function = GetFunctionType(Widen(text));
  if (function >= pelorn::kFunctionMenuCommand && function <= pelorn::kFunctionSendTextFile)
    return function;
  throw CommandFailure("unknown function \"" + text +
                       "\" (menu, text, script, app, file or 0..4)");
}

// What the command line of keymap set fills in. `words` holds the action first and then the
// parameters.
struct SetRequest {
  std::string key;
  std::vector<std::string> words;
  std::string function = "menu";
  std::string description;
};

void Set(const SetRequest& request) {
  std::u16string key = Widen(request.key);
  ACCEL accel;
  // `key` may come back in canonical form, and from here on that text is the one stored and
  // printed.
  if (!AccelFromKeyText(key, accel))
    throw CommandFailure("\"" + request.key + "\" is not a key combination");
  const int function = FunctionFromArgument(request.function);
  const bool takesParameters =
      function == pelorn::kFunctionRunScript || function == pelorn::kFunctionLaunchApp;
  // ACTION is a required option, so there is at least one word.
  std::u16string action = Widen(request.words.front());
  std::u16string parameter;
  if (request.words.size() > 1) {
    if (!takesParameters)
      throw CommandFailure("only scripts and programs take parameters (quote the action)");
    // The words after the action are joined by single spaces: "tool", "-v", "out" gives the
    // parameter "-v out".
    for (size_t i = 1; i < request.words.size(); ++i) {
      if (i > 1) parameter += u' ';
      parameter += Widen(request.words[i]);
    }
  }
  const std::u16string description = Widen(request.description);
  // The texts are checked before the file is opened, so a refused request leaves it as it was.
  switch (pelorn::CheckKeyBindingTexts(function, action, description)) {
    case pelorn::KeyBindingFault::kBarInPath:
      throw CommandFailure("a script or program path cannot hold \"|\"");
    case pelorn::KeyBindingFault::kSemicolonInDescription:
      throw CommandFailure("a description cannot hold \";\"");
    case pelorn::KeyBindingFault::kUnknownCommand:
      throw CommandFailure("no command is named \"" + request.words.front() + "\"");
    default:
      break;
  }

  CKeymapFile file(kResource, nullptr);
  // Must come before SetKeyBinding and Write, since the message promises that nothing changed.
  if (file.IsUnreadable())
    throw CommandFailure("the key map file " + KeymapPath() +
                         " cannot be read; nothing changed (keymap reset starts afresh)");
  pelorn::SetKeyBinding(file, key, function, action, parameter, description);
  if (!file.Write()) throw CommandFailure("cannot write the key map file " + KeymapPath());
  // The value is read back from the file object, so the line shows the stored form and not the
  // words typed.
  std::cout << Narrow(key) << "=" << Narrow(file.GetValue(pelorn::kKeyMapSection, key, u""))
            << "\n";
}

void Reset() {
  CKeyMapManager manager(kResource, 0);
  if (!manager.Reset()) throw CommandFailure("cannot remove the key map file " + KeymapPath());
  // The count comes from a file object built after the reset, not from what the manager held.
  CKeymapFile seeded(kResource, nullptr);
  std::cout << "key map file " << KeymapPath() << " seeded with "
            << seeded.GetKeyNames(pelorn::kKeyMapSection).size() << " default bindings\n";
}

// Only words the finding. Whether it counts as a problem is decided by finding.problem in Check.
// What `detail` holds depends on the kind: a command name for UnknownCommand, for example, or the
// kind of action for RangeFull.
std::string Describe(const pelorn::KeymapFinding& finding) {
  using Kind = pelorn::KeymapFindingKind;
  const std::string detail = Narrow(finding.detail);
  switch (finding.kind) {
    case Kind::BadKeyText:
      return "not a key combination (Ctrl, Shift, Alt and one key: A..Z, 0..9 or a key name)";
    case Kind::IgnoredLine:
      return "same key text as line " + std::to_string(finding.earlierLine) +
             ": this line is never read and is dropped when the file is rewritten";
    case Kind::SameKey:
      return "the same key as line " + std::to_string(finding.earlierLine) + " (" + detail +
             "): only the earlier binding takes effect";
    case Kind::NoActionHead:
      return "the value does not start with [0]..[4]: the key does nothing";
    case Kind::UnknownCommand:
      return "no command is named \"" + detail + "\": the key does nothing";
    case Kind::RangeFull:
      return "more than " + std::to_string(pelorn::kActionRangeSize) + " \"" + detail +
             "\" bindings: this one does nothing";
    case Kind::KeptOut:
      return "note: " + detail + " is kept out of the accelerator table (the host handles it)";
  }
  // Reached only by a kind that has no case above; Check would then print an empty description.
  return {};
}

void Check(const std::string& fileArgument) {
  // Both the argument and the resolved path go to ReadFileToCheck, and a false return ends the
  // command without a summary line.
  const std::string path = fileArgument.empty() ? KeymapPath() : fileArgument;
  std::string bytes;
  if (!ReadFileToCheck(fileArgument, path, "key map file", bytes)) return;
  pelorn::KeymapFileText text;
  if (!pelorn::ReadKeymapFileText(bytes, text))
    throw CommandFailure(path + " is not a text file");
  int problems = 0;
  // Text without a key map section (another program's file, or one cut short) binds nothing.
  CIniFile whole;
  // A file with no content is not reported here. A missing section counts as one problem, even
  // though there may be no line to point at.
  if (whole.Parse(bytes) && !whole.IsEmpty() && !whole.HasSection(pelorn::kKeyMapSection)) {
    ++problems;
    std::cout << path << ": no [KeyMap] section: the file binds no key\n";
  }
  for (const auto& finding : pelorn::CheckKeymapEntries(text.entries)) {
    // Notes are printed like the rest but not counted: one problem and one note among 12 bindings
    // end in "12 bindings, 1 problem".
    if (finding.problem) ++problems;
    std::cout << path << ":" << finding.line << ": " << Shown(finding.key) << ": "
              << Describe(finding) << "\n";
  }
  std::cout << text.entries.size() << " bindings, " << problems
            << (problems == 1 ? " problem\n" : " problems\n");
  // Set as a status and not thrown, because the findings are the command's normal output; status 2
  // stays for bad input.
  if (problems > 0) SetExitStatus(1);
}

void Setup(CLI::App& program) {
  auto* keymap = program.add_subcommand("keymap", "The custom key map file");
  keymap->require_subcommand(1);

  keymap->add_subcommand("list", "Every binding as the key map editor shows it (tab-separated)")
      ->callback(List);

  // Shared by the options and the callback, since parsing fills it only after Setup has returned.
  auto request = std::make_shared<SetRequest>();
  auto* set = keymap->add_subcommand("set", "Bind KEY to ACTION and write the key map file");
  set->add_option("KEY", request->key, "key combination, e.g. Ctrl+Shift+C")->required();
  // Bound to a vector, so it collects several words, and Set tells the action from its parameters.
  set->add_option("ACTION", request->words,
                  "command name, text to send, or path (scripts and programs: then parameters; "
                  "put -- before the path when a parameter starts with -)")
      ->required();
  set->add_option("-f,--function", request->function,
                  "menu (default), text, script, app, file, or 0..4");
  set->add_option("-d,--description", request->description, "a note shown in the editor");
  set->callback([request] { Set(*request); });

  keymap->add_subcommand("reset", "Remove the key map file and seed the default bindings")
      ->callback(Reset);

  auto file = std::make_shared<std::string>();
  auto* check = keymap->add_subcommand(
      "check", "Report what the file gets wrong (exit 1 when there is a problem)");
  check->add_option("--file", *file, "check this file instead of the key map file");
  check->callback([file] { Check(*file); });
}

// The name matters for the order: "keymap-sheet" sorts after "keymap", and its setup looks up the
// command made here.
const CommandRegistrar g_registrar{"keymap", Setup};

}  // namespace
}  // namespace pelornctl
