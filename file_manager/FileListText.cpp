#include "FileListText.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <unordered_map>
#include <vector>

#include <pelorn/platform/Text.h>

namespace pelorn {

std::u16string NameForMessage(const std::u16string& name) {
  constexpr std::size_t kMost = 64, kHead = 40, kTail = 23;
  // Where each code point starts (a high surrogate followed by a low one is one).
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < name.size(); ++i) {
    starts.push_back(i);
    if (name[i] >= 0xD800 && name[i] <= 0xDBFF && i + 1 < name.size() && name[i + 1] >= 0xDC00 && name[i + 1] <= 0xDFFF)
      ++i;
  }
  std::u16string shown =
      starts.size() <= kMost ? name : name.substr(0, starts[kHead]) + u"\u2026" + name.substr(starts[starts.size() - kTail]);
  // A line break or other control character in a name (a file system allows them) would
  // break the message into lines the name makes up.
  for (char16_t& c : shown)
    if (c < 0x20 || c == 0x7F) c = u'\uFFFD';
  return shown;
}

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

// A listing formats many times; the date text depends only on the local day and the time
// text only on the local minute, so each is formatted once and reused.
struct ListingDateFormatter::Impl {
  std::unique_ptr<icu::DateFormat> date;
  std::unique_ptr<icu::DateFormat> time;
  std::unordered_map<long long, std::u16string> dayTexts;
  std::unordered_map<int, std::u16string> minuteTexts;
};

namespace {

std::u16string Formatted(const icu::DateFormat& format, UDate when) {
  icu::UnicodeString text;
  format.format(when, text);
  return std::u16string(reinterpret_cast<const char16_t*>(text.getBuffer()), static_cast<std::size_t>(text.length()));
}

}  // namespace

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
  int32_t raw = 0, dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  m_impl->date->getTimeZone().getOffset(when, false, raw, dst, status);
  const long long offsetMs = static_cast<long long>(raw) + dst;
  std::u16string out;
  if (U_SUCCESS(status) && offsetMs % 60000 == 0) {
    const long long local = static_cast<long long>(seconds) + offsetMs / 1000;
    const long long day = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    const int minute = static_cast<int>((local - day * 86400) / 60);
    auto dayText = m_impl->dayTexts.find(day);
    if (dayText == m_impl->dayTexts.end()) dayText = m_impl->dayTexts.emplace(day, Formatted(*m_impl->date, when)).first;
    auto minuteText = m_impl->minuteTexts.find(minute);
    if (minuteText == m_impl->minuteTexts.end())
      minuteText = m_impl->minuteTexts.emplace(minute, Formatted(*m_impl->time, when)).first;
    out = dayText->second + u", " + minuteText->second;
  } else {
    out = Formatted(*m_impl->date, when) + u", " + Formatted(*m_impl->time, when);
  }
  if (out.size() > 99) out.resize(99);
  return out;
}

}  // namespace pelorn
