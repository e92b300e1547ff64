/*
 * Splits a written target into user, host and port, and checks each piece by its characters alone,
 * with no name lookup. The last "@" ends the user, and a leading "[" then decides whether the rest
 * is read as an IPv6 address or as a name. Each refusal goes through Fail, which sets the message
 * and yields the empty result in one step; on success the error string is left untouched.
 */
#include "SftpTarget.h"

#include <algorithm>
#include <cctype>

namespace pelorn::demo {
namespace {

// The cast matters: std::isalnum is undefined for a negative char, which a non-ASCII byte can be.
bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

bool IsIpv6Char(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
}

// A decimal port 1..65535, digits only.
bool ParsePort(std::string_view text, int& port) {
  // Five characters at most keep the sum within 99999, so it cannot overflow; "00022" still reads
  // as 22.
  if (text.empty() || text.size() > 5) return false;
  int value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = value * 10 + (c - '0');
  }
  if (value < 1 || value > 65535) return false;
  port = value;
  return true;
}

std::optional<SftpTarget> Fail(std::string& error, std::string message) {
  error = std::move(message);
  return std::nullopt;
}

}  // namespace

std::optional<SftpTarget> ParseSftpTarget(std::string_view text, std::string& error) {
  // No "USER@": the user the SSH configuration gives for the host, else the login name.
  const std::size_t at = text.rfind('@');
  SftpTarget target;
  // Splitting at the last "@" lets a user name hold one: "a@b@host" gives user "a@b" and host
  // "host".
  const std::string_view user = at == std::string_view::npos ? std::string_view() : text.substr(0, at);
  std::string_view rest = at == std::string_view::npos ? text : text.substr(at + 1);
  if (at != std::string_view::npos && user.empty()) return Fail(error, "the user name is empty");
  if (text.empty()) return Fail(error, "give the target as [USER@]HOST[:PORT]");
  if (!user.empty() && user.front() == '-') return Fail(error, "a user name cannot start with \"-\"");
  if (std::any_of(user.begin(), user.end(), [](char c) {
        return std::iscntrl(static_cast<unsigned char>(c)) || c == ' ' || c == ':' || c == '/';
      }))
    return Fail(error, "the user name holds a space, \":\", \"/\" or a control character");
  target.user = std::string(user);

  std::string_view host;
  std::string_view port;
  bool hasPort = false;
  if (!rest.empty() && rest.front() == '[') {
    const std::size_t close = rest.find(']');
    if (close == std::string_view::npos) return Fail(error, "the IPv6 address has no closing \"]\"");
    // For "[::1]:2222" the bracket closes at 4, so the host is the 3 characters "::1" and ":2222"
    // is left over.
    host = rest.substr(1, close - 1);
    const std::string_view after = rest.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return Fail(error, "only \":PORT\" may follow the IPv6 address");
      port = after.substr(1);
      hasPort = true;
    }
    if (host.find(':') == std::string_view::npos || !std::all_of(host.begin(), host.end(), IsIpv6Char))
      return Fail(error, "\"" + std::string(host) + "\" is not an IPv6 address");
  } else {
    const std::size_t colon = rest.find(':');
    // Without a colon the count is npos, which takes the whole rest.
    host = rest.substr(0, colon);
    if (colon != std::string_view::npos) {
      if (rest.find(':', colon + 1) != std::string_view::npos)
        return Fail(error, "put an IPv6 address in brackets, as in user@[::1]:22");
      port = rest.substr(colon + 1);
      hasPort = true;
    }
    if (host.empty()) return Fail(error, "the host name is empty");
    if (host.front() == '-' || host.front() == '.' || !std::all_of(host.begin(), host.end(), IsNameChar))
      return Fail(error, "\"" + std::string(host) + "\" is not a host name or address");
  }
  if (host.empty()) return Fail(error, "the host name is empty");
  // "host:" is refused for its empty port, while "host" skips the check and keeps port 0.
  if (hasPort && !ParsePort(port, target.port))
    return Fail(error, "the port \"" + std::string(port) + "\" is not a number from 1 to 65535");
  target.host = std::string(host);
  return target;
}

}  // namespace pelorn::demo
