#pragma once
// The master password's verifier: only an Argon2id hash of the password (libsodium
// crypto_pwhash_str, moderate limits) is kept, in a file of mode 0600 in a folder the caller
// names (the data folder). The clear text is never written or logged; the callers' copies
// are theirs to wipe (pelorn::WipeText).
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {

enum class MasterPasswordCheck {
  Match,     // the typed password is the master password
  Mismatch,  // it is not
  NotSet,    // there is no master password
  Damaged,   // the verifier file cannot be read or is not a verifier: nothing can be checked
};

class PELORN_API MasterPasswordStore {
 public:
  // The verifier lives in `folder` + "/MasterPassword.verifier".
  explicit MasterPasswordStore(std::u16string folder);

  const std::string& FilePath() const { return m_path; }
  // Whether a verifier file exists (damaged or not).
  bool IsSet() const;
  MasterPasswordCheck Check(const std::u16string& password) const;
  // Stores the verifier of `password` (replacing any other) atomically with mode 0600. False
  // when hashing or writing failed; the old verifier is then kept.
  bool Set(const std::u16string& password);
  // Removes the verifier (no master password). False when it exists and cannot be removed.
  bool Clear();

 private:
  std::string m_path;
};

}  // namespace pelorn
