#pragma once
// The seldom-used services of the core library (GLib and GIO, fontconfig, PCRE2, libsodium, ICU's
// formatting) live in small
// modules of ours beside the library, loaded the first time a function that needs one is
// called, so a program that never uses a service never maps its libraries.
#include <stdexcept>
#include <string>

#include <pelorn/platform/Export.h>

namespace pelorn {

// The service modules. Each is a shared object in the folder "pelorn" beside libpelorn,
// whose only job is to bring in the libraries of its service.
enum class ServiceModule {
  kGlib,        // GLib and GIO: desktop entries, launching, MIME types, folder watching, markup
  kFontconfig,  // fontconfig: the font list
  kPcre2,       // PCRE2: the ignore list's regular expressions
  kSodium,      // libsodium: protected values, the master password, random names
  kIcuI18n,     // ICU's i18n library: the file list's dates and times
};

// Thrown by the function that needed a service when its module cannot be loaded (missing,
// damaged, of another version); what() names the module file and the reason.
class PELORN_API ServiceUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Loads the module of `service` now, if it is not loaded yet: true when it is loaded, else
// false with the reason in `why` (when given). A host may call it at start to report a broken
// installation early; the library calls it itself on first use.
PELORN_API bool LoadServiceModule(ServiceModule service, std::string* why = nullptr);

// Loads every service module: true when all are loaded, else false with the first reason in
// `why`. For a host whose window uses every service (a file pane's icons and dates, the font
// list), to report a broken installation in one line before it builds anything.
PELORN_API bool LoadEveryServiceModule(std::string* why = nullptr);

// The module file of `service`: the folder "pelorn" beside the libpelorn that is running.
PELORN_API std::string ServiceModulePath(ServiceModule service);

}  // namespace pelorn
