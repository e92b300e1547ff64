// The demo window's quick button set: loaded from its set file (or given in memory), shown in
// the bar, run, and edited through the quick command dialog.
#include "DemoWindow.h"

#include <algorithm>

#include <pelorn/platform/Folders.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ui/Prompts.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/quick_commands/QuickButtonSetName.h>
#include <pelorn/quick_commands/QuickCommand.h>
#include <pelorn/quick_commands/QuickCommandDlg.h>
#include <pelorn/settings/DataFolder.h>

#include "QuickBar.h"
#include "QuickCommandActions.h"
#include "TerminalView.h"

namespace pelorn::demo {
using ui::FromQString;
using ui::ToQString;

namespace {
// The first quick button set of the folder by name, or "Default".
QString FirstQuickSetName(const std::u16string& folder) {
  std::vector<std::u16string> names;
  EnumFile(folder, pelorn::kQuickButtonSetExtension,
           [](const std::u16string& file, void* context) {
             static_cast<std::vector<std::u16string>*>(context)->push_back(file.substr(0, file.size() - 4));
             return 1;
           },
           &names);
  return names.empty() ? QStringLiteral("Default") : ToQString(names.front());
}
}  // namespace

// --- Quick buttons ----------------------------------------------------------------------

namespace {
// Marks m_set as in use for a scope (see m_setInUse).
struct SetInUse {
  explicit SetInUse(int& count) : m_count(count) { ++m_count; }
  ~SetInUse() { --m_count; }
  SetInUse(const SetInUse&) = delete;
  SetInUse& operator=(const SetInUse&) = delete;
  int& m_count;
};
}  // namespace

void DemoWindow::LoadQuickSet() {
  if (m_settings.quickSetInMemory) {
    m_set = *m_settings.quickSetInMemory;
    m_setName = m_settings.quickSet.empty() ? QStringLiteral("Sample") : QString::fromStdString(m_settings.quickSet);
    m_setPath.clear();
  } else {
    std::u16string folder;
    AfxGetQuickButtonPath(folder, nullptr);
    m_setName = m_settings.quickSet.empty() ? FirstQuickSetName(folder) : QString::fromStdString(m_settings.quickSet);
    if (!pelorn::QuickButtonSetFilePath(folder, FromQString(m_setName), m_setPath)) {
      ShowStatus(QStringLiteral("\"%1\" cannot be the name of a quick button set").arg(m_setName));
      m_setName = QStringLiteral("Default");
      pelorn::QuickButtonSetFilePath(folder, u"Default", m_setPath);
    }
    // A missing set is an empty one, written when a button is added. A set file that cannot
    // be read (damaged, or of a newer layout) is left as it is: the buttons made meanwhile are
    // kept in memory only, so saving never replaces the file with them.
    if (!m_set.Load(m_setPath) && DoesFileExist(m_setPath)) {
      ShowStatus(QStringLiteral("The quick button set file cannot be read and is left as it is: ") + ToQString(m_setPath));
      m_setPath.clear();
    }
  }
  m_quickBar->ShowSet(m_set, m_setName);
}

void DemoWindow::SaveQuickSet() {
  if (!m_setPath.empty()) {
    std::u16string folder;
    AfxGetQuickButtonPath(folder, nullptr);
    EnsureFolderExist(folder);
    m_set.Save(m_setPath);  // a failure is shown by the list itself
  }
  m_quickBar->ShowSet(m_set, m_setName);
  UpdateStatus();
}

void DemoWindow::RunQuickButton(int index) {
  const CQuickCommand* command = m_set.FindIndex(index);
  if (!command) return;
  ShowStatus(RunQuickCommand(*command, *m_terminal, [this](unsigned id) { RunCommand(id); }));
}

void DemoWindow::EditQuickButton(int index) {
  const SetInUse inUse(m_setInUse);
  CQuickCommand* command = m_set.FindIndex(index);
  if (!command) return;
  CQuickCommandDlg dialog(&m_frame, &m_set, 1);
  dialog.m_command = *command;
  if (dialog.DoModal() != 1) return;
  *command = dialog.m_command;
  SaveQuickSet();
}

void DemoWindow::AddQuickButton() {
  const SetInUse inUse(m_setInUse);
  CQuickCommandDlg dialog(&m_frame, &m_set, 0);
  dialog.m_command.m_nType = 1;
  dialog.m_command.m_bVisible = 1;
  if (dialog.DoModal() != 1) return;
  m_set.Add(dialog.m_command);
  SaveQuickSet();
}

void DemoWindow::DeleteQuickButton(int index) {
  const SetInUse inUse(m_setInUse);
  CQuickCommand* command = m_set.FindIndex(index);
  if (!command) return;
  const std::u16string question = u"Delete the quick button \"" + command->m_strLabel + u"\"?";
  if (ui::PromptMessageBox(&m_frame, question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) return;
  m_set.Delete(command);
  SaveQuickSet();
}

}  // namespace pelorn::demo
