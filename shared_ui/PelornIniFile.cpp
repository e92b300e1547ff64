#include <pelorn/shared_ui/PelornIniFile.h>

#include <pelorn/platform/SecretKeySetting.h>
#include <pelorn/platform/SshUtil.h>

namespace {
// The fixed-key scheme's cipher and encoding numbers.
constexpr int kFixedCipher = 0;
constexpr int kFixedEncoding = 0;
}  // namespace

CPelornIniFile::CPelornIniFile(const char16_t* path) {
  if (path && Read(path)) m_strFilePath = path;
}

CPelornIniFile::~CPelornIniFile() = default;

int CPelornIniFile::GetValue(const std::u16string& section, const std::u16string& key, int def,
                             int min, int max) const {
  int value = CIniFile::GetValue(section, key, def);
  if (min <= max && (value < min || value > max)) return def;
  return value;
}

bool CPelornIniFile::UsesSessionScheme(std::u16string& version) const {
  version = CIniFile::GetValue(u"SessionInfo", u"Version", u"");
  return version.compare(u"5.0") > 0;
}

std::u16string CPelornIniFile::GetPassword(const std::u16string& section,
                                           const std::u16string& key) const {
  std::u16string value = CIniFile::GetValue(section, key, u"");
  std::u16string version;
  int ok = 0;
  if (UsesSessionScheme(version)) {
    ok = CSshUtil::DecryptSessionPassword(value, version);
  } else {
    std::string keyText;
    ok = pelorn::GetProtectionKeyText(keyText) &&
         CSshUtil::DecryptString(keyText, value, kFixedCipher, kFixedEncoding);
  }
  return ok ? value : std::u16string();
}

void CPelornIniFile::SetPassword(const std::u16string& section, const std::u16string& key,
                                 const std::u16string& password) {
  std::u16string value = password;
  std::u16string version;
  int ok = 0;
  if (UsesSessionScheme(version)) {
    ok = CSshUtil::EncryptSessionPassword(value, version);
  } else {
    std::string keyText;
    ok = pelorn::GetProtectionKeyText(keyText) &&
         CSshUtil::EncryptString(keyText, value, kFixedCipher, kFixedEncoding);
  }
  // A password that could not be encrypted is never stored in the clear.
  SetValue(section, key, ok ? value : std::u16string());
}
