#pragma once
// Calls into a service's library through its module (see ServiceModule.h): write
// PELORN_GLIB(g_free)(text) where a direct call would be g_free(text). The type comes from
// the library's own header, the function is looked up once per call site, and a module that
// cannot be loaded throws ServiceUnavailable before anything is called.
#include <pelorn/platform/ServiceModule.h>

namespace pelorn::detail {

// The address of `name` in the libraries of `service`'s module; throws ServiceUnavailable.
void* ServiceSymbol(ServiceModule service, const char* name);

}  // namespace pelorn::detail

#define PELORN_LAZY_NAME_(fn) #fn
#define PELORN_LAZY_NAME(fn) PELORN_LAZY_NAME_(fn)  // after expansion: pcre2_compile_16
#define PELORN_LAZY(service, fn)                                                        \
  ([]() -> decltype(&::fn) {                                                            \
    static const auto address = reinterpret_cast<decltype(&::fn)>(                      \
        ::pelorn::detail::ServiceSymbol(::pelorn::ServiceModule::service, PELORN_LAZY_NAME(fn))); \
    return address;                                                                     \
  }())

// One spelling per service.
#define PELORN_GLIB(fn) PELORN_LAZY(kGlib, fn)
#define PELORN_FONTCONFIG(fn) PELORN_LAZY(kFontconfig, fn)
#define PELORN_PCRE2(fn) PELORN_LAZY(kPcre2, fn)
#define PELORN_SODIUM(fn) PELORN_LAZY(kSodium, fn)
#define PELORN_ICU_I18N(fn) PELORN_LAZY(kIcuI18n, fn)
