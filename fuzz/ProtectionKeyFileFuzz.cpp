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
#include <iterator>
#include <string>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/SecretKeySetting.h>
#include <pelorn/platform/SshUtil.h>
#include <pelorn/platform/Text.h>

namespace fs = std::filesystem;

namespace {

fs::path g_root;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/pelorn-fuzz-keyfile-XXXXXX";
  if (!mkdtemp(folder)) std::abort();
  g_root = folder;
  for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) setenv(var, folder, 1);
  setenv("XDG_CONFIG_DIRS", (g_root / "etc").c_str(), 1);
  fs::create_directories(g_root / "etc/Quintaro");
  fs::create_directories(g_root / "Quintaro");
  pelorn::SetAppLogSink([](int, const std::u16string&) {});
  std::atexit([] { fs::remove_all(g_root); });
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
    if (Contents(userKey) != bytes) std::abort();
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
