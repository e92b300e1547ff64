#pragma once
// What the SSH client configuration says for a host, as the SSH client itself reads it
// (`ssh -G`, every Include and Match followed): the user's file first (when it exists), then
// the system's, the first value given winning.
#include <optional>
#include <string>

namespace pelorn::host {

// The value of `keyword` (lower case, as `ssh -G` prints it: "user", "hashknownhosts") for
// `host`; nothing when the client cannot be asked or gives none.
std::optional<std::string> SshConfigValue(const std::string& host, const std::string& keyword,
                                          const std::string& userConfig,
                                          const std::string& systemConfig = "/etc/ssh/ssh_config");

}  // namespace pelorn::host
