// pelornctl keymap sheet: every key binding in effect after the host's load, as text or as
// an HTML page.
#include <iostream>
#include <memory>
#include <string>

#include <pelorn/keymap/DefaultAcceleratorTable.h>
#include <pelorn/keymap/KeyBindingSheet.h>
#include <pelorn/keymap/KeyMapManager.h>
#include <pelorn/platform/FileStore.h>
#include <pelorn/settings/DataFolder.h>

#include "Command.h"

namespace pelornctl {
namespace {

constexpr unsigned kResource = pelorn::kDefaultAcceleratorTableId;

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
    std::cout << pelorn::FormatKeyBindingSheetText(rows);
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
