#include "LoginQuestions.h"

#include <string_view>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <pelorn/platform/Text.h>

namespace pelorn::host {
namespace {
// The server's words without what could change how the rest of the question reads: control
// characters other than a line break, and invisible format characters (a right-to-left
// override would show the account named after them backwards).
std::string Printable(const std::string& text) {
  const std::u16string wide = FromUtf8(text);
  std::u16string kept;
  const auto size = static_cast<int32_t>(wide.size());
  for (int32_t next = 0; next < size;) {
    const int32_t start = next;
    UChar32 c = 0;
    U16_NEXT(wide.data(), next, size, c);
    const int8_t type = u_charType(c);
    if (c == u'\n' || (type != U_CONTROL_CHAR && type != U_FORMAT_CHAR))
      kept.append(wide, static_cast<std::size_t>(start), static_cast<std::size_t>(next - start));
  }
  return ToUtf8(kept);
}
}  // namespace

std::string LoginQuestion(const std::string& account, const std::string& serverQuestion, bool retry) {
  const std::string printable = Printable(serverQuestion);
  std::string_view asked = printable;
  const auto trim = [&asked] {
    while (!asked.empty() && (asked.front() == ' ' || asked.front() == '\t' || asked.front() == '\n' || asked.front() == '\r'))
      asked.remove_prefix(1);
    while (!asked.empty() && (asked.back() == ' ' || asked.back() == '\t' || asked.back() == '\n' ||
                              asked.back() == '\r' || asked.back() == ':'))
      asked.remove_suffix(1);
  };
  trim();
  if (asked.starts_with('(')) {
    if (const std::size_t close = asked.find(") "); close != std::string_view::npos) {
      asked.remove_prefix(close + 2);
      trim();
    }
  }
  const std::string subject = asked.empty() ? "Answer" : std::string(asked);
  std::string question = subject + " for " + account + ":";
  if (!retry) return question;
  const bool password = subject == "Password" || subject == "password";
  return std::string(password ? "Wrong password" : "Wrong answer") + ", try again.\n" + question;
}

}  // namespace pelorn::host
