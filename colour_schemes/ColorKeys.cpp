/*
 * Maps a slot number to its file key through a constant table in slot order. The range check
 * precedes the indexing, so a bad slot yields an empty literal and not null.
 */
#include <pelorn/colour_schemes/ColorKeys.h>

namespace pelorn {

const char16_t* ColorSlotKey(int slot) {
  static constexpr const char16_t* kKeys[kColorSlotCount] = {
      u"text",          u"text(bold)",    u"background",
      u"black",         u"red",           u"green",        u"yellow",
      u"blue",          u"magenta",       u"cyan",         u"white",
      u"black(bold)",   u"red(bold)",     u"green(bold)",  u"yellow(bold)",
      u"blue(bold)",    u"magenta(bold)", u"cyan(bold)",   u"white(bold)",
  };
  return slot >= 0 && slot < kColorSlotCount ? kKeys[slot] : u"";
}

}  // namespace pelorn
