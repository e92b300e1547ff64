// The check of a hand-edited options file (pelornctl options check): any bytes. Nothing
// crashes, findings come in line order, a repeated key names an earlier line, and a key with
// a suggestion is not a known key itself.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <pelorn/settings/OptionTable.h>
#include <pelorn/settings/OptionsFileCheck.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto findings = pelorn::CheckOptionsFile(std::string_view(reinterpret_cast<const char*>(data), size));
  int last = 0;
  for (const pelorn::OptionFinding& f : findings) {
    if (f.kind == pelorn::OptionFindingKind::NotText) {
      if (findings.size() != 1) std::abort();
      continue;
    }
    if (f.line <= last) std::abort();
    last = f.line;
    if (f.kind == pelorn::OptionFindingKind::Shadowed && (f.earlierLine < 1 || f.earlierLine >= f.line)) std::abort();
    if (f.kind == pelorn::OptionFindingKind::UnknownKey && pelorn::FindOption(f.key)) std::abort();
    if (f.kind == pelorn::OptionFindingKind::OutOfRange && f.lowest > f.highest) std::abort();
  }
  return 0;
}
