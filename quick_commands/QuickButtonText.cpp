#include <pelorn/quick_commands/QuickButtonText.h>

#include <pelorn/platform/Text.h>

namespace pelorn {

std::u16string EscapeSendText(std::u16string text) {
  ReplaceAll(text, u"\\r", u"\\\\r");
  ReplaceAll(text, u"\\n", u"\\\\n");
  return EscapeLineBreaks(std::move(text));
}

// In one pass, with the result of the three replacements made one after the other: a stored
// line break is taken wherever it stands, so in "\\r\n" the second backslash begins the line
// break and the first stays as it is.
std::u16string UnescapeSendText(std::u16string_view text) {
  constexpr std::u16string_view kStoredBreak = u"\\r\\n";
  // Never longer than the stored text: written in place, then cut to length.
  std::u16string out(text.size(), u'\0');
  char16_t* to = out.data();
  for (std::size_t i = 0; i < text.size();) {
    const char16_t c = text[i];
    if (c != u'\\') {
      *to++ = c;
      ++i;
      continue;
    }
    const std::u16string_view rest = text.substr(i);
    if (rest.starts_with(kStoredBreak)) {
      *to++ = u'\r';
      *to++ = u'\n';
      i += kStoredBreak.size();
    } else if (rest.size() >= 3 && rest[1] == u'\\' && (rest[2] == u'r' || rest[2] == u'n') &&
               !rest.substr(1).starts_with(kStoredBreak)) {
      *to++ = u'\\';
      *to++ = rest[2];
      i += 3;
    } else {
      *to++ = u'\\';
      ++i;
    }
  }
  out.resize(static_cast<std::size_t>(to - out.data()));
  return out;
}

std::u16string EscapeLineBreaks(std::u16string text) {
  ReplaceAll(text, u"\r\n", u"\\r\\n");
  return text;
}

std::u16string UnescapeLineBreaks(std::u16string text) {
  ReplaceAll(text, u"\\r\\n", u"\r\n");
  return text;
}

}  // namespace pelorn
