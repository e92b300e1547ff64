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

// How the lines of a text end. Every reader takes CR LF, LF and a lone CR as a line end, as
// Windows' profile functions do; a file written back keeps the style it was read with.
enum class LineEnding { Lf, CrLf, Cr };

// The characters of that line end.
PELORN_API std::string_view LineEndingChars(LineEnding ending);

// The next line of `text` at `pos` (without its end), moving `pos` past the line end; the end
// found goes to `ending` (may be null; Lf for a last line without one). False at the end of
// the text.
PELORN_API bool NextLine(std::u16string_view text, size_t& pos, std::u16string_view& line,
                         LineEnding* ending = nullptr);

// The style of the text: that of its first line end, Lf for a text without one.
PELORN_API LineEnding DetectLineEnding(std::u16string_view text);

}  // namespace pelorn
