/*
 * Protects text values in place with XChaCha20-Poly1305 and stores them as base64. Each public
 * call derives a key by hashing a key text with a scheme name and a context, hands it to Seal or
 * Open through a callback, and wipes it afterwards. Session passwords mix in a version text,
 * whereas the fixed scheme uses a constant context. The installation-key functions fetch the key
 * text themselves and then go through the fixed scheme. Results are 1 for success and 0 for
 * failure.
 */
#include <pelorn/platform/SshUtil.h>

#include <sodium.h>
#include <string.h>  // explicit_bzero

#include <pelorn/platform/LazySymbol.h>

#include <array>
#include <string_view>

#include <pelorn/platform/SecretKeySetting.h>
#include <pelorn/platform/SecretText.h>
#include <pelorn/platform/Text.h>

namespace {

using Key = std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES>;
// Also authenticated along with the ciphertext, so changing it in a stored value makes decryption
// fail.
constexpr unsigned char kFormatByte = 1;  // first byte of every stored value
constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;

// sodium_init returns 0 the first time and 1 when already done, so just a negative value is a
// failure. The static keeps the answer for later calls.
bool SodiumReady() {
  static const bool ready = PELORN_SODIUM(sodium_init)() >= 0;
  return ready;
}

// Writes the length, as 8 bytes with the lowest first, before the text. Without it the fields
// "ab", "c" and "a", "bc" would feed the hash the same bytes and give the same key.
void HashField(crypto_generichash_state& state, std::string_view field) {
  unsigned char length[8];
  std::uint64_t n = field.size();
  for (int i = 0; i < 8; ++i) length[i] = static_cast<unsigned char>(n >> (8 * i));
  PELORN_SODIUM(crypto_generichash_update)(&state, length, sizeof length);
  PELORN_SODIUM(crypto_generichash_update)(&state, reinterpret_cast<const unsigned char*>(field.data()),
                            field.size());
}

// The key of one scheme: a keyed hash of the key text and the scheme's context.
Key DeriveKey(std::string_view keyText, std::string_view scheme, std::string_view context) {
  // Field order and the fixed label are part of the key: changing either makes values already
  // stored unreadable.
  Key key{};
  crypto_generichash_state state;
  PELORN_SODIUM(crypto_generichash_init)(&state, nullptr, 0, key.size());
  HashField(state, "pelorn protected value");
  HashField(state, keyText);
  HashField(state, scheme);
  HashField(state, context);
  PELORN_SODIUM(crypto_generichash_final)(&state, key.data(), key.size());
  return key;
}

// Expects the caller to have passed SodiumReady, as both key wrappers do.
bool Seal(const Key& key, std::u16string& value) {
  std::string plain = pelorn::ToUtf8(value);
  const std::size_t nonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
  // Layout: format byte, nonce, ciphertext, tag. A 5-byte text takes 1 + 24 + 5 + 16 = 46 bytes,
  // which become 64 base64 characters.
  std::string sealed(1 + nonceBytes + plain.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES,
                     '\0');
  auto* out = reinterpret_cast<unsigned char*>(sealed.data());
  out[0] = kFormatByte;
  // A fresh nonce for each call, because repeating one under the same key would break the cipher's
  // protection. Sealing the same text twice therefore gives different results.
  PELORN_SODIUM(randombytes_buf)(out + 1, nonceBytes);
  unsigned long long cipherBytes = 0;
  PELORN_SODIUM(crypto_aead_xchacha20poly1305_ietf_encrypt)(
      out + 1 + nonceBytes, &cipherBytes, reinterpret_cast<const unsigned char*>(plain.data()),
      plain.size(), out, 1, nullptr, out + 1, key.data());
  std::string text(sodium_base64_ENCODED_LEN(sealed.size(), kVariant), '\0');
  PELORN_SODIUM(sodium_bin2base64)(text.data(), text.size(), out, sealed.size(), kVariant);
  text.resize(text.size() - 1);  // the terminating NUL
  // The protected text is longer than the clear one: the clear text's buffer would be freed
  // as it stands, so it is wiped first.
  pelorn::WipeText(value);
  value = pelorn::FromUtf8(text);
  pelorn::WipeText(plain);
  return true;
}

// Reverses Seal. `value` is replaced after the tag has been verified, so a failure leaves it as it
// was.
bool Open(const Key& key, std::u16string& value) {
  const std::string text = pelorn::ToUtf8(value);
  // Base64 text is longer than the bytes it decodes to, so its own length is room enough.
  std::string sealed(text.size(), '\0');
  std::size_t sealedBytes = 0;
  // With no characters to ignore and no end pointer, spaces, line breaks or trailing text make
  // decoding fail.
  if (PELORN_SODIUM(sodium_base642bin)(reinterpret_cast<unsigned char*>(sealed.data()), sealed.size(),
                        text.data(), text.size(), nullptr, &sealedBytes, nullptr, kVariant) != 0)
    return false;
  const std::size_t nonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
  const std::size_t overhead = 1 + nonceBytes + crypto_aead_xchacha20poly1305_ietf_ABYTES;
  const auto* in = reinterpret_cast<const unsigned char*>(sealed.data());
  // The length test also keeps the subtractions below from wrapping round. A sealed empty text is
  // exactly 41 bytes and passes.
  if (sealedBytes < overhead || in[0] != kFormatByte) return false;
  std::string plain(sealedBytes - overhead, '\0');
  unsigned long long plainBytes = 0;
  // Fails on a wrong key as well as on altered data; the two cannot be told apart here.
  if (PELORN_SODIUM(crypto_aead_xchacha20poly1305_ietf_decrypt)(
          reinterpret_cast<unsigned char*>(plain.data()), &plainBytes, nullptr,
          in + 1 + nonceBytes, sealedBytes - 1 - nonceBytes, in, 1, in + 1, key.data()) != 0)
    return false;
  plain.resize(plainBytes);
  value = pelorn::FromUtf8(plain);
  pelorn::WipeText(plain);
  return true;
}

// Other numbers make WithFixedKey return 0 before a key is derived, with the value untouched.
bool KnownScheme(int cipher, int encoding) { return cipher == 0 && encoding == 0; }

template <class Fn>
int WithSessionKey(const std::u16string& version, Fn fn) {
  // The version is part of the key, so a password sealed under one version text opens only with
  // that same text.
  std::string keyText;
  if (!SodiumReady() || !pelorn::GetProtectionKeyText(keyText)) return 0;
  Key key = DeriveKey(keyText, "session", pelorn::ToUtf8(version));
  // The key text is wiped as soon as the key exists, before `fn` runs.
  explicit_bzero(keyText.data(), keyText.size());
  int result = fn(key) ? 1 : 0;
  explicit_bzero(key.data(), key.size());
  return result;
}

template <class Fn>
int WithFixedKey(const std::string& keyText, int cipher, int encoding, Fn fn) {
  // An empty key text is refused, since hashing it would still give a usable key that anyone could
  // derive.
  if (!SodiumReady() || keyText.empty() || !KnownScheme(cipher, encoding)) return 0;
  Key key = DeriveKey(keyText, "fixed", "0.0");
  int result = fn(key) ? 1 : 0;
  explicit_bzero(key.data(), key.size());
  return result;
}

}  // namespace

