#pragma once
// The binary colour record of a scheme as the registry stores it: the 19 colours in slot
// order (ColorKeys.h), 4 bytes each, little-endian, 76 bytes in all.
#include <array>
#include <cstddef>

#include <pelorn/colour_schemes/ColorKeys.h>
#include <pelorn/platform/Export.h>

namespace pelorn {

inline constexpr unsigned kColorRecordSize = 4 * kColorSlotCount;  // 76

using ColorSlots = std::array<unsigned int, kColorSlotCount>;
using ColorRecordBytes = std::array<unsigned char, kColorRecordSize>;

// The record of 19 colours.
PELORN_API ColorRecordBytes EncodeColorRecord(const ColorSlots& colors);
// The 19 colours of a record.
PELORN_API ColorSlots DecodeColorRecord(const ColorRecordBytes& bytes);

}  // namespace pelorn
