#pragma once
// Colour schemes kept in the formats of other terminals: property lists (".itermcolors"),
// JSON scheme objects, ".colorscheme" ini files, X resources and base16 YAML. Readers turn
// such a file into schemes of 19 colours; writers turn schemes into the JSON object and X
// resources. The format of a file is told by its content; a file that is none of them is
// refused with one line saying so.
#include <string>
#include <string_view>
#include <vector>

#include <pelorn/colour_schemes/TermColors.h>
#include <pelorn/platform/Export.h>

namespace pelorn {

enum class SchemeFormat {
  Detect,       // tell the format from the content
  ITermColors,  // XML property list: "Ansi 0 Color" ... with components 0..1
  JsonScheme,   // {"name", "foreground", "background", "black" ... "brightWhite"}, or "schemes": [...]
  Konsole,      // ini: [Color0] ... [Color7Intense], [Foreground], [Background], Color=r,g,b
  XResources,   // *.color0 ... *.color15, *.foreground, *.background, *.colorBD
  Base16,       // base00 ... base0F, mapped by the base16 rule for terminals
};

// The name of a format on the command line: "itermcolors", "json", "konsole", "xresources",
// "base16" ("detect" for Detect).
PELORN_API const char* SchemeFormatName(SchemeFormat format);
// The format of a command-line name; false for any other text.
PELORN_API bool SchemeFormatFromName(std::string_view name, SchemeFormat& format);

// What a reader made of a file: the schemes in file order, or (schemes empty) the one-line
// reason it refused the file.
struct ForeignSchemes {
  SchemeFormat format = SchemeFormat::Detect;
  std::vector<CTermColors> schemes;
  std::string error;
};

// The format of UTF-8 text (BOM already removed), told by its content; Detect for none.
PELORN_API SchemeFormat DetectSchemeFormat(std::string_view text);

// Reads schemes from UTF-8 text in `format` (Detect: the detected one). A scheme without a
// name of its own takes `fallbackName` (normally the file name without its extension).
// Every scheme read has all 19 colours; a file that lacks one of the colours its format
// must give is refused, with the key named.
PELORN_API ForeignSchemes ParseForeignSchemes(std::string_view text, SchemeFormat format,
                                              const std::u16string& fallbackName);

// The same for a file on disk (UTF-8 with or without BOM, or UTF-16 with BOM); a file that
// cannot be read or is not text is refused too.
PELORN_API ForeignSchemes ReadForeignSchemeFile(const std::u16string& path, SchemeFormat format);

// The JSON text of the schemes: one scheme object for one scheme, {"schemes": [...]} for
// more. The format has no bold text colour, so that one is not written.
PELORN_API std::string FormatJsonSchemes(const std::vector<CTermColors>& schemes);
// X resources of one scheme ("*.foreground: #rrggbb" ...; the bold text colour as
// "*.colorBD"), headed by a comment line with the scheme's name.
PELORN_API std::string FormatXResources(const CTermColors& scheme);
// Whether `text` is an export FormatJsonSchemes or FormatXResources wrote (`format` says
// which): it bears their mark ("exporter": "PelornLib" in the JSON root, the first line
// "! Exported by PelornLib" in X resources) and reads as schemes of that format. Only such a
// file is replaced by another export without asking.
PELORN_API bool IsOwnForeignExport(std::string_view text, SchemeFormat format);

}  // namespace pelorn
