#pragma once
// A pseudo-language for layout checks: every text of the library 40 % longer and accented
// ("&Open folder" -> "&Öpéñ ƒöłðéŕ ẋẋẋẋẋ"), mnemonics, placeholders, file filters and the
// accelerator text after a tab kept, so that a window shows what a longer translation does
// to it without anyone translating.
#include <string>

#include <pelorn/platform/ResourceModule.h>

namespace pelorn::test {
std::u16string PseudoText(const std::u16string& english);

class CPseudoLocaleModule : public CResourceModule {
 public:
  int LoadString(unsigned id, std::u16string& out) const override;
  int TranslateText(const std::u16string& english, std::u16string& out) const override;
};
}  // namespace pelorn::test
