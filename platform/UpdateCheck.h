#pragma once
// The automatic update-check setting of a product version, kept outside the options file.
#include <pelorn/platform/Export.h>

// Reads the setting; with nothing stored: on (1) with an interval of 7.
PELORN_API void ZrGetLiveUpdateInformation(int product, int version, int* on, unsigned* interval);
// Stores the setting; 1 on success.
PELORN_API int ZrSetLiveUpdate(int product, int version, int on, unsigned interval);
