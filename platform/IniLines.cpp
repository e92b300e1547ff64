#include <pelorn/platform/IniLines.h>

#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/TextDecoding.h>

namespace pelorn {

std::vector<IniLine> ReadIniLines(std::u16string_view text) {
  std::vector<IniLine> entries;
  std::u16string section;
  size_t pos = 0;
  std::u16string_view line;
  for (int number = 1; NextLine(text, pos, line); ++number) {
    // The line alone, with LF: quoted texts read alike whatever the file's line ends.
    CIniFile one;
    one.Parse(ToUtf8(line) + "\n");
    const auto sections = one.GetSectionNames();
    if (sections.empty()) continue;
    const auto keys = one.GetKeyNames(sections.front());
    if (keys.empty()) {
      if (!sections.front().empty()) section = sections.front();
      continue;
    }
    if (keys.front().empty()) continue;
    entries.push_back({number, section, keys.front(), one.GetValue(sections.front(), keys.front(), u"")});
  }
  return entries;
}

}  // namespace pelorn
