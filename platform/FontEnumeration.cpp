#include <pelorn/platform/FontEnumeration.h>

#include <fontconfig/fontconfig.h>

#include <pelorn/platform/LazySymbol.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <pelorn/platform/Text.h>

#include "FontEnumerationTestHooks.h"

namespace pelorn {
namespace {

// Accept rules win over reject rules, so this lets in every bitmap face that a system
// configuration (such as a "no bitmaps" rule) would leave out.
constexpr char kAcceptBitmaps[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><selectfont><acceptfont><pattern>
  <patelt name="scalable"><bool>false</bool></patelt>
</pattern></acceptfont></selectfont></fontconfig>
)";

constexpr int kDefaultDpi = 96;

// One pattern of the font listing, reduced to what the enumeration needs.
struct ListedFace {
  std::u16string family;
  unsigned char pitch = DEFAULT_PITCH;
  bool scalable = true;
  std::vector<int> pixelSizes;  // bitmap strikes
  uint32_t charsets = 0;        // bit i: covers FontCharsets()[i]
};

int g_dpiOverride = 0;

int DpiOfConfig(FcConfig* config) {
  FcPattern* pattern = PELORN_FONTCONFIG(FcPatternCreate)();
  PELORN_FONTCONFIG(FcConfigSubstitute)(config, pattern, FcMatchPattern);
  double dpi = 0;
  int result = kDefaultDpi;
  if (PELORN_FONTCONFIG(FcPatternGetDouble)(pattern, FC_DPI, 0,
      &dpi) == FcResultMatch && dpi >= 1 && dpi < 10000)
    result = static_cast<int>(std::lround(dpi));
  PELORN_FONTCONFIG(FcPatternDestroy)(pattern);
  return result;
}

bool Covers(FcPattern* font, const FontCharset& charset) {
  if (charset.everyFace) return true;
  if (charset.symbol) {
    FcBool symbol = FcFalse;
    return PELORN_FONTCONFIG(FcPatternGetBool)(font, FC_SYMBOL, 0, &symbol) == FcResultMatch && symbol;
  }
  FcLangSet* langs = nullptr;
  if (PELORN_FONTCONFIG(FcPatternGetLangSet)(font, FC_LANG, 0, &langs) != FcResultMatch) return false;
  for (const std::u16string& lang : Split(FromUtf8(charset.languages), u'|')) {
    const std::string name = ToUtf8(lang);
    if (PELORN_FONTCONFIG(FcLangSetHasLang)(langs,
        reinterpret_cast<const FcChar8*>(name.c_str())) != FcLangEqual)
      return false;
  }
  return true;
}

ListedFace Describe(FcPattern* font) {
  ListedFace face;
  FcChar8* family = nullptr;
  if (PELORN_FONTCONFIG(FcPatternGetString)(font, FC_FAMILY, 0, &family) == FcResultMatch)
    face.family = FromUtf8(reinterpret_cast<const char*>(family));
  int spacing = 0;
  bool hasSpacing = PELORN_FONTCONFIG(FcPatternGetInteger)(font, FC_SPACING, 0, &spacing) == FcResultMatch;
  face.pitch = PitchFromSpacing(hasSpacing, spacing);
  FcBool scalable = FcTrue;
  if (PELORN_FONTCONFIG(FcPatternGetBool)(font, FC_SCALABLE, 0, &scalable) == FcResultMatch)
    face.scalable = scalable;
  double pixels = 0;
  for (int i = 0; PELORN_FONTCONFIG(FcPatternGetDouble)(font, FC_PIXEL_SIZE, i,
      &pixels) == FcResultMatch; ++i)
    face.pixelSizes.push_back(static_cast<int>(std::lround(pixels)));
  const auto charsets = FontCharsets();
  for (size_t i = 0; i < charsets.size(); ++i)
    if (Covers(font, charsets[i])) face.charsets |= 1u << i;
  return face;
}

// The patterns of one family, in listing order.
struct ListedFamily {
  std::u16string name;
  std::vector<ListedFace> faces;
};

// Families in the order fontconfig lists their first pattern.
struct FontListing {
  std::vector<ListedFamily> families;
  std::unordered_map<std::u16string, size_t> index;
};

FontListing ListFaces(FcConfig* config) {
  FontListing listing;
  FcPattern* all = PELORN_FONTCONFIG(FcPatternCreate)();
  FcObjectSet* objects = PELORN_FONTCONFIG(FcObjectSetBuild)(FC_FAMILY, FC_SPACING, FC_SCALABLE,
                                                              FC_PIXEL_SIZE, FC_LANG, FC_SYMBOL, nullptr);
  if (FcFontSet* set = PELORN_FONTCONFIG(FcFontList)(config, all, objects)) {
    for (int i = 0; i < set->nfont; ++i) {
      ListedFace face = Describe(set->fonts[i]);
      if (face.family.empty()) continue;
      auto [it, added] = listing.index.emplace(face.family, listing.families.size());
      if (added) listing.families.push_back({face.family, {}});
      listing.families[it->second].faces.push_back(std::move(face));
    }
    PELORN_FONTCONFIG(FcFontSetDestroy)(set);
  }
  PELORN_FONTCONFIG(FcObjectSetDestroy)(objects);
  PELORN_FONTCONFIG(FcPatternDestroy)(all);
  return listing;
}

uint32_t CharsetBit(unsigned char code) {
  const auto charsets = FontCharsets();
  for (size_t i = 0; i < charsets.size(); ++i)
    if (charsets[i].code == code) return 1u << i;
  return 0;
}


// What one loaded font configuration offers: its faces and its resolution. Made once per
// configuration, since listing every face with its languages costs far more than walking the
// result.
struct FontState {
  FcConfig* config = nullptr;
  int dpiY = kDefaultDpi;
  FontListing listing;

