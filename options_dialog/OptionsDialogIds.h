#pragma once
// Template, control and string numbers of the Security, Update and Advanced pages, their
// dialogs and the options sheet.
#include <pelorn/platform/ui/WinTypes.h>

// Security page.
inline constexpr UINT IDD_OPTS_SECURITY = 102;
inline constexpr int IDC_SEC_LOCK_TIME_CAPTION = 1021;
inline constexpr int IDC_SEC_SET_PASSWORD = 1023;
inline constexpr int IDC_SEC_MASTER_PASSWORD = 1024;
inline constexpr int IDC_SEC_CLEAR_HISTORY = 1025;
// The controls of the options this page exchanges, numbered in the option list.
#define PELORN_THIS_PAGE Security
#define PELORN_DECLARE_OPTION PELORN_OPTION_CONTROL_ID
#include <pelorn/options_dialog/OptionRowsOfPage.h>

// Lock-password dialog.
inline constexpr UINT IDD_OPTS_SCREEN_LOCK_PASSWORD = 13035;
inline constexpr int IDC_LOCK_PASSWORD = 13036;
inline constexpr int IDC_LOCK_PASSWORD_CONFIRM = 13037;
// Limits both password boxes. The template's note spells out "12" as text and has to change with
// it.
inline constexpr int kLockPasswordMaxChars = 12;

// History-clearing dialog: check box i and clear-now button i carry bit 1 << i.
inline constexpr UINT IDD_OPTS_HISTORY_CLEAR = 406;
// Box i has number 4061 + i. The last, 4061 + 5 = 4066, comes right before IDC_HISTORY_ALL, so a
// seventh history would collide with it.
inline constexpr int IDC_HISTORY_CHECK_FIRST = 4061;  // 4061..4066
inline constexpr int IDC_HISTORY_ALL = 4067;
inline constexpr int IDC_HISTORY_CLEAR_FIRST = 4071;  // 4071..4076
inline constexpr int kHistoryCount = 6;
// One bit for each of the six histories: 1 + 2 + 4 + 8 + 16 + 32 = 63. It has to follow
// kHistoryCount.
inline constexpr int kAllHistories = 63;

// Master-password dialog.
inline constexpr UINT IDD_MASTER_PASSWORD = 13040;
// The caption has a number of its own because it is shown and hidden together with its box.
inline constexpr int IDC_MASTER_CURRENT_CAPTION = 13041;
inline constexpr int IDC_MASTER_CURRENT = 13042;
inline constexpr int IDC_MASTER_NEW = 13043;
inline constexpr int IDC_MASTER_CONFIRM = 13044;
inline constexpr int IDC_MASTER_NOTE = 13045;

// Update page.
inline constexpr UINT IDD_OPTS_UPDATE = 10103;
inline constexpr int IDC_UPDATE_CHECK = 10100;
inline constexpr int IDC_UPDATE_INTERVAL = 10101;
inline constexpr int IDC_UPDATE_INTERVAL_CAPTION = 10102;
// The controls of the options this page exchanges, numbered in the option list.
#define PELORN_THIS_PAGE Update
#define PELORN_DECLARE_OPTION PELORN_OPTION_CONTROL_ID
#include <pelorn/options_dialog/OptionRowsOfPage.h>

// Advanced page.
inline constexpr UINT IDD_OPTS_ADVANCED = 1612;
// The template creates this label to reserve the area; it creates no control numbered
// IDC_ADV_GRID.
inline constexpr int IDC_ADV_GRID_PLACEHOLDER = 564;
inline constexpr int IDC_ADV_GRID = 5640;
inline constexpr int IDC_ADV_RESET = 1041;
inline constexpr int IDC_ADV_TEXT_EDITOR = 6426;
inline constexpr UINT IDB_ADV_CHECK_IMAGES = 379;  // image 4 on, image 5 off

// Text editor dialog.
inline constexpr UINT IDD_OPTS_TEXT_EDITOR = 6408;
inline constexpr int IDC_EDITOR_BUILT_IN = 6427;
inline constexpr int IDC_EDITOR_PATH = 6428;
inline constexpr int IDC_EDITOR_BROWSE = 6430;
inline constexpr int IDC_EDITOR_NAME = 6429;
inline constexpr int IDC_EDITOR_OPTIONS = 6425;
// Applied to the editor's program and name, not to its options.
inline constexpr int kEditorTextMaxChars = 260;

// Strings.
inline constexpr unsigned IDS_LOCK_TIME_INVALID = 63011;
inline constexpr unsigned IDS_LOCK_TIME_CAPTION = 63012;
inline constexpr unsigned IDS_LOCK_PASSWORD_MISMATCH = 25800;
inline constexpr unsigned IDS_LOCK_PASSWORD_CAPTION = 25802;
inline constexpr unsigned IDS_LOCK_PASSWORD_NOT_SAVED = 25803;
inline constexpr unsigned IDS_MASTER_WRONG = 25810;
inline constexpr unsigned IDS_MASTER_MISMATCH = 25811;
inline constexpr unsigned IDS_MASTER_EMPTY = 25812;
inline constexpr unsigned IDS_MASTER_NOT_SAVED = 25813;
inline constexpr unsigned IDS_MASTER_DAMAGED = 25814;
inline constexpr unsigned IDS_MASTER_CAPTION = 25815;
inline constexpr unsigned IDS_MASTER_NOTE_SET = 25816;
inline constexpr unsigned IDS_MASTER_NOTE_CHANGE = 25817;
inline constexpr unsigned IDS_EDITOR_NO_FILEPATH = 63560;
inline constexpr unsigned IDS_EDITOR_NO_PATH = 63561;
inline constexpr unsigned IDS_EDITOR_NO_NAME = 63562;
inline constexpr unsigned IDS_OPTIONS_CAPTION = 63596;
inline constexpr unsigned IDS_SESSION_FOLDER_NOT_MOVED = 63597;
// The question of the Advanced page's Reset: "%d" is the number of options it changes.
inline constexpr unsigned IDS_ADV_RESET_QUESTION = 63598;
inline constexpr unsigned IDS_ADV_RESET_QUESTION_ONE = 63599;
// The history dialog's question before clearing: one history by name ("%s"), or how many ("%d").
inline constexpr unsigned IDS_HISTORY_CLEAR_ONE = 63590;
inline constexpr unsigned IDS_HISTORY_CLEAR_SEVERAL = 63591;
