#include <pelorn/platform/MasterPasswordStore.h>

#include <sodium.h>

#include <pelorn/platform/LazySymbol.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/SecretText.h>
#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {
constexpr char kFileName[] = "/MasterPassword.verifier";
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_MODERATE;
constexpr std::size_t kMemLimit = crypto_pwhash_MEMLIMIT_MODERATE;

bool SodiumReady() {
  static const bool ready = PELORN_SODIUM(sodium_init)() >= 0;
  return ready;
}

// The verifier text of a file: one line starting with the Argon2id prefix.
bool ReadVerifier(const std::string& path, std::string& verifier) {
  // A verifier is one short line: a larger file is refused before it is read.
  constexpr std::size_t kMostVerifierBytes = 4096;
  if (ReadFileBytes(path, verifier, nullptr, kMostVerifierBytes) != FileReadResult::Ok) return false;
  while (!verifier.empty() && (verifier.back() == '\n' || verifier.back() == '\r')) verifier.pop_back();
  return verifier.size() < crypto_pwhash_STRBYTES &&
         verifier.rfind(crypto_pwhash_argon2id_STRPREFIX, 0) == 0 &&
         verifier.find('\0') == std::string::npos;
}
}  // namespace

MasterPasswordStore::MasterPasswordStore(std::u16string folder) : m_path(ToUtf8(folder) + kFileName) {}

bool MasterPasswordStore::IsSet() const {
  struct stat st{};
  return lstat(m_path.c_str(), &st) == 0;
}

MasterPasswordCheck MasterPasswordStore::Check(const std::u16string& password) const {
  if (!IsSet()) return MasterPasswordCheck::NotSet;
  std::string verifier;
  if (!SodiumReady() || !ReadVerifier(m_path, verifier)) return MasterPasswordCheck::Damaged;
  // Only a verifier made with our own limits is checked: other limits in a damaged or foreign
  // file could ask for any amount of memory and time.
  if (PELORN_SODIUM(crypto_pwhash_str_needs_rehash)(verifier.c_str(), kOpsLimit,
      kMemLimit) != 0) return MasterPasswordCheck::Damaged;
  std::string clear = ToUtf8(password);
  const int result = PELORN_SODIUM(crypto_pwhash_str_verify)(verifier.c_str(), clear.data(), clear.size());
  WipeText(clear);
  return result == 0 ? MasterPasswordCheck::Match : MasterPasswordCheck::Mismatch;
}

bool MasterPasswordStore::Set(const std::u16string& password) {
  if (!SodiumReady()) return false;
  std::string clear = ToUtf8(password);
  char verifier[crypto_pwhash_STRBYTES] = {};
  const int hashed = PELORN_SODIUM(crypto_pwhash_str)(verifier, clear.data(), clear.size(),
      kOpsLimit, kMemLimit);
  WipeText(clear);
  if (hashed != 0) {
    WriteAppLogLine(1, u"Master password: the verifier could not be made (out of memory)");
    return false;
  }
  const std::string line = std::string(verifier) + "\n";
  // A file kept from before might have wider rights: the replacement is made 0600 first.
  if (IsSet()) ChmodNoFollow(m_path, 0600);
  if (!WriteFileAtomically(m_path, line, 0600)) {
    WriteAppLogLine(1, u"Master password: the verifier file could not be written: " + FromUtf8(m_path));
    return false;
  }
  ChmodNoFollow(m_path, 0600);
  return true;
}

bool MasterPasswordStore::Clear() { return unlink(m_path.c_str()) == 0 || errno == ENOENT; }

}  // namespace pelorn
