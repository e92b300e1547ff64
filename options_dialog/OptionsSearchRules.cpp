/*
 * Splits a query into words and keeps the entries whose joined text holds each word somewhere, in
 * whatever order. LabelWithoutMnemonic prepares labels for this, as a mark inside a word would
 * break the match.
 */
#include <pelorn/options_dialog/OptionsSearchRules.h>

#include <algorithm>

#include <pelorn/platform/Text.h>

namespace pelorn {

std::u16string LabelWithoutMnemonic(std::u16string_view text) {
  std::u16string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // Steps over the mark and copies what follows unseen, so "R&&D &Log" gives "R&D Log"; a lone
    // mark at the end is dropped.
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    else if (text[i] == u'&') continue;
    plain += text[i];
  }
  return plain;
}

std::vector<OptionSearchEntry> MatchOptionEntries(const std::vector<OptionSearchEntry>& entries,
                                                  std::u16string_view query) {
  std::vector<std::u16string> words;
  for (const std::u16string& word : Split(FoldCase(query), u' '))
    if (!Trim(word).empty()) words.push_back(Trim(word));
  if (words.empty()) return {};
  std::vector<OptionSearchEntry> found;
  for (const OptionSearchEntry& entry : entries) {
    // Query words hold no space, so none can match across two fields.
    const std::u16string haystack = FoldCase(entry.label + u" " + entry.key + u" " + entry.pageName);
    if (std::all_of(words.begin(), words.end(),
                    [&](const std::u16string& w) { return haystack.find(w) != std::u16string::npos; }))
      found.push_back(entry);
  }
  return found;
}

}  // namespace pelorn
