/*
 * Holds one search engine's values and turns its query format into a usable address pattern. The
 * format is stored as given and normalised only when GetQueryFormat is called; IsValidFormat is a
 * separate check that changes nothing.
 */
#include <pelorn/web_search/WebSearchEngine.h>

#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>

namespace {

const pelorn::DefaultStrings kStrings{{756, u"(No search engine)"}};

constexpr std::u16string_view kSearchTextMark = u"%s";
constexpr std::u16string_view kInnerWhiteSpace = u" \r\n\t";

// Only `text` is folded to lower case, so `prefix` must be given in lower case.
bool StartsWithNoCaseAscii(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char16_t c = text[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

void CWebSearchEngine::SetValues(const std::u16string& name, const std::u16string& query,
                                 int percentEncoding) {
  m_strName = name;
  m_strQuery = query;
  m_bPercentEncoding = percentEncoding;
}

std::u16string CWebSearchEngine::GetName() const { return m_strName; }

std::u16string CWebSearchEngine::GetQueryFormat() {
  std::u16string t = pelorn::Trim(m_strQuery);
  // An empty format stays empty: prefixing it would make an unset engine look set.
  if (t.empty()) return t;
  if (!StartsWithNoCaseAscii(t, u"http://") && !StartsWithNoCaseAscii(t, u"https://")) {
    t.insert(0, u"https://");
    m_strQuery = t;
  }
  return t.substr(0, t.find_first_of(kInnerWhiteSpace));
}

int CWebSearchEngine::UsePercentEncoding() const { return m_bPercentEncoding; }

int CWebSearchEngine::IsEmpty() const { return m_strQuery.empty() ? 1 : 0; }

void CWebSearchEngine::Clear() {
  m_strName = AfxLoadString(756);
  m_strQuery.clear();
}

int CWebSearchEngine::IsValidFormat(std::u16string format) {
  format = pelorn::Trim(format);
  if (format.empty()) return 0;
  size_t first = format.find(kSearchTextMark);
  if (first == std::u16string::npos) return 0;
  // The search resumes behind the first mark: in "%s%s" it starts at 2, finds the second and
  // refuses the format.
  if (format.find(kSearchTextMark, first + kSearchTextMark.size()) != std::u16string::npos)
    return 0;
  return format.find_first_of(kInnerWhiteSpace) == std::u16string::npos ? 1 : 0;
}
