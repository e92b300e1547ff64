// Registry editor exports as pelornctl import-reg reads them: decoding (UTF-16, UTF-8 or the
// 8-bit code page), parsing, and the import rule. An export that reads is applied to an empty
// hive; the hive then formats to text that reads back, and every key was taken or skipped.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <pelorn/platform/RegistryText.h>
#include <pelorn/settings/RegistryImport.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  pelorn::RegistryText exportText;
  std::string error;
  if (!pelorn::ReadRegistryExport(bytes, exportText, error)) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  pelorn::RegistryText hive;
  const pelorn::RegistryImportReport report = pelorn::ApplyRegistryImport(exportText, hive);
  if (report.keys + report.skipped.size() != exportText.keys.size()) std::abort();
  pelorn::RegistryText again;
  if (!pelorn::ParseRegistryText(pelorn::FormatRegistryText(hive), again, error)) std::abort();
  return 0;
}
