#pragma once
// The key text behind the library's protected values (passwords in session and quick button
// files). It is an installation setting that every user of the machine shares, so files
// written by one user stay readable for another:
//
//   Quintaro/pelorn-crypto.conf in the first absolute folder of $XDG_CONFIG_DIRS (default
//   /etc/xdg) that has it, section [Crypto], entry KeyText=<text>
//
// When no installation sets it, a per-user key is generated once (random bytes), kept in
// $XDG_CONFIG_HOME/Quintaro/pelorn-user.key with mode 0600, and its creation is logged. Only an
// absolute $XDG_CONFIG_HOME counts (else $HOME/.config): a key that followed the working folder
// would leave every password saved elsewhere unreadable. The key lives in the user's registry
// folder (UserRegistryFolder): a key file another user could have planted is never used.
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {

// The installation's key text, else the per-user key (created on first use). 0 (out empty)
// when neither can be had (the per-user key file cannot be created or is damaged).
PELORN_API int GetProtectionKeyText(std::string& out);

// The per-user key file's path (for documentation and tests).
PELORN_API std::string UserKeyFilePath();

}  // namespace pelorn
