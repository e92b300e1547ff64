// Key map file text in, accelerator table and key action lists out: the manager's load, the
// editor's view of the table and the hand-edit checks must hold their invariants for any file.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <pelorn/keymap/DefaultAcceleratorTable.h>
#include <pelorn/keymap/KeyMapManager.h>
#include <pelorn/keymap/KeymapCheck.h>
#include <pelorn/keymap/KeymapItemList.h>
#include <pelorn/keymap/KeymapRules.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

namespace {

std::string g_keymapPath;

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

// Every command of an action range names an action the manager holds.
void CheckCommand(const CKeyMapManager& manager, unsigned command) {
  const int function = pelorn::FunctionOfCommand(command);
  if (function == 0) return;
  // Unsigned, so a command below the range start would wrap to a huge index and fail the check.
  // With a start of 100, command 102 gives index 2 and needs at least three actions.
  const unsigned index = command - pelorn::ActionRangeStart(function);
  // Stays 0 for a function number without a case, which makes the final check fail for any index.
  size_t size = 0;
  switch (function) {
    case 1: size = manager.m_sendTextActions.size(); break;
    case 2: size = manager.m_scriptActions.size(); break;
    case 3: size = manager.m_appActions.size(); break;
    case 4: size = manager.m_sendFileActions.size(); break;
  }
  Require(index < size);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string root = (std::filesystem::temp_directory_path() / "pelorn-fuzz-XXXXXX").string();
  // mkdtemp writes the generated name back into root, from which the paths below are built.
  if (!mkdtemp(root.data())) std::abort();
  setenv("HOME", root.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
  std::u16string path;
  AfxGetCustomKeyMapFilePath(path);
  g_keymapPath = pelorn::ToUtf8(path);
  std::filesystem::create_directories(std::filesystem::path(g_keymapPath).parent_path());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The temporary stream is closed at the end of this statement, so the bytes are in the file
  // before the manager loads it.
  std::ofstream(g_keymapPath, std::ios::binary | std::ios::trunc) << bytes;

  // The input length picks the constructor argument here and the load argument below: 6 bytes give
  // 0 and 0, 7 give 1 and 1, 8 give 0 and 1.
  CKeyMapManager manager(pelorn::kDefaultAcceleratorTableId, size % 2);
  HACCEL table = nullptr;
  manager.LoadKeymapFile(table, static_cast<int>(size % 3 == 0 ? 0 : 1));
  for (const ACCEL& entry : pelorn::AcceleratorEntries(table)) {
    CheckCommand(manager, entry.cmd);
    Require(!pelorn::IsKeptOutKey(entry) || entry.key == 0);
  }
  CKeymapItemList list(&manager);
  list.EnumerateAccelerator(table);
  // GetNext moves pos on, so the loop has no step of its own.
  for (auto pos = list.GetHeadPosition(); pos;) Require(!list.GetNext(pos)->m_strKey.empty());
  // Each input loads its own table, released here after the last use so that a long run does not
  // pile them up.
  DestroyAcceleratorTable(table);

  pelorn::KeymapFileText text;
  if (pelorn::ReadKeymapFileText(bytes, text)) {
    for (const auto& finding : pelorn::CheckKeymapEntries(text.entries)) {
      Require(finding.line >= 1);
    }
  }
  return 0;
}
