/*
 * Describes a quick command in one line and carries it out, each through a switch on m_nType: 0
 * menu command, 1 text, 2 script, 3 program, 4 text file. RunQuickCommand acts first and then
 * returns DescribeQuickCommand's line, or a failure line of its own when a program does not start
 * or a file cannot be read. Other types do nothing and read "No action". The two switches must
 * keep the same numbering.
 */
#include "QuickCommandActions.h"


#include <pelorn/keymap/CommandNames.h>
#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/quick_commands/QuickCommand.h>
#include <pelorn/quick_commands/QuickCommandLaunch.h>

#include "TerminalView.h"

namespace pelorn::demo {
namespace {
using ui::ToQString;

// For display only: the parts are joined by one space without quoting, so the result is not a
// command line to execute.
QString WithParameter(const std::u16string& path, const std::u16string& parameter) {
  return parameter.empty() ? ToQString(path) : ToQString(path) + u' ' + ToQString(parameter);
}

// The demo sends at most this much of a text file into the terminal area.
constexpr std::size_t kMaxSentFileBytes = 64 * 1024;
}  // namespace

QString DescribeQuickCommand(const CQuickCommand& command) {
  switch (command.m_nType) {
    case 0: return QStringLiteral("Menu command: ") + ToQString(GetCommandString(command.m_nID));
    case 1: {
      QString text = ToQString(command.m_strText);
      text.replace(QStringLiteral("\r\n"), QStringLiteral(" \u21b5 "));
      return QStringLiteral("Send text: ") + text;
    }
    case 2: return QStringLiteral("Run script: ") + WithParameter(command.m_strScriptPath, command.m_strParameter);
    case 3: return QStringLiteral("Start program: ") + WithParameter(command.m_strCommand, command.m_strParameter);
    case 4: return QStringLiteral("Send text file: ") + ToQString(command.m_strTextFile);
    default: return QStringLiteral("No action");
  }
}

QString RunQuickCommand(const CQuickCommand& command, TerminalView& terminal,
                        const std::function<void(unsigned)>& runMenuCommand) {
  switch (command.m_nType) {
    case 0:
      // Calling an empty std::function would throw, so a caller without menu commands may pass
      // one; the description is returned either way.
      if (runMenuCommand) runMenuCommand(command.m_nID);
      return DescribeQuickCommand(command);
    case 1: {
      QString text = ToQString(command.m_strText);
      // AppendSent takes a final carriage return as the end of the last line, so "ls" with it
      // still gives one prompt line, not two.
      if (command.m_bAppendCR) text += u'\r';
      terminal.AppendSent(text);
      return DescribeQuickCommand(command);
    }
    case 2:
      // The host's script engine would run it; the demo shows what it would be given.
      terminal.AppendNote(QStringLiteral("[script] ") + WithParameter(command.m_strScriptPath, command.m_strParameter));
      return DescribeQuickCommand(command);
    case 3:
      // The launcher receives the command itself, not the joined text, and its result decides both
      // the note and the status line.
      if (pelorn::LaunchQuickCommand(command)) {
        terminal.AppendNote(QStringLiteral("[started] ") + WithParameter(command.m_strCommand, command.m_strParameter));
        return DescribeQuickCommand(command);
      }
      terminal.AppendNote(QStringLiteral("[not started] ") + WithParameter(command.m_strCommand, command.m_strParameter));
      return QStringLiteral("Could not start ") + ToQString(command.m_strCommand);
    case 4: {
      // Read whole and without waiting, so a FIFO or device named here cannot hang the window.
      const QString path = ToQString(command.m_strTextFile);
      std::string bytes;
      std::string reason;
      if (pelorn::ReadFileBytes(pelorn::ToUtf8(command.m_strTextFile), bytes, &reason) != pelorn::FileReadResult::Ok) {
        terminal.AppendNote(QStringLiteral("[cannot read] ") + path);
        return QStringLiteral("Cannot read ") + path +
               (reason.empty() ? QString() : QStringLiteral(": ") + QString::fromStdString(reason));
      }
      // The cut comes after the read and limits what AppendSent must split and draw to 65536
      // bytes.
      if (bytes.size() > kMaxSentFileBytes) bytes.resize(kMaxSentFileBytes);
      terminal.AppendSent(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
      return DescribeQuickCommand(command);
    }
    default:
      return DescribeQuickCommand(command);
  }
}

}  // namespace pelorn::demo
