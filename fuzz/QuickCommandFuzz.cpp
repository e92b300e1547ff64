// CQuickCommand::Deserialize over arbitrary text: never throws or crashes, and a record read
// from any text serializes to a text that reads back to the same record.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <pelorn/platform/Text.h>
#include <pelorn/quick_commands/QuickCommand.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text = pelorn::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
  CQuickCommand record;
  record.Deserialize(text);
  const std::u16string once = record.Serialize();
  CQuickCommand again;
  again.Deserialize(once);
  if (again.Serialize() != once) std::abort();
  return 0;
}
