#pragma once
// Template and control identifiers of the two ignore list dialogs.
#include <pelorn/platform/ui/WinTypes.h>

inline constexpr UINT IDD_FILE_MANAGER_IGNORE = 1641;
inline constexpr UINT IDD_FILE_MANAGER_IGNORE_ADD = 1643;

// The list dialog.
inline constexpr int IDC_IGNORE_ADD = 1013;
inline constexpr int IDC_IGNORE_DELETE = 1014;
inline constexpr int IDC_IGNORE_LIST = 1015;
inline constexpr int IDC_IGNORE_EDIT = 6765;

// The entry dialog.
inline constexpr int IDC_IGNORE_PATTERN = 6762;
inline constexpr int IDC_IGNORE_REGULAR = 6763;
inline constexpr int IDC_IGNORE_SENSITIVE = 6764;
