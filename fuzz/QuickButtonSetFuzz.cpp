// CQuickCommandList::Load over generated set files of every layout: the first byte picks an
// "Info" head (none, 6.0, 7.5, 8.0, 8.1, 8.2, and the unknown 10.0 and 8.10), the rest is the
// file body. Loading never crashes; a file that did not load is left as it was; a file that
// loaded (and, if legacy, was rewritten) loads again to the same count. The body, read as a
// stored send text, unescapes as the three replacements made one after the other do.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/Text.h>
#include <pelorn/quick_commands/QuickButtonText.h>
#include <pelorn/quick_commands/QuickCommandList.h>

namespace {
std::string g_folder;
std::string g_path;

// The stored send text turned back by plain replacements, step by step.
std::u16string UnescapeStepByStep(std::u16string text) {
  pelorn::ReplaceAll(text, u"\\r\\n", u"\r\n");
  pelorn::ReplaceAll(text, u"\\\\r", u"\\r");
  pelorn::ReplaceAll(text, u"\\\\n", u"\\n");
  return text;
}

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(g_folder, ignored);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every run writes the file (and a legacy one is rewritten with fsync): memory-backed
  // storage keeps the runs fast where there is some.
  std::string folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  folder += "/pelorn-fuzz-qbl-XXXXXX";
  if (!mkdtemp(folder.data())) std::abort();
  g_folder = folder;
  std::atexit(RemoveFolder);
  setenv("HOME", folder.c_str(), 1);
  setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  setenv("XDG_STATE_HOME", folder.c_str(), 1);
  g_path = folder + "/set.qbl";
  pelorn::SetMessageBoxHandler([](const std::u16string&, unsigned, void*) { return IDOK; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kHeads[] = {
      "", "[Info]\nVersion=6.0\n", "[Info]\nVersion=7.5\n", "[Info]\nVersion=8.0\n",
      "[Info]\nVersion=8.1\n", "[Info]\nVersion=8.2\n", "[Info]\nVersion=10.0\n",
      "[Info]\nVersion=8.10\n"};
  if (size == 0) return 0;
  std::string file = kHeads[data[0] % 8];
  file.append(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::u16string body = pelorn::FromUtf8(file);
  if (pelorn::UnescapeSendText(body) != UnescapeStepByStep(body)) std::abort();
  {
    std::ofstream out(g_path, std::ios::binary | std::ios::trunc);
    out << file;
  }
  const std::u16string path = pelorn::FromUtf8(g_path);
  CQuickCommandList list;
  if (!list.Load(path)) {
    // A file that did not load is left exactly as it was.
    std::ifstream in(g_path, std::ios::binary);
    const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (now != file) std::abort();
    return 0;
  }
  CQuickCommandList again;
  if (!again.Load(path) || again.GetCount() != list.GetCount()) std::abort();
  return 0;
}