  ~FontState() {
    if (config) PELORN_FONTCONFIG(FcConfigDestroy)(config);
  }
};

// The configuration is built once per process (it reads every font cache) and rebuilt when
// fontconfig finds its files or font folders changed; that check runs at most once per
// rescan interval of the configuration.
class FontStateHolder {
 public:
  std::shared_ptr<const FontState> Acquire() {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto now = std::chrono::steady_clock::now();
    if (m_state && now >= m_nextCheck) {
      if (!PELORN_FONTCONFIG(FcConfigUptoDate)(m_state->config)) m_state.reset();
      m_nextCheck = now + RescanInterval();
    }
    if (!m_state) {
      m_state = Build();
      m_nextCheck = now + RescanInterval();
    }
    return m_state;
  }

  // The next Acquire builds the configuration again (contexts handed out keep theirs).
  void Forget() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_state.reset();
  }

 private:
  std::chrono::seconds RescanInterval() const {
    int seconds = m_state ? PELORN_FONTCONFIG(FcConfigGetRescanInterval)(m_state->config) : 0;
    return std::chrono::seconds(seconds > 0 ? seconds : 30);
  }

  static std::shared_ptr<const FontState> Build() {
    FcConfig* config = PELORN_FONTCONFIG(FcConfigCreate)();
    if (!config) return nullptr;
    // The file named by FONTCONFIG_FILE, else the system's fonts.conf.
    if (!PELORN_FONTCONFIG(FcConfigParseAndLoad)(config, nullptr, FcTrue) ||
        !PELORN_FONTCONFIG(FcConfigParseAndLoadFromMemory)(
            config, reinterpret_cast<const FcChar8*>(kAcceptBitmaps), FcTrue) ||
        !PELORN_FONTCONFIG(FcConfigBuildFonts)(config)) {
      PELORN_FONTCONFIG(FcConfigDestroy)(config);
      return nullptr;
    }
    auto state = std::make_shared<FontState>();
    state->config = config;
    state->dpiY = DpiOfConfig(config);
    state->listing = ListFaces(config);
    return state;
  }

