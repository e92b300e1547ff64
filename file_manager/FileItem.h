#pragma once
// The records of one remote directory entry: its SFTP attributes (sfx_attrs), a name with its
// attributes (CFMFileItem, held by the owning CFMFileItemArray), and the fixed-size block that
// carries one entry from one process to another through named shared memory (FMFileItem).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/PtrArray.h>
#include <pelorn/platform/SharedMemory.h>

// The attributes of one entry, in the order of the SFTP version 3 attribute block, then the
// owner and group names. Its byte layout crosses processes and is fixed (little-endian).
struct alignas(8) sfx_attrs {
  std::uint32_t flags;
  std::uint32_t padding;  // alignment gap before size, copied as it is
  std::uint64_t size;
  std::uint32_t uid;
  std::uint32_t gid;
  std::uint32_t permissions;  // POSIX mode: file type bits and the nine access bits
  std::uint32_t atime;
  std::uint32_t mtime;  // seconds since 1970-01-01 UTC, unsigned as the protocol sends it
  std::uint32_t reserved;
  char owner[260];  // 8-bit text, NUL-terminated within the field when it fits
  char group[260];
};
static_assert(sizeof(sfx_attrs) == 560);
static_assert(alignof(sfx_attrs) == 8);
static_assert(offsetof(sfx_attrs, flags) == 0);
static_assert(offsetof(sfx_attrs, size) == 8);
static_assert(offsetof(sfx_attrs, uid) == 16);
static_assert(offsetof(sfx_attrs, gid) == 20);
static_assert(offsetof(sfx_attrs, permissions) == 24);
static_assert(offsetof(sfx_attrs, atime) == 28);
static_assert(offsetof(sfx_attrs, mtime) == 32);
static_assert(offsetof(sfx_attrs, reserved) == 36);
static_assert(offsetof(sfx_attrs, owner) == 40);
static_assert(offsetof(sfx_attrs, group) == 300);

// One entry as the shared block holds it: the name in UTF-16LE (at most 255 units and a
// terminator), then the attributes.
struct FMFileItem {
  char16_t name[256];
  sfx_attrs attrs;
};
static_assert(sizeof(FMFileItem) == 1072);
static_assert(offsetof(FMFileItem, name) == 0);
static_assert(offsetof(FMFileItem, attrs) == 512);

inline constexpr std::size_t kFileItemNameUnits = 255;

class PELORN_API CFMFileItem {
 public:
  CFMFileItem(const std::u16string& name, const sfx_attrs& attrs);
  std::u16string m_strName;
  sfx_attrs m_attrs;
};

// An array that owns its items: Add creates them, Reset and the destructor delete them. A copy
// copies the items (never only the pointers, so no item is deleted twice).
class PELORN_API CFMFileItemArray : public CTypedPtrArray<CFMFileItem> {
 public:
  CFMFileItemArray();
  CFMFileItemArray(const CFMFileItemArray& other);
  CFMFileItemArray& operator=(const CFMFileItemArray& other);
  ~CFMFileItemArray() override;

  // Appends a new item made of the two arguments; 1.
  int Add(const std::u16string& name, const sfx_attrs& attrs);
  // Replace by, or append, copies of another array's items. They hide the pointer-sharing forms
  // of the base class, which would leave one item owned by two arrays.
  void Copy(const CFMFileItemArray& other);
  int Append(const CFMFileItemArray& other);
  // Deletes every item in index order and frees the storage.
  void Reset();
  // The item at `index`; std::invalid_argument below 0 or at or above the count.
  const CFMFileItem& operator[](int index) const;
};

// Writes one entry into a new named shared block of 1072 bytes and returns the block's handle
// (the caller closes it once the other process has read it), or null after telling the user.
PELORN_API HANDLE CopyFileItemToShMem(const std::u16string& name, sfx_attrs attrs,
                                      const std::u16string& mappingName);
// Reads the entry of the named block into `item`; 1, or 0 when there is no such block (no
// message) or it cannot be read.
PELORN_API int CopyFileItemFromShMem(FMFileItem& item, const std::u16string& mappingName);

namespace pelorn {
// Writes one entry into a new shared block under a name nobody can foresee (`prefix` and a
// random part, CreateUniqueFileMapping), which goes to `mappingName`. Null on failure, with
// the message CopyFileItemToShMem would show in `error` ("CreateFileMapping error:183"): a
// host that hands over a whole folder reports its failures once, not once per entry.
PELORN_API HANDLE CopyFileItemToNewShMem(const std::u16string& name, const sfx_attrs& attrs,
                                         const std::u16string& prefix, std::u16string& mappingName,
                                         std::u16string& error);
// The block for one entry: zero-filled, the name cut to 255 units (never between the two
// halves of a surrogate pair) and terminated, the attributes as they are.
PELORN_API FMFileItem MakeFileItemBlock(const std::u16string& name, const sfx_attrs& attrs);
// Reads a block of `size` bytes: false when it is shorter than a block; otherwise the name up
// to its terminator (at most 255 units, always terminated) and the 560 attribute bytes.
PELORN_API bool ReadFileItemBlock(const void* block, std::size_t size, FMFileItem& item);

// A whole listing in one shared block, for a worker in another process: a 64-bit count
// (little-endian), then one FMFileItem per entry. One object per listing, where a block per
// entry costs a create, a write, an open and an unlink each.
inline constexpr std::size_t kFileItemListingHeader = 8;
// The bytes a listing of `count` entries takes; 0 when it could not be held in memory.
PELORN_API std::size_t FileItemListingSize(std::uint64_t count);
// Writes the entries into a new shared block under a name nobody can foresee (`prefix` and a
// random part) and returns its handle, the name in `mappingName`; null on failure with the
// message CopyFileItemToShMem would show in `error`.
PELORN_API HANDLE CopyFileItemsToNewShMem(std::span<const CFMFileItem> items, const std::u16string& prefix,
                                          std::u16string& mappingName, std::u16string& error);
// Reads a listing block of `size` bytes, handing each entry in order to `each`: false (and
// nothing handed on) when the block is shorter than its count says.
PELORN_API bool ReadFileItemListing(const void* block, std::size_t size,
                                    const std::function<void(const FMFileItem&)>& each);
// Opens the named listing block and reads it as ReadFileItemListing does; false when there
// is no such block or it does not hold what its count says.
PELORN_API bool CopyFileItemsFromShMem(const std::u16string& mappingName,
                                       const std::function<void(const FMFileItem&)>& each);
}  // namespace pelorn
