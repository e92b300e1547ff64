#pragma once
// The accelerator entries reserved for keys that must keep working in view-only mode.
// The table has 13 places, all empty (zero entries).
#include <pelorn/platform/Accel.h>
#include <pelorn/platform/Export.h>

// 13.
PELORN_API int GetViewOnlyKeyCmdCount();
// The entry at `index` (0..12); the caller keeps the index in range (an index outside it
// gives an empty entry).
PELORN_API ACCEL GetViewOnlyKeyCmdAt(int index);
// Whether a non-empty place of the table has the flags and key of `entry`.
PELORN_API bool IsViewOnlyKeyCmd(const ACCEL& entry);
