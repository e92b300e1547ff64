#pragma once
// Template and control identifiers of the two search engine dialogs.
#include <pelorn/platform/ui/WinTypes.h>

inline constexpr UINT IDD_WEB_SEARCH_ENGINE_MANAGE = 1632;
inline constexpr UINT IDD_WEB_SEARCH_ENGINE_EDIT = 1633;

// The management dialog.
inline constexpr int IDC_WSE_LIST = 1700;
inline constexpr int IDC_WSE_ADD = 1701;
inline constexpr int IDC_WSE_EDIT = 1702;
inline constexpr int IDC_WSE_REMOVE = 1703;
inline constexpr int IDC_WSE_MOVE_UP = 1704;
inline constexpr int IDC_WSE_MOVE_DOWN = 1705;

// The edit dialog.
inline constexpr int IDC_WSE_NAME = 1710;
inline constexpr int IDC_WSE_QUERY = 1711;
inline constexpr int IDC_WSE_PERCENT_ENCODING = 1712;
inline constexpr int IDC_WSE_TEST = 1713;
