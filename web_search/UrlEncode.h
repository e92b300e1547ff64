#pragma once
// Percent-encoding of search text for query addresses.
#include <pelorn/platform/Export.h>

// Percent-encodes `length` bytes of `input` (need not be terminated; zero bytes are encoded
// like any other): "A"-"Z", "a"-"z", "0"-"9", "-", "." and "_" are copied, every other byte
// becomes "%" and two upper-case hexadecimal digits (space is "%20"). Returns a new
// zero-terminated string from malloc, 3 * length + 1 bytes large; the caller releases it
// with free. `outLength`, when given, receives the length before the terminator.
// A negative length or a null input is encoded as empty text. Null (and *outLength 0) when
// memory runs out or the input is longer than (INT_MAX - 1) / 3 bytes, whose encoded length
// an int could not report.
PELORN_API char* url_encode(const char* input, int length, int* outLength);
