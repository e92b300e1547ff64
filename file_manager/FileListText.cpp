#include "FileListText.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cstdio>

#include <pelorn/platform/Text.h>

namespace pelorn {

std::u16string FormatFileSize(std::uint64_t size) {
  const double kb = static_cast<double>(size) * 0.0009765625;
  const double mb = kb * 0.0009765625;
  const double gb = mb * 0.0009765625;
  char text[100];
  if (gb > 1.0) std::snprintf(text, sizeof text, "%.2fGB", gb);
  else if (mb > 1.0) std::snprintf(text, sizeof text, "%.2fMB", mb);
  else if (kb > 1.0) std::snprintf(text, sizeof text, "%ldKB", static_cast<long>(kb + 0.5));
  else std::snprintf(text, sizeof text, "%llu Bytes", static_cast<unsigned long long>(size));
  return std::u16string(text, text + std::char_traits<char>::length(text));
}

std::string FormatPermissionText(std::uint32_t mode) {
  std::string text(10, '-');
  text[0] = IsLinkMode(mode) ? 'l' : IsFolderMode(mode) ? 'd' : '-';
  static const char kLetters[] = "rwxrwxrwx";
  for (int bit = 0; bit < 9; ++bit)
    if (mode & (0400u >> bit)) text[static_cast<std::size_t>(bit + 1)] = kLetters[bit];
  return text;
}

std::u16string OctalPermissionText(std::string_view text) {
  if (text.size() < 10) return u"000";
  std::u16string out;
  for (int triple = 0; triple < 3; ++triple) {
    const std::size_t at = 1 + static_cast<std::size_t>(triple) * 3;
    int digit = 0;
    if (text[at] == 'r') digit += 4;
    if (text[at + 1] == 'w') digit += 2;
    const char exec = text[at + 2];
    if (exec == 'x' || (triple < 2 && exec == 's') || (triple == 2 && exec == 't')) digit += 1;
    out += static_cast<char16_t>(u'0' + digit);
  }
  return out;
}

struct ListingDateFormatter::Impl {
  std::unique_ptr<icu::DateFormat> date;
  std::unique_ptr<icu::DateFormat> time;
};

ListingDateFormatter::ListingDateFormatter(const std::string& locale, const std::u16string& timeZone)
    : m_impl(std::make_unique<Impl>()) {
  const icu::Locale where = locale.empty() ? icu::Locale::getDefault() : icu::Locale(locale.c_str());
  m_impl->date.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, where));
  m_impl->time.reset(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, where));
  if (!timeZone.empty()) {
    const icu::UnicodeString id(reinterpret_cast<const UChar*>(timeZone.data()),
                                static_cast<int32_t>(timeZone.size()));
    for (auto* format : {m_impl->date.get(), m_impl->time.get()})
      if (format) format->adoptTimeZone(icu::TimeZone::createTimeZone(id));
  }
}

ListingDateFormatter::~ListingDateFormatter() = default;

std::u16string ListingDateFormatter::Format(std::uint32_t seconds) const {
  if (seconds == 0 || !m_impl->date || !m_impl->time) return {};
  const UDate when = static_cast<UDate>(seconds) * 1000.0;
  icu::UnicodeString text;
  m_impl->date->format(when, text);
  text.append(u", ");
  m_impl->time->format(when, text);
  std::u16string out(reinterpret_cast<const char16_t*>(text.getBuffer()),
                     static_cast<std::size_t>(text.length()));
  if (out.size() > 99) out.resize(99);
  return out;
}

}  // namespace pelorn
