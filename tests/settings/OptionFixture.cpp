#include "OptionFixture.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

#include "support/TestEnvironment.h"

namespace pelorn::test {

std::string OptionsFilePath() { return ToUtf8(AfxGetDataFolderPath()) + "/Pelorn.ini"; }

void WriteOptionsFile(const std::string& text) { WriteTextFile(OptionsFilePath(), text); }

std::string ReadOptionsFile() { return ReadTextFile(OptionsFilePath()); }

void SetUserHiveValues(const std::u16string& subkey, const std::vector<HiveValue>& values) {
  CRegistry key;
  // Throws so that a test cannot go on without its policy values.
  if (!key.Open(HKEY_CURRENT_USER, subkey, 1)) throw std::runtime_error("cannot open user hive");
  for (const HiveValue& v : values) {
    if (v.isText) {
      key.SetValue(FromUtf8(v.name), FromUtf8(v.text));
    } else {
      key.SetValue(FromUtf8(v.name), v.number);
    }
  }
}

void WriteMachineHive(const std::vector<HiveValue>& values) {
  std::string text = "Windows Registry Editor Version 5.00\n\n[HKEY_LOCAL_MACHINE\\" +
                     ToUtf8(ProductRegistryKey()) + "]\n";
  for (const HiveValue& v : values) {
    char number[16];
    std::snprintf(number, sizeof number, "dword:%08x", static_cast<unsigned>(v.number));
    std::string data = v.isText ? "\"" + v.text + "\"" : std::string(number);
    if (v.expandable) {  // hex(2): the UTF-16 LE units of the text and its terminator
      data = "hex(2):";
      for (char16_t unit : FromUtf8(v.text) + u'\0') {
        std::snprintf(number, sizeof number, "%02x,%02x,", unit & 0xFF, unit >> 8);
        data += number;
      }
      data.pop_back();
    }
    text += "\"" + v.name + "\"=" + data + "\n";
  }
  WriteTextFile(std::string(std::getenv("XDG_CONFIG_DIRS")) + "/Quintaro/system.reg", text);
}

// The members that hold one key each, under the key's own name, written out here rather
// than taken from the option table: a row of the table bound to the wrong member then shows.
#define PELORN_INT_OPTION_MEMBERS(X) \
  X(AddrBarDefProtocol) X(SshAuthUiType) X(StartTabType) X(MouseMiddleButton) \
  X(MouseRightButton) X(LeftClickMoveCursor) X(UseCustomKeyMap) X(ShiftDblDelimiter) \
  X(CopyOnSelect) X(UseHyperlink) X(CtrlHyperlink) X(SoftTab) \
  X(IncludeNewLineChar) X(RemoveWhiteSpace) X(ShowCharacterSelect) X(PasteMultiLineCode) \
  X(Transparent) X(TransPercent) X(TransTopMost) X(TransOpaqueOnMouseOver) \
  X(TabDefaultColor) X(TabMaxWidth) X(UseAlt190) X(UseAltL) \
  X(UseAltD) X(UseAltI) X(UseCtrlTab) X(UseShiftTab) \
  X(UseShiftXXX) X(UseAltShiftT) X(EnglishOnEsc) X(SmartSelButton) \
  X(HilightWithScrollBuff) X(TrueColorTerminal) X(DisableCtrlWheel) X(PrintToEditor) \
  X(NewTabAsLocalShell) X(MinimizeToSystemTray) X(FullScreenSessionTab) X(FullScreenScrollBar) \
  X(FullScreenTitleBar) X(CascadeCurrentSize) X(RunOnWindowsStartup) X(MinToTrayOnStartup) \
  X(ShowProfileDlgAtStartUp) X(EnableAltMenuKey) X(ShowReconnectName) X(UseDefaultFrame) \
  X(MultiSession) X(ConfirmCloseOnExit) X(ConfirmCloseOnSessionExit) X(ExitToLocalShellOnClose) \
  X(ClearScrollBufferOnClose) X(AutoSaveSession) X(AutoSaveFwdRule) X(SingleProcessMode) \
  X(OpenSftpAsTab) X(ExitLastTabClose) X(MinLastTabClose) X(AskModifyFolderSession) \
  X(TabDblClickDuplicateSshChannel) X(InstallationPython) X(UseNotepad) X(NotifyActionCenter) \
  X(PasteMode) X(PasteBaudRate) X(PasteBufSize) X(LogConnection) \
  X(LockPasswd) X(Locking) X(ClearHistoryOnExit) X(AutoSaveHostKey) \
  X(InputCRLF) X(LegacyZmodemEnable) X(ExitAllTabClose) X(StopScrollOnLButtonDown) \
  X(OpenLumbraNewWin) X(ComposeBarHistoryCount) X(ComposePaneHistoryCount) X(ImportFileOnDrop) \
  X(KeypadEnterToTab) X(ShowFileManagerTab) X(MaxRecentSessions) X(ComposeWindowStatus) \
  X(ForceWheelEvents) X(SendKeyBannerBottom) X(CustomIconsInDialog)
#define PELORN_TEXT_OPTION_MEMBERS(X) \
  X(StartSessionGroup) X(WordDelimiters) X(UrlLinkType) X(TextEditorPath) \
  X(TextEditorName) X(TextEditorCmdOpts) X(LogFilePath) X(LogFolderPath) \
  X(EncLockPasswd) X(LockTime) X(ScriptFolderPath) X(StartCmd)

std::optional<std::string> MemberText(const CGlobalOption& record, std::string_view key) {
#define X(member) \
  if (key == #member) return std::to_string(record.member);
  PELORN_INT_OPTION_MEMBERS(X)
#undef X
#define X(member) \
  if (key == #member) return "\"" + ToUtf8(record.member) + "\"";
  PELORN_TEXT_OPTION_MEMBERS(X)
#undef X
  if (key == "AutoStart") {
    std::string text = "[";
    for (const auto& e : record.m_AutoStartList) text += ToUtf8(e) + ";";
    return text + "]";
  }
  if (key == "(update check)")
    return std::to_string(record.m_nUpdateCheck) + "/" + std::to_string(record.m_nUpdateInterval);
  return std::nullopt;
}

void FillEveryMember(CGlobalOption& record, int number, const std::u16string& text) {
#define X(member) record.member = number;
  PELORN_INT_OPTION_MEMBERS(X)
#undef X
#define X(member) record.member = text;
  PELORN_TEXT_OPTION_MEMBERS(X)
#undef X
  record.m_AutoStartList = {text};
  record.m_nUpdateCheck = number;
  record.m_nUpdateInterval = static_cast<unsigned>(-number);
}

LogCapture::LogCapture() {
  // The sink keeps a pointer to this object, which therefore must stay in place while it captures.
  SetAppLogSink([this](int, const std::u16string& text) { lines.push_back(text); });
}

LogCapture::~LogCapture() { SetAppLogSink({}); }

std::vector<std::vector<std::string>> DataRows(const std::string& name, size_t fields) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream text(ReadTextFile(std::string(PELORN_TEST_DATA_DIR) + "/settings/" + name));
  for (std::string line; std::getline(text, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> row;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) row.push_back(cell);
    if (row.size() != fields)
      throw std::runtime_error(name + ": a line without " + std::to_string(fields) + " fields: " + line);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace pelorn::test
