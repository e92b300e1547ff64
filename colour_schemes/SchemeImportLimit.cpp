/*
 * Holds the process-wide import limit in an atomic, so threads can set and read it without a lock.
 */
#include <pelorn/colour_schemes/SchemeImportLimit.h>

#include <atomic>

namespace pelorn {
namespace {
std::atomic<unsigned> g_most{kDefaultMaxImportedSchemes};
}  // namespace

unsigned MaxImportedSchemes() { return g_most.load(); }

void SetMaxImportedSchemes(unsigned most) { g_most.store(most ? most : kDefaultMaxImportedSchemes); }

}  // namespace pelorn
