/*
 * Turns English texts into accented, longer ones. PseudoText does the whole conversion; the module
 * feeds it either the default resource module's string for an id or a text handed in, and returns
 * 1 when it gave a text, 0 when there was none.
 */
#include "support/ui/PseudoLocale.h"

#include <string_view>

namespace pelorn::test {
namespace {
constexpr std::u16string_view kPlain = u"aeiouycdnlrsAEIOUYCDNLRS";
constexpr std::u16string_view kAccented = u"áéíöüýçðñłŕšÅÉÍÖÜÝÇÐÑŁŔŠ";
static_assert(kPlain.size() == kAccented.size());
}  // namespace

std::u16string PseudoText(const std::u16string& english) {
  // File filters ("Text (*.txt)|*.txt||") are patterns as much as words.
  if (english.empty() || english.find(u'|') != std::u16string::npos) return english;
  const size_t tab = english.find(u'\t');
  const std::u16string words = english.substr(0, tab);
  std::u16string out;
  for (size_t i = 0; i < words.size(); ++i) {
    char16_t c = words[i];
    if (c == u'%') {  // a placeholder stays as it is
      out += c;
      // "%5.2f" is copied whole: the loop takes "5.2" and the line after it the "f".
      while (i + 1 < words.size() && std::u16string_view(u"-+ #0123456789.hlLzjt").find(words[i + 1]) != std::u16string_view::npos)
        out += words[++i];
      if (i + 1 < words.size()) out += words[++i];
      continue;
    }
    const size_t at = kPlain.find(c);
    out += at == std::u16string_view::npos ? c : kAccented[at];
  }
  // Four tenths of the length, rounded up: 12 characters give 57 / 10 = 5, a space and four fill
  // letters. Empty words give 0 and no tail.
  const size_t longer = (words.size() * 4 + 9) / 10;
  if (longer > 0) out += u' ' + std::u16string(longer > 1 ? longer - 1 : 1, u'ẋ');
  if (tab != std::u16string::npos) out += english.substr(tab);
  return out;
}

int CPseudoLocaleModule::LoadString(unsigned id, std::u16string& out) const {
  std::u16string english;
  if (!AfxGetDefaultResourceModule().LoadString(id, english) || english.empty()) return 0;
  out = PseudoText(english);
  return 1;
}

int CPseudoLocaleModule::TranslateText(const std::u16string& english, std::u16string& out) const {
  if (english.empty()) return 0;
  out = PseudoText(english);
  return 1;
}
}  // namespace pelorn::test
