/*
 * Prepares the stores that the option tests load from and turns the results into text they can
 * compare. The options file and the machine hive are written straight to disk, while user values
 * go through CRegistry. Tests set these up before Load and then compare MemberText row by row.
 * LogCapture takes over the application's log sink for as long as it lives.
 */
#include "OptionFixture.h"

#include <cstdlib>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

#include "support/TestEnvironment.h"

namespace pelorn::test {

std::string OptionsFilePath() { return ToUtf8(AfxGetDataFolderPath()) + "/Pelorn.ini"; }

void WriteOptionsFile(const std::string& text) { WriteTextFile(OptionsFilePath(), text); }

std::string ReadOptionsFile() { return ReadTextFile(OptionsFilePath()); }

void SetUserHiveValues(const std::u16string& subkey, const std::vector<HiveValue>& values) {
  CRegistry key;
  // Throws so that a test cannot go on without its policy values.
  if (!key.Open(HKEY_CURRENT_USER, subkey, 1)) throw std::runtime_error("cannot open user hive");
  for (const HiveValue& v : values) {
    if (v.isText) {
      key.SetValue(FromUtf8(v.name), FromUtf8(v.text));
    } else {
      key.SetValue(FromUtf8(v.name), v.number);
    }
  }
}

void WriteMachineHive(const std::vector<HiveValue>& values) {
  std::string text = "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\" +
                     ToUtf8(ProductRegistryKey()) + "]\n";
  for (const HiveValue& v : values) {
    // "dword:" and eight digits need 15 characters with the terminator, so 16 are enough.
    char number[16];
    std::snprintf(number, sizeof number, "dword:%08x", static_cast<unsigned>(v.number));
    std::string data = v.isText ? "\"" + v.text + "\"" : std::string(number);
    if (v.expandable) {  // hex(2): the UTF-16 LE units of the text and its terminator
      data = "hex(2):";
      // A percent sign, 0x25, becomes "25,00," with the low byte first; the added zero unit gives
      // "00,00,".
      for (char16_t unit : FromUtf8(v.text) + u'\0') {
        std::snprintf(number, sizeof number, "%02x,%02x,", unit & 0xFF, unit >> 8);
        data += number;
      }
      data.pop_back();
    }
    text += "\"" + v.name + "\"=" + data + "\n";
  }
  // XDG_CONFIG_DIRS has to be set and name a single folder, as its whole value is used as the
  // start of the path.
  WriteTextFile(std::string(std::getenv("XDG_CONFIG_DIRS")) + "/Quintaro/system.reg", text);
}

std::string MemberText(const CGlobalOption& record, const OptionKey& row) {
  switch (row.type) {
    case OptionType::Int: return std::to_string(record.*row.intMember);
    case OptionType::Text: return "\"" + ToUtf8(record.*row.textMember) + "\"";
    case OptionType::AutoStartList: {
      std::string text = "[";
      // Each entry ends with a semicolon, so an empty list "[]" differs from one empty entry
      // "[;]".
      for (const auto& e : record.m_AutoStartList) text += ToUtf8(e) + ";";
      return text + "]";
    }
    case OptionType::UpdateCheck:
      return std::to_string(record.m_nUpdateCheck) + "/" + std::to_string(record.m_nUpdateInterval);
  }
  return "";
}

LogCapture::LogCapture() {
  // The sink keeps a pointer to this object, which therefore must stay in place while it captures.
  SetAppLogSink([this](int, const std::u16string& text) { lines.push_back(text); });
}

LogCapture::~LogCapture() { SetAppLogSink({}); }

}  // namespace pelorn::test