  std::mutex m_mutex;
  std::shared_ptr<const FontState> m_state;
  std::chrono::steady_clock::time_point m_nextCheck;
};

FontStateHolder& States() {
  static FontStateHolder holder;
  return holder;
}

}  // namespace

struct ScreenContext {
  std::shared_ptr<const FontState> state;
};

ScreenContext* GetScreenContext() {
  auto state = States().Acquire();
  if (!state) return nullptr;
  return new ScreenContext{std::move(state)};
}

void ReleaseScreenContext(ScreenContext* context) { delete context; }

void ForgetFontConfigurationForTesting() { States().Forget(); }

int GetScreenDpiY(const ScreenContext* context) {
  if (g_dpiOverride > 0) return g_dpiOverride;
  return context ? context->state->dpiY : kDefaultDpi;
}

void SetScreenDpi(int dpiY) { g_dpiOverride = dpiY > 0 ? dpiY : 0; }

namespace {

int Report(const ListedFace& face, unsigned char charset, FontEnumProc proc,
           std::intptr_t param) {
  FontDescription description{face.family, charset, face.pitch};
  FontMetrics none;
  return proc(&description, &none, face.scalable ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE, param);
}

// Families in listing order, each reported for the character set asked for or, for
// DEFAULT_CHARSET, once for every character set it covers. The first pattern of a family
// that covers a character set speaks for the family there.
int EnumFamilies(const FontListing& listing, unsigned char charset, FontEnumProc proc,
                 std::intptr_t param) {
  const auto charsets = FontCharsets();
  const bool everySet = charset == DEFAULT_CHARSET;
  const uint32_t wanted = CharsetBit(charset);
  if (wanted == 0) return 1;
  int result = 1;
  for (const ListedFamily& family : listing.families) {
    bool reported = false;
    for (size_t bit = 0; bit < charsets.size(); ++bit) {
      const uint32_t mask = 1u << bit;
      if (everySet ? charsets[bit].everyFace : mask != wanted) continue;
      for (const ListedFace& face : family.faces) {
        if (!(face.charsets & mask)) continue;
        if ((result = Report(face, charsets[bit].code, proc, param)) == 0) return 0;
        reported = true;
        break;
      }
    }
    // A family that covers no character set of the table is still one of the system's faces.
    if (everySet && !reported) {
      if ((result = Report(family.faces.front(), DEFAULT_CHARSET, proc, param)) == 0) return 0;
    }
  }
  return result;
}

// Every size of one family in one character set.
int EnumSizes(const FontListing& listing, const FontDescription& filter, FontEnumProc proc,
              std::intptr_t param) {
  const uint32_t wanted = CharsetBit(filter.charSet);
  auto it = listing.index.find(filter.faceName);
  if (wanted == 0 || it == listing.index.end()) return 1;
  int result = 1;
  for (const ListedFace& face : listing.families[it->second].faces) {
    if (!(face.charsets & wanted)) continue;
    FontDescription description{face.family, filter.charSet, face.pitch};
    if (face.scalable) {
      FontMetrics none;
      if ((result = proc(&description, &none, TRUETYPE_FONTTYPE, param)) == 0) return 0;
      continue;
    }
    for (int pixels : face.pixelSizes) {
      FontMetrics strike{pixels, 0};
      if ((result = proc(&description, &strike, RASTER_FONTTYPE, param)) == 0) return 0;
    }
  }
  return result;
}

}  // namespace

int EnumFontFamiliesEx(ScreenContext* context, const FontDescription& filter, FontEnumProc proc,
                       std::intptr_t param) {
  if (!context || !proc) return 1;
  const FontListing& listing = context->state->listing;
  return filter.faceName.empty() ? EnumFamilies(listing, filter.charSet, proc, param)
                                 : EnumSizes(listing, filter, proc, param);
}

}  // namespace pelorn
