#pragma once
// Host names of known_hosts entries in the hashed form the SSH client writes when its
// configuration says `HashKnownHosts yes` (Debian's default): "|1|SALT|HASH", base64 of a
// random 20-byte salt and of HMAC-SHA1(salt, name), so the file does not list the hosts.
#include <string>

namespace pelorn::host {

// `name` ("host", or "[host]:port" off port 22) hashed with a fresh random salt.
std::string HashKnownHostsName(const std::string& name);
// The same with the salt given (20 bytes), for a fixed result.
std::string HashKnownHostsName(const std::string& name, const unsigned char (&salt)[20]);
// True when the SSH client configuration for `host` asks for hashed names, as the SSH client
// itself reads it (`ssh -G`): the user's `userConfig` first (when it exists), then the
// system's `systemConfig`, the first value given winning; false when that cannot be told.
bool SshConfigHashesKnownHosts(const std::string& host, const std::string& userConfig,
                               const std::string& systemConfig = "/etc/ssh/ssh_config");

}  // namespace pelorn::host
