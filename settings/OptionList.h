// Every member of CGlobalOption, in declaration order, and for each option key everything
// the library knows about it: this list is the one place an option is declared. It is an
// X-macro list: a user defines the four macros below, includes this file, and gets one
// expansion per line; arguments a user does not need are dropped unread, so the page and
// control names of the last column are seen only by the options dialog.
//
//   PELORN_RECORD_MEMBER(type, member)          a member that is no option key
//   PELORN_OPTION_SPECIAL(type, member, kind, saveRank, page)
//                                               the auto-start list and the update-check pair
//   PELORN_OPTION_INT(key, default, loadGroup, saveGroup, values, loadRule, reset, saveRank,
//                     legacy, page)
//   PELORN_OPTION_TEXT(key, default, loadGroup, saveGroup, loadRule, saveRank, legacy, page)
//
// - key: the key of section "PelornOptions" and the name of the record member (int or text).
// - loadGroup / saveGroup: Gen 0x01, Fur 0x04, Lock 0x10, Log 0x20; Never: Save does not
//   write it.
// - values: Flag (0..1), Range(lowest, highest) or AnyInt.
// - loadRule: what Load does beyond reading the key (pelorn::OptionRule); FallbackOutsideRange
//   gives the default to a stored value outside `values`.
// - reset: Reset when the Advanced page's reset button sets it to its default
//   (GetDefaultValue), else NoReset.
// - saveRank: the place among the keys that Save writes, smallest first (steps of 10, so a
//   key can go between two others).
// - legacy: V5(rank) when the older generation's registry key holds a value of the same name,
//   carried by LoadV5Registry in rank order; V5From(rank, name, rule) for one of another name;
//   NoV5.
// - page: ShownOn(page, pageMember, control, id[, start]) for a value the page exchanges with
//   its control: the page's header declares from it the member (int or text as the line, 0 or
//   empty unless `start` is given) and `inline constexpr int control = id;` (the Security and
//   Update pages' ids: OptionsDialogIds.h), through options_dialog/OptionRowsOfPage.h;
//   KeptBy(page, pageMember, control) for one the page shows by itself (the Advanced grid;
//   member and control are the page's own); OnPage(page) for one the page edits in a way of
//   its own; NotShown.
//
// Adding a check box to a page: one PELORN_OPTION_INT line with Flag and
// ShownOn(Page, m_bKey, IDC_KEY, number), and the control in the page's template (on the Log
// and Security pages, which exchange their values one by one, also its ExchangeOption line).

