/*
 * Builds hashed known_hosts names and tells whether the SSH configuration wants them. The overload
 * without a salt draws one and passes it to the other, which does the hashing.
 */
#include "KnownHostsNames.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sodium.h>

#include "SshClientConfig.h"

namespace pelorn::host {
namespace {
std::string Base64(const unsigned char* bytes, std::size_t size) {
  std::string text(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
  // The encoded length includes the terminator: 20 bytes give 28 characters plus a null, which is
  // cut off here.
  text.resize(text.find('\0'));
  return text;
}
}  // namespace

std::string HashKnownHostsName(const std::string& name, const unsigned char (&salt)[20]) {
  unsigned char mac[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  // A failed HMAC gives an empty string, never a partial entry.
  if (!HMAC(EVP_sha1(), salt, sizeof salt, reinterpret_cast<const unsigned char*>(name.data()), name.size(), mac,
            &size))
    return {};
  return "|1|" + Base64(salt, sizeof salt) + "|" + Base64(mac, size);
}

std::string HashKnownHostsName(const std::string& name) {
  unsigned char salt[20];
  randombytes_buf(salt, sizeof salt);
  return HashKnownHostsName(name, salt);
}

bool SshConfigHashesKnownHosts(const std::string& host, const std::string& userConfig,
                               const std::string& systemConfig) {
  // Any value other than exactly "yes" counts as no.
  return SshConfigValue(host, "hashknownhosts", userConfig, systemConfig) == "yes";
}

}  // namespace pelorn::host
