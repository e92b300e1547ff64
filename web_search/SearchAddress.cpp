/*
 * Builds a search address by checking the engine's format, normalising it and putting the text,
 * encoded if the engine wants it, in place of the mark.
 */
#include <pelorn/web_search/SearchAddress.h>

#include <cstdlib>
#include <memory>

#include <pelorn/platform/Text.h>
#include <pelorn/web_search/UrlEncode.h>

namespace pelorn {

bool BuildSearchAddress(CWebSearchEngine& engine, std::u16string_view text,
                        std::u16string& address) {
  address.clear();
  if (!CWebSearchEngine::IsValidFormat(engine.m_strQuery)) return false;
  address = engine.GetQueryFormat();
  std::u16string inserted(text);
  if (engine.UsePercentEncoding()) {
    const std::string bytes = ToUtf8(text);
    int length = 0;
    std::unique_ptr<char, decltype(&std::free)> encoded(
        url_encode(bytes.data(), static_cast<int>(bytes.size()), &length), &std::free);
    if (!encoded) {
      address.clear();
      return false;
    }
    inserted = FromUtf8(std::string_view(encoded.get(), static_cast<size_t>(length)));
  }
  // The validity check leaves exactly one mark, so find succeeds. Only that mark is replaced; a
  // "%s" inside the text stays.
  address.replace(address.find(u"%s"), 2, inserted);
  return true;
}

}  // namespace pelorn
