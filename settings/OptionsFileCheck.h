#pragma once
// What a person editing the options file by hand needs to know: each line of section
// "PelornOptions" that Load reads otherwise than it looks (pure: no file, no settings).
#include <string>
#include <string_view>
#include <vector>

#include <pelorn/platform/Export.h>

namespace pelorn {

enum class OptionFindingKind {
  NotText,      // the file is not text: Load reads none of it
  UnknownKey,   // no option has this key (`nearest`: the known key it is most likely meant as)
  NotANumber,   // an int key whose value is not a whole number (`loaded`: what Load takes)
  OutOfRange,   // a number outside the key's values (`lowest`..`highest`; `loaded`)
  Shadowed,     // the key again (in any case) in its section: Load reads line `earlierLine`
};

struct OptionFinding {
  OptionFindingKind kind = OptionFindingKind::NotText;
  int line = 0;
  std::u16string key{};    // as written
  std::u16string value{};  // as read
  std::u16string nearest{};
  std::u16string loaded{};  // the value Load gives the member, as text
  int lowest = 0;
  int highest = 0;
  int earlierLine = 0;
};

// The findings over the bytes of an options file, in line order.
PELORN_API std::vector<OptionFinding> CheckOptionsFile(std::string_view bytes);

// The known key nearest to `key` (case ignored, a swap of two letters counting as one edit)
// when it is close enough to be a slip; empty otherwise.
PELORN_API std::u16string NearestOptionKey(std::u16string_view key);

// Whether `text` is a whole number as the ini reader reads one: optional white space and
// sign, then decimal digits or "0x" and hexadecimal digits, and nothing after them.
PELORN_API bool IsWholeNumber(std::u16string_view text);

}  // namespace pelorn
