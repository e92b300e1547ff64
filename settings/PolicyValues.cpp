#include <pelorn/settings/PolicyValues.h>

#include <pelorn/platform/Registry.h>

namespace pelorn {
namespace {

// An expandable string (a common form for paths): GetValue reads it as text, like REG_SZ.
constexpr unsigned kRegExpandSz = 2;

// Reads policy values as GetValue does (the default when a value is absent or of another
// type) and notes the hive of each value it found; one hive read per number.
class PolicyReader {
 public:
  PolicyReader(PolicySettings& values, const CRegistry& key, PolicySource hive)
      : m_values(values), m_key(key), m_hive(hive) {}

  void Number(PolicyValue id, int& member, int def) {
    unsigned char data[4] = {};
    unsigned length = sizeof data;
    unsigned type = REG_NONE;
    if (m_key.QueryValue(PolicyValueName(id), data, &length, &type) && type == REG_DWORD &&
        length == sizeof data) {
      member = static_cast<int>(data[0] | data[1] << 8 | data[2] << 16 | unsigned{data[3]} << 24);
      Found(id);
    } else {
      member = def;
    }
  }
  void Text(PolicyValue id, std::u16string& member, const std::u16string& def) {
    unsigned length = 0;
    unsigned type = REG_NONE;
    const bool isText = m_key.QueryValue(PolicyValueName(id), nullptr, &length, &type) &&
                        (type == REG_SZ || type == kRegExpandSz);
    member = m_key.GetValue(PolicyValueName(id), def);  // the registry's own reading of a text
    if (isText) Found(id);
  }

 private:
  void Found(PolicyValue id) { m_values.source[static_cast<int>(id)] = m_hive; }

  PolicySettings& m_values;
  const CRegistry& m_key;
  PolicySource m_hive;
};

void ApplyUserHive(PolicySettings& v) {
  CRegistry key;
  if (!key.Open(HKEY_CURRENT_USER, ProductRegistryKey(), 0, KEY_READ)) return;
  PolicyReader read(v, key, PolicySource::UserHive);
  read.Number(PolicyValue::SaveConnPassword, v.SaveConnPassword, 1);
  read.Number(PolicyValue::SaveProxyPassword, v.SaveProxyPassword, 1);
  read.Number(PolicyValue::SaveLastPosition, v.SaveLastPosition, 1);
  read.Text(PolicyValue::kbishowaspw, v.kbishowaspw, u"");
  read.Number(PolicyValue::ForceSaveLogFile, v.ForceSaveLogFile, 0);
  if (v.ForceSaveLogFile) read.Text(PolicyValue::ForceSaveLogPath, v.ForceSaveLogPath, u"");
  key.Close();
}

void ApplyMachineHive(PolicySettings& v) {
  CRegistry key;
  if (!key.Open(HKEY_LOCAL_MACHINE, ProductRegistryKey(), 0, KEY_READ)) return;
  PolicyReader read(v, key, PolicySource::MachineHive);
  read.Number(PolicyValue::SaveConnPassword, v.SaveConnPassword, v.SaveConnPassword);
  read.Number(PolicyValue::SaveProxyPassword, v.SaveProxyPassword, v.SaveProxyPassword);
  if (v.ForceSaveLogFile == 0) {
    read.Number(PolicyValue::ForceSaveLogFile, v.ForceSaveLogFile, 0);
    if (v.ForceSaveLogFile)
      read.Text(PolicyValue::ForceSaveLogPath, v.ForceSaveLogPath, v.ForceSaveLogPath);
  } else {
    // A log forced by the user hive stays forced; the machine may only redirect it.
    read.Text(PolicyValue::ForceSaveLogPath, v.ForceSaveLogPath, v.ForceSaveLogPath);
  }
  key.Close();
}

}  // namespace

void ApplyPolicyKeys(PolicySettings& values) {
  ApplyUserHive(values);
  ApplyMachineHive(values);
}

const char16_t* PolicyValueName(PolicyValue value) {
  switch (value) {
    case PolicyValue::SaveConnPassword: return u"SaveConnPassword";
    case PolicyValue::SaveProxyPassword: return u"SaveProxyPassword";
    case PolicyValue::SaveLastPosition: return u"SaveLastPosition";
    case PolicyValue::kbishowaspw: return u"kbishowaspw";
    case PolicyValue::ForceSaveLogFile: return u"ForceSaveLogFile";
    case PolicyValue::ForceSaveLogPath: return u"ForceSaveLogPath";
  }
  return u"";
}

const char16_t* PolicySourceName(PolicySource source) {
  switch (source) {
    case PolicySource::Start: return u"not set";
    case PolicySource::UserHive: return u"user hive";
    case PolicySource::MachineHive: return u"machine hive";
  }
  return u"";
}

}  // namespace pelorn
