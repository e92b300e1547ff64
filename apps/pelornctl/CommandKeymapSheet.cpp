// pelornctl keymap sheet: every key binding in effect after the host's load, as text or as
// an HTML page.
#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/DefaultAcceleratorTable.h>
#include <pelorn/keymap/KeyBindingSheet.h>
#include <pelorn/keymap/KeyMapManager.h>
#include <pelorn/platform/FileStore.h>
#include <pelorn/settings/DataFolder.h>

#include "Command.h"

namespace pelornctl {
namespace {

constexpr unsigned kResource = pelorn::kDefaultAcceleratorTableId;
constexpr int kFunctionCount = 5;

std::string ActionText(const pelorn::KeyBindingRow& row) {
  std::string text = Shown(row.action);
  if (!row.parameter.empty()) text += " " + Shown(row.parameter);
  return text;
}

std::string Padded(const std::string& text, size_t width) {
  return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

// One heading per function with bindings, one indented line per binding in columns, the marks
// after them, and a closing count.
void PrintSheet(const std::vector<pelorn::KeyBindingRow>& rows) {
  size_t keyWidth = 0, actionWidth = 0;
  for (const auto& row : rows) {
    keyWidth = std::max(keyWidth, Shown(row.key).size());
    actionWidth = std::max(actionWidth, ActionText(row).size());
  }
  int keptOut = 0, twice = 0;
  for (int function = 0; function < kFunctionCount; ++function) {
    bool heading = false;
    for (const auto& row : rows) {
      if (row.function != function) continue;
      if (!heading) std::cout << Shown(pelorn::ActionKindName(function)) << "\n";
      heading = true;
      std::string line = "  " + Padded(Shown(row.key), keyWidth + 2) + ActionText(row);
      if (row.keptOut || row.boundTwice) line = Padded(line, keyWidth + actionWidth + 6);
      if (row.keptOut) line += std::string("[") + pelorn::kKeptOutNote + "]";
      if (row.boundTwice) line += std::string(row.keptOut ? " [" : "[") + pelorn::kBoundTwiceNote + "]";
      std::cout << line << "\n";
      keptOut += row.keptOut;
      twice += row.boundTwice;
    }
  }
  std::cout << rows.size() << " bindings, " << keptOut << " kept out of the table, " << twice
            << " on a key bound twice\n";
}

void Sheet(const std::string& htmlFile) {
  // As the host loads it: the default accelerators seed the key map, which then replaces them.
  CKeyMapManager manager(kResource, 0);
  HACCEL table = LoadAcceleratorsW(nullptr, kResource);
  manager.LoadKeymapFile(table, 1);
  if (manager.IsLastFileUnreadable()) {
    DestroyAcceleratorTable(table);
    std::u16string path;
    AfxGetCustomKeyMapFilePath(path);
    throw CommandFailure("the key map file " + Narrow(path) + " cannot be read");
  }
  const auto rows = pelorn::BuildKeyBindingSheet(manager, table);
  DestroyAcceleratorTable(table);
  if (htmlFile.empty()) {
    PrintSheet(rows);
    return;
  }
  // A page to open in a browser: nothing secret in it.
  if (!pelorn::WriteFileAtomically(htmlFile, pelorn::FormatKeyBindingSheetHtml(rows), 0644))
    throw CommandFailure("cannot write \"" + htmlFile + "\"");
  std::cout << "wrote " << rows.size() << " bindings to " << htmlFile << "\n";
}

// Adds "sheet" to the keymap command that CommandKeymap.cpp registers (registrars run in
// name order, so "keymap" exists by now).
void Setup(CLI::App& program) {
  CLI::App* keymap = program.get_subcommand("keymap");
  auto html = std::make_shared<std::string>();
  auto* sheet = keymap->add_subcommand(
      "sheet", "Every binding in effect, grouped by function, kept-out keys and keys bound "
               "twice marked");
  sheet->add_option("--html", *html, "write a self-contained HTML page with a search box");
  sheet->callback([html] { Sheet(*html); });
}

const CommandRegistrar g_registrar{"keymap-sheet", Setup};

}  // namespace
}  // namespace pelornctl
