#pragma once
// Numbers of the framework's own strings in the resource module (default English texts are
// registered by the framework; a host module may replace them).
#include <pelorn/platform/ui/WinTypes.h>

namespace pelorn::ui {
inline constexpr UINT IDS_PARSE_INT = 0xF110;        // "Please enter an integer."
inline constexpr UINT IDS_PARSE_UINT = 0xF111;       // "Please enter a positive integer."
inline constexpr UINT IDS_MAX_CHARS = 0xF112;        // "Enter no more than %d characters."
inline constexpr UINT IDS_INT_RANGE = 0xF113;        // "Enter an integer between %d and %d."
inline constexpr UINT IDS_ENTER_UINT = 0xF120;       // ShowEnterUIntMessage
inline constexpr UINT IDS_INVALID_RANGE = 0xF121;    // ShowInvalidIntRangeMessage
inline constexpr UINT IDS_INVALID_FILENAME = 0xF122;  // ShowInvalidFileNameMessage
inline constexpr UINT IDS_BROWSE_FOLDER = 0xF123;    // title of the folder browser
inline constexpr UINT IDS_ALL_FILES = 0xF124;        // filter name of "*"
inline constexpr UINT IDS_HELP_BUTTON = 0xF125;      // the help button of dialogs and sheets
inline constexpr UINT IDS_OK_BUTTON = 0xF126;
inline constexpr UINT IDS_CANCEL_BUTTON = 0xF127;
inline constexpr UINT IDS_APPLY_BUTTON = 0xF128;
inline constexpr UINT IDS_BROWSE_FOR = 0xF129;       // a browse button's name: "%s" its field's
inline constexpr UINT IDS_GRID_NAME_COLUMN = 0xF12A;  // the columns of a property grid
inline constexpr UINT IDS_GRID_VALUE_COLUMN = 0xF12B;
inline constexpr UINT IDS_OPEN_FILE = 0xF12C;        // titles of file dialogs opened without one
inline constexpr UINT IDS_SAVE_FILE = 0xF12D;
}  // namespace pelorn::ui
