#pragma once
// Template, control, string and image numbers of the quick command and key customisation
// dialog (template 404).
#include <pelorn/platform/ui/WinTypes.h>

inline constexpr UINT IDD_KEY_CUSTOMIZE = 404;

inline constexpr int IDC_KC_KIND = 1018;             // action kind list
inline constexpr int IDC_KC_COMMAND = 1079;          // menu command list (kind 0)
inline constexpr int IDC_KC_COMMAND_ID = 1074;       // identifier name of the chosen command
inline constexpr int IDC_KC_TEXT = 1081;             // text to send (kind 1)
inline constexpr int IDC_KC_TEXT_HINT = 6059;        // shown with the text
inline constexpr int IDC_KC_PATH = 1075;             // path with browse button (kinds 2, 3, 4)
inline constexpr int IDC_KC_PARAMETER = 550;         // parameters (kinds 2, 3)
inline constexpr int IDC_KC_PARAMETER_CAPTION = 1083;
inline constexpr int IDC_KC_ACTION_CAPTION = 1086;   // caption of the action field
inline constexpr int IDC_KC_LABEL = 1085;            // label (quick button mode)
inline constexpr int IDC_KC_LABEL_CAPTION = 1084;
inline constexpr int IDC_KC_KEY = 1076;              // the key, read-only (key mode)
inline constexpr int IDC_KC_ICON = 1093;             // icon list
inline constexpr int IDC_KC_ICON_PREVIEW = 1094;     // CCustomButton
inline constexpr int IDC_KC_ICON_CAPTION = 1092;
inline constexpr int IDC_KC_DEST = 1065;             // execution destination list
inline constexpr int IDC_KC_DEST_CAPTION = 1064;
inline constexpr int IDC_KC_DESCRIPTION = 1095;
inline constexpr int IDC_KC_LABEL_IN_USE = 6768;     // warning: the label is already used

// Strings: the five kind names are 568..572 (keymap/ActionText.h).
inline constexpr UINT IDS_KC_FIRST_ICON = 770;       // ten icon names, 770..779
inline constexpr UINT IDS_KC_ICON_PREVIEW = 1087;
inline constexpr UINT IDS_KC_CAPTION_COMMAND = 1088;
inline constexpr UINT IDS_KC_CAPTION_TEXT = 1089;
inline constexpr UINT IDS_KC_CAPTION_PATH = 1090;
inline constexpr UINT IDS_KC_CHOOSE_COMMAND = 1091;
inline constexpr UINT IDS_KC_BAR_IN_PATH = 1096;
inline constexpr UINT IDS_KC_SEMICOLON_IN_DESCRIPTION = 1097;
inline constexpr UINT IDS_KC_SCRIPT_FILTER = 1098;
inline constexpr UINT IDS_KC_TEXT_FILE_FILTER = 1099;
inline constexpr UINT IDS_KC_TITLE_KEY = 1100;        // the title in key mode
inline constexpr UINT IDS_KC_TITLE_ADD_BUTTON = 1101; // quick button mode, adding
inline constexpr UINT IDS_KC_TITLE_EDIT_BUTTON = 1102;
inline constexpr UINT IDS_KC_FIRST_DEST = 33013;     // six destinations, 33013..33018
inline constexpr UINT IDS_KC_LABEL_CAPTION = 64187;

// The image strip of the icon preview: image 0 no action, 1..5 the kinds 0..4, 6..14 the
// custom icons 1..9.
inline constexpr UINT IDB_QUICK_BUTTON_ICONS = 251;
inline constexpr int kQuickButtonIconCount = 10;     // the default icon and nine custom ones
inline constexpr int kExecDestCount = 6;
