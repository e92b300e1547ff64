// Property-list colour schemes (".itermcolors"): an XML plist whose top dictionary maps
// "Ansi 0 Color" ... "Ansi 15 Color", "Foreground Color", "Bold Color" and "Background Color"
// to dictionaries of "Red Component", "Green Component" and "Blue Component" (reals 0..1) and
// an optional "Color Space" ("sRGB", "Calibrated" or "P3"). Parsed with GLib's GMarkup, which
// expands no external entities.
#include <glib.h>

#include <pelorn/platform/LazySymbol.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/colour_schemes/ColorText.h>

#include "ForeignSchemeRules.h"

namespace pelorn::foreign {
namespace {

// A colour component sits four levels deep (plist, dict, dict, real). The limit also bounds the
// recursion when the tree of Nodes is destroyed.
constexpr int kMaxDepth = 32;

// One element of a property list: a dictionary (children alternate key and value), an
// array, or a leaf with its text.
struct Node {
  std::string tag;
  std::string text;
  std::vector<std::unique_ptr<Node>> children;
};

// `root` owns the whole tree; `open` is the stack of elements not yet closed, innermost last. Its
// plain pointers stay valid while child vectors grow, because each Node has its own heap
// allocation.
struct TreeBuilder {
  std::unique_ptr<Node> root;
  std::vector<Node*> open;
};

void StartElement(GMarkupParseContext*, const gchar* name, const gchar**, const gchar**,
                  gpointer data, GError** error) {
  auto* builder = static_cast<TreeBuilder*>(data);
  // Setting the error stops the parse, so the element that was not pushed gets no matching pop in
  // EndElement.
  if (builder->open.size() >= kMaxDepth) {
    PELORN_GLIB(g_set_error_literal)(error, PELORN_GLIB(g_markup_error_quark)(),
        G_MARKUP_ERROR_INVALID_CONTENT, "nested too deeply");
    return;
  }
  auto node = std::make_unique<Node>();
  node->tag = name;
  // Taken before the move, which leaves `node` null.
  Node* raw = node.get();
  if (builder->open.empty()) {
    builder->root = std::move(node);
  } else {
    builder->open.back()->children.push_back(std::move(node));
  }
  builder->open.push_back(raw);
}

void EndElement(GMarkupParseContext*, const gchar*, gpointer data, GError**) {
  static_cast<TreeBuilder*>(data)->open.pop_back();
}

void Text(GMarkupParseContext*, const gchar* text, gsize length, gpointer data, GError**) {
  auto* builder = static_cast<TreeBuilder*>(data);
  // GMarkup's text is not null-terminated, hence the length. Appending joins pieces of one
  // element's text; blanks between child elements land harmlessly in the parent's text.
  if (!builder->open.empty()) builder->open.back()->text.append(text, length);
}

// The element tree of the text, or null with `error` set.
std::unique_ptr<Node> ParseTree(std::string_view text, std::string& error) {
  const GMarkupParser parser{StartElement, EndElement, Text, nullptr, nullptr};
  TreeBuilder builder;
  GMarkupParseContext* context = PELORN_GLIB(g_markup_parse_context_new)(&parser,
      GMarkupParseFlags{}, &builder, nullptr);
  GError* failure = nullptr;
  // The end_parse call catches input that stops with elements still open. It runs only if the
  // first call succeeded, since a failed context may only be freed.
  const bool ok = PELORN_GLIB(g_markup_parse_context_parse)(context, text.data(),
                                                            static_cast<gssize>(text.size()), &failure) &&
                  PELORN_GLIB(g_markup_parse_context_end_parse)(context, &failure);
  PELORN_GLIB(g_markup_parse_context_free)(context);
  if (!ok) {
    error = std::string("not well-formed XML (") + (failure ? failure->message : "?") + ")";
    if (failure) PELORN_GLIB(g_error_free)(failure);
    return nullptr;
  }
  return std::move(builder.root);
}

// The value of `key` in a dictionary node, or null.
const Node* Lookup(const Node& dict, std::string_view key) {
  // Keys sit at even places with their values right after them. Stepping by two keeps a value from
  // being taken for a key, a last key without a value is ignored, and the first of duplicate keys
  // wins.
  for (size_t i = 0; i + 1 < dict.children.size(); i += 2) {
    if (dict.children[i]->tag == "key" && TrimBlanks(dict.children[i]->text) == key)
      return dict.children[i + 1].get();
  }
  return nullptr;
}

// The whole text must be one number: "0.5x" and empty text fail. from_chars ignores the locale, so
// the decimal sign is always a point; it also accepts "inf" and "nan", which isfinite turns away.
bool Component(const Node& dict, const char* key, double& value) {
  const Node* node = Lookup(dict, key);
  if (!node || (node->tag != "real" && node->tag != "integer")) return false;
  const std::string_view text = TrimBlanks(node->text);
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  return status == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// The sRGB transfer curve: Linear turns a stored component into linear light and Encoded reverses
// it, both with a straight segment near zero.
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Encoded(double c) { return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055; }

// Display P3 to sRGB: both use the sRGB transfer curve; the primaries differ.
void P3ToSrgb(double rgb[3]) {
  // The matrix applies to linear light, so the curve is undone first and put back last. Each row
  // sums to about 1, which keeps greys grey. P3 red (1, 0, 0) gives about 1.22, -0.04 and -0.02,
  // which clamp to sRGB red.
  const double r = Linear(rgb[0]), g = Linear(rgb[1]), b = Linear(rgb[2]);
  const double out[3] = {1.2249401 * r - 0.2249404 * g,
                         -0.0420569 * r + 1.0420571 * g,
                         -0.0196376 * r - 0.0786361 * g + 1.0982735 * b};
  for (int i = 0; i < 3; ++i) rgb[i] = Encoded(std::clamp(out[i], 0.0, 1.0));
}

unsigned Byte(double component) {
  return static_cast<unsigned>(std::lround(std::clamp(component, 0.0, 1.0) * 255.0));
}

// The colour of one "... Color" dictionary; empty on success, else the reason.
std::string ReadColour(const Node& node, const char* key, unsigned& colour) {
  const std::string where = std::string("\"") + key + "\" ";
  if (node.tag != "dict") return where + "is not a dictionary";
  double rgb[3];
  const char* names[3] = {"Red Component", "Green Component", "Blue Component"};
  for (int i = 0; i < 3; ++i) {
    if (!Component(node, names[i], rgb[i])) return where + "has no number \"" + names[i] + "\"";
  }
  // Without a colour space the components are taken as sRGB, as are "Calibrated" ones. An unknown
  // space is refused because its numbers would give wrong colours.
  if (const Node* space = Lookup(node, "Color Space")) {
    const std::string_view name = TrimBlanks(space->text);
    if (name == "P3") {
      P3ToSrgb(rgb);
    } else if (name != "sRGB" && name != "Calibrated") {
      return where + "is in the colour space \"" + std::string(name) +
             "\" (sRGB, Calibrated and P3 are read)";
    }
  }
  colour = MakeColor(Byte(rgb[0]), Byte(rgb[1]), Byte(rgb[2]));
  return {};
}

// In slot order, as ReadITermColors indexes it by slot. No entry may be null, because each is
// passed to Lookup as a string_view.
const SlotKeys kPlistSlotKeys = {
    "Foreground Color", "Bold Color", "Background Color",
    "Ansi 0 Color", "Ansi 1 Color", "Ansi 2 Color", "Ansi 3 Color",
    "Ansi 4 Color", "Ansi 5 Color", "Ansi 6 Color", "Ansi 7 Color",
    "Ansi 8 Color", "Ansi 9 Color", "Ansi 10 Color", "Ansi 11 Color",
    "Ansi 12 Color", "Ansi 13 Color", "Ansi 14 Color", "Ansi 15 Color"};

}  // namespace

// A cheap test only; whether the XML is well formed is left to ParseTree.
bool LooksLikePropertyList(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '<' &&
         text.find("<plist") != std::string_view::npos;
}

ForeignSchemes ReadITermColors(std::string_view text, const std::u16string& fallbackName) {
  ForeignSchemes result;
  const std::unique_ptr<Node> root = ParseTree(text, result.error);
  if (!root) return result;
  // Checked before children[0] is used below, so an empty plist is refused rather than read out of
  // bounds.
  if (root->tag != "plist" || root->children.size() != 1 || root->children[0]->tag != "dict") {
    result.error = "not a property list holding one dictionary";
    return result;
  }
  const Node& top = *root->children[0];
  SlotCollector slots;
  for (int slot = 0; slot < kColorSlotCount; ++slot) {
    const Node* node = Lookup(top, kPlistSlotKeys[slot]);
    // A missing colour is no error yet: Finish fills in bold from the text colour and names the
    // first other gap. A colour that is present but unreadable refuses the whole file.
    if (!node) continue;
    unsigned colour = 0;
    result.error = ReadColour(*node, kPlistSlotKeys[slot], colour);
    if (!result.error.empty()) return result;
    slots.Set(slot, colour);
  }
  CTermColors scheme;
  result.error = slots.Finish(kPlistSlotKeys, SchemeNameFrom("", fallbackName), scheme);
  if (result.error.empty()) result.schemes.push_back(scheme);
  return result;
}

}  // namespace pelorn::foreign
