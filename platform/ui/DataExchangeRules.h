#pragma once
// The text rules of the dialog data exchange, without widgets: how an edit box's text reads
// as a number.
#include <string_view>

#include <pelorn/platform/Export.h>

namespace pelorn::ui {
// A signed 32-bit decimal number with optional surrounding white space and sign. False for
// an empty text, other characters, or a value outside the 32-bit range.
PELORN_API bool ParseExchangeInt(std::u16string_view text, int& value);
// An unsigned 32-bit decimal number with optional surrounding white space and "+".
PELORN_API bool ParseExchangeUInt(std::u16string_view text, unsigned& value);
}  // namespace pelorn::ui
