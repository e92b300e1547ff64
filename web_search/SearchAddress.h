#pragma once
// The address the host opens to search the web for a text with one engine.
#include <string>
#include <string_view>

#include <pelorn/platform/Export.h>
#include <pelorn/web_search/WebSearchEngine.h>

namespace pelorn {

// The engine's query format (normalised, see CWebSearchEngine::GetQueryFormat) with its "%s"
// replaced by `text`: the text's UTF-8 bytes percent-encoded with url_encode when the engine
// asks for it, else the text as it stands. False (address empty) when the engine's format is
// not valid (CWebSearchEngine::IsValidFormat).
PELORN_API bool BuildSearchAddress(CWebSearchEngine& engine, std::u16string_view text,
                                   std::u16string& address);

}  // namespace pelorn
