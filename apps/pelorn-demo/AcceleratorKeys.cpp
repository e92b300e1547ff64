#include "AcceleratorKeys.h"

namespace pelorn::demo {

QSet<QChar> AltLetterKeys(const std::vector<ACCEL>& entries) {
  QSet<QChar> keys;
  for (const ACCEL& entry : entries) {
    if ((entry.fVirt & (FVIRTKEY | FALT | FCONTROL | FSHIFT)) != (FVIRTKEY | FALT)) continue;
    if ((entry.key >= 'A' && entry.key <= 'Z') || (entry.key >= '0' && entry.key <= '9'))
      keys.insert(QChar(static_cast<char16_t>(entry.key)).toLower());
  }
  return keys;
}

}  // namespace pelorn::demo
