/*
 * Turns the raw values of an entry into display text: a byte count, a POSIX mode, a 32-bit time,
 * and a name shortened for a message. The size, permission and name functions keep no state.
 * ListingDateFormatter opens its ICU formats and calendar once; Format then works out the local
 * day and minute of a time and joins two cached texts, so entries that share a day or a minute
 * cost no further ICU formatting. OctalPermissionText reads the layout that FormatPermissionText
 * writes.
 */
#include "FileListText.h"

#include <unicode/ucal.h>
#include <unicode/udat.h>

#include <pelorn/platform/LazySymbol.h>

#include <cstdio>
#include <unordered_map>
#include <vector>

#include <pelorn/platform/Text.h>

namespace pelorn {

// Counts in code points but cuts in UTF-16 units; `starts` maps one to the other, so both cuts
// fall between characters. A lone surrogate counts as one character.
std::u16string NameForMessage(const std::u16string& name) {
  constexpr std::size_t kMost = 64, kHead = 40, kTail = 23;
  // Where each code point starts (a high surrogate followed by a low one is one).
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < name.size(); ++i) {
    starts.push_back(i);
    if (name[i] >= 0xD800 && name[i] <= 0xDBFF && i + 1 < name.size() && name[i + 1] >= 0xDC00 && name[i + 1] <= 0xDFFF)
      ++i;
  }
  // With 100 characters the head ends where character 40 begins (counting from 0) and the tail
  // starts at character 77: 40 + 1 + 23 = 64. The cut is made only with more than 64 entries in
  // `starts`, so both indexes are in range.
  std::u16string shown =
      starts.size() <= kMost ? name : name.substr(0, starts[kHead]) + u"\u2026" + name.substr(starts[starts.size() - kTail]);
  // A line break or other control character in a name (a file system allows them) would
  // break the message into lines the name makes up.
  for (char16_t& c : shown)
    if (c < 0x20 || c == 0x7F) c = u'\uFFFD';
  return shown;
}

// The factor is exactly 1/1024, a power of two, so scaling adds no rounding error and the strict
// comparisons hold at the borders: 1024 bytes give kb = 1.0 and stay "1024 Bytes", while 1536 give
// 1.5 and become "2KB".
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
  // The mask moves from 0400 (owner read) to 0001 (others execute) as the position goes from 1 to
  // 9: 040755 gives "drwxr-xr-x". The set-ID and sticky bits leave no mark.
  for (int bit = 0; bit < 9; ++bit)
    if (mode & (0400u >> bit)) text[static_cast<std::size_t>(bit + 1)] = kLetters[bit];
  return text;
}

