// pelornctl quick: the quick button sets of the quick button folder. Sets are read as the
// host reads them, so a set file of an older layout is rewritten in the current one.
#include <iostream>
#include <vector>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/quick_commands/QuickButtonSetName.h>
#include <pelorn/quick_commands/QuickButtonText.h>
#include <pelorn/quick_commands/QuickCommandList.h>
#include <pelorn/settings/DataFolder.h>

#include "Command.h"

namespace pelornctl {
namespace {

std::u16string QuickButtonFolder() {
  std::u16string folder;
  AfxGetQuickButtonPath(folder, nullptr);
  return folder;
}

std::vector<std::u16string> SetNames(const std::u16string& folder) {
  std::vector<std::u16string> names;
  EnumFile(folder, pelorn::kQuickButtonSetExtension,
           [](const std::u16string& file, void* context) {
             auto* out = static_cast<std::vector<std::u16string>*>(context);
             out->push_back(file.substr(0, file.size() - 4));  // without ".qbl"
             return 1;
           },
           &names);
  return names;
}

void List() {
  const std::u16string folder = QuickButtonFolder();
  for (const std::u16string& name : SetNames(folder)) {
    std::u16string path;
    if (!pelorn::QuickButtonSetFilePath(folder, name, path)) continue;
    CQuickCommandList set;
    if (!set.Load(path)) {
      std::cout << Shown(name) << ": unreadable\n";
      SetExitStatus(1);
      continue;
    }
    std::cout << Shown(name) << ": " << set.GetCount() << "\n";
  }
}

void Show(const std::string& name) {
  const std::u16string folder = QuickButtonFolder();
  std::u16string path;
  if (!pelorn::QuickButtonSetFilePath(folder, Widen(name), path))
    throw CommandFailure("not a quick button set name: \"" + name + "\"");
  if (!DoesFileExist(path)) throw CommandFailure("no quick button set \"" + name + "\"");
  CQuickCommandList set;
  if (!set.Load(path)) throw CommandFailure("cannot read " + Narrow(path));
  std::cout << "#\tlabel\tkind\taction\tparameter\ticon\tdestination\tdescription\n";
  int index = 0;
  for (auto pos = set.GetHeadPosition(); pos; ++index) {
    const CQuickCommand& c = *set.GetNext(pos);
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
  static std::string setName;
  show->add_option("SET", setName, "the set name (the file name without .qbl)")->required();
  show->callback([] { Show(setName); });
}};

}  // namespace
}  // namespace pelornctl
