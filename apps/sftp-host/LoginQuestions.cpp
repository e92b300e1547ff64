#include "LoginQuestions.h"

#include <string_view>

namespace pelorn::host {

std::string LoginQuestion(const std::string& account, const std::string& serverQuestion, bool retry) {
  std::string_view asked = serverQuestion;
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
