#include <pelorn/settings/UrlPrefixes.h>

#include <pelorn/platform/Text.h>

namespace pelorn {

void AppendUrlPrefixes(std::u16string_view text, std::vector<std::u16string>& out) {
  for (const std::u16string& field : Split(text, u'|')) {
    std::u16string prefix = ToLower(Trim(field));
    if (!prefix.empty()) out.push_back(std::move(prefix));
  }
}

}  // namespace pelorn
