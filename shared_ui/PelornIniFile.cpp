/*
 * Adds range-checked integers and encrypted passwords to the plain ini file. GetPassword and
 * SetPassword share Protect, which picks the scheme from the version entry held in the content at
 * that moment, so that entry must be the same when a password is stored and when it is read back.
 */
#include <pelorn/shared_ui/PelornIniFile.h>

#include <pelorn/platform/SshUtil.h>

CPelornIniFile::CPelornIniFile(const char16_t* path) {
  if (path && Read(path)) m_strFilePath = path;
}

CPelornIniFile::~CPelornIniFile() = default;

int CPelornIniFile::GetValue(const std::u16string& section, const std::u16string& key, int def,
                             int min, int max) const {
  int value = CIniFile::GetValue(section, key, def);
  // An outlier is replaced by the default, not clamped: with 1 to 10 and default 5, a stored 12
  // gives 5.
  if (min <= max && (value < min || value > max)) return def;
  return value;
}

int CPelornIniFile::Protect(std::u16string& value, bool encrypt) const {
  const std::u16string version = CIniFile::GetValue(u"SessionInfo", u"Version", u"");
  if (version.compare(u"5.0") > 0) {
    return encrypt ? CSshUtil::EncryptSessionPassword(value, version)
                   : CSshUtil::DecryptSessionPassword(value, version);
  }
  return encrypt ? pelorn::EncryptWithInstallationKey(value) : pelorn::DecryptWithInstallationKey(value);
}

std::u16string CPelornIniFile::GetPassword(const std::u16string& section,
                                           const std::u16string& key) const {
  std::u16string value = CIniFile::GetValue(section, key, u"");
  // Protect works in place on this local copy, so whatever a failed decryption leaves in it is
  // dropped.
  return Protect(value, false) ? value : std::u16string();
}

void CPelornIniFile::SetPassword(const std::u16string& section, const std::u16string& key,
                                 const std::u16string& password) {
  std::u16string value = password;
  // A password that could not be encrypted is never stored in the clear.
  SetValue(section, key, Protect(value, true) ? value : std::u16string());
}
