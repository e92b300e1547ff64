#include "FileItem.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/Text.h>

CFMFileItem::CFMFileItem(const std::u16string& name, const sfx_attrs& attrs)
    : m_strName(name), m_attrs(attrs) {}

CFMFileItemArray::CFMFileItemArray() = default;

// The base part starts empty on purpose: the items then arrive through Copy as duplicates, not as
// shared pointers.
CFMFileItemArray::CFMFileItemArray(const CFMFileItemArray& other) : CTypedPtrArray() {
  *this = other;
}

CFMFileItemArray& CFMFileItemArray::operator=(const CFMFileItemArray& other) {
  if (this != &other) Copy(other);
  return *this;
}

void CFMFileItemArray::Copy(const CFMFileItemArray& other) {
  // Without this test, Reset would delete the very items that Append is about to read.
  if (this == &other) return;
  Reset();
  Append(other);
}

// Returns the index of the first appended item, which is the old size: adding 2 items to 3 gives
// 3. Null entries are kept as null so that positions match the source. Appending an array of 3 to
// itself stops at 6 because the count is fixed beforehand.
int CFMFileItemArray::Append(const CFMFileItemArray& other) {
  const int first = GetSize();
  const std::size_t count = other.m_items.size();  // the same array may be appended to itself
  m_items.reserve(m_items.size() + count);
  for (std::size_t i = 0; i < count; ++i) {
    const CFMFileItem* item = other.m_items[i];
    m_items.push_back(item ? new CFMFileItem(*item) : nullptr);
  }
  return first;
}

CFMFileItemArray::~CFMFileItemArray() { Reset(); }

int CFMFileItemArray::Add(const std::u16string& name, const sfx_attrs& attrs) {
  m_items.push_back(new CFMFileItem(name, attrs));
  return 1;
}

void CFMFileItemArray::Reset() {
  for (CFMFileItem* item : m_items) delete item;
  RemoveAll();
}

const CFMFileItem& CFMFileItemArray::operator[](int index) const {
  // The range test comes first, so a negative index is never cast to a huge unsigned one. A null
  // entry within range throws as well.
  if (!InRange(index) || !m_items[static_cast<std::size_t>(index)])
    throw std::invalid_argument("CFMFileItemArray index out of range");
  return *m_items[static_cast<std::size_t>(index)];
}

namespace pelorn {

FMFileItem MakeFileItemBlock(const std::u16string& name, const sfx_attrs& attrs) {
  FMFileItem block;
  std::memset(&block, 0, sizeof block);
  // A name of 300 units is cut to 255, or to 254 when unit 254 is a high surrogate. The last
  // element of the field is never written, so the zero fill terminates the name.
  std::size_t units = std::min(name.size(), kFileItemNameUnits);
  // A high surrogate as the last unit kept would lose its partner.
  if (units < name.size() && units > 0 && name[units - 1] >= 0xD800 && name[units - 1] <= 0xDBFF)
    --units;
  std::memcpy(block.name, name.data(), units * sizeof(char16_t));
  std::memcpy(&block.attrs, &attrs, sizeof attrs);
  return block;
}

bool ReadFileItemBlock(const void* block, std::size_t size, FMFileItem& item) {
  if (!block || size < sizeof(FMFileItem)) return false;
  const auto* bytes = static_cast<const unsigned char*>(block);
  std::memset(item.name, 0, sizeof item.name);
  // The loop stops before the last unit of the field, so the result is terminated even if the
  // block's name is not. Copying through bytes means the block needs no particular alignment.
  for (std::size_t i = 0; i < kFileItemNameUnits; ++i) {
    char16_t unit;
    std::memcpy(&unit, bytes + i * sizeof(char16_t), sizeof unit);
    if (unit == 0) break;
    item.name[i] = unit;
  }
  std::memcpy(&item.attrs, bytes + offsetof(FMFileItem, attrs), sizeof item.attrs);
  return true;
}

}  // namespace pelorn

namespace {

// Fills a new block with the entry; null (the block closed) with the message on failure.
HANDLE FillBlock(HANDLE handle, const std::u16string& name, const sfx_attrs& attrs, std::u16string& error) {
  if (!handle) {
    error = csFmt(u"CreateFileMapping error:%d", GetLastError());
    return nullptr;
  }
  // One entry per block, many thousands per folder: copied in and out without a view.
  const FMFileItem block = pelorn::MakeFileItemBlock(name, attrs);
  if (!WriteMapping(handle, &block, sizeof block)) {
    error = csFmt(u"MapViewOfFile error:%d", GetLastError());
    CloseHandle(handle);
    return nullptr;
  }
  return handle;
}

}  // namespace

