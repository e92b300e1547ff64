// Protected passwords as a settings file may hold them (damaged, foreign or hostile): any text
// is decrypted under the fixed-key and the session schemes, and any bytes are read as a
// session file whose every entry is asked for as a password. A value that does not decrypt is
// left exactly as it was; a value this installation protected reads back as itself, and no
// change to one character of it is taken as a password.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <pelorn/platform/SshUtil.h>
#include <pelorn/platform/Text.h>
#include <pelorn/shared_ui/PelornIniFile.h>

#include "FuzzHome.h"

namespace fs = std::filesystem;

namespace {

fs::path g_root;
const std::string kKeyText = "fuzz key text";
const char16_t kBase64[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Decrypting `text` fails and changes nothing, or succeeds; whether it succeeded.
bool DecryptsOrStays(const std::u16string& text, int scheme, const std::u16string& version) {
  std::u16string value = text;
  int opened = 0;
  switch (scheme) {
    case 0: opened = CSshUtil::DecryptString(kKeyText, value, 0, 0); break;
    case 1: opened = CSshUtil::DecryptSessionPassword(value, version); break;
    default: opened = pelorn::DecryptWithInstallationKey(value); break;
  }
  if (!opened && value != text) std::abort();
  return opened != 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_root = pelorn::fuzz::MakePrivateHome("protected");
  fs::create_directories(g_root / "etc/Quintaro");
  std::ofstream(g_root / "etc/Quintaro/pelorn-crypto.conf") << "[Crypto]\nKeyText=" << kKeyText << "\n";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string text = pelorn::FromUtf8(bytes);
  const std::u16string version = text.substr(0, 4);
  for (int scheme = 0; scheme < 3; ++scheme) DecryptsOrStays(text, scheme, version);

  // A value protected here reads back as itself; one character changed, it is refused.
  std::u16string sealed = text;
  if (!CSshUtil::EncryptString(kKeyText, sealed, 0, 0)) std::abort();
  std::u16string opened = sealed;
  if (!CSshUtil::DecryptString(kKeyText, opened, 0, 0) || opened != text) std::abort();
  if (!sealed.empty() && size > 0) {
    const std::size_t at = data[0] % sealed.size();
    const char16_t replacement = kBase64[(data[size - 1] % 63 + (sealed[at] % 64) + 1) % 64];
    std::u16string changed = sealed;
    changed[at] = replacement == sealed[at] ? u'!' : replacement;
    if (DecryptsOrStays(changed, 0, version)) std::abort();
  }

  // The bytes as a session file: every entry asked for as a password.
  const fs::path file = g_root / "session.ini";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  const CPelornIniFile ini(pelorn::FromUtf8(file.string()).c_str());
  int asked = 0;
  for (const std::u16string& section : ini.GetSectionNames()) {
    for (const std::u16string& key : ini.GetKeyNames(section)) {
      ini.GetPassword(section, key);
      if (++asked > 64) return 0;
    }
  }
  return 0;
}
