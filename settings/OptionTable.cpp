// The rows of the global options, in the order in which Save stores them.
#include <pelorn/settings/OptionTable.h>

#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {

using G = CGlobalOption;
using P = OptionPage;
using R = OptionRule;

constexpr unsigned kGen = kOptionGroupGeneral;
constexpr unsigned kFur = kOptionGroupFurther;
constexpr unsigned kLock = kOptionGroupScreenLock;
constexpr unsigned kLog = kOptionGroupConnectionLog;
constexpr unsigned kNever = 0;

constexpr OptionKey Int(const char16_t* key, int G::*member, int def, unsigned load, unsigned save,
                        P page) {
  OptionKey k;
  k.key = key;
  k.type = OptionType::Int;
  k.intMember = member;
  k.intDefault = def;
  k.loadGroup = load;
  k.saveGroup = save;
  k.page = page;
  return k;
}

// An on/off option: 0 or 1.
constexpr OptionKey Flag(const char16_t* key, int G::*member, int def, unsigned load,
                         unsigned save, P page) {
  return Int(key, member, def, load, save, page).Range(0, 1);
}

constexpr OptionKey Text(const char16_t* key, std::u16string G::*member, const char16_t* def,
                         unsigned load, unsigned save, P page) {
  OptionKey k;
  k.key = key;
  k.type = OptionType::Text;
  k.textMember = member;
  k.textDefault = def;
  k.loadGroup = load;
  k.saveGroup = save;
  k.page = page;
  return k;
}

constexpr OptionKey List(OptionType type, const char16_t* key, P page) {
  OptionKey k;
  k.key = key;
  k.type = type;
  k.loadGroup = kGen;
  k.saveGroup = kGen;
  k.page = page;
  return k;
}

