// Fuzzes the readers of outside scheme files: the colour text rule, the export-file index and
// sections read in memory, and the whole import of the bytes as a ".pcs" and a ".scs" file.
// Checks that an import never puts anything but regular files into the scheme folder, and
// nothing else into the data folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <pelorn/colour_schemes/ColorText.h>
#include <pelorn/colour_schemes/SchemeExportFile.h>
#include <pelorn/colour_schemes/SchemeImportPrompt.h>
#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

namespace fs = std::filesystem;

namespace {

fs::path g_root;

void CheckFolders() {
  const fs::path data = pelorn::ToUtf8(AfxGetDataFolderPath());
  for (const auto& entry : fs::directory_iterator(g_root)) {
    if (entry.path() != g_root / "config" && entry.path() != g_root / "input") std::abort();
  }
  for (const auto& entry : fs::directory_iterator(data)) {
    if (entry.path().filename() != "ColorScheme Files") std::abort();
    for (const auto& file : fs::directory_iterator(entry.path())) {
      if (!file.is_regular_file()) std::abort();
    }
  }
}

void ImportAs(const std::string& bytes, const char* fileName, int action) {
  const fs::path input = g_root / "input" / fileName;
  std::ofstream(input, std::ios::binary | std::ios::trunc) << bytes;
  CTermColorList list;  // empty: no folder upgrade in the loop
  pelorn::FixedSchemeImportAnswer answer(action);
  std::u16string name;
  list.Import(pelorn::FromUtf8(input.string()), name, answer);
  list.Import(pelorn::FromUtf8(input.string()), name, answer);  // every name taken now
  CheckFolders();
  std::u16string folder;
  AfxGetColorSchemePath(folder, nullptr);
  fs::remove_all(pelorn::ToUtf8(folder));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/pelorn-fuzz-schemes-XXXXXX";
  if (!mkdtemp(pattern)) std::abort();
  g_root = pattern;
  fs::create_directories(g_root / "config");
  fs::create_directories(g_root / "input");
  setenv("XDG_CONFIG_HOME", (g_root / "config").c_str(), 1);
  setenv("HOME", g_root.c_str(), 1);
  std::atexit([] { fs::remove_all(g_root); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  const std::u16string text = pelorn::FromUtf8(bytes);
  for (size_t at = 0; at < text.size() && at < 64; ++at) {
    const unsigned color = pelorn::TextToColor(std::u16string_view(text).substr(at));
    if (color > 0xffffffu) std::abort();
  }

  CIniFile ini;
  if (ini.Parse(bytes)) {
    for (const std::u16string& name : pelorn::ReadExportNames(ini)) {
      CTermColors scheme;
      scheme.ReadFromIni(ini, name);
      if (scheme.Name() != name) std::abort();
    }
  }

  const int action = size ? data[0] % 3 : 0;
  ImportAs(bytes, "in.pcs", action);
  ImportAs(bytes, "in.scs", action);
  return 0;
}
