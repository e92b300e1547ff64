#include <gtest/gtest.h>

#include <string>

#include <pelorn/quick_commands/QuickButtonText.h>

namespace {

struct UnescapeCase {
  std::u16string stored;
  std::u16string text;
};

}  // namespace

// The stored form turns back into the text by three replacements made one after the other:
// "\r\n" to CR LF, then "\\r" to "\r", then "\\n" to "\n". Where two of them overlap, the
// earlier one has taken its characters first.
TEST(QuickButtonText, UnescapeSendTextTakesEachStepBeforeTheNext) {
  const UnescapeCase cases[] = {
      {u"", u""},
      {u"plain", u"plain"},
      {uR"(ls\r\n)", u"ls\r\n"},
      {uR"(\\r)", uR"(\r)"},
      {uR"(\\n)", uR"(\n)"},
      {uR"(\\r\\n)", uR"(\r\n)"},                 // two literal pairs, no line break
      {uR"(\\r\n)", u"\\\r\n"},                    // the line break takes the second backslash
      {uR"(\\\r\n)", u"\\\\\r\n"},                 // and leaves the first two as they are
      {uR"(\\\\r)", uR"(\\\r)"},                   // the last pair of backslashes goes with r
      {uR"(a\)", uR"(a\)"},                        // a lone backslash at the end
      {uR"(\\)", uR"(\\)"},
      {uR"(\r\\n\r\n)", u"\\r\\n\r\n"},            // "\r" alone is no step of its own
      {uR"(cd /var/log\r\n\\r)", u"cd /var/log\r\n\\r"},
      {u"caf\u00e9\\r\\n\U0001F600", u"caf\u00e9\r\n\U0001F600"},
  };
  for (const UnescapeCase& c : cases)
    EXPECT_EQ(pelorn::UnescapeSendText(c.stored), c.text) << "case " << (&c - cases);
}

TEST(QuickButtonText, EscapedSendTextReadsBackUnchanged) {
  const std::u16string texts[] = {u"a\\r\r\nb\\n", u"\\\r\n", u"\\\\r\\\\n\r\n\r\n", u"\r\n\\"};
  for (const std::u16string& text : texts)
    EXPECT_EQ(pelorn::UnescapeSendText(pelorn::EscapeSendText(text)), text);
}
