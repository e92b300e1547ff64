// pelornctl quick: the quick button sets of the quick button folder. Sets are read as the
// host reads them, so a set file of an older layout is rewritten in the current one.
#include <iostream>
#include <vector>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/quick_commands/QuickButtonSetName.h>
#include <pelorn/quick_commands/QuickButtonText.h>
#include <pelorn/quick_commands/QuickCommandList.h>
#include <pelorn/settings/DataFolder.h>

#include "Command.h"
#include "SettingsFileCheck.h"

namespace pelornctl {
namespace {

std::u16string QuickButtonFolder() {
  std::u16string folder;
  AfxGetQuickButtonPath(folder, nullptr);
  return folder;
}

// EnumFile hands its last argument back to the callback as `context`, and the names are collected
// through that pointer. The lambda therefore captures nothing, and the cast must match the type of
// `names`.
std::vector<std::u16string> SetNames(const std::u16string& folder) {
  std::vector<std::u16string> names;
  EnumFile(folder, pelorn::kQuickButtonSetExtension,
           [](const std::u16string& file, void* context) {
             auto* out = static_cast<std::vector<std::u16string>*>(context);
             // The extension with its dot is four characters: "Work.qbl" has 8, so the first 4
             // remain and the set is named "Work". Another extension length would need another
             // number here.
             out->push_back(file.substr(0, file.size() - 4));  // without ".qbl"
             return 1;
           },
           &names);
  return names;
}

// Loads a set as the host does. A set of an older layout is rewritten at once; the library
// reports a rewrite that failed with a message, which becomes the text of `failure`.
int LoadSet(CQuickCommandList& set, const std::u16string& path, std::string& failure) {
  // Cleared first, so that a text left from an earlier set cannot be taken for a failure of this
  // one.
  failure.clear();
  // The handler refers to the caller's `failure`, so it may stay installed only for the duration
  // of the load. The previous one is kept and put back afterwards.
  auto previous = pelorn::SetMessageBoxHandler(
      [&failure](const std::u16string& text, unsigned, void*) {
        // Only the first message is kept; later ones are answered with IDOK and dropped.
        if (failure.empty()) failure = Narrow(text);
        return IDOK;
      });
  const int loaded = set.Load(path);
  pelorn::SetMessageBoxHandler(std::move(previous));
  return loaded;
}

// Meant for a set that LoadSet did read but for which it left a failure text. When the load itself
// fails, the callers use their own wording.
std::string UpgradeFailure(const std::u16string& name, const std::string& failure) {
  return "the set \"" + Narrow(name) + "\" was read but its rewrite in the current layout "
         "failed: " + failure;
}

// Problems do not stop the listing: they are remembered, and thrown once the sets have been
// printed. Only one is reported, in this order: a failed rewrite, an entry that is not a regular
// file, then the number of unreadable sets.
void List() {
  const std::u16string folder = QuickButtonFolder();
  std::string firstFailure;
  int unreadable = 0;
  for (const std::u16string& name : SetNames(folder)) {
    std::u16string path;
    // A file whose name gives no valid set path is passed over without a line and without being
    // counted as unreadable.
    if (!pelorn::QuickButtonSetFilePath(folder, name, path)) continue;
    CQuickCommandList set;
    std::string failure;
    if (!LoadSet(set, path, failure)) {
      std::cout << Shown(name) << ": unreadable\n";
      ++unreadable;
      continue;
    }
    std::cout << Shown(name) << ": " << set.GetCount() << "\n";
    // A set whose rewrite failed was still read, so its count is printed as usual and the failure
    // is kept for the end. Later rewrite failures do not replace the first.
    if (!failure.empty() && firstFailure.empty()) firstFailure = UpgradeFailure(name, failure);
  }
  if (!firstFailure.empty()) throw CommandFailure(firstFailure);
  const std::vector<std::string> odd = NonRegularEntries(folder, "qbl");
  if (!odd.empty())
    throw CommandFailure(OneLine(odd.front()) + " in " + Narrow(folder) +
                             " is not a regular file; it is not listed and is left as it is",
                         1);
  if (unreadable > 0)
    throw CommandFailure(std::to_string(unreadable) +
                             " set(s) listed as unreadable: not quick button sets of a known "
                             "version; they are left as they are",
                         1);
}

void Show(const std::string& name) {
  const std::u16string folder = QuickButtonFolder();
  std::u16string path;
  // A name starting with "." would be a hidden file, which no listing shows.
  if (name.starts_with(".") || !pelorn::QuickButtonSetFilePath(folder, Widen(name), path))
    throw CommandFailure("not a quick button set name: \"" + name + "\"");
  // Tested before the load so that a missing set gets a message of its own instead of being called
  // unreadable.
  if (!DoesFileExist(path)) throw CommandFailure("no quick button set \"" + name + "\"");
  CQuickCommandList set;
  std::string failure;
  if (!LoadSet(set, path, failure))
    throw CommandFailure("cannot read " + Narrow(path) +
                         " as a quick button set of a known version; it is left as it is");
  // This has to follow the test of the load result, since the text means a failed rewrite only
  // when the set was read. Unlike List, Show stops here and prints no buttons.
  if (!failure.empty()) throw CommandFailure(UpgradeFailure(Widen(name), failure));
  std::cout << "#\tlabel\tkind\taction\tparameter\ticon\tdestination\tdescription\n";
  int index = 0;
  // GetNext moves `pos` on while returning the current button, and the loop ends when `pos`
  // becomes null. The index counts along from 0; an empty set prints only the heading.
  for (auto pos = set.GetHeadPosition(); pos; ++index) {
    const CQuickCommand& c = *set.GetNext(pos);
    // One button is one line with a tab between fields. The description may hold line breaks, so
    // they are escaped before Shown gets the text. The order of the fields must match the heading
    // above.
    std::cout << index << "\t" << Shown(c.m_strLabel) << "\t"
              << Narrow(pelorn::ActionKindName(c.m_nType)) << "\t"
              << Shown(pelorn::StoredActionText(c)) << "\t"
              << Shown(pelorn::StoredParameter(c)) << "\t" << c.m_nIcon << "\t" << c.m_nExecDest
              << "\t" << Shown(pelorn::EscapeLineBreaks(c.m_strDescription)) << "\n";
  }
}

const CommandRegistrar reg{"quick", [](CLI::App& program) {
  auto* quick = program.add_subcommand("quick", "Quick button sets of the quick button folder");
  quick->require_subcommand(1);
  quick->add_subcommand("list", "Every set with its number of buttons, one \"name: count\" a line")
      ->callback(List);
  auto* show = quick->add_subcommand("show", "The buttons of one set, tab-separated");
  // Static because the option is bound to it by reference and the callback runs after this lambda
  // has returned.
  static std::string setName;
  show->add_option("SET", setName, "the set name (the file name without .qbl)")->required();
  show->callback([] { Show(setName); });
}};

}  // namespace
}  // namespace pelornctl
