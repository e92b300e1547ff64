/*
 * Answers lookups of a built-in scheme's name, version text and colours from two constant tables
 * that share one scheme order. Each lookup first turns an index outside the tables into 0, and the
 * colour lookup also changes the red-first value of the table into the layout with red in the
 * lowest byte. Adding or moving a scheme means changing kHeads and every row of kRgb at the same
 * position.
 */
#include <pelorn/colour_schemes/BuiltinSchemes.h>

#include <pelorn/colour_schemes/ColorKeys.h>

namespace pelorn {
namespace {

struct SchemeHead {
  const char16_t* name;
  const char16_t* version;
};

// Too many entries fail to compile, but too few would compile and leave null names at the end, so
// this list must grow together with kBuiltinSchemeCount.
constexpr SchemeHead kHeads[kBuiltinSchemeCount] = {
    {u"New White", u"6.0"},
    {u"New Black", u"6.0"},
    {u"ANSI Colors on Black", u"5.0"},
    {u"ANSI Colors on White", u"5.0"},
    {u"White on Black", u"5.0"},
    {u"Black on White", u"5.0"},
    {u"Pastel on Black", u"5.0"},
    {u"Pastel on White", u"5.0"},
    {u"XTerm", u"5.0"},
};

// One row per slot, one column per built-in scheme, written as in a scheme file: 0xRRGGBB
// with red first (converted to 0x00BBGGRR on the way out).
constexpr unsigned kRgb[kColorSlotCount][kBuiltinSchemeCount] = {
    /* text          */ {0x292929, 0xf2f2f2, 0xffffff, 0x000000, 0xffffff, 0x000000, 0xffffff, 0x000000, 0xe5e5e5},
    /* text(bold)    */ {0x000000, 0xffffff, 0xffffff, 0x000000, 0xffffff, 0x000000, 0xffffff, 0x000000, 0xffffff},
    /* background    */ {0xffffff, 0x242424, 0x000000, 0xffffff, 0x000000, 0xffffff, 0x000000, 0xffffff, 0x000000},
    /* black         */ {0x36342e, 0x36342e, 0x000000, 0x000000, 0xffffff, 0x000000, 0x000000, 0x000000, 0x000000},
    /* red           */ {0xa56434, 0xa56434, 0xc00000, 0xc00000, 0xffffff, 0x000000, 0xc00000, 0xc00000, 0xbb0000},
    /* green         */ {0x008000, 0x008000, 0x00c000, 0x00c000, 0xffffff, 0x000000, 0x00c000, 0x00c000, 0x006400},
    /* yellow        */ {0x999606, 0x999606, 0xc0c000, 0xc0c000, 0xffffff, 0x000000, 0xc0c000, 0xc0c000, 0xc8af00},
    /* blue          */ {0x0000cc, 0x4646ff, 0x0000c0, 0x0000c0, 0xffffff, 0x000000, 0x0000c0, 0x0000c0, 0x1e90f5},
    /* magenta       */ {0x7b5175, 0x7b5175, 0xc000c0, 0xc000c0, 0xffffff, 0x000000, 0xc000c0, 0xc000c0, 0xbb00bb},
    /* cyan          */ {0x00a2c4, 0x00a2c4, 0x00c0c0, 0x00c0c0, 0xffffff, 0x000000, 0x00c0c0, 0x00c0c0, 0x00cdcd},
    /* white         */ {0xcfd8d3, 0xcfd8d3, 0xc0c0c0, 0xc0c0c0, 0xffffff, 0x000000, 0xc0c0c0, 0xc0c0c0, 0xebebeb},
    /* black(bold)   */ {0x535755, 0x535755, 0x808080, 0x808080, 0xffffff, 0x000000, 0x555555, 0x555555, 0x555555},
    /* red(bold)     */ {0xcf9e72, 0xcf9e72, 0xff0000, 0xff0000, 0xffffff, 0x000000, 0xff5555, 0xff5555, 0xff5555},
    /* green(bold)   */ {0x1cc470, 0x1cc470, 0x00ff00, 0x00ff00, 0xffffff, 0x000000, 0x55ff55, 0x55ff55, 0x55ff55},
    /* yellow(bold)  */ {0xe2e234, 0xe2e234, 0xffff00, 0xffff00, 0xffffff, 0x000000, 0xffff55, 0xffff55, 0xfff555},
    /* blue(bold)    */ {0x2929ef, 0x6f6ff4, 0x0000ff, 0x0000ff, 0xffffff, 0x000000, 0x5555ff, 0x5555ff, 0x50beff},
    /* magenta(bold) */ {0xa97ead, 0xa97ead, 0xff00ff, 0xff00ff, 0xffffff, 0x000000, 0xff55ff, 0xff55ff, 0xff55ff},
    /* cyan(bold)    */ {0x50ebfc, 0x50ebfc, 0x00ffff, 0x00ffff, 0xffffff, 0x000000, 0x55ffff, 0x55ffff, 0x55ffff},
    /* white(bold)   */ {0xeceeee, 0xeceeee, 0xffffff, 0xffffff, 0xffffff, 0x000000, 0xffffff, 0xffffff, 0xffffff},
};

// Index 8 stays 8 and 9 becomes 0. A negative number passed by a caller arrives as a huge unsigned
// value and becomes 0 as well.
unsigned ValidIndex(unsigned index) { return index < kBuiltinSchemeCount ? index : 0; }

// Swaps the red and blue bytes and leaves green in the middle: 0xa56434 becomes 0x3464a5.
constexpr unsigned RgbToColor(unsigned rgb) {
  return ((rgb >> 16) & 0xffu) | (rgb & 0xff00u) | ((rgb & 0xffu) << 16);
}

}  // namespace

const char16_t* BuiltinSchemeName(unsigned index) { return kHeads[ValidIndex(index)].name; }

const char16_t* BuiltinSchemeVersion(unsigned index) {
  return kHeads[ValidIndex(index)].version;
}

// For index 8 and slot 7 the table holds 0x1e90f5 and the result is 0xf5901e. The 0 for a bad slot
// is also the value of black, so a caller can't tell the two apart.
unsigned int BuiltinSchemeColor(unsigned index, int slot) {
  if (slot < 0 || slot >= kColorSlotCount) return 0;
  return RgbToColor(kRgb[slot][ValidIndex(index)]);
}

}  // namespace pelorn
