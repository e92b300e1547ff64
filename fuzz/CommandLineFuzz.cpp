// Command-line splitting on arbitrary text: it never crashes, and an accepted text yields
// arguments that, quoted again, split back to the same arguments.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <pelorn/platform/Launcher.h>
#include <pelorn/platform/Text.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text = pelorn::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<std::u16string> argv;
  if (!pelorn::SplitCommandLine(text, argv)) {
    if (!argv.empty()) std::abort();
    return 0;
  }
  std::u16string again;
  for (const auto& arg : argv) {
    again += u"'";
    for (char16_t c : arg) again += c == u'\'' ? std::u16string(u"'\\''") : std::u16string(1, c);
    again += u"' ";
  }
  std::vector<std::u16string> back;
  if (!pelorn::SplitCommandLine(again, back) || back != argv) std::abort();
  return 0;
}
