#pragma once
// Conversions between the library's UTF-16 text and Qt's QString (both UTF-16, no loss).
#include <QString>
#include <string>

#include <pelorn/platform/ResourceModule.h>

namespace pelorn::ui {
inline QString ToQString(const std::u16string& text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::u16string FromQString(const QString& text) { return text.toStdU16String(); }
// A text that code sets inline (a placeholder, an accessible name), in the installed language.
inline QString Translated(const std::u16string& english) { return ToQString(AfxTranslateText(english)); }
}  // namespace pelorn::ui
