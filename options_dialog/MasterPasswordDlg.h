#pragma once
// The master-password flow: sets the master password or, when one is set, changes it after
// the current one is typed. Only its verifier is stored (pelorn::MasterPasswordStore, in the
// data folder); every typed text is wiped when the flow ends.
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Wnd.h>

// Runs the whole set-or-change flow over `pParent`. 1 when a new master password was stored,
// 0 when the user cancelled or it could not be stored (the user was told).
PELORN_API int ZrRunSetMasterPw(CWnd* pParent);
