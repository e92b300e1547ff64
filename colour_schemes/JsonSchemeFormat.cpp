// JSON scheme objects: {"name", "foreground", "background", "black", "red", "green",
// "yellow", "blue", "purple", "cyan", "white", "brightBlack" ... "brightWhite"}, colours as
// "#rrggbb". A file holds one such object, an array of them, or an object with a "schemes"
// array (a whole settings file). "magenta" and "brightMagenta" are read for "purple" and
// "brightPurple". The format has no bold text colour.
#include <json/json.h>

#include <memory>
#include <sstream>

#include <pelorn/platform/Text.h>

#include "ForeignSchemeRules.h"

namespace pelorn::foreign {

const SlotKeys kJsonSlotKeys = {
    "foreground", nullptr, "background",
    "black", "red", "green", "yellow", "blue", "purple", "cyan", "white",
    "brightBlack", "brightRed", "brightGreen", "brightYellow",
    "brightBlue", "brightPurple", "brightCyan", "brightWhite"};

namespace {

constexpr int kPurpleSlot = kFirstPaletteSlot + 5;
constexpr int kBrightPurpleSlot = kFirstPaletteSlot + 13;

const char* AliasOf(int slot) {
  if (slot == kPurpleSlot) return "magenta";
  if (slot == kBrightPurpleSlot) return "brightMagenta";
  return nullptr;
}

// One scheme object; empty on success, else the reason.
std::string ReadObject(const Json::Value& object, const std::u16string& fallbackName,
                       CTermColors& scheme) {
  if (!object.isObject()) return "a scheme is not an object";
  SlotCollector slots;
  for (int slot = 0; slot < kColorSlotCount; ++slot) {
    const char* key = kJsonSlotKeys[slot];
    if (!key) continue;
    const Json::Value* value = object.find(key, key + std::char_traits<char>::length(key));
    if (!value && AliasOf(slot)) {
      key = AliasOf(slot);
      value = object.find(key, key + std::char_traits<char>::length(key));
    }
    if (!value) continue;
    unsigned colour = 0;
    if (!value->isString() || !ParseHexColour(value->asString(), colour))
      return std::string("\"") + key + "\" is not a colour \"#rrggbb\"";
    slots.Set(slot, colour);
  }
  const Json::Value& name = object["name"];
  const std::string nameText = name.isString() ? name.asString() : std::string();
  return slots.Finish(kJsonSlotKeys, SchemeNameFrom(nameText, fallbackName), scheme);
}

}  // namespace

bool IsOwnJsonExport(std::string_view text) {
  Json::Value root;
  std::string why;
  if (!ParseOneJsonValue(text, root, why) || !root.isObject()) return false;
  const Json::Value* mark = root.find(kJsonExporterKey, kJsonExporterKey + std::char_traits<char>::length(kJsonExporterKey));
  return mark && mark->isString() && mark->asString() == kExporterMark;
}

bool LooksLikeJson(std::string_view text) {
  // An array of objects; a "[" alone would be an ini section.
  size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && text[first] == '[')
    first = text.find_first_not_of(" \t\r\n", first + 1);
  return first != std::string_view::npos && text[first] == '{';
}

bool ParseOneJsonValue(std::string_view text, Json::Value& root, std::string& why) {
  Json::CharReaderBuilder builder;
  builder["failIfExtra"] = true;  // data after the first value: not one JSON document
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  try {
    if (reader->parse(text.data(), text.data() + text.size(), &root, &errors)) return true;
  } catch (const std::exception&) {  // nested deeper than the reader's stack limit
    why = "nested too deep";
    return false;
  }
  why = std::string(TrimBlanks(errors.substr(0, errors.find('\n'))));
  return false;
}

ForeignSchemes ReadJsonSchemes(std::string_view text, const std::u16string& fallbackName) {
  ForeignSchemes result;
  Json::Value root;
  std::string why;
  if (!ParseOneJsonValue(text, root, why)) {
    result.error = "not JSON (" + why + ")";
    return result;
  }
  Json::Value list;
  if (root.isArray()) {
    list = root;
  } else if (root.isObject() && root.isMember("schemes")) {
    list = root["schemes"];
    if (!list.isArray()) {
      result.error = "\"schemes\" is not an array";
      return result;
    }
  } else {
    list.append(root);
  }
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
    // Nameless schemes of a list are told apart by their place in it.
    const std::u16string fallback =
        list.size() == 1 ? fallbackName : fallbackName + u" " + FromUtf8(std::to_string(i + 1));
    CTermColors scheme;
    std::string why = ReadObject(list[i], fallback, scheme);
    if (!why.empty()) {
      result.error = list.size() == 1 ? why : "scheme " + std::to_string(i + 1) + ": " + why;
      result.schemes.clear();
      return result;
    }
    result.schemes.push_back(scheme);
  }
  return result;
}

}  // namespace pelorn::foreign

namespace pelorn {

std::string FormatJsonSchemes(const std::vector<CTermColors>& schemes) {
  Json::Value objects(Json::arrayValue);
  for (const CTermColors& scheme : schemes) {
    Json::Value object(Json::objectValue);
    object["name"] = ToUtf8(scheme.Name());
    const ColorSlots slots = scheme.GetSlots();
    for (int slot = 0; slot < kColorSlotCount; ++slot) {
      if (const char* key = foreign::kJsonSlotKeys[slot]) object[key] = foreign::HexColour(slots[slot]);
    }
    objects.append(object);
  }
  Json::Value root;
  if (objects.size() == 1) {
    root = objects[0];
  } else {
    root["schemes"] = objects;
  }
  root[foreign::kJsonExporterKey] = foreign::kExporterMark;
  return Json::writeString(Json::StreamWriterBuilder(), root) + "\n";
}

}  // namespace pelorn
