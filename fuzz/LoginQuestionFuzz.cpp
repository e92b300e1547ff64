// A server's login question over arbitrary bytes: the question asked always names the
// account and ends with ":", and a retry says first that the last answer was wrong.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "LoginQuestions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string asked(reinterpret_cast<const char*>(data), size);
  const std::string account = "someone@example.org";
  const std::string first = pelorn::host::LoginQuestion(account, asked, false);
  if (!first.ends_with(" for " + account + ":")) std::abort();
  const std::string retry = pelorn::host::LoginQuestion(account, asked, true);
  if (!retry.starts_with("Wrong ") || !retry.ends_with(first)) std::abort();
  return 0;
}
