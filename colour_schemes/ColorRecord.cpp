/*
 * Converts colours to record bytes and back by shifts, so the host's byte order has no effect:
 * 0x00f5901e in slot 1 becomes the bytes 1e 90 f5 00 from offset 4.
 */
#include <pelorn/colour_schemes/ColorRecord.h>

namespace pelorn {

ColorRecordBytes EncodeColorRecord(const ColorSlots& colors) {
  ColorRecordBytes bytes{};
  for (size_t slot = 0; slot < colors.size(); ++slot) {
    for (unsigned b = 0; b < 4; ++b) {
      bytes[4 * slot + b] = static_cast<unsigned char>((colors[slot] >> (8 * b)) & 0xffu);
    }
  }
  return bytes;
}

ColorSlots DecodeColorRecord(const ColorRecordBytes& bytes) {
  ColorSlots colors{};
  for (size_t slot = 0; slot < colors.size(); ++slot) {
    unsigned value = 0;
    for (unsigned b = 0; b < 4; ++b) value |= static_cast<unsigned>(bytes[4 * slot + b]) << (8 * b);
    colors[slot] = value;
  }
  return colors;
}

}  // namespace pelorn
