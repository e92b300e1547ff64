// pelornctl fonts: the fixed-pitch faces and their point sizes, as the host's font chooser
// lists them.
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <pelorn/platform/FontCharset.h>
#include <pelorn/platform/FontEnumeration.h>
#include <pelorn/shared_ui/FixedFontInfoArray.h>

#include "Command.h"
#include "OptionText.h"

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
  auto charset = std::make_shared<std::string>(std::to_string(DEFAULT_CHARSET));
  auto variable = std::make_shared<bool>(false);
  // Taken as text: the number is read as plain decimal only (CLI11 would take "0x80" too).
  command->add_option("--charset", *charset,
                      "Windows character-set code (0 ANSI, 1 every face, 128 Shift-JIS, "
                      "134 GB2312, 136 Big5, 204 Cyrillic, ...)");
  command->add_flag("--variable", *variable, "list faces that declare variable pitch too");
  command->callback([charset, variable] {
    const std::optional<int> code = pelornctl::ParseIntArgument(*charset);
    if (!code || *code < 0 || *code > 255)
      throw pelornctl::CommandFailure("--charset takes a decimal number from 0 to 255, not \"" +
                                      *charset + "\"");
    ListFonts(*code, *variable);
  });
}};

}  // namespace
