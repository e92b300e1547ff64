// The languages asked for by the environment and the placeholder rule of translations, on
// arbitrary text: never a crash, and every language named is a plain tag ("de", "pt_BR")
// that can select a catalogue file and nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <pelorn/platform/Placeholders.h>
#include <pelorn/platform/SystemLanguage.h>
#include <pelorn/platform/Text.h>

namespace {
bool IsTag(const std::string& tag) {
  const size_t split = tag.find('_');
  auto letters = [](std::string_view s, bool upper, size_t lo, size_t hi) {
    if (s.size() < lo || s.size() > hi) return false;
    for (char c : s)
      if (upper ? (c < 'A' || c > 'Z') : (c < 'a' || c > 'z')) return false;
    return true;
  };
  if (split == std::string::npos) return letters(tag, false, 2, 3);
  return letters(std::string_view(tag).substr(0, split), false, 2, 3) &&
         letters(std::string_view(tag).substr(split + 1), true, 2, 3);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Four variables, one a line: LANGUAGE, LC_ALL, LC_MESSAGES, LANG; "-" leaves one unset.
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> values;
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    const size_t end = input.find('\n', start);
    values.push_back(input.substr(std::min(start, input.size()), end == std::string::npos ? std::string::npos : end - start));
    start = end == std::string::npos ? input.size() : end + 1;
  }
  const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  const std::vector<std::string> languages = pelorn::PreferredUiLanguages([&](const char* name) -> const char* {
    for (int i = 0; i < 4; ++i)
      if (std::string(name) == names[i]) return values[i] == "-" ? nullptr : values[i].c_str();
    return nullptr;
  });
  for (size_t i = 0; i < languages.size(); ++i) {
    if (!IsTag(languages[i])) std::abort();
    for (size_t j = 0; j < i; ++j)
      if (languages[i] == languages[j]) std::abort();
  }

  // The same text as a translation of itself keeps its placeholders; each placeholder starts
  // with "%" and is part of the text.
  const std::u16string text = pelorn::FromUtf8(input);
  if (!pelorn::KeepsPlaceholders(text, text)) std::abort();
  for (const std::u16string& p : pelorn::Placeholders(text))
    if (p.empty() || p[0] != u'%' || text.find(p) == std::u16string::npos) std::abort();
  return 0;
}
