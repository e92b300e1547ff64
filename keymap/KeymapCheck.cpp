#include <pelorn/keymap/KeymapCheck.h>

#include <map>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/CommandNames.h>
#include <pelorn/keymap/KeyCombination.h>
#include <pelorn/keymap/KeymapRules.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/IniLines.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/TextDecoding.h>

namespace pelorn {
bool ReadKeymapFileText(std::string_view bytes, KeymapFileText& out) {
  out = {};
  std::u16string text;
  CIniFile whole;
  if (!DecodeSettingsText(bytes, text) || !whole.Parse(std::string(bytes))) return false;
  out.version = whole.GetValue(kInfoSection, kVersionKey, kOldestFileVersion);
  for (IniLine& entry : ReadIniLines(text)) {
    if (EqualsNoCase(entry.section, kKeyMapSection))
      out.entries.push_back({entry.line, std::move(entry.key), std::move(entry.value)});
  }
  return true;
}

std::vector<KeymapFinding> CheckKeymapEntries(const std::vector<KeymapFileLine>& entries) {
  std::vector<KeymapFinding> findings;
  std::map<std::u16string, int> linesByText;       // folded key text -> first line
  std::map<std::u16string, int> linesByCanonical;  // canonical key text -> first line
  std::map<int, unsigned> actionsByKind;
  for (const auto& entry : entries) {
    auto add = [&](KeymapFindingKind kind, std::u16string detail, int earlier = 0) {
      findings.push_back({kind, entry.line, entry.key, std::move(detail), earlier,
                          kind != KeymapFindingKind::KeptOut});
    };
    // The ini reader keeps the first of two equal key texts and never sees the others.
    auto [text, firstText] = linesByText.try_emplace(FoldCase(entry.key), entry.line);
    if (!firstText) {
      add(KeymapFindingKind::IgnoredLine, {}, text->second);
      continue;
    }
    std::u16string canonical = entry.key;
    ACCEL accel;
    const bool parsed = AccelFromKeyText(canonical, accel) != 0;
    if (!parsed) {
      add(KeymapFindingKind::BadKeyText, {});
    } else if (auto [same, first] = linesByCanonical.try_emplace(canonical, entry.line); !first) {
      add(KeymapFindingKind::SameKey, canonical, same->second);
    }

    const ValueHead head = ParseValueHead(SplitDescription(entry.value).data);
    if (head.function < 0) {
      add(KeymapFindingKind::NoActionHead, {});
      continue;
    }
    if (head.function == kFunctionMenuCommand) {
      if (GetCommandID(head.rest) == 0) add(KeymapFindingKind::UnknownCommand, head.rest);
    } else if (++actionsByKind[head.function] > kActionRangeSize) {
      add(KeymapFindingKind::RangeFull, ActionKindName(head.function));
    }
    if (parsed && IsKeptOutKey(accel)) add(KeymapFindingKind::KeptOut, canonical);
  }
  return findings;
}

}  // namespace pelorn
