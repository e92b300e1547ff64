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

int CPelornIniFile::Protect(std::u16string& value, bool encrypt) const {
  const std::u16string version = CIniFile::GetValue(u"SessionInfo", u"Version", u"");
  if (version.compare(u"5.0") > 0) {
    return encrypt ? CSshUtil::EncryptSessionPassword(value, version)
                   : CSshUtil::DecryptSessionPassword(value, version);
  }
  std::string keyText;
  if (!pelorn::GetProtectionKeyText(keyText)) return 0;
  return encrypt ? CSshUtil::EncryptString(keyText, value, kFixedCipher, kFixedEncoding)
                 : CSshUtil::DecryptString(keyText, value, kFixedCipher, kFixedEncoding);
}

std::u16string CPelornIniFile::GetPassword(const std::u16string& section,
                                           const std::u16string& key) const {
  std::u16string value = CIniFile::GetValue(section, key, u"");
  return Protect(value, false) ? value : std::u16string();
}

void CPelornIniFile::SetPassword(const std::u16string& section, const std::u16string& key,
                                 const std::u16string& password) {
  std::u16string value = password;
  // A password that could not be encrypted is never stored in the clear.
  SetValue(section, key, Protect(value, true) ? value : std::u16string());
}
