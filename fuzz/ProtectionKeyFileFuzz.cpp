// The files the protection key comes from, as they may be found (damaged, foreign, hostile):
// any bytes as the per-user key file, and for one input in four as the installation's
// setting file instead. The key text is had or refused, never half-read: a key in use is
// printable and non-empty, a per-user key file that exists is never replaced (the secrets
// protected under it would be lost), and a key that was had protects and opens a value.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <pelorn/platform/SecretKeySetting.h>
#include <pelorn/platform/SshUtil.h>
#include <pelorn/platform/Text.h>

#include "FuzzHome.h"

namespace fs = std::filesystem;

namespace {

fs::path g_root;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_root = pelorn::fuzz::MakePrivateHome("keyfile");
  std::filesystem::create_directories(g_root / "etc/Quintaro");
  std::filesystem::create_directories(g_root / "Quintaro");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const fs::path userKey = pelorn::UserKeyFilePath();
  const fs::path setting = g_root / "etc/Quintaro/pelorn-crypto.conf";
  const bool installation = size > 0 && data[0] % 4 == 1;
  fs::remove(installation ? userKey : setting);
  std::ofstream(installation ? setting : userKey, std::ios::binary | std::ios::trunc) << bytes;

  std::string key;
  const int had = pelorn::GetProtectionKeyText(key);
  if (!had != key.empty()) std::abort();
  if (!installation) {
    if (pelorn::fuzz::FileContents(userKey) != bytes) std::abort();
    for (char c : key)
      if (c < 0x21 || c > 0x7e) std::abort();
  }
  if (had) {
    std::u16string value = u"secret";
    if (!pelorn::EncryptWithInstallationKey(value)) std::abort();
    if (!pelorn::DecryptWithInstallationKey(value) || value != u"secret") std::abort();
  }
  return 0;
}