// Included without the macros (as the umbrella header does), it declares nothing.
#ifdef PELORN_OPTION_INT
// clang-format off
PELORN_RECORD_MEMBER(std::u16string, m_strPath) // the options file: data folder + "/Pelorn.ini"
PELORN_RECORD_MEMBER(CAdvPropertySheet*, m_pSheet) // the options sheet while it is shown, else null
PELORN_OPTION_INT(AddrBarDefProtocol, 2, Gen, Gen, Range(0, 5), NoRule, NoReset, 10, V5(10), ShownOn(General, m_nAddrBarDefProtocol, IDC_GEN_DEFAULT_PROTOCOL, 565, -1))
PELORN_OPTION_SPECIAL(std::vector<std::u16string>, m_AutoStartList, AutoStartList, 50, General) // absolute paths of the session files opened at start
PELORN_OPTION_INT(StartTabType, 0, Gen, Gen, Range(0, 2), NoRule, NoReset, 30, V5From(420, u"SaveLayoutOnExit", LayoutToStartTabType), ShownOn(General, m_nStartTabType, IDC_GEN_START_TYPE, 1161))
PELORN_OPTION_INT(SshAuthUiType, 0, Gen, Gen, Range(0, 2), NoRule, NoReset, 20, V5(20), ShownOn(General, m_nSshAuthUiType, IDC_GEN_AUTH_UI, 587))
PELORN_OPTION_TEXT(StartSessionGroup, u"", Gen, Gen, NoRule, 40, NoV5, ShownOn(General, m_strStartSessionGroup, IDC_GEN_SESSION_GROUP, 566))
PELORN_OPTION_TEXT(ScriptFolderPath, u"", Fur, Never, ScriptFolder, 930, V5(630), NotShown) // absolute
PELORN_OPTION_TEXT(WordDelimiters, kDefaultWordDelimiters, Gen, Gen, NoRule, 80, V5(30), ShownOn(KeyboardMouse, m_strWordDelimiters, IDC_KM_WORD_DELIMITERS, 1305))
PELORN_OPTION_INT(MouseMiddleButton, 2, Gen, Gen, Range(0, 5), NoRule, NoReset, 90, V5(40), ShownOn(KeyboardMouse, m_nMouseMiddleButton, IDC_KM_MOUSE_MIDDLE, 1238))
PELORN_OPTION_INT(MouseRightButton, 1, Gen, Gen, Range(0, 5), NoRule, NoReset, 100, V5(50), ShownOn(KeyboardMouse, m_nMouseRightButton, IDC_KM_MOUSE_RIGHT, 1239))
PELORN_OPTION_INT(LeftClickMoveCursor, 1, Gen, Gen, Flag, NoRule, NoReset, 110, NoV5, ShownOn(KeyboardMouse, m_bLeftClickMoveCursor, IDC_KM_LEFT_CLICK_MOVE_CURSOR, 1062))
PELORN_OPTION_INT(UseCustomKeyMap, 0, Gen, Gen, Flag, KeptInFile, NoReset, 120, V5(60), NotShown)
PELORN_OPTION_INT(ShiftDblDelimiter, 0, Gen, Gen, Flag, NoRule, NoReset, 60, NoV5, ShownOn(KeyboardMouse, m_bShiftDblDelimiter, IDC_KM_SHIFT_DBL_DELIMITER, 1078))
PELORN_OPTION_INT(CopyOnSelect, 0, Gen, Gen, Flag, NoRule, NoReset, 70, V5(70), ShownOn(KeyboardMouse, m_bCopyOnSelect, IDC_KM_COPY_ON_SELECT, 1058))
PELORN_OPTION_INT(UseHyperlink, 0, Gen, Gen, Flag, NoRule, NoReset, 570, V5(80), ShownOn(KeyboardMouse, m_bUseHyperlink, IDC_KM_USE_HYPERLINK, 1430))
PELORN_OPTION_INT(CtrlHyperlink, 0, Gen, Gen, Flag, NoRule, NoReset, 580, NoV5, ShownOn(KeyboardMouse, m_bCtrlHyperlink, IDC_KM_CTRL_HYPERLINK, 6438))
PELORN_OPTION_TEXT(UrlLinkType, kDefaultUrlLinkType, Gen, Gen, UrlPrefixes, 590, V5(110), ShownOn(KeyboardMouse, m_strUrlLinkType, IDC_KM_URL_PREFIXES, 1630))
PELORN_RECORD_MEMBER(std::vector<std::u16string>, m_UrlPrefixes) // the lower-case prefixes of UrlLinkType
PELORN_OPTION_INT(SoftTab, 0, Gen, Gen, Flag, NoRule, NoReset, 600, V5(90), ShownOn(KeyboardMouse, m_bSoftTab, IDC_KM_SOFT_TAB, 1637))
PELORN_OPTION_INT(IncludeNewLineChar, 1, Gen, Gen, Flag, NoRule, NoReset, 610, V5(100), ShownOn(KeyboardMouse, m_bIncludeNewLineChar, IDC_KM_INCLUDE_NEWLINE, 6433))
PELORN_OPTION_INT(RemoveWhiteSpace, 0, Gen, Gen, Flag, NoRule, NoReset, 620, V5(120), ShownOn(KeyboardMouse, m_bRemoveWhiteSpace, IDC_KM_REMOVE_WHITESPACE, 6434))
PELORN_OPTION_INT(ShowCharacterSelect, 0, Gen, Gen, Flag, NoRule, NoReset, 630, NoV5, ShownOn(KeyboardMouse, m_bShowCharacterSelect, IDC_KM_SHOW_CHARACTER_SELECT, 6435))
PELORN_OPTION_INT(UseAlt190, 1, Gen, Gen, Flag, NoRule, NoReset, 130, V5(170), NotShown)
PELORN_OPTION_INT(UseAltL, 1, Gen, Gen, Flag, NoRule, NoReset, 140, V5(180), NotShown)
PELORN_OPTION_INT(UseAltD, 1, Gen, Gen, Flag, NoRule, NoReset, 150, V5(190), NotShown)
PELORN_OPTION_INT(UseAltI, 1, Gen, Gen, Flag, NoRule, NoReset, 160, V5(200), NotShown)
PELORN_OPTION_INT(UseCtrlTab, 1, Gen, Gen, Flag, NoRule, NoReset, 170, V5(210), NotShown)
PELORN_OPTION_INT(UseShiftTab, 1, Gen, Gen, Flag, NoRule, NoReset, 180, V5(220), NotShown)
PELORN_OPTION_INT(UseShiftXXX, 1, Gen, Gen, Flag, NoRule, NoReset, 190, V5(230), NotShown)
PELORN_OPTION_INT(UseAltShiftT, 1, Gen, Gen, Flag, NoRule, NoReset, 200, V5(240), NotShown)
PELORN_OPTION_INT(PasteMultiLineCode, 0, Gen, Gen, Range(0, 2), NoRule, NoReset, 330, NoV5, ShownOn(KeyboardMouse, m_nPasteMultiLineCode, IDC_KM_PASTE_MULTILINE, 476))
PELORN_OPTION_TEXT(LogFolderPath, u"", Fur, Log, LogFolder, 830, V5(620), ShownOn(Log, m_strLogFolder, IDC_LOG_FOLDER, 748)) // absolute
PELORN_OPTION_INT(LogConnection, 0, Log, Log, Flag, NoRule, NoReset, 840, V5(570), ShownOn(Log, m_bLogConnection, IDC_LOG_CONNECTION, 1213))
PELORN_OPTION_TEXT(LogFilePath, u"Connection.log", Log, Log, RelativeToLogFolder, 850, V5(580), ShownOn(Log, m_strLogFile, IDC_LOG_FILE, 1039))
PELORN_RECORD_MEMBER(int, ForceSaveLogFile) // policy
PELORN_RECORD_MEMBER(std::u16string, ForceSaveLogPath) // policy
PELORN_OPTION_INT(TransPercent, 60, Gen, Gen, Range(10, 90), FallbackOutsideRange, NoReset, 220, V5(140), ShownOn(View, m_nTransPercent, IDC_VIEW_PERCENT, 1405))
PELORN_OPTION_INT(Transparent, 0, Gen, Gen, Flag, NoRule, NoReset, 210, V5(130), ShownOn(View, m_bTransparent, IDC_VIEW_TRANSPARENT, 1401))
PELORN_OPTION_INT(TransTopMost, 0, Gen, Gen, Flag, NoRule, NoReset, 230, V5(150), ShownOn(View, m_bTransTopMost, IDC_VIEW_TOPMOST, 1403))
PELORN_OPTION_INT(TransOpaqueOnMouseOver, 0, Gen, Gen, Flag, NoRule, NoReset, 240, V5(160), ShownOn(View, m_bTransOpaqueOnMouseOver, IDC_VIEW_OPAQUE_ON_MOUSE, 1402))
PELORN_RECORD_MEMBER(int, m_nSavedTransparent) // Transparent when the View page opened
PELORN_RECORD_MEMBER(int, m_nSavedTransPercent) // TransPercent when the View page opened
PELORN_OPTION_INT(TabDefaultColor, 0, Gen, Gen, Range(0, 0xFFFFFF), NoRule, NoReset, 250, NoV5, KeptBy(View, m_nTabDefaultColor, IDC_VIEW_TAB_COLOR)) // 0x00BBGGRR; 0 means the host's default
PELORN_OPTION_INT(TabMaxWidth, 1, Gen, Gen, Range(0, 3), NoRule, NoReset, 260, NoV5, ShownOn(View, m_nTabMaxWidth, IDC_VIEW_TAB_WIDTH, 1410))
PELORN_RECORD_MEMBER(int, m_nHostReserved46) // the host's; only zeroed here
PELORN_OPTION_INT(EnglishOnEsc, 0, Gen, Gen, Flag, NoRule, Reset, 450, V5(250), KeptBy(Advanced, EnglishOnEsc, IDC_ADV_GRID))
PELORN_OPTION_INT(SmartSelButton, 1, Gen, Gen, Flag, NoRule, Reset, 460, V5(260), KeptBy(Advanced, SmartSelButton, IDC_ADV_GRID))
PELORN_OPTION_INT(TrueColorTerminal, 0, Gen, Gen, Flag, NoRule, Reset, 320, NoV5, KeptBy(Advanced, TrueColorTerminal, IDC_ADV_GRID))
PELORN_OPTION_INT(DisableCtrlWheel, 0, Gen, Gen, Flag, NoRule, Reset, 340, NoV5, KeptBy(Advanced, DisableCtrlWheel, IDC_ADV_GRID))
PELORN_OPTION_INT(PrintToEditor, 0, Gen, Gen, Flag, NoRule, Reset, 350, NoV5, KeptBy(Advanced, PrintToEditor, IDC_ADV_GRID))
PELORN_OPTION_INT(HilightWithScrollBuff, 0, Gen, Gen, Flag, NoRule, Reset, 490, NoV5, KeptBy(Advanced, HilightWithScrollBuff, IDC_ADV_GRID))
PELORN_OPTION_INT(NewTabAsLocalShell, 0, Gen, Gen, Flag, NoRule, NoReset, 500, NoV5, KeptBy(Advanced, NewTabAsLocalShell, IDC_ADV_GRID))
PELORN_OPTION_INT(MinimizeToSystemTray, 0, Gen, Gen, Flag, NoRule, Reset, 510, V5(270), KeptBy(Advanced, MinimizeToSystemTray, IDC_ADV_GRID))
PELORN_OPTION_INT(MinToTrayOnStartup, 0, Gen, Gen, Flag, NoRule, Reset, 520, V5(320), KeptBy(Advanced, MinToTrayOnStartup, IDC_ADV_GRID))
PELORN_OPTION_INT(FullScreenSessionTab, 0, Gen, Gen, Flag, NoRule, Reset, 270, V5(280), KeptBy(Advanced, FullScreenSessionTab, IDC_ADV_GRID))
PELORN_OPTION_INT(FullScreenScrollBar, 1, Gen, Gen, Flag, NoRule, Reset, 280, V5(290), KeptBy(Advanced, FullScreenScrollBar, IDC_ADV_GRID))
PELORN_OPTION_INT(FullScreenTitleBar, 1, Gen, Gen, Flag, NoRule, Reset, 290, NoV5, KeptBy(Advanced, FullScreenTitleBar, IDC_ADV_GRID))
PELORN_OPTION_INT(CascadeCurrentSize, 0, Gen, Gen, Flag, NoRule, Reset, 300, V5(300), KeptBy(Advanced, CascadeCurrentSize, IDC_ADV_GRID))
PELORN_OPTION_INT(RunOnWindowsStartup, 0, Gen, Gen, Flag, NoRule, Reset, 310, V5(310), KeptBy(Advanced, RunOnWindowsStartup, IDC_ADV_GRID))
PELORN_OPTION_INT(ShowProfileDlgAtStartUp, 1, Gen, Gen, Flag, NoRule, Reset, 530, V5(330), KeptBy(Advanced, ShowProfileDlgAtStartUp, IDC_ADV_GRID))
PELORN_OPTION_INT(EnableAltMenuKey, 1, Gen, Gen, Flag, NoRule, Reset, 540, V5(340), KeptBy(Advanced, EnableAltMenuKey, IDC_ADV_GRID))
PELORN_OPTION_INT(ShowReconnectName, 1, Gen, Gen, Flag, NoRule, Reset, 550, V5(350), KeptBy(Advanced, ShowReconnectName, IDC_ADV_GRID))
PELORN_OPTION_INT(UseDefaultFrame, 1, Gen, Gen, Flag, AlwaysOne, Reset, 560, V5(360), KeptBy(Advanced, UseDefaultFrame, 0))
PELORN_OPTION_INT(MultiSession, 1, Gen, Gen, Flag, NoRule, Reset, 360, V5(370), KeptBy(Advanced, MultiSession, IDC_ADV_GRID))
PELORN_OPTION_INT(ConfirmCloseOnExit, 1, Gen, Gen, Flag, NoRule, Reset, 370, V5(380), KeptBy(Advanced, ConfirmCloseOnExit, IDC_ADV_GRID))
PELORN_OPTION_INT(ConfirmCloseOnSessionExit, 1, Gen, Gen, Flag, NoRule, Reset, 380, V5(390), KeptBy(Advanced, ConfirmCloseOnSessionExit, IDC_ADV_GRID))
PELORN_OPTION_INT(ExitToLocalShellOnClose, 1, Gen, Gen, Flag, NoRule, Reset, 390, V5(400), KeptBy(Advanced, ExitToLocalShellOnClose, IDC_ADV_GRID))
PELORN_OPTION_INT(ClearScrollBufferOnClose, 0, Gen, Gen, Flag, NoRule, Reset, 400, V5(410), KeptBy(Advanced, ClearScrollBufferOnClose, IDC_ADV_GRID))
PELORN_OPTION_INT(AutoSaveSession, 1, Gen, Gen, Flag, NoRule, Reset, 410, V5(430), KeptBy(Advanced, AutoSaveSession, IDC_ADV_GRID))
PELORN_OPTION_INT(AutoSaveFwdRule, 1, Gen, Gen, Flag, DefaultIsAutoSaveSession, NoReset, 420, NoV5, NotShown)
PELORN_OPTION_INT(SingleProcessMode, 0, Gen, Gen, Flag, NoRule, Reset, 430, V5(440), KeptBy(Advanced, SingleProcessMode, IDC_ADV_GRID))
PELORN_OPTION_INT(ExitAllTabClose, 0, Fur, Gen, Flag, NoRule, Reset, 680, V5(640), KeptBy(Advanced, ExitAllTabClose, IDC_ADV_GRID))
PELORN_OPTION_INT(ExitLastTabClose, 1, Gen, Gen, Flag, NoRule, Reset, 690, V5(460), KeptBy(Advanced, ExitLastTabClose, IDC_ADV_GRID))
PELORN_OPTION_INT(MinLastTabClose, 0, Gen, Gen, Flag, NoRule, NoReset, 700, V5(470), KeptBy(Advanced, MinLastTabClose, 0))
PELORN_OPTION_INT(OpenSftpAsTab, 0, Gen, Gen, Flag, NoRule, Reset, 440, V5(450), KeptBy(Advanced, OpenSftpAsTab, IDC_ADV_GRID))
PELORN_OPTION_INT(AskModifyFolderSession, 1, Gen, Gen, Flag, NoRule, Reset, 470, NoV5, KeptBy(Advanced, AskModifyFolderSession, 0))
PELORN_OPTION_INT(TabDblClickDuplicateSshChannel, 0, Gen, Gen, Flag, NoRule, NoReset, 720, V5(480), KeptBy(Advanced, TabDblClickDuplicateSshChannel, IDC_ADV_GRID))
PELORN_OPTION_INT(InstallationPython, 0, Gen, Gen, Flag, NoRule, Reset, 480, V5(490), KeptBy(Advanced, InstallationPython, IDC_ADV_GRID))
PELORN_OPTION_INT(UseNotepad, 1, Gen, Gen, Flag, NoRule, NoReset, 640, V5(500), KeptBy(Advanced, UseNotepad, IDC_ADV_TEXT_EDITOR))
PELORN_OPTION_TEXT(TextEditorPath, u"", Gen, Gen, NoRule, 650, V5(510), KeptBy(Advanced, TextEditorPath, IDC_ADV_TEXT_EDITOR))
PELORN_OPTION_TEXT(TextEditorName, u"", Gen, Gen, NoRule, 660, V5(520), KeptBy(Advanced, TextEditorName, IDC_ADV_TEXT_EDITOR))
PELORN_OPTION_TEXT(TextEditorCmdOpts, u"%FILEPATH", Gen, Gen, FilePathMacro, 670, V5(530), KeptBy(Advanced, TextEditorCmdOpts, IDC_ADV_TEXT_EDITOR))
PELORN_OPTION_SPECIAL(int, m_nUpdateCheck, UpdateCheck, 770, Update) // kept by the update-check store, not in the options file
PELORN_RECORD_MEMBER(unsigned int, m_nUpdateInterval) // likewise
PELORN_OPTION_INT(NotifyActionCenter, 1, Gen, Gen, Flag, NoRule, NoReset, 780, NoV5, ShownOn(Update, m_bNotifyActionCenter, IDC_UPDATE_NOTIFY, 6058, 1))
PELORN_OPTION_INT(LockPasswd, 0, Lock, Lock, Flag, NoRule, NoReset, 860, NoV5, ShownOn(Security, m_bAutoLock, IDC_SEC_AUTO_LOCK, 1020))
PELORN_OPTION_TEXT(EncLockPasswd, u"", Lock, Lock, NoRule, 870, NoV5, OnPage(Security)) // the screen-lock password, encrypted
PELORN_RECORD_MEMBER(std::u16string, m_strLockPassword) // the same in plain text: memory only, never written
PELORN_OPTION_TEXT(LockTime, u"", Lock, Lock, NoRule, 880, NoV5, ShownOn(Security, m_strLockTime, IDC_SEC_LOCK_TIME, 1022, u"1")) // idle time before locking: decimal text, at least 1; empty means 1
PELORN_OPTION_INT(Locking, 0, Lock, Lock, Flag, NoRule, NoReset, 890, NoV5, NotShown)
PELORN_OPTION_INT(ClearHistoryOnExit, 0, Lock, Lock, Flag, NoRule, NoReset, 900, NoV5, ShownOn(Security, m_bClearHistoryOnExit, IDC_SEC_CLEAR_ON_EXIT, 1026))
PELORN_RECORD_MEMBER(int, m_nHostReserved93) // the host's five; only zeroed or emptied here
PELORN_RECORD_MEMBER(std::u16string, m_strHostReserved94)
PELORN_RECORD_MEMBER(std::u16string, m_strHostReserved95)
PELORN_RECORD_MEMBER(std::u16string, m_strHostReserved96)
PELORN_RECORD_MEMBER(int, m_nHostReserved97)
PELORN_OPTION_INT(AutoSaveHostKey, 0, Fur, Never, Flag, NoRule, NoReset, 910, V5(590), NotShown)
PELORN_OPTION_INT(InputCRLF, 0, Fur, Never, Flag, NoRule, NoReset, 920, V5(600), NotShown)
PELORN_OPTION_INT(StopScrollOnLButtonDown, 1, Fur, Gen, Flag, NoRule, NoReset, 710, V5(650), NotShown)
PELORN_OPTION_INT(OpenLumbraNewWin, 0, Fur, Never, Flag, NoRule, NoReset, 940, V5(660), NotShown)
PELORN_OPTION_INT(ComposeBarHistoryCount, 50, Fur, Never, AnyInt, NoRule, NoReset, 950, NoV5, NotShown)
PELORN_OPTION_INT(ComposePaneHistoryCount, 50, Fur, Never, AnyInt, NoRule, NoReset, 960, NoV5, NotShown)
PELORN_RECORD_MEMBER(int, m_nHostReserved104) // the host's
PELORN_OPTION_INT(ImportFileOnDrop, 0, Fur, Gen, Flag, NoRule, NoReset, 730, NoV5, NotShown)
PELORN_OPTION_INT(KeypadEnterToTab, 0, Fur, Gen, Flag, NoRule, NoReset, 740, NoV5, NotShown)
PELORN_OPTION_TEXT(StartCmd, u"", Fur, Gen, NoRule, 750, NoV5, NotShown)
PELORN_OPTION_INT(ShowFileManagerTab, 1, Fur, Gen, Flag, NoRule, NoReset, 760, NoV5, NotShown)
PELORN_OPTION_INT(MaxRecentSessions, 10, Fur, Never, AnyInt, NoRule, NoReset, 970, NoV5, NotShown)
PELORN_OPTION_INT(ComposeWindowStatus, 0, Fur, Never, AnyInt, NoRule, NoReset, 980, NoV5, NotShown)
PELORN_OPTION_INT(ForceWheelEvents, 1, Fur, Never, Flag, NoRule, NoReset, 990, NoV5, NotShown)
PELORN_RECORD_MEMBER(int, SaveLastPosition) // policy
PELORN_OPTION_INT(SendKeyBannerBottom, 0, Fur, Never, Flag, NoRule, NoReset, 1000, NoV5, NotShown)
PELORN_OPTION_INT(CustomIconsInDialog, 1, Fur, Never, Flag, NoRule, NoReset, 1010, NoV5, NotShown)
PELORN_RECORD_MEMBER(std::u16string, kbishowaspw) // policy, kept for the host
PELORN_OPTION_INT(PasteMode, 1, Gen, Gen, AnyInt, NoRule, NoReset, 790, V5(540), NotShown)
PELORN_OPTION_INT(PasteBaudRate, 38400, Gen, Gen, AnyInt, NoRule, NoReset, 800, V5(550), NotShown)
PELORN_OPTION_INT(PasteBufSize, 256, Gen, Gen, AnyInt, NoRule, NoReset, 810, V5(560), NotShown)
PELORN_RECORD_MEMBER(int, SaveConnPassword) // policy
PELORN_RECORD_MEMBER(int, SaveProxyPassword) // policy
PELORN_OPTION_INT(LegacyZmodemEnable, 0, Fur, Gen, Flag, NoRule, NoReset, 820, V5(610), NotShown)
PELORN_RECORD_MEMBER(std::u16string, m_strHostReserved122) // the host's
// clang-format on
#endif
