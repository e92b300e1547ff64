/*
 * Tests url_encode, whose result is a C string released with free and whose length comes back
 * through an optional pointer. Fixed cases pin exact outputs, and a random run sends the output
 * through a strict decoder written here. That decoder accepts only unreserved bytes and % with two
 * upper-case digits, so a round trip checks both the content and the form.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include <pelorn/web_search/UrlEncode.h>

namespace {

struct Encoded {
  std::string text;
  // No real length is -1, so a call that never sets the length fails the later comparison.
  int length = -1;
};

Encoded Encode(const std::string& bytes) {
  Encoded e;
  std::unique_ptr<char, decltype(&std::free)> out(
      url_encode(bytes.data(), static_cast<int>(bytes.size()), &e.length), &std::free);
  // The copy stops at the first zero byte. Nothing is lost as long as zero bytes in the input come
  // out as %00.
  if (out) e.text = out.get();
  return e;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // lower-case digits are not what the encoder writes
}

bool IsUnreserved(unsigned char c) {
  // In the default C locale isalnum is false for bytes above 0x7F, so a raw high byte makes Decode
  // fail. The tilde is not in the set either, in line with the case that expects %7E.
  return std::isalnum(c) || c == '-' || c == '.' || c == '_';
}

// Decodes the encoder's output; false when a byte is neither unreserved nor part of "%XX".
bool Decode(const std::string& encoded, std::string& decoded) {
  decoded.clear();
  for (size_t i = 0; i < encoded.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(encoded[i]);
    if (c == '%') {
      // Both digits must exist: for "%4" i is 0 and the size is 2, so 0 + 2 >= 2 refuses it before
      // any read past the end.
      if (i + 2 >= encoded.size()) return false;
      int hi = HexValue(encoded[i + 1]), lo = HexValue(encoded[i + 2]);
      if (hi < 0 || lo < 0) return false;
      decoded.push_back(static_cast<char>(hi * 16 + lo));
      // Skips the two digits; the loop's own step then passes the percent sign.
      i += 2;
    } else if (IsUnreserved(c)) {
      decoded.push_back(static_cast<char>(c));
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

TEST(UrlEncode, EncodesEveryByteButTheUnreservedOnes) {
  struct Case { const char* name; std::string input; std::string output; };
  const Case cases[] = {
      {"space becomes %20", "a b", "a%20b"},
      {"tilde is escaped", "~", "%7E"},
      {"UTF-8 bytes each on their own", "\xC3\xA9", "%C3%A9"},
      {"unreserved text unchanged", "A-Z_0.9", "A-Z_0.9"},
      {"empty input", "", ""},
      {"zero byte inside", std::string("a\0b", 3), "a%00b"},
      {"reserved characters", "+/:?&=#%", "%2B%2F%3A%3F%26%3D%23%25"},
      {"high and low bytes", "\x01\x7F\x80\xFF", "%01%7F%80%FF"},
  };
  for (const auto& c : cases) {
    Encoded e = Encode(c.input);
    EXPECT_EQ(e.text, c.output) << c.name;
    EXPECT_EQ(e.length, static_cast<int>(c.output.size())) << c.name;
  }
}

TEST(UrlEncode, DoesNotReadPastTheGivenLength) {
  const char text[] = "ab cd";
  int length = -1;
  // Only 2 of the 5 characters are offered, so reading on would show up as "ab%20cd".
  std::unique_ptr<char, decltype(&std::free)> out(url_encode(text, 2, &length), &std::free);
  EXPECT_STREQ(out.get(), "ab");
  EXPECT_EQ(length, 2);
}

TEST(UrlEncode, BadArgumentsGiveEmptyTextAndOutputLengthIsOptional) {
  int length = -1;
  std::unique_ptr<char, decltype(&std::free)> negative(url_encode("abc", -5, &length), &std::free);
  EXPECT_STREQ(negative.get(), "");
  EXPECT_EQ(length, 0);
  std::unique_ptr<char, decltype(&std::free)> null(url_encode(nullptr, 4, &length), &std::free);
  EXPECT_STREQ(null.get(), "");
  EXPECT_EQ(length, 0);
  std::unique_ptr<char, decltype(&std::free)> noLength(url_encode("x y", 3, nullptr), &std::free);
  EXPECT_STREQ(noLength.get(), "x%20y");
}

TEST(UrlEncode, RandomBytesDecodeBackAndUseOnlyUnreservedOrEscapes) {
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> byte(0, 255), size(0, 300);
  for (int round = 0; round < 2000; ++round) {
    std::string input(static_cast<size_t>(size(random)), '\0');
    for (char& c : input) c = static_cast<char>(byte(random));
    Encoded e = Encode(input);
    std::string decoded;
    ASSERT_TRUE(Decode(e.text, decoded)) << "round " << round << ": " << e.text;
    ASSERT_EQ(decoded, input) << "round " << round;
    ASSERT_EQ(e.length, static_cast<int>(e.text.size())) << "round " << round;
  }
}
