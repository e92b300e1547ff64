#pragma once
// The filter a person types over a long list: the names that hold the typed text anywhere,
// without regard to case (full Unicode case folding).
#include <string>
#include <string_view>

#include <pelorn/platform/Export.h>

namespace pelorn {

class PELORN_API NameFilter {
 public:
  NameFilter() = default;
  explicit NameFilter(std::u16string_view text);
  // True when nothing is typed: every name passes.
  bool Empty() const { return m_folded.empty(); }
  bool Matches(std::u16string_view name) const;

 private:
  std::u16string m_folded;
  bool m_ascii = true;
};

}  // namespace pelorn
