// The one symbol of a service module: the library version it was built with, which the
// library checks before it uses anything the module brings in. The module's work is done by
// the libraries it links, found through it.
#include <pelorn/platform/Export.h>

extern "C" PELORN_API const char pelorn_service_module_version[] = PELORN_LIBRARY_VERSION;
