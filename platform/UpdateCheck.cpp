/*
 * Reads and writes two per-user registry values under a key built from product and version,
 * falling back to built-in defaults when that key cannot be opened for reading.
 */
#include <pelorn/platform/UpdateCheck.h>

#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>

namespace {

constexpr int kDefaultOn = 1;
constexpr unsigned kDefaultInterval = 7;

// Kept in the user's registry hive: "Software\Quintaro\LiveUpdate\<product>\<version>".
std::u16string UpdateKey(int product, int version) {
  return csFmt(u"Software\\Quintaro\\LiveUpdate\\%d\\%d", product, version);
}

}  // namespace

void ZrGetLiveUpdateInformation(int product, int version, int* on, unsigned* interval) {
  CRegistry reg;
  const bool open = reg.Open(HKEY_CURRENT_USER, UpdateKey(product, version), 0, KEY_READ);
  // Either output pointer may be null; that value is then not read.
  if (on) *on = open ? reg.GetValue(u"AutoCheck", kDefaultOn) : kDefaultOn;
  if (interval) {
    *interval = open ? static_cast<unsigned>(reg.GetValue(u"CheckInterval",
                                                          static_cast<int>(kDefaultInterval)))
                     : kDefaultInterval;
  }
}

int ZrSetLiveUpdate(int product, int version, int on, unsigned interval) {
  CRegistry reg;
  // The chain stops at the first failure, so CheckInterval is written only once AutoCheck has been
  // stored, and the result is exactly 1 or 0.
  return reg.Open(HKEY_CURRENT_USER, UpdateKey(product, version), 1, KEY_ALL_ACCESS) &&
         reg.SetValue(u"AutoCheck", on) && reg.SetValue(u"CheckInterval", interval);
}