const OptionKey kTable[] = {
    // Group 0x01, in the order Save stores it.
    Int(u"AddrBarDefProtocol", &G::AddrBarDefProtocol, 2, kGen, kGen, P::General).Range(0, 5),
    Int(u"SshAuthUiType", &G::SshAuthUiType, 0, kGen, kGen, P::General).Range(0, 2),
    Int(u"StartTabType", &G::StartTabType, 0, kGen, kGen, P::General).Range(0, 2),
    Text(u"StartSessionGroup", &G::StartSessionGroup, u"", kGen, kGen, P::General),
    List(OptionType::AutoStartList, kAutoStartSection, P::General),
    Flag(u"ShiftDblDelimiter", &G::ShiftDblDelimiter, 0, kGen, kGen, P::KeyboardMouse),
    Flag(u"CopyOnSelect", &G::CopyOnSelect, 0, kGen, kGen, P::KeyboardMouse),
    Text(u"WordDelimiters", &G::WordDelimiters, kDefaultWordDelimiters, kGen, kGen, P::KeyboardMouse),
    Int(u"MouseMiddleButton", &G::MouseMiddleButton, 2, kGen, kGen, P::KeyboardMouse).Range(0, 5),
    Int(u"MouseRightButton", &G::MouseRightButton, 1, kGen, kGen, P::KeyboardMouse).Range(0, 5),
    Flag(u"LeftClickMoveCursor", &G::LeftClickMoveCursor, 1, kGen, kGen, P::KeyboardMouse),
    Flag(u"UseCustomKeyMap", &G::UseCustomKeyMap, 0, kGen, kGen, P::NoPage).WithRule(R::KeptInFile),
    Flag(u"UseAlt190", &G::UseAlt190, 1, kGen, kGen, P::NoPage),
    Flag(u"UseAltL", &G::UseAltL, 1, kGen, kGen, P::NoPage),
    Flag(u"UseAltD", &G::UseAltD, 1, kGen, kGen, P::NoPage),
    Flag(u"UseAltI", &G::UseAltI, 1, kGen, kGen, P::NoPage),
    Flag(u"UseCtrlTab", &G::UseCtrlTab, 1, kGen, kGen, P::NoPage),
    Flag(u"UseShiftTab", &G::UseShiftTab, 1, kGen, kGen, P::NoPage),
    Flag(u"UseShiftXXX", &G::UseShiftXXX, 1, kGen, kGen, P::NoPage),
    Flag(u"UseAltShiftT", &G::UseAltShiftT, 1, kGen, kGen, P::NoPage),
    Flag(u"Transparent", &G::Transparent, 0, kGen, kGen, P::View),
    Int(u"TransPercent", &G::TransPercent, 60, kGen, kGen, P::View)
        .Range(10, 90)
        .WithRule(R::ClampedPercent),
    Flag(u"TransTopMost", &G::TransTopMost, 0, kGen, kGen, P::View),
    Flag(u"TransOpaqueOnMouseOver", &G::TransOpaqueOnMouseOver, 0, kGen, kGen, P::View),
    Int(u"TabDefaultColor", &G::TabDefaultColor, 0, kGen, kGen, P::View).Range(0, 0xFFFFFF),
    Int(u"TabMaxWidth", &G::TabMaxWidth, 1, kGen, kGen, P::View).Range(0, 3),
    Flag(u"FullScreenSessionTab", &G::FullScreenSessionTab, 0, kGen, kGen, P::Advanced)
        .Resettable(),
    Flag(u"FullScreenScrollBar", &G::FullScreenScrollBar, 1, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"FullScreenTitleBar", &G::FullScreenTitleBar, 1, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"CascadeCurrentSize", &G::CascadeCurrentSize, 0, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"RunOnWindowsStartup", &G::RunOnWindowsStartup, 0, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"TrueColorTerminal", &G::TrueColorTerminal, 0, kGen, kGen, P::Advanced).Resettable(),
    Int(u"PasteMultiLineCode", &G::PasteMultiLineCode, 0, kGen, kGen, P::KeyboardMouse).Range(0, 2),
    Flag(u"DisableCtrlWheel", &G::DisableCtrlWheel, 0, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"PrintToEditor", &G::PrintToEditor, 0, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"MultiSession", &G::MultiSession, 1, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"ConfirmCloseOnExit", &G::ConfirmCloseOnExit, 1, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"ConfirmCloseOnSessionExit", &G::ConfirmCloseOnSessionExit, 1, kGen, kGen, P::Advanced)
        .Resettable(),
    Flag(u"ExitToLocalShellOnClose", &G::ExitToLocalShellOnClose, 1, kGen, kGen, P::Advanced)
        .Resettable(),
    Flag(u"ClearScrollBufferOnClose", &G::ClearScrollBufferOnClose, 0, kGen, kGen, P::Advanced)
        .Resettable(),
    Flag(u"AutoSaveSession", &G::AutoSaveSession, 1, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"AutoSaveFwdRule", &G::AutoSaveFwdRule, 1, kGen, kGen, P::NoPage)
        .WithRule(R::DefaultIsAutoSaveSession),
    Flag(u"SingleProcessMode", &G::SingleProcessMode, 0, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"OpenSftpAsTab", &G::OpenSftpAsTab, 0, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"EnglishOnEsc", &G::EnglishOnEsc, 0, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"SmartSelButton", &G::SmartSelButton, 1, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"AskModifyFolderSession", &G::AskModifyFolderSession, 1, kGen, kGen, P::Advanced)
        .Resettable(),
    Flag(u"InstallationPython", &G::InstallationPython, 0, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"HilightWithScrollBuff", &G::HilightWithScrollBuff, 0, kGen, kGen, P::Advanced)
        .Resettable(),
    Flag(u"NewTabAsLocalShell", &G::NewTabAsLocalShell, 0, kGen, kGen, P::Advanced),
    Flag(u"MinimizeToSystemTray", &G::MinimizeToSystemTray, 0, kGen, kGen, P::Advanced)
        .Resettable(),
    Flag(u"MinToTrayOnStartup", &G::MinToTrayOnStartup, 0, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"ShowProfileDlgAtStartUp", &G::ShowProfileDlgAtStartUp, 1, kGen, kGen, P::Advanced)
        .Resettable(),
    Flag(u"EnableAltMenuKey", &G::EnableAltMenuKey, 1, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"ShowReconnectName", &G::ShowReconnectName, 1, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"UseDefaultFrame", &G::UseDefaultFrame, 1, kGen, kGen, P::Advanced)
        .Resettable()
        .WithRule(R::AlwaysOne),
    Flag(u"UseHyperlink", &G::UseHyperlink, 0, kGen, kGen, P::KeyboardMouse),
    Flag(u"CtrlHyperlink", &G::CtrlHyperlink, 0, kGen, kGen, P::KeyboardMouse),
    Text(u"UrlLinkType", &G::UrlLinkType, kDefaultUrlLinkType, kGen, kGen, P::KeyboardMouse)
        .WithRule(R::UrlPrefixes),
    Flag(u"SoftTab", &G::SoftTab, 0, kGen, kGen, P::KeyboardMouse),
    Flag(u"IncludeNewLineChar", &G::IncludeNewLineChar, 1, kGen, kGen, P::KeyboardMouse),
    Flag(u"RemoveWhiteSpace", &G::RemoveWhiteSpace, 0, kGen, kGen, P::KeyboardMouse),
    Flag(u"ShowCharacterSelect", &G::ShowCharacterSelect, 0, kGen, kGen, P::KeyboardMouse),
    Flag(u"UseNotepad", &G::UseNotepad, 1, kGen, kGen, P::Advanced),
    Text(u"TextEditorPath", &G::TextEditorPath, u"", kGen, kGen, P::Advanced),
    Text(u"TextEditorName", &G::TextEditorName, u"", kGen, kGen, P::Advanced),
    Text(u"TextEditorCmdOpts", &G::TextEditorCmdOpts, u"%FILEPATH", kGen, kGen, P::Advanced)
        .WithRule(R::FilePathMacro),
    Flag(u"ExitAllTabClose", &G::ExitAllTabClose, 0, kFur, kGen, P::Advanced).Resettable(),
    Flag(u"ExitLastTabClose", &G::ExitLastTabClose, 1, kGen, kGen, P::Advanced).Resettable(),
    Flag(u"MinLastTabClose", &G::MinLastTabClose, 0, kGen, kGen, P::Advanced),
    Flag(u"StopScrollOnLButtonDown", &G::StopScrollOnLButtonDown, 1, kFur, kGen, P::NoPage),
    Flag(u"TabDblClickDuplicateSshChannel", &G::TabDblClickDuplicateSshChannel, 0, kGen, kGen,
        P::Advanced),
    Flag(u"ImportFileOnDrop", &G::ImportFileOnDrop, 0, kFur, kGen, P::NoPage),
    Flag(u"KeypadEnterToTab", &G::KeypadEnterToTab, 0, kFur, kGen, P::NoPage),
    Text(u"StartCmd", &G::StartCmd, u"", kFur, kGen, P::NoPage),
    Flag(u"ShowFileManagerTab", &G::ShowFileManagerTab, 1, kFur, kGen, P::NoPage),
    List(OptionType::UpdateCheck, u"", P::Update),
    Flag(u"NotifyActionCenter", &G::NotifyActionCenter, 1, kGen, kGen, P::Update),
    Int(u"PasteMode", &G::PasteMode, 1, kGen, kGen, P::NoPage),
    Int(u"PasteBaudRate", &G::PasteBaudRate, 38400, kGen, kGen, P::NoPage),
    Int(u"PasteBufSize", &G::PasteBufSize, 256, kGen, kGen, P::NoPage),
    Flag(u"LegacyZmodemEnable", &G::LegacyZmodemEnable, 0, kFur, kGen, P::NoPage),
    // Group 0x20.
    Text(u"LogFolderPath", &G::LogFolderPath, u"", kFur, kLog, P::Log).WithRule(R::LogFolder),
    Flag(u"LogConnection", &G::LogConnection, 0, kLog, kLog, P::Log),
    Text(u"LogFilePath", &G::LogFilePath, u"Connection.log", kLog, kLog, P::Log)
        .WithRule(R::RelativeToLogFolder),
    // Group 0x10.
    Flag(u"LockPasswd", &G::LockPasswd, 0, kLock, kLock, P::Security),
    Text(u"EncLockPasswd", &G::EncLockPasswd, u"", kLock, kLock, P::Security),
    Text(u"LockTime", &G::LockTime, u"", kLock, kLock, P::Security),
    Flag(u"Locking", &G::Locking, 0, kLock, kLock, P::NoPage),
    Flag(u"ClearHistoryOnExit", &G::ClearHistoryOnExit, 0, kLock, kLock, P::Security),
    // Read under 0x04, never written by Save (the host writes them with SetValue).
    Flag(u"AutoSaveHostKey", &G::AutoSaveHostKey, 0, kFur, kNever, P::NoPage),
    Flag(u"InputCRLF", &G::InputCRLF, 0, kFur, kNever, P::NoPage),
    Text(u"ScriptFolderPath", &G::ScriptFolderPath, u"", kFur, kNever, P::NoPage)
        .WithRule(R::ScriptFolder),
    Flag(u"OpenLumbraNewWin", &G::OpenLumbraNewWin, 0, kFur, kNever, P::NoPage),
    Int(u"ComposeBarHistoryCount", &G::ComposeBarHistoryCount, 50, kFur, kNever, P::NoPage),
    Int(u"ComposePaneHistoryCount", &G::ComposePaneHistoryCount, 50, kFur, kNever, P::NoPage),
    Int(u"MaxRecentSessions", &G::MaxRecentSessions, 10, kFur, kNever, P::NoPage),
    Int(u"ComposeWindowStatus", &G::ComposeWindowStatus, 0, kFur, kNever, P::NoPage),
    Flag(u"ForceWheelEvents", &G::ForceWheelEvents, 1, kFur, kNever, P::NoPage),
    Flag(u"SendKeyBannerBottom", &G::SendKeyBannerBottom, 0, kFur, kNever, P::NoPage),
    Flag(u"CustomIconsInDialog", &G::CustomIconsInDialog, 1, kFur, kNever, P::NoPage),
};

}  // namespace

