/*
 * Turns selected text into a search address and opens it. Each step has its own outcome and the
 * first that fails ends the search; DescribeSearchOutcome then words that outcome for the person.
 */
#include "WebSearch.h"

#include <pelorn/platform/Launcher.h>
#include <pelorn/platform/Text.h>
#include <pelorn/web_search/SearchAddress.h>
#include <pelorn/web_search/WebSearchEngineManager.h>

namespace pelorn::demo {

SearchOutcome SearchTheWeb(const std::u16string& text, std::u16string& address) {
  address.clear();
  std::u16string query = text;
  for (char16_t& c : query) {
    // Done before trimming, so breaks at the ends go too; U+2029 is Qt's paragraph separator.
    if (c == u'\r' || c == u'\n' || c == u'\t' || c == u'\u2029') c = u' ';
  }
  const std::size_t first = query.find_first_not_of(u' ');
  if (first == std::u16string::npos) return SearchOutcome::NoText;
  // For "  foo bar ", first is 2 and the last non-space is 8, so 7 characters remain.
  query = query.substr(first, query.find_last_not_of(u' ') - first + 1);
  CWebSearchEngine* engine = CWebSearchEngineManager::GetInstance().GetDefaultWSE();
  if (!engine || engine->IsEmpty()) return SearchOutcome::NoEngine;
  if (!pelorn::BuildSearchAddress(*engine, query, address)) return SearchOutcome::InvalidFormat;
  // The address stays filled when opening fails, so the message can name it.
  return pelorn::ShellOpen(address) ? SearchOutcome::Opened : SearchOutcome::NotOpened;
}

std::u16string DescribeSearchOutcome(SearchOutcome outcome, const std::u16string& address) {
  switch (outcome) {
    case SearchOutcome::Opened: return u"Opened " + address;
    case SearchOutcome::NoText: return u"Select some text in the terminal to search for";
    case SearchOutcome::NoEngine: return u"No default search engine: choose one in Tools > Search Engines";
    case SearchOutcome::InvalidFormat: return u"The default search engine's address is not valid";
    case SearchOutcome::NotOpened: return u"Could not open " + address;
  }
  return {};
}

}  // namespace pelorn::demo
