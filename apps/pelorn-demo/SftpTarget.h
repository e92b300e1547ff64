#pragma once
// The --sftp argument of pelorn-demo: [USER@]HOST[:PORT] (no user: the one the SSH
// configuration gives for the host, else the login name; no port: the one ~/.ssh/config gives
// for the host, else 22), the host a name (an alias of the SSH configuration), an IPv4 address or
// an IPv6 address in brackets ("[::1]:2222"). Pure, so every spelling is easy to test.
#include <optional>
#include <string>
#include <string_view>

namespace pelorn::demo {

struct SftpTarget {
  std::string user, host;  // user empty: the SSH configuration's
  int port = 0;  // not given: the user's SSH configuration's port for the host, else 22
  std::string identityFile;
};

// The target written in `text`, or nothing with `error` saying in words what is wrong.
std::optional<SftpTarget> ParseSftpTarget(std::string_view text, std::string& error);

}  // namespace pelorn::demo
