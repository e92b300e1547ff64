#pragma once
// Accelerator tables: the platform's handle to a fixed list of accelerator entries, created
// from entries or from an accelerator table resource of the resource module, copied out and
// destroyed by the caller.
#include <vector>

#include <pelorn/platform/Accel.h>
#include <pelorn/platform/Export.h>

class CResourceModule;

struct HACCEL__;  // opaque; only the functions below look inside
using HACCEL = HACCEL__*;

// A new table holding a copy of `entries[0..count)`. The caller owns it and releases it with
// DestroyAcceleratorTable. Null when `entries` is null or `count` is not positive.
PELORN_API HACCEL CreateAcceleratorTableW(const ACCEL* entries, int count);
// With `entries` null: the number of entries of the table. Otherwise copies up to `count`
// entries into `entries` and returns how many were copied. 0 for a null or destroyed handle.
PELORN_API int CopyAcceleratorTableW(HACCEL table, ACCEL* entries, int count);
// Releases a table made by CreateAcceleratorTableW or LoadAcceleratorsW. 1 when it was a
// live table; 0 for null, an unknown handle or one destroyed before (nothing happens then).
PELORN_API int DestroyAcceleratorTable(HACCEL table);
// A new table from accelerator table resource `id`: from `module` when given, otherwise from
// the installed resource module with the default English one behind it. The caller owns it
// (DestroyAcceleratorTable). Null when there is no such resource or it has no entries.
PELORN_API HACCEL LoadAcceleratorsW(const CResourceModule* module, unsigned int id);

namespace pelorn {
// The entries of the table, in order (empty for a null or destroyed handle).
PELORN_API std::vector<ACCEL> AcceleratorEntries(HACCEL table);
// A table made from `entries` (null when there are none); the caller owns it.
PELORN_API HACCEL CreateAcceleratorTable(const std::vector<ACCEL>& entries);
}  // namespace pelorn
