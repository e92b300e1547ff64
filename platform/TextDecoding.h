#pragma once
// Decoding the bytes of a settings file into UTF-16: UTF-8 with or without BOM, UTF-16 LE or
// BE with BOM. Strict: a file that is not valid text is refused rather than guessed at.
#include <string>
#include <string_view>

#include <pelorn/platform/Export.h>

namespace pelorn {

// Fills `out` with the text (BOM removed). False, with `out` empty, when the bytes hold a NUL
// character, ill-formed UTF-8 or UTF-16 (unpaired surrogates, odd length); `error` (may be
// null) then gets a short reason with the byte offset.
PELORN_API bool DecodeSettingsText(std::string_view bytes, std::u16string& out,
                                   std::string* error = nullptr);

}  // namespace pelorn
