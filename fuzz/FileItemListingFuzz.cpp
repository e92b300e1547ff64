// A listing block as another process may leave it: whatever its count says, no entry is read
// beyond the block, and every entry handed on has a terminated name within its field.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <pelorn/file_manager/FileItem.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::uint64_t handed = 0;
  const bool ok = pelorn::ReadFileItemListing(data, size, [&](const FMFileItem& item) {
    ++handed;
    if (item.name[kFileItemNameUnits] != 0 || std::u16string(item.name).size() > kFileItemNameUnits) std::abort();
  });
  if (!ok && handed != 0) std::abort();
  if (ok && pelorn::FileItemListingSize(handed) > size) std::abort();
  return 0;
}
