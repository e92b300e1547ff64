/*
 * Turns the raw bytes of a settings file into UTF-16 and walks the result line by line.
 * DecodeSettingsText picks the encoding from the leading byte order mark and hands the remaining
 * bytes to one of two strict decoders. Both report failure through Fail, so a refused input leaves
 * no partial text behind. The line functions share no state: the caller holds the position between
 * calls to NextLine.
 */
#include <pelorn/platform/TextDecoding.h>

#include <unicode/ustring.h>

#include <algorithm>

namespace pelorn {
namespace {

bool Fail(std::u16string& out, std::string* error, std::string reason) {
  out.clear();
  if (error) *error = std::move(reason);
  return false;
}

bool DecodeUtf16(std::string_view bytes, bool bigEndian, std::u16string& out, std::string* error) {
  if (bytes.size() % 2 != 0) return Fail(out, error, "UTF-16 text of odd length");
  out.resize(bytes.size() / 2);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  for (size_t i = 0; i < out.size(); ++i) {
    // The bytes are joined by hand, so the host's own byte order does not matter: 41 00 gives
    // 0x0041 as little endian and 0x4100 as big endian.
    unsigned hi = p[2 * i + (bigEndian ? 0 : 1)];
    unsigned lo = p[2 * i + (bigEndian ? 1 : 0)];
    out[i] = static_cast<char16_t>(hi << 8 | lo);
  }
  for (size_t i = 0; i < out.size(); ++i) {
    char16_t c = out[i];
    size_t offset = 2 * i + 2;  // counted from the start of the file, BOM included
    if (c == 0) return Fail(out, error, "NUL character at byte " + std::to_string(offset));
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 < out.size() && out[i + 1] >= 0xDC00 && out[i + 1] <= 0xDFFF) {
        // Steps over the low half of a valid pair, which the check below would otherwise report as
        // unpaired.
        ++i;
        continue;
      }
      return Fail(out, error, "unpaired surrogate at byte " + std::to_string(offset));
    }
    if (c >= 0xDC00 && c <= 0xDFFF)
      return Fail(out, error, "unpaired surrogate at byte " + std::to_string(offset));
  }
  return true;
}

bool DecodeUtf8(std::string_view bytes, size_t bomSize, std::u16string& out, std::string* error) {
  size_t nul = bytes.find('\0');
  if (nul != std::string_view::npos)
    return Fail(out, error, "NUL byte at byte " + std::to_string(nul + bomSize));
  if (bytes.empty()) {
    out.clear();
    return true;
  }
  // Plain ASCII (the common case) widens as it stands.
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    out.assign(bytes.begin(), bytes.end());
    return true;
  }
  // One UTF-16 unit per byte is always enough room: two- and three-byte sequences give one unit,
  // four-byte sequences two. The surplus is cut off after the conversion.
  out.resize(bytes.size());
  UErrorCode status = U_ZERO_ERROR;
  int32_t len = 0;
  u_strFromUTF8(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()), &len,
                bytes.data(), static_cast<int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) return Fail(out, error, "not valid UTF-8 text");
  out.resize(static_cast<size_t>(len));
  return true;
}

}  // namespace

bool DecodeSettingsText(std::string_view bytes, std::u16string& out, std::string* error) {
  // ICU takes lengths as int32_t; this limit keeps the casts in DecodeUtf8 in range.
  if (bytes.size() > 0x7FFFFFFF) return Fail(out, error, "file too large");
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
      static_cast<unsigned char>(bytes[1]) == 0xFE)
    return DecodeUtf16(bytes.substr(2), false, out, error);
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
      static_cast<unsigned char>(bytes[1]) == 0xFF)
    return DecodeUtf16(bytes.substr(2), true, out, error);
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return DecodeUtf8(bytes.substr(3), 3, out, error);
  return DecodeUtf8(bytes, 0, out, error);
}

std::string_view LineEndingChars(LineEnding ending) {
  switch (ending) {
    case LineEnding::CrLf: return "\r\n";
    case LineEnding::Cr: return "\r";
    case LineEnding::Lf: break;
  }
  return "\n";
}

// Start with pos at 0 and call until it returns false. For "a\r\nb" it yields "a" with pos 3, then
// "b" with pos 4. A text that finishes with a line end gives no extra empty line after it.
bool NextLine(std::u16string_view text, size_t& pos, std::u16string_view& line,
              LineEnding* ending) {
  if (pos >= text.size()) return false;
  const char16_t* p = text.data() + pos;
  const char16_t* end = text.data() + text.size();
  const char16_t* q = p;
  while (q != end && *q != u'\n' && *q != u'\r') ++q;
  line = std::u16string_view(p, static_cast<size_t>(q - p));
  LineEnding found = LineEnding::Lf;
  if (q != end && *q == u'\r') {
    // Looking one character ahead makes CR LF a single end rather than a CR followed by an empty
    // line.
    found = q + 1 != end && q[1] == u'\n' ? LineEnding::CrLf : LineEnding::Cr;
    q += found == LineEnding::CrLf ? 2 : 1;
  } else if (q != end) {
    ++q;
  }
  pos = static_cast<size_t>(q - text.data());
  if (ending) *ending = found;
  return true;
}

LineEnding DetectLineEnding(std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n') return LineEnding::Lf;
    if (text[i] == u'\r')
      return i + 1 < text.size() && text[i + 1] == u'\n' ? LineEnding::CrLf : LineEnding::Cr;
  }
  return LineEnding::Lf;
}

}  // namespace pelorn