int CSshUtil::EncryptString(const std::string& keyText, std::u16string& value, int cipher,
                            int encoding) {
  return WithFixedKey(keyText, cipher, encoding, [&](const Key& k) { return Seal(k, value); });
}

int CSshUtil::DecryptString(const std::string& keyText, std::u16string& value, int cipher,
                            int encoding) {
  return WithFixedKey(keyText, cipher, encoding, [&](const Key& k) { return Open(k, value); });
}

int CSshUtil::EncryptSessionPassword(std::u16string& value, const std::u16string& version) {
  return WithSessionKey(version, [&](const Key& k) { return Seal(k, value); });
}

int CSshUtil::DecryptSessionPassword(std::u16string& value, const std::u16string& version) {
  return WithSessionKey(version, [&](const Key& k) { return Open(k, value); });
}

namespace pelorn {
namespace {
// Both must be a pair KnownScheme accepts, or the installation-key functions would return 0 for
// every value.
constexpr int kFixedCipher = 0;
constexpr int kFixedEncoding = 0;

// Passes on the key text rather than a derived key, because EncryptString and DecryptString derive
// their own. Without a key text `fn` is not run and the result is 0.
template <class Fn>
int WithInstallationKey(Fn fn) {
  std::string keyText;
  if (!GetProtectionKeyText(keyText)) return 0;
  const int result = fn(keyText);
  WipeText(keyText);
  return result;
}
}  // namespace

// The result is an ordinary fixed-scheme value, which DecryptString opens too when given the same
// key text.
int EncryptWithInstallationKey(std::u16string& value) {
  return WithInstallationKey([&](const std::string& key) {
    return CSshUtil::EncryptString(key, value, kFixedCipher, kFixedEncoding);
  });
}

// On 0 the value still holds its protected text, so callers must check the result before using it
// as clear text.
int DecryptWithInstallationKey(std::u16string& value) {
  return WithInstallationKey([&](const std::string& key) {
    return CSshUtil::DecryptString(key, value, kFixedCipher, kFixedEncoding);
  });
}
}  // namespace pelorn
