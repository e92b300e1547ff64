#pragma once
// String protection for passwords kept in settings files: authenticated encryption
// (XChaCha20-Poly1305) under a key derived from a key text and a context, stored as
// printable base64 text. A damaged, truncated or foreign value fails to decrypt.
#include <string>

#include <pelorn/platform/Export.h>

class PELORN_API CSshUtil {
 public:
  // Encrypts `value` in place under `keyText`. `cipher` and `encoding` choose the scheme;
  // only 0, 0 (XChaCha20-Poly1305, base64) exists. 1 on success; 0 (value unchanged) for
  // another scheme or an empty key text.
  static int EncryptString(const std::string& keyText, std::u16string& value, int cipher,
                           int encoding);
  // Decrypts in place what EncryptString produced with the same key text and scheme. 0
  // (value unchanged) when it is damaged, foreign or of another key.
  static int DecryptString(const std::string& keyText, std::u16string& value, int cipher,
                           int encoding);
  // Encrypts a session password in place for the file layout `version`, under the
  // protection key of the installation (pelorn::GetProtectionKeyText). 1 on success.
  static int EncryptSessionPassword(std::u16string& value, const std::u16string& version);
  // Decrypts what EncryptSessionPassword produced for the same version text. 0 (value
  // unchanged) on any failure.
  static int DecryptSessionPassword(std::u16string& value, const std::u16string& version);
};

namespace pelorn {
// The fixed-key scheme (0, 0) under the installation's key text (GetProtectionKeyText): what
// protected ini values and the screen-lock password use. 1 on success; 0 (value unchanged)
// when there is no key text or the value cannot be decrypted.
PELORN_API int EncryptWithInstallationKey(std::u16string& value);
PELORN_API int DecryptWithInstallationKey(std::u16string& value);
}  // namespace pelorn