std::span<const OptionKey> OptionTable() { return kTable; }

const OptionKey* FindOption(std::u16string_view key) {
  for (const OptionKey& row : kTable) {
    if (row.IsKey() && key == row.key) return &row;
  }
  return nullptr;
}

const char16_t* OptionTypeName(OptionType type) {
  switch (type) {
    case OptionType::Int: return u"int";
    case OptionType::Text: return u"string";
    case OptionType::AutoStartList: return u"list";
    case OptionType::UpdateCheck: return u"update check";
  }
  return u"";
}

const char16_t* OptionPageName(OptionPage page) {
  switch (page) {
    case OptionPage::NoPage: return u"none";
    case OptionPage::General: return u"General";
    case OptionPage::KeyboardMouse: return u"Keyboard and mouse";
    case OptionPage::Log: return u"Log";
    case OptionPage::View: return u"View";
    case OptionPage::Security: return u"Security";
    case OptionPage::Update: return u"Update";
    case OptionPage::Advanced: return u"Advanced";
  }
  return u"";
}

std::u16string OptionGroupName(unsigned group) {
  if (group == 0) return u"never";
  std::u16string name;
  for (unsigned bit : {kGen, kFur, kLock, kLog}) {
    if (!(group & bit)) continue;
    if (!name.empty()) name += u"|";
    name += csFmt(u"0x%02x", bit);
  }
  return name;
}

}  // namespace pelorn
