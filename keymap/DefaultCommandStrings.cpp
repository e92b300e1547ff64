// English display names of the host's menu commands and of the five action kinds, the
// default strings of the resource module (a host module may replace any of them).
#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/CommandTable.h>
#include <pelorn/platform/ResourceModule.h>

namespace {

// The offset added to kFirstActionKindString is the function number 0..4 that key bindings carry,
// so the order here is fixed: function 0 is a menu command, and function 3, launching an
// application, takes the string numbered kFirstActionKindString + 3. Swapping two texts would
// mislabel the bindings of both kinds. The object is in an unnamed namespace and no code below
// mentions it, so its whole effect comes from its construction during static initialisation; it
// has to stay a namespace-scope object even though it looks unreferenced.
const pelorn::DefaultStrings g_actionKindNames{
    {pelorn::kFirstActionKindString + 0, u"Menu command"},
    {pelorn::kFirstActionKindString + 1, u"Send text"},
    {pelorn::kFirstActionKindString + 2, u"Run script"},
    {pelorn::kFirstActionKindString + 3, u"Launch application"},
    {pelorn::kFirstActionKindString + 4, u"Send text file"},
};

// Turns a command's row number into its string number by adding the base, so Row(0) is
// kFirstCommandDisplayString itself and Row(59) is that base plus 59. Being constexpr, it needs no
// run-time initialisation before the list below uses it. There is no range check: a row beyond the
// last one listed still gives a number, but one without a default text here. Moving the whole
// block of names to other string numbers takes a change of the base constant alone.
constexpr unsigned Row(unsigned row) { return pelorn::kFirstCommandDisplayString + row; }

// The rows run from 0 to 223 without a gap, and each number is written out, so it is the number
// and not the position in the list that ties a text to its command. Groups are not contiguous:
// File commands go on at rows 141, 142 and 222. The prefix tells similar names apart, as with Most
// Recent Session in rows 126 and 222. Quick buttons are shown counting from 1 while their
// identifiers count from 0, so Row(88) is Quick Button 1 for ID_QUICK_CMD_0; sets and sessions
// count from 1 in both.
const pelorn::DefaultStrings g_commandDisplayNames{
    {Row(0), u"File: New Session"},  // ID_FILE_NEW
    {Row(1), u"File: Open Session"},  // ID_FILE_OPEN
    {Row(2), u"File: Save Session"},  // ID_FILE_SAVE_CONN
    {Row(3), u"File: Session Properties"},  // ID_FILE_PROPERTIES
    {Row(4), u"File: Reconnect All"},  // ID_FILE_RECONN_ALL
    {Row(5), u"File: Reconnect"},  // ID_FILE_RECONN
    {Row(6), u"File: Disconnect"},  // ID_FILE_DISCONN
    {Row(7), u"File: Open Session in File Transfer Mode"},  // ID_FILE_OPEN_AS_FTP
    {Row(8), u"Log: Start Logging"},  // ID_FILE_LOG_START
    {Row(9), u"Log: Stop Logging"},  // ID_FILE_LOG_STOP
    {Row(10), u"Log: Pause Logging"},  // ID_FILE_LOG_PAUSE
    {Row(11), u"Log: Resume Logging"},  // ID_FILE_LOG_RESUME
    {Row(12), u"Log: Open Log File"},  // ID_FILE_LOG_OPEN
    {Row(13), u"Log: Open Log Folder"},  // ID_FILE_LOG_FOLDER_OPEN
    {Row(14), u"Log: Log Viewer"},  // ID_FILE_LOG_VIEWER
    {Row(15), u"Edit: Copy"},  // ID_EDIT_COPY
    {Row(16), u"Edit: Copy as Rich Text"},  // ID_EDIT_COPY_AS_RTF
    {Row(17), u"Edit: Find"},  // ID_EDIT_FIND
    {Row(18), u"Edit: Find Next"},  // ID_EDIT_FIND_NEXT
    {Row(19), u"Edit: Find Previous"},  // ID_EDIT_FIND_PREV
    {Row(20), u"Edit: Paste"},  // ID_EDIT_PASTE
    {Row(21), u"Edit: Paste Local IP Address"},  // ID_EDIT_PASTE_LOCAL_IP
    {Row(22), u"Edit: Paste Remote IP Address"},  // ID_EDIT_PASTE_REMOTE_IP
    {Row(23), u"Edit: Paste Selection"},  // ID_EDIT_PASTE_SELECTION
    {Row(24), u"Edit: Reset Cursor"},  // ID_EDIT_RESET_CURSOR
    {Row(25), u"Edit: Reset Terminal"},  // ID_EDIT_RESET_TERMINAL
    {Row(26), u"Edit: Clear Screen"},  // ID_EDIT_CLEAR_SCREEN
    {Row(27), u"Edit: Clear Scroll Buffer"},  // ID_EDIT_CLEAR_BUFFER
    {Row(28), u"Edit: Clear Screen and Scroll Buffer"},  // ID_EDIT_CLEAR_SCREEN_BUFFER
    {Row(29), u"Edit: Reset Window Title"},  // ID_EDIT_RESET_WINDOW
    {Row(30), u"Edit: Select All"},  // ID_EDIT_SELECT_ALL
    {Row(31), u"Edit: Select Screen"},  // ID_EDIT_SELECT_SCREEN
    {Row(32), u"Edit: Send Break"},  // ID_EDIT_SEND_BREAK
    {Row(33), u"Edit: Send Selection with ZMODEM"},  // ID_EDIT_SEND_SZ_WITH_SELECTION
    {Row(34), u"Edit: All Text to Text Editor"},  // ID_EDIT_TO_NOTEPAD_ALL
    {Row(35), u"Edit: Screen to Text Editor"},  // ID_EDIT_TO_NOTEPAD_SCREEN
    {Row(36), u"Edit: Selection to Text Editor"},  // ID_EDIT_TO_NOTEPAD_SELECTED
    {Row(37), u"Edit: Current Quick Button Set"},  // ID_EDIT_CURRENT_QUICK_BUTTON_LIST
    {Row(38), u"View: Reset Font Size"},  // ID_RESET_FONT_SIZE
    {Row(39), u"View: Scroll Bar"},  // ID_VIEW_SCROLLBAR
    {Row(40), u"View: Lock All Screens"},  // ID_VIEW_LOCKSCREEN_ALL
    {Row(41), u"View: Manage Layouts"},  // ID_VIEW_LAYOUT_MANAGE
    {Row(42), u"View: Quick Bar"},  // ID_VIEW_QUICKBAR
    {Row(43), u"View: Tunneling"},  // ID_VIEW_TUNNELING
    {Row(44), u"View: File Manager Tab"},  // ID_VIEW_FILE_MANAGER_TAB
    {Row(45), u"Tools: Colour Scheme Editor"},  // ID_TOOLS_COLORSCHEME_EDITOR
    {Row(46), u"Tools: Host Keys"},  // ID_TOOLS_HOSTKEYS
    {Row(47), u"Tools: Custom Key Map"},  // ID_TOOLS_KEYMAP
    {Row(48), u"Tools: Sun Keys"},  // ID_TOOLS_SUNKEYS
    {Row(49), u"Tools: User Keys"},  // ID_TOOLS_USERKEYS
    {Row(50), u"Tools: Web Search with Default Engine"},  // ID_TOOLS_WSE_DEFAULT_SEARCH
    {Row(51), u"Transfer: Receive with ZMODEM"},  // ID_TRANSFER_RECV_ZMODEM
    {Row(52), u"Transfer: Send ASCII"},  // ID_TRANSFER_SEND_ASCII
    {Row(53), u"Transfer: Send with ZMODEM"},  // ID_TRANSFER_SEND_ZMODEM
    {Row(54), u"Transfer: Receive with XMODEM"},  // ID_TRANSFER_RECV_XMODEM
    {Row(55), u"Transfer: Send with XMODEM"},  // ID_TRANSFER_SEND_XMODEM
    {Row(56), u"Transfer: Receive with YMODEM"},  // ID_TRANSFER_RECV_YMODEM
    {Row(57), u"Transfer: Send with YMODEM"},  // ID_TRANSFER_SEND_YMODEM
    {Row(58), u"Transfer: Send Cancel Code"},  // ID_TRANSFER_SEND_CANCEL_CODE
    {Row(59), u"Escape to Local Shell"},  // ID_ESCAPE_TO_LOCALSHELL
    {Row(60), u"Duplicate Session"},  // ID_DUP_CUR_SESSION
    {Row(61), u"Duplicate SSH Channel"},  // ID_DUP_CUR_SSH_CHANNEL
    {Row(62), u"Scroll Up"},  // ID_SCROLL_UP
    {Row(63), u"Scroll Down"},  // ID_SCROLL_DOWN
    {Row(64), u"Scroll Page Up"},  // ID_SCROLL_PAGEUP
    {Row(65), u"Scroll Page Down"},  // ID_SCROLL_PAGEDOWN
    {Row(66), u"Scroll to Top"},  // ID_SCROLL_TOP
    {Row(67), u"Scroll to Bottom"},  // ID_SCROLL_BOTTOM
    {Row(68), u"Scroll to Bottom on Output"},  // ID_SCROLL_BOTTOM_ON_OUTPUT
    {Row(69), u"Use Alt as Meta Key"},  // ID_USE_ALT_AS_META_KEY
    {Row(70), u"Switch Encoding to Unicode"},  // ID_SWITCH_ENCODING_TO_UNICODE
    {Row(71), u"Layout Chooser: Next"},  // ID_LAYOUT_CHOOSER_DOWN
    {Row(72), u"Layout Chooser: Previous"},  // ID_LAYOUT_CHOOSER_UP
    {Row(73), u"Script: Run"},  // ID_SCRIPT_RUN
    {Row(74), u"Script: Cancel"},  // ID_SCRIPT_CANCEL
    {Row(75), u"Sessions: Export"},  // ID_SESSION_EXPORT
    {Row(76), u"Sessions: Import"},  // ID_SESSION_IMPORT
    {Row(77), u"Sun Key: Again"},  // ID_SUNKEY_AGAIN
    {Row(78), u"Sun Key: Copy"},  // ID_SUNKEY_COPY
    {Row(79), u"Sun Key: Cut"},  // ID_SUNKEY_CUT
    {Row(80), u"Sun Key: Find"},  // ID_SUNKEY_FIND
    {Row(81), u"Sun Key: Front"},  // ID_SUNKEY_FRONT
    {Row(82), u"Sun Key: Help"},  // ID_SUNKEY_HELP
    {Row(83), u"Sun Key: Open"},  // ID_SUNKEY_OPEN
    {Row(84), u"Sun Key: Paste"},  // ID_SUNKEY_PASTE
    {Row(85), u"Sun Key: Props"},  // ID_SUNKEY_PROPS
    {Row(86), u"Sun Key: Stop"},  // ID_SUNKEY_STOP
    {Row(87), u"Sun Key: Undo"},  // ID_SUNKEY_UNDO
    {Row(88), u"Quick Button 1"},  // ID_QUICK_CMD_0
    {Row(89), u"Quick Button 2"},  // ID_QUICK_CMD_1
    {Row(90), u"Quick Button 3"},  // ID_QUICK_CMD_2
    {Row(91), u"Quick Button 4"},  // ID_QUICK_CMD_3
    {Row(92), u"Quick Button 5"},  // ID_QUICK_CMD_4
    {Row(93), u"Quick Button 6"},  // ID_QUICK_CMD_5
    {Row(94), u"Quick Button 7"},  // ID_QUICK_CMD_6
    {Row(95), u"Quick Button 8"},  // ID_QUICK_CMD_7
    {Row(96), u"Quick Button 9"},  // ID_QUICK_CMD_8
    {Row(97), u"Quick Button 10"},  // ID_QUICK_CMD_9
    {Row(98), u"Quick Button 11"},  // ID_QUICK_CMD_10
    {Row(99), u"Quick Button 12"},  // ID_QUICK_CMD_11
    {Row(100), u"Quick Button 13"},  // ID_QUICK_CMD_12
    {Row(101), u"Quick Button 14"},  // ID_QUICK_CMD_13
    {Row(102), u"Quick Button 15"},  // ID_QUICK_CMD_14
    {Row(103), u"Quick Button 16"},  // ID_QUICK_CMD_15
    {Row(104), u"Quick Button 17"},  // ID_QUICK_CMD_16
    {Row(105), u"Quick Button 18"},  // ID_QUICK_CMD_17
    {Row(106), u"Quick Button 19"},  // ID_QUICK_CMD_18
    {Row(107), u"Quick Button 20"},  // ID_QUICK_CMD_19
    {Row(108), u"Quick Button 21"},  // ID_QUICK_CMD_20
    {Row(109), u"Quick Button 22"},  // ID_QUICK_CMD_21
    {Row(110), u"Quick Button 23"},  // ID_QUICK_CMD_22
    {Row(111), u"Quick Button 24"},  // ID_QUICK_CMD_23
    {Row(112), u"Quick Button Set 1"},  // ID_QUICK_CMD_SET_1
    {Row(113), u"Quick Button Set 2"},  // ID_QUICK_CMD_SET_2
    {Row(114), u"Quick Button Set 3"},  // ID_QUICK_CMD_SET_3
    {Row(115), u"Quick Button Set 4"},  // ID_QUICK_CMD_SET_4
    {Row(116), u"Quick Button Set 5"},  // ID_QUICK_CMD_SET_5
    {Row(117), u"Quick Button Set 6"},  // ID_QUICK_CMD_SET_6
    {Row(118), u"Script: Start Recording"},  // ID_SCRIPT_START_REC
    {Row(119), u"Script: Pause Recording"},  // ID_SCRIPT_PAUSE_REC
    {Row(120), u"Script: Stop Recording"},  // ID_SCRIPT_STOP_REC
    {Row(121), u"Script: Cancel Recording"},  // ID_SCRIPT_CANCEL_REC
    {Row(122), u"Script: Open Script Folder"},  // ID_SCRIPT_FOLDER_OPEN
    {Row(123), u"Tools: Highlight"},  // ID_TOOLS_HIGHLIGHT
    {Row(124), u"View: Quick Command Window"},  // ID_VIEW_QUICKWINDOW
    {Row(125), u"Focus: Address Bar"},  // ID_SETFOCUS_ADDRBAR
    {Row(126), u"Sessions: Most Recent Session"},  // ID_VIEW_RECENT_SESSION
    {Row(127), u"Sessions: Next Session"},  // ID_VIEW_NEXT_SESSION
    {Row(128), u"Sessions: Previous Session"},  // ID_VIEW_PREV_SESSION
    {Row(129), u"Sessions: Session 1"},  // ID_VIEW_SESSION_1
    {Row(130), u"Sessions: Session 2"},  // ID_VIEW_SESSION_2
    {Row(131), u"Sessions: Session 3"},  // ID_VIEW_SESSION_3
    {Row(132), u"Sessions: Session 4"},  // ID_VIEW_SESSION_4
    {Row(133), u"Sessions: Session 5"},  // ID_VIEW_SESSION_5
    {Row(134), u"Sessions: Session 6"},  // ID_VIEW_SESSION_6
    {Row(135), u"Sessions: Session 7"},  // ID_VIEW_SESSION_7
    {Row(136), u"Sessions: Session 8"},  // ID_VIEW_SESSION_8
    {Row(137), u"Sessions: Session 9"},  // ID_VIEW_SESSION_9
    {Row(138), u"Sessions: Session 10"},  // ID_VIEW_SESSION_10
    {Row(139), u"Sessions: Session 11"},  // ID_VIEW_SESSION_11
    {Row(140), u"Sessions: Session 12"},  // ID_VIEW_SESSION_12
    {Row(141), u"File: Open Session in Terminal Mode"},  // ID_FILE_OPEN_AS_TERM
    {Row(142), u"File: Open Local Shell"},  // ID_FILE_OPEN_LOCALSHELL
    {Row(143), u"View: Full Screen"},  // ID_VIEW_FULLSCREEN
    {Row(144), u"View: Full Screen of the Active Pane"},  // ID_VIEW_MULTIPANE_FULLSCREEN
    {Row(145), u"View: Minimise to Tray"},  // ID_VIEW_GOTO_TRAY
    {Row(146), u"View: Session Manager"},  // ID_VIEW_SESSION_MANAGER
    {Row(147), u"View: Tab Manager"},  // ID_VIEW_TAB_MANAGER
    {Row(148), u"View: File Manager"},  // ID_VIEW_FILE_MANAGER
    {Row(149), u"View: Quick Command Manager"},  // ID_VIEW_QCOMMAND_MANAGER
    {Row(150), u"Tools: Quick Command Manager"},  // ID_TOOLS_QCOMMAND_MANAGER
    {Row(151), u"View: Transparent"},  // ID_VIEW_TRANSPARENT
    {Row(152), u"View: Always on Top"},  // ID_VIEW_TOPMOST
    {Row(153), u"View: Address Bar"},  // ID_VIEW_ADDRBAR
    {Row(154), u"Window: Next Window"},  // ID_WINDOW_NEXT
    {Row(155), u"Window: Previous Window"},  // ID_WINDOW_PREV
    {Row(156), u"Window: New Window"},  // ID_WINDOW_OPEN_NEW
    {Row(157), u"Focus: Compose Bar"},  // ID_SETFOCUS_COMPOSEBAR
    {Row(158), u"Focus: Compose Window"},  // ID_SETFOCUS_COMPOSEWINDOW
    {Row(159), u"Focus: Session Manager Search"},  // ID_SETFOCUS_SESSION_MANAGER_SEARCH
    {Row(160), u"View: Simple Layout"},  // ID_SIMPLE_LAYOUT
    {Row(161), u"Tools: Options"},  // ID_TOOLS_OPTIONS
    {Row(162), u"Tools: Tirrel"},  // ID_TOOLS_TIRREL
    {Row(163), u"Tools: Global Input"},  // ID_TOOLS_GLOBAL_INPUT
    {Row(164), u"Global Input: Off"},  // ID_TOOLS_GLOBAL_INPUT_OFF
    {Row(165), u"Global Input: Tab Group"},  // ID_TOOLS_GLOBAL_INPUT_GROUP
    {Row(166), u"Global Input: Connected Sessions"},  // ID_TOOLS_GLOBAL_INPUT_CONN
    {Row(167), u"Global Input: Visible Sessions"},  // ID_TOOLS_GLOBAL_INPUT_VISIBLE
    {Row(168), u"Global Input: Same Colour"},  // ID_TOOLS_GLOBAL_INPUT_SAME
    {Row(169), u"Global Input: Default Colour"},  // ID_TOOLS_GLOBAL_INPUT_DEFAULT
    {Row(170), u"Global Input: Red"},  // ID_TOOLS_GLOBAL_INPUT_RED
    {Row(171), u"Global Input: Purple"},  // ID_TOOLS_GLOBAL_INPUT_PURPLE
    {Row(172), u"Global Input: Yellow"},  // ID_TOOLS_GLOBAL_INPUT_YELLOW
    {Row(173), u"Tools: Set Global Input"},  // ID_SET_GLOBAL_INPUT
    {Row(174), u"View: Compose Bar"},  // ID_VIEW_COMPOSEBAR
    {Row(175), u"View: Compose Window"},  // ID_VIEW_COMPOSEWINDOW
    {Row(176), u"Compose Bar: To Current Session"},  // ID_COMPOSEBAR_TO_CURRENT
    {Row(177), u"Compose Bar: To Tab Group"},  // ID_COMPOSEBAR_TO_TAB_GROUP
    {Row(178), u"Compose Bar: To All Sessions"},  // ID_COMPOSEBAR_TO_ALL_SESSION
    {Row(179), u"Compose Bar: To All Pelorn Windows"},  // ID_COMPOSEBAR_TO_ALL_PELORN
    {Row(180), u"Compose Bar: To Visible Sessions"},  // ID_COMPOSEBAR_TO_VISIBLE
    {Row(181), u"Compose Window: To Current Session"},  // ID_COMPOSEWINDOW_TO_CURRENT
    {Row(182), u"Compose Window: To Tab Group"},  // ID_COMPOSEWINDOW_TO_TAB_GROUP
    {Row(183), u"Compose Window: To All Sessions"},  // ID_COMPOSEWINDOW_TO_ALL_SESSION
    {Row(184), u"Compose Window: To All Pelorn Windows"},  // ID_COMPOSEWINDOW_TO_ALL_PELORN
    {Row(185), u"Compose Window: To Visible Sessions"},  // ID_COMPOSEWINDOW_TO_VISIBLE
    {Row(186), u"Tabs: Next Tab Group"},  // ID_VIEW_NEXT_GROUP
    {Row(187), u"Tabs: Previous Tab Group"},  // ID_VIEW_PREV_GROUP
    {Row(188), u"Tabs: New Tab Group on the Right"},  // ID_TAB_NEW_GROUP_RIGHT
    {Row(189), u"Tabs: New Tab Group at the Bottom"},  // ID_TAB_NEW_GROUP_BOTTOM
    {Row(190), u"Tabs: New Tab Group at the Top"},  // ID_TAB_NEW_GROUP_TOP
    {Row(191), u"Tabs: New Tab Group on the Left"},  // ID_TAB_NEW_GROUP_LEFT
    {Row(192), u"Tabs: Side by Side"},  // ID_TABS_HORZ
    {Row(193), u"Tabs: One Above the Other"},  // ID_TABS_VERT
    {Row(194), u"Tabs: Stacked"},  // ID_TABS_STACKED
    {Row(195), u"Tabs: Merge Tab Groups"},  // ID_TAB_MERGE_GROUPS
    {Row(196), u"Tabs: Move Tab to New Window"},  // ID_TAB_TOWINDOW
    {Row(197), u"Tabs: Move to Right Tab Group"},  // ID_TAB_GROUP_RIGHT
    {Row(198), u"Tabs: Move to Bottom Tab Group"},  // ID_TAB_GROUP_BOTTOM
    {Row(199), u"Sessions: Close Session"},  // ID_SESSION_CLOSE
    {Row(200), u"Tabs: Close Tab Group"},  // ID_TAB_CLOSE_GROUP
    {Row(201), u"Tabs: Close Tabs to the Right"},  // ID_TAB_CLOSE_RIGHT
    {Row(202), u"Sessions: Close All but This"},  // ID_SESSION_CLOSE_ALL_BUT_THIS
    {Row(203), u"Sessions: Close All Disconnected"},  // ID_SESSION_CLOSE_ALL_NO_CONNECT
    {Row(204), u"Sessions: Close All"},  // ID_SESSION_CLOSE_ALL
    {Row(205), u"Sessions: Rename Session"},  // ID_SESSION_RENAME
    {Row(206), u"Tabs: New Tab Button"},  // ID_VIEW_SESSION_TAB_NEW_BUTTON
    {Row(207), u"Tabs: Tab Numbers"},  // ID_VIEW_SESSION_TAB_NUMBER
    {Row(208), u"Tabs: Terminal Title on Tabs"},  // ID_VIEW_SESSION_TAB_TERMTITLE
    {Row(209), u"Tabs: Connection Status on Tabs"},  // ID_VIEW_SESSION_TAB_STATUS
    {Row(210), u"Tabs: Tabs at the Bottom"},  // ID_VIEW_SESSION_TAB_BOTTOM
    {Row(211), u"Tabs: Session Tabs"},  // ID_VIEW_SESSION_TAB
    {Row(212), u"Tab Colour: Default"},  // ID_VIEW_SESSION_TAB_SETCOLOR_BEGIN
    {Row(213), u"Tab Colour: Red"},  // ID_VIEW_SESSION_TAB_SETCOLOR_RED
    {Row(214), u"Tab Colour: Purple"},  // ID_VIEW_SESSION_TAB_SETCOLOR_PURPLE
    {Row(215), u"Tab Colour: Yellow"},  // ID_VIEW_SESSION_TAB_SETCOLOR_YELLOW
    {Row(216), u"View: Increase Font Size"},  // ID_FONT_SIZE_INCREASE
    {Row(217), u"View: Decrease Font Size"},  // ID_FONT_SIZE_DECREASE
    {Row(218), u"Encoding: Default Language"},  // ID_VIEW_ENCODING_DEFAULT
    {Row(219), u"Encoding: UTF-8"},  // ID_VIEW_ENCODING_UTF8
    {Row(220), u"Quick Buttons: Previous Set"},  // ID_QUICKCMD_PREVSET
    {Row(221), u"Quick Buttons: Next Set"},  // ID_QUICKCMD_NEXTSET
    {Row(222), u"File: Most Recent Session"},  // ID_FILE_RECENT_SESSION_BEGIN
    {Row(223), u"View: Show Highlight"},  // ID_SHOW_HIGHLIGHT
};

}  // namespace
