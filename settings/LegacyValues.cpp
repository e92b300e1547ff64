#include <pelorn/settings/LegacyValues.h>

#include <pelorn/settings/GlobalOption.h>

namespace pelorn {
namespace {

constexpr unsigned kGen = kOptionGroupGeneral;
constexpr unsigned kFur = kOptionGroupFurther;
constexpr unsigned kLog = kOptionGroupConnectionLog;

constexpr LegacyValue Same(const char16_t* name, unsigned group,
                           LegacyRule rule = LegacyRule::NoRule) {
  return {name, name, group, rule};
}

const LegacyValue kLegacy[] = {
    Same(u"AddrBarDefProtocol", kGen),
    Same(u"SshAuthUiType", kGen),
    Same(u"WordDelimiters", kGen),
    Same(u"MouseMiddleButton", kGen),
    Same(u"MouseRightButton", kGen),
    Same(u"UseCustomKeyMap", kGen),
    Same(u"CopyOnSelect", kGen),
    Same(u"UseHyperlink", kGen),
    Same(u"SoftTab", kGen),
    Same(u"IncludeNewLineChar", kGen),
    Same(u"UrlLinkType", kGen),
    Same(u"RemoveWhiteSpace", kGen),
    Same(u"Transparent", kGen),
    Same(u"TransPercent", kGen),
    Same(u"TransTopMost", kGen),
    Same(u"TransOpaqueOnMouseOver", kGen),
    Same(u"UseAlt190", kGen),
    Same(u"UseAltL", kGen),
    Same(u"UseAltD", kGen),
    Same(u"UseAltI", kGen),
    Same(u"UseCtrlTab", kGen),
    Same(u"UseShiftTab", kGen),
    Same(u"UseShiftXXX", kGen),
    Same(u"UseAltShiftT", kGen),
    Same(u"EnglishOnEsc", kGen),
    Same(u"SmartSelButton", kGen),
    Same(u"MinimizeToSystemTray", kGen),
    Same(u"FullScreenSessionTab", kGen),
    Same(u"FullScreenScrollBar", kGen),
    Same(u"CascadeCurrentSize", kGen),
    Same(u"RunOnWindowsStartup", kGen),
    Same(u"MinToTrayOnStartup", kGen),
    Same(u"ShowProfileDlgAtStartUp", kGen),
    Same(u"EnableAltMenuKey", kGen),
    Same(u"ShowReconnectName", kGen),
    Same(u"UseDefaultFrame", kGen, LegacyRule::AlwaysOne),
    Same(u"MultiSession", kGen),
    Same(u"ConfirmCloseOnExit", kGen),
    Same(u"ConfirmCloseOnSessionExit", kGen),
    Same(u"ExitToLocalShellOnClose", kGen),
    Same(u"ClearScrollBufferOnClose", kGen),
    {u"SaveLayoutOnExit", u"StartTabType", kGen, LegacyRule::LayoutToStartTabType},
    Same(u"AutoSaveSession", kGen),
    Same(u"SingleProcessMode", kGen),
    Same(u"OpenSftpAsTab", kGen),
    Same(u"ExitLastTabClose", kGen),
    Same(u"MinLastTabClose", kGen),
    Same(u"TabDblClickDuplicateSshChannel", kGen),
    Same(u"InstallationPython", kGen),
    Same(u"UseNotepad", kGen),
    Same(u"TextEditorPath", kGen),
    Same(u"TextEditorName", kGen),
    Same(u"TextEditorCmdOpts", kGen, LegacyRule::FilePathMacro),
    Same(u"PasteMode", kGen),
    Same(u"PasteBaudRate", kGen),
    Same(u"PasteBufSize", kGen),
    Same(u"LogConnection", kLog),
    Same(u"LogFilePath", kLog),
    Same(u"AutoSaveHostKey", kFur),
    Same(u"InputCRLF", kFur),
    Same(u"LegacyZmodemEnable", kFur),
    Same(u"LogFolderPath", kFur, LegacyRule::DefaultFolder),
    Same(u"ScriptFolderPath", kFur, LegacyRule::DefaultFolder),
    Same(u"ExitAllTabClose", kFur),
    Same(u"StopScrollOnLButtonDown", kFur),
    Same(u"OpenLumbraNewWin", kFur),
};

}  // namespace

std::span<const LegacyValue> LegacyValueTable() { return kLegacy; }

}  // namespace pelorn
