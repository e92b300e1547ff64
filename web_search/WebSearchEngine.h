#pragma once
// One web search engine: its name, its query address with "%s" where the search text goes,
// and whether the text is percent-encoded before it is put in.
#include <string>

#include <pelorn/platform/Export.h>

class PELORN_API CWebSearchEngine {
 public:
  // Empty name and query format; percent-encoding on.
  CWebSearchEngine() = default;

  // Sets all three fields.
  void SetValues(const std::u16string& name, const std::u16string& query, int percentEncoding);
  // A copy of the name.
  std::u16string GetName() const;
  // The query format without white space at either end and with "https://" in front when it
  // starts with neither "http://" nor "https://" (any case); the prefixed form is stored back.
  // Anything after white space inside the format is cut off. An empty format stays empty.
  std::u16string GetQueryFormat();
  // The percent-encoding flag.
  int UsePercentEncoding() const;
  // 1 when the query format is empty (the name does not count), else 0.
  int IsEmpty() const;
  // Names the record "no search engine" (resource text 756) and empties the query format;
  // the flag is kept.
  void Clear();
  // 1 when `format`, trimmed, holds "%s" exactly once and no white space inside; nothing
  // else (scheme, host) is checked.
  static int IsValidFormat(std::u16string format);

  std::u16string m_strName;
  std::u16string m_strQuery;
  int m_bPercentEncoding = 1;
};