std::u16string OctalPermissionText(std::string_view text) {
  if (text.size() < 10) return u"000";
  std::u16string out;
  for (int triple = 0; triple < 3; ++triple) {
    // The triples begin at 1, 4 and 7, after the type letter: "-rwsr-xr-t" gives "755". A capital
    // "S" or "T" adds nothing.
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
// text only on the local minute, so each is formatted once and reused. ICU's formatting lives
// in its i18n library, reached through its service module (C interface).
struct ListingDateFormatter::Impl {
  UDateFormat* date = nullptr;
  UDateFormat* time = nullptr;
  UCalendar* calendar = nullptr;  // the date format's, for the zone's offset at a moment
  // Keyed by local days since 1970-01-01, and the next map by the minute of the local day, 0 to
  // 1439. Format is const yet fills both and moves the calendar, so two threads must not use one
  // formatter at the same time.
  std::unordered_map<long long, std::u16string> dayTexts;
  std::unordered_map<int, std::u16string> minuteTexts;

  ~Impl() {
    if (calendar) PELORN_ICU_I18N(ucal_close)(calendar);
    if (time) PELORN_ICU_I18N(udat_close)(time);
    if (date) PELORN_ICU_I18N(udat_close)(date);
  }
};

namespace {

std::u16string Formatted(const UDateFormat* format, UDate when) {
  std::u16string text(32, u'\0');
  // 32 units are a first guess. On overflow ICU reports the length it needs, and the second round
  // runs with exactly that; a result that leaves no room for a terminator is only a warning, not a
  // failure.
  for (int attempt = 0; attempt < 2; ++attempt) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = PELORN_ICU_I18N(udat_format)(
        format, when, reinterpret_cast<UChar*>(text.data()), static_cast<int32_t>(text.size()), nullptr, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR && length > 0) {
      text.resize(static_cast<std::size_t>(length));
      continue;
    }
    if (U_FAILURE(status) || length < 0) return {};
    text.resize(static_cast<std::size_t>(length));
    return text;
  }
  return {};
}

// A short date (timeStyle none) or a short time (dateStyle none); nullptr where ICU has none.
UDateFormat* OpenFormat(UDateFormatStyle timeStyle, UDateFormatStyle dateStyle, const std::string& locale,
                        const std::u16string& timeZone) {
  UErrorCode status = U_ZERO_ERROR;
  UDateFormat* format = PELORN_ICU_I18N(udat_open)(
      timeStyle, dateStyle, locale.empty() ? nullptr : locale.c_str(),
      timeZone.empty() ? nullptr : reinterpret_cast<const UChar*>(timeZone.data()),
      static_cast<int32_t>(timeZone.size()), nullptr, 0, &status);
  if (U_FAILURE(status)) {
    if (format) PELORN_ICU_I18N(udat_close)(format);
    return nullptr;
  }
  return format;
}

}  // namespace

ListingDateFormatter::ListingDateFormatter(const std::string& locale, const std::u16string& timeZone)
    : m_impl(std::make_unique<Impl>()) {
  m_impl->date = OpenFormat(UDAT_NONE, UDAT_SHORT, locale, timeZone);
  m_impl->time = OpenFormat(UDAT_SHORT, UDAT_NONE, locale, timeZone);
  if (m_impl->date) {
    UErrorCode status = U_ZERO_ERROR;
    // The format owns the calendar it hands out, so a clone is taken that can be set to any moment
    // and closed separately. Without one, Format still works but bypasses the caches.
    m_impl->calendar = PELORN_ICU_I18N(ucal_clone)(PELORN_ICU_I18N(udat_getCalendar)(m_impl->date), &status);
    if (U_FAILURE(status) && m_impl->calendar) {
      PELORN_ICU_I18N(ucal_close)(m_impl->calendar);
      m_impl->calendar = nullptr;
    }
  }
}

ListingDateFormatter::~ListingDateFormatter() = default;

std::u16string ListingDateFormatter::Format(std::uint32_t seconds) const {
  if (seconds == 0 || !m_impl->date || !m_impl->time) return {};
  const UDate when = static_cast<UDate>(seconds) * 1000.0;
  UErrorCode status = U_ZERO_ERROR;
  long long offsetMs = 1;  // not whole minutes: formatted afresh
  if (m_impl->calendar) {
    // The offsets are read at this very moment because daylight saving can differ between two
    // entries. ICU calls do nothing once `status` holds a failure, so one check after the three is
    // enough.
    PELORN_ICU_I18N(ucal_setMillis)(m_impl->calendar, when, &status);
    const int32_t raw = PELORN_ICU_I18N(ucal_get)(m_impl->calendar, UCAL_ZONE_OFFSET, &status);
    const int32_t dst = PELORN_ICU_I18N(ucal_get)(m_impl->calendar, UCAL_DST_OFFSET, &status);
    offsetMs = static_cast<long long>(raw) + dst;
  }
  std::u16string out;
  // The caches serve only offsets of whole minutes, where local minutes begin together with UTC
  // minutes. The starting value of 1 fails this test when there is no calendar.
  if (U_SUCCESS(status) && offsetMs % 60000 == 0) {
    const long long local = static_cast<long long>(seconds) + offsetMs / 1000;
    // Rounds down, also below zero: 3600 seconds at UTC-5 give local = -14400, hence day -1 and
    // minute 1200 (20:00). Plain division would give day 0 and a negative minute.
    const long long day = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    const int minute = static_cast<int>((local - day * 86400) / 60);
    auto dayText = m_impl->dayTexts.find(day);
    if (dayText == m_impl->dayTexts.end()) dayText = m_impl->dayTexts.emplace(day, Formatted(m_impl->date, when)).first;
    auto minuteText = m_impl->minuteTexts.find(minute);
    if (minuteText == m_impl->minuteTexts.end())
      minuteText = m_impl->minuteTexts.emplace(minute, Formatted(m_impl->time, when)).first;
    out = dayText->second + u", " + minuteText->second;
  } else {
    out = Formatted(m_impl->date, when) + u", " + Formatted(m_impl->time, when);
  }
  if (out.size() > 99) out.resize(99);
  return out;
}

}  // namespace pelorn
