// The demo window's file manager pane: docked beside the terminal and served by its host.
#include "DemoWindow.h"

#include <QDockWidget>
#include <algorithm>

#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/Prompts.h>
#include <pelorn/platform/ui/QtText.h>

namespace pelorn::demo {
using ui::FromQString;
using ui::ToQString;

// --- File manager pane ------------------------------------------------------------------

namespace {
// The pane keeps room for its name and size columns, and beside the terminal no more than
// two fifths of the window: the terminal is the larger part at every width.
constexpr int kPaneMinimumWidth = 300;
int PaneShare(int windowWidth) { return std::max(kPaneMinimumWidth, windowWidth * 2 / 5); }
}  // namespace

void DemoWindow::BuildPane() {
  m_pane.Create(nullptr, 1);
  m_dock.Create(u"File Manager", &m_frame, 1699);  // the identifier of ID_VIEW_FILE_MANAGER, which shows it
  auto* dock = qobject_cast<QDockWidget*>(m_dock.GetSafeWidget());
  if (dock) {
    dock->setWidget(m_pane.GetSafeWidget());
    dock->setAccessibleName(QStringLiteral("File manager"));
    dock->setMinimumWidth(kPaneMinimumWidth);
    removeDockWidget(dock);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->show();
    resizeDocks({dock}, {540}, Qt::Horizontal);
    KeepTerminalLarger();
  }
  if (m_settings.sftp) {
    m_paneHost = ConnectSftpPaneHost(m_pane, *m_settings.sftp, this, m_paneError);
    if (!m_paneHost) {
      m_pane.ShowFMListCtrl(FALSE);
      return;
    }
    if (!m_settings.downloadFolder.empty()) m_paneHost->SetDownloadFolder(m_settings.downloadFolder);
  } else {
    m_paneHost = MakeLocalPaneHost(m_pane, m_settings.folder, m_settings.downloadFolder);
  }
  if (!m_paneHost->Refresh()) ShowStatus(QStringLiteral("The folder cannot be read: ") + QString::fromStdString(m_paneHost->Describe()));
  m_paneHost->SetFailureListener(
      [this](const std::vector<std::string>& failures, bool asked) { ShowPaneFailures(failures, asked); });
}

void DemoWindow::KeepTerminalLarger() {
  auto* dock = qobject_cast<QDockWidget*>(m_dock.GetSafeWidget());
  if (!dock || dock->isFloating() || !dock->isVisible()) return;
  const int share = PaneShare(width());
  if (dock->width() > share) resizeDocks({dock}, {share}, Qt::Horizontal);
}

void DemoWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  KeepTerminalLarger();
}

void DemoWindow::ShowPaneFailures(const std::vector<std::string>& failures, bool asked) {
  QStringList lines;
  for (const std::string& failure : failures) {
    QString line = QString::fromStdString(failure);
    if (!line.isEmpty()) line[0] = line[0].toUpper();
    lines << line;
  }
  ShowStatus(lines.join(QStringLiteral("; ")));
  if (asked) ui::PromptMessageBox(&m_frame, FromQString(lines.join(u'\n')), MB_OK | MB_ICONWARNING);
}

void DemoWindow::MakeFolderInPane() {
  if (!m_paneHost) return;
  const std::u16string name = m_paneHost->MakeFolder();
  if (name.empty()) return;  // the host has shown why
  ShowStatus(QStringLiteral("Made the folder ") + ToQString(name));
  // The new row alone selected, its name in edit: a new folder is named as it is made.
  if (QWidget* dock = m_dock.GetSafeWidget(); dock && !dock->isVisible()) dock->show();
  CFileManagerListCtrl& list = m_pane.m_wndList;
  const int row = list.FindItemCaseSensitive(name);
  if (row < 0) return;
  list.UnselectAllItems();
  list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  list.EnsureVisible(row, FALSE);
  if (QWidget* widget = list.GetSafeWidget()) widget->setFocus(Qt::OtherFocusReason);
  list.EditLabel(row);
}

void DemoWindow::ChooseDownloadFolder() {
  ui::FolderRequest request;
  request.owner = &m_frame;
  request.title = u"Download Folder";
  request.initialFolder = pelorn::FromUtf8(m_settings.downloadFolder.empty() ? m_settings.folder : m_settings.downloadFolder);
  std::u16string folder;
  if (!ui::PromptFolder(request, folder)) return;
  if (!m_paneHost || !m_paneHost->SetDownloadFolder(pelorn::ToUtf8(folder))) {
    ShowStatus(QStringLiteral("This pane does not download"));
    return;
  }
  m_settings.downloadFolder = pelorn::ToUtf8(folder);
  ShowStatus(QStringLiteral("Downloads go to ") + ToQString(folder));
}

}  // namespace pelorn::demo
