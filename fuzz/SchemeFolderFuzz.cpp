// The scheme folder as the list reads it at start (files left by other versions, hand edits,
// other programs): up to eight files of any name and content, and "ColorInfo.ini" of any
// content. Nothing crashes; every scheme of the list has its file; the files found there are
// never changed by reading them (an upgrade only adds what is missing).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

#include "FuzzHome.h"

namespace fs = std::filesystem;

namespace {

bool UsableFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos && name.size() < 200;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  pelorn::fuzz::MakePrivateHome("scheme-folder");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  std::u16string folderText;
  AfxGetColorSchemePath(folderText, nullptr);
  const fs::path folder = pelorn::ToUtf8(folderText);
  fs::remove_all(folder);
  fs::create_directories(folder);

  std::map<fs::path, std::string> placed;
  const std::string info = input.ConsumeRandomLengthString(512);
  if (input.ConsumeBool()) {
    std::ofstream(folder / "ColorInfo.ini", std::ios::binary) << info;
    placed[folder / "ColorInfo.ini"] = info;
  }
  for (int i = input.ConsumeIntegralInRange(0, 8); i > 0 && input.remaining_bytes() > 0; --i) {
    std::string name = input.ConsumeRandomLengthString(40);
    if (input.ConsumeBool()) name += ".scs";
    const std::string content = input.ConsumeRandomLengthString(2048);
    if (!UsableFileName(name) || placed.count(folder / name)) continue;
    std::ofstream(folder / name, std::ios::binary) << content;
    placed[folder / name] = content;
  }

  CTermColorList list(1);
  for (unsigned i = 0; i < list.GetCount(); ++i) {
    std::u16string path;
    AfxGetColorSchemePath(path, list.GetName(i).c_str());
    if (!fs::is_regular_file(pelorn::ToUtf8(path))) std::abort();
  }
  for (const auto& [path, content] : placed) {
    // "ColorInfo.ini" is rewritten by an upgrade, which only a readable older version asks for.
    if (path.filename() == "ColorInfo.ini") continue;
    if (pelorn::fuzz::FileContents(path) != content) std::abort();
  }
  return 0;
}
