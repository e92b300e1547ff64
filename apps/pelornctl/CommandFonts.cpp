// pelornctl fonts: the fixed-pitch faces and their point sizes, as the host's font chooser
// lists them.
#include <iostream>
#include <memory>
#include <string>

#include <pelorn/platform/FontCharset.h>
#include <pelorn/platform/FontEnumeration.h>
#include <pelorn/shared_ui/FixedFontInfoArray.h>

#include "Command.h"

namespace {

// Prints one "Face: sizes..." line per face; an unknown character set is bad input, a font
// configuration that cannot be loaded a failure (an empty list would look like "no fonts").
void ListFonts(int charset, bool variable) {
  if (!pelorn::FindFontCharset(static_cast<unsigned char>(charset))) {
    std::string known;
    for (const auto& c : pelorn::FontCharsets())
      known += (known.empty() ? "" : ", ") + std::to_string(c.code);
    throw pelornctl::CommandFailure("unknown character set " + std::to_string(charset) +
                                    " (known: " + known + ")");
  }
  pelorn::ScreenContext* screen = pelorn::GetScreenContext();
  if (!screen) throw pelornctl::CommandFailure("cannot load the font configuration", 1);
  pelorn::ReleaseScreenContext(screen);
  CFixedFontInfoArray::m_bUseVariablePitch = variable ? 1 : 0;
  CFixedFontInfoArray fonts;
  fonts.Enumerate(static_cast<unsigned char>(charset));
  fonts.SortByName();
  for (const CFixedFontInfo* info : fonts) {
    std::cout << pelornctl::Shown(info->m_strName) << ":";
    for (int i = 0; i < pelorn::kMaxFontSizes && info->m_nSizes[i] != 0; ++i)
      std::cout << ' ' << info->m_nSizes[i];
    std::cout << '\n';
  }
}

const pelornctl::CommandRegistrar kRegistrar{"fonts", [](CLI::App& program) {
  auto* command = program.add_subcommand(
      "fonts", "List the fixed-pitch faces of a character set and their point sizes, by name");
  auto charset = std::make_shared<int>(DEFAULT_CHARSET);
  auto variable = std::make_shared<bool>(false);
  command->add_option("--charset", *charset,
                      "Windows character-set code (0 ANSI, 1 every face, 128 Shift-JIS, "
                      "134 GB2312, 136 Big5, 204 Cyrillic, ...)")
      ->check(CLI::Range(0, 255));
  command->add_flag("--variable", *variable, "list faces that declare variable pitch too");
  command->callback([charset, variable] { ListFonts(*charset, *variable); });
}};

}  // namespace
