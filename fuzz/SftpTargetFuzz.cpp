// The demo's --sftp text over arbitrary bytes: a target it accepts has a host (and a user, or
// none: the SSH configuration's), a port in 1..65535 or 0 (none given), no "-" in front of
// either, and reads back as the same target when written out again; a refusal always says why.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "SftpTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto target = pelorn::demo::ParseSftpTarget(text, error);
  if (!target) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (target->host.empty() || (!target->user.empty() && target->user.front() == '-') || target->host.front() == '-' ||
      target->port < 0 || target->port > 65535)
    std::abort();
  const bool ipv6 = target->host.find(':') != std::string::npos;
  const std::string host = ipv6 ? "[" + target->host + "]" : target->host;
  const std::string again =
      (target->user.empty() ? std::string() : target->user + "@") + host + (target->port ? ":" + std::to_string(target->port) : std::string());
  std::string error2;
  const auto reread = pelorn::demo::ParseSftpTarget(again, error2);
  if (!reread || reread->user != target->user || reread->host != target->host || reread->port != target->port)
    std::abort();
  return 0;
}
