// Fuzzes one reader of foreign colour scheme formats (the format is chosen at build time,
// FUZZ_SCHEME_FORMAT), and detection over the same bytes. Whatever a reader accepts must be
// a scheme that can be a file in the scheme folder and must come back unchanged through the
// X resources writer and reader, and every export the writers make bears their mark.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <pelorn/colour_schemes/ForeignSchemes.h>
#include <pelorn/colour_schemes/SchemeName.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  pelorn::DetectSchemeFormat(text);
  const pelorn::ForeignSchemes read =
      pelorn::ParseForeignSchemes(text, pelorn::SchemeFormat::FUZZ_SCHEME_FORMAT, u"fuzz");
  if (read.error.empty() == read.schemes.empty()) std::abort();
  for (const CTermColors& scheme : read.schemes) {
    if (!pelorn::IsSafeSchemeName(scheme.Name())) std::abort();
    const pelorn::ForeignSchemes back = pelorn::ParseForeignSchemes(
        pelorn::FormatXResources(scheme), pelorn::SchemeFormat::Detect, u"back");
    if (back.schemes.size() != 1 || back.schemes[0].GetSlots() != scheme.GetSlots()) std::abort();
    if (!pelorn::IsOwnForeignExport(pelorn::FormatXResources(scheme), pelorn::SchemeFormat::XResources))
      std::abort();
  }
  // Only what the writers made bears their mark: a file read as schemes is no export unless
  // it carries it; an export keeps it.
  const bool own = pelorn::IsOwnForeignExport(text, pelorn::SchemeFormat::FUZZ_SCHEME_FORMAT);
  if (own && read.schemes.empty()) std::abort();
  if (!read.schemes.empty()) {
    const pelorn::ForeignSchemes json = pelorn::ParseForeignSchemes(
        pelorn::FormatJsonSchemes(read.schemes), pelorn::SchemeFormat::JsonScheme, u"back");
    if (json.schemes.size() != read.schemes.size()) std::abort();
    if (!pelorn::IsOwnForeignExport(pelorn::FormatJsonSchemes(read.schemes), pelorn::SchemeFormat::JsonScheme))
      std::abort();
  }
  return 0;
}