HANDLE CopyFileItemToShMem(const std::u16string& name, sfx_attrs attrs,
                           const std::u16string& mappingName) {
  std::u16string error;
  HANDLE handle = FillBlock(CreateFileMappingW(PAGE_READWRITE, sizeof(FMFileItem), mappingName), name, attrs, error);
  if (!handle) AfxMessageBox(error, MB_OK);
  return handle;
}

namespace pelorn {
HANDLE CopyFileItemToNewShMem(const std::u16string& name, const sfx_attrs& attrs, const std::u16string& prefix,
                              std::u16string& mappingName, std::u16string& error) {
  return FillBlock(CreateUniqueFileMapping(sizeof(FMFileItem), prefix, mappingName), name, attrs, error);
}
}  // namespace pelorn

int CopyFileItemFromShMem(FMFileItem& item, const std::u16string& mappingName) {
  HANDLE handle = OpenFileMappingW(FILE_MAP_ALL_ACCESS, mappingName, sizeof(FMFileItem));
  if (!handle) return 0;
  FMFileItem block;
  if (!ReadMapping(handle, &block, sizeof block)) {
    const unsigned error = GetLastError();
    CloseHandle(handle);
    AfxMessageBox(csFmt(u"MapViewOfFile error:%d", error), MB_OK);
    return 0;
  }
  CloseHandle(handle);
  // The size always suffices here, so the result needs no test. Decoding from a local copy leaves
  // `item` untouched when an earlier step fails.
  pelorn::ReadFileItemBlock(&block, sizeof block, item);
  return 1;
}

namespace pelorn {
namespace {
std::uint64_t ListingCount(const unsigned char* header) {
  std::uint64_t count = 0;
  for (int i = 0; i < 8; ++i) count |= static_cast<std::uint64_t>(header[i]) << (8 * i);
  return count;
}
}  // namespace

std::size_t FileItemListingSize(std::uint64_t count) {
  constexpr std::uint64_t most = (SIZE_MAX - kFileItemListingHeader) / sizeof(FMFileItem);
  if (count > most) return 0;
  return kFileItemListingHeader + static_cast<std::size_t>(count) * sizeof(FMFileItem);
}

HANDLE CopyFileItemsToNewShMem(std::span<const CFMFileItem> items, const std::u16string& prefix,
                               std::u16string& mappingName, std::u16string& error) {
  const std::size_t size = FileItemListingSize(items.size());
  HANDLE handle = size ? CreateUniqueFileMapping(size, prefix, mappingName) : nullptr;
  if (!handle) {
    error = csFmt(u"CreateFileMapping error:%d", size ? GetLastError() : ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto* view = static_cast<unsigned char*>(MapViewOfFile(handle, FILE_MAP_WRITE, size));
  if (!view) {
    error = csFmt(u"MapViewOfFile error:%d", GetLastError());
    CloseHandle(handle);
    return nullptr;
  }
  std::uint64_t count = items.size();
  for (int i = 0; i < 8; ++i) view[i] = static_cast<unsigned char>(count >> (8 * i));
  unsigned char* at = view + kFileItemListingHeader;
  for (const CFMFileItem& item : items) {
    const FMFileItem block = MakeFileItemBlock(item.m_strName, item.m_attrs);
    std::memcpy(at, &block, sizeof block);
    at += sizeof block;
  }
  UnmapViewOfFile(view);
  return handle;
}

bool ReadFileItemListing(const void* block, std::size_t size, const std::function<void(const FMFileItem&)>& each) {
  if (!block || size < kFileItemListingHeader) return false;
  const auto* bytes = static_cast<const unsigned char*>(block);
  const std::uint64_t count = ListingCount(bytes);
  const std::size_t needed = FileItemListingSize(count);
  if (needed == 0 || needed > size) return false;
  FMFileItem item;
  for (std::uint64_t i = 0; i < count; ++i) {
    ReadFileItemBlock(bytes + kFileItemListingHeader + i * sizeof(FMFileItem), sizeof(FMFileItem), item);
    each(item);
  }
  return true;
}

bool CopyFileItemsFromShMem(const std::u16string& mappingName, const std::function<void(const FMFileItem&)>& each) {
  HANDLE handle = OpenFileMappingW(FILE_MAP_READ, mappingName, kFileItemListingHeader);
  if (!handle) return false;
  // Only what the count says is mapped: a count beyond the object is refused by the mapping.
  unsigned char header[kFileItemListingHeader];
  const std::size_t size = ReadMapping(handle, header, sizeof header) ? FileItemListingSize(ListingCount(header)) : 0;
  const void* view = size ? MapViewOfFile(handle, FILE_MAP_READ, size) : nullptr;
  const bool ok = view && ReadFileItemListing(view, size, each);
  if (view) UnmapViewOfFile(view);
  CloseHandle(handle);
  return ok;
}

}  // namespace pelorn
