/*
 * Finds the key text for protected values, trying the installation's configuration files before
 * the per-user key file. GetProtectionKeyText runs the two steps in that order, and the second
 * generates and stores a random key when none exists yet. Either step reports failure by returning
 * false, and the caller then gets 0 with an empty text.
 */
#include <pelorn/platform/SecretKeySetting.h>

#include <sodium.h>
#include <string.h>  // explicit_bzero

#include <pelorn/platform/LazySymbol.h>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/UpdateFile.h>
#include <pelorn/platform/XdgBaseDirectories.h>

namespace pelorn {
namespace {

// Starts with a slash because it is appended to a folder; the log message skips that character.
constexpr const char* kSettingFile = "/Quintaro/pelorn-crypto.conf";
constexpr std::size_t kUserKeyBytes = 32;

// A folder whose file cannot be read or has an empty KeyText is passed over, so a later folder can
// still supply the key.
bool InstallationKeyText(std::string& out) {
  for (const std::string& dir : XdgSearchFolders(XdgDirs::Config)) {
    const std::u16string path = FromUtf8(dir + kSettingFile);
    CIniFile file;
    if (!file.Read(path)) continue;
    std::u16string text = file.GetValue(u"Crypto", u"KeyText", u"");
    if (text.empty()) continue;
    out = ToUtf8(text);
    return true;
  }
  return false;
}

// Accepts visible ASCII alone. A space inside the text, a control character or a byte of a
// multi-byte UTF-8 character fails, whether char is signed (negative, below 0x21) or unsigned
// (above 0x7E).
bool IsPrintableKey(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < 0x21 || c > 0x7E) return false;
  return true;
}

// Reads the per-user key, creating it once under an advisory lock so that two processes
// starting together agree on one key.
bool UserKeyText(std::string& out) {
  const std::string path = UserKeyFilePath();
  if (path.empty()) return false;
  // A fresh account may not have its configuration folder yet.
  EnsureFolderExistRecursive(FromUtf8(path.substr(0, path.rfind('/'))));
  bool created = false;
  const auto result = UpdateFile<std::string>(
      path,
      [](const std::string& bytes, std::string& key, std::string& why) {
        key = ToUtf8(Trim(FromUtf8(bytes)));
        why = "not a key text";
        return IsPrintableKey(key);  // damaged: never replaced (old secrets need it)
      },
      [&](std::string& key) {
        out = key;
        // The parse step refuses an empty text, so an empty key here means none was read and one
        // must be generated.
        if (!key.empty()) return FileChange::NoChange;
        // A negative result is failure; 1 means already initialised. Leaving `out` empty makes the
        // check after the update return false.
        if (PELORN_SODIUM(sodium_init)() < 0) return FileChange::NoChange;
        unsigned char bytes[kUserKeyBytes];
        PELORN_SODIUM(randombytes_buf)(bytes, sizeof bytes);
        // 32 bytes encode to 44 characters, and the macro adds room for the terminating NUL. All
        // of them pass IsPrintableKey when the file is read back.
        char encoded[sodium_base64_ENCODED_LEN(kUserKeyBytes, sodium_base64_VARIANT_ORIGINAL)];
        PELORN_SODIUM(sodium_bin2base64)(encoded, sizeof encoded, bytes, sizeof bytes,
            sodium_base64_VARIANT_ORIGINAL);
        explicit_bzero(bytes, sizeof bytes);
        key = out = encoded;
        created = true;
        return FileChange::Write;
      },
      [](const std::string& key) { return key + "\n"; }, OnMissing::Create, OnDamaged::Refuse);
  // `out` is set before the file is written, so a failed write must clear it: values protected
  // with an unsaved key could not be read later.
  if (!result || out.empty()) {
    out.clear();
    return false;
  }
  if (created)
    __WriteInfoAppLog(1, u"Crypto: no installation key text is set (%s in $XDG_CONFIG_DIRS); "
                         u"protected values use the per-user key %s",
                      FromUtf8(kSettingFile + 1), FromUtf8(path));
  return true;
}

}  // namespace

std::string UserKeyFilePath() {
  const std::string folder = ToUtf8(UserRegistryFolder());
  return folder.empty() ? std::string() : folder + "/pelorn-user.key";
}

// An installation key set later takes precedence over a per-user key already in use.
int GetProtectionKeyText(std::string& out) {
  out.clear();
  if (InstallationKeyText(out)) return 1;
  return UserKeyText(out) ? 1 : 0;
}

}  // namespace pelorn
