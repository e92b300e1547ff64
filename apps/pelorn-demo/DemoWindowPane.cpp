// The demo window's file manager pane: docked beside the terminal and served by its host.
#include "DemoWindow.h"

#include <QDockWidget>
#include <QTabWidget>
#include <QTimer>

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
  m_dock.Create(AfxTranslateText(u"File Manager"), &m_frame, 1699);  // the identifier of ID_VIEW_FILE_MANAGER, which shows it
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
    // The window shows at once, the pane saying where it connects; the connection follows.
    m_previousStrings = AfxSetResourceModule(&m_hostStrings);
    m_hostStrings.SetBehind(m_previousStrings);
    ShowConnection(ui::Translated(u"Connecting to %1\u2026").arg(SftpLogin()), ui::Translated(u" (connecting\u2026)"));
    m_connecting = true;
    QTimer::singleShot(0, this, [this] { ConnectPane(); });
    return;
  }
  m_paneHost = MakeLocalPaneHost(m_pane, m_settings.folder, m_settings.downloadFolder);
  ServePane();
}

void DemoWindow::ServePane() {
  m_paneHost->SetFailureListener(
      [this](const std::vector<std::string>& failures, bool asked) { ShowPaneFailures(failures, asked); });
  m_paneHost->SetDownloadedListener([this](const std::vector<std::u16string>& names, const std::string& folder) {
    const QString what = names.size() == 1 ? ToQString(names.front()) : QStringLiteral("%1 files").arg(names.size());
    ShowStatus(QStringLiteral("Downloaded %1 to %2").arg(what, QString::fromStdString(folder)));
  });
  m_paneHost->Refresh();
}

QString DemoWindow::SftpLogin() const {
  const SftpTarget& target = *m_settings.sftp;
  return QString::fromStdString((target.user.empty() ? "" : target.user + "@") + target.host);
}

void DemoWindow::ShowConnection(const QString& hint, const QString& tabState) {
  m_hostStrings.AddString(IDS_FILE_MANAGER_HINT, FromQString(hint));
  m_tabs->setTabText(0, SftpLogin() + tabState);
  m_pane.ShowFMListCtrl(FALSE);
  if (QWidget* pane = m_pane.GetSafeWidget(); pane && pane->isVisible()) pane->repaint();
}

void DemoWindow::ConnectPane() {
  if (!m_settings.sftp) return;
  m_paneConnection.reset();  // an attempt that runs gives way to the new one
  m_connecting = true;
  m_paneHost.reset();
  m_paneError.clear();
  ShowConnection(ui::Translated(u"Connecting to %1\u2026").arg(SftpLogin()), ui::Translated(u" (connecting\u2026)"));
  m_paneConnection = ConnectSftpPaneHost(
      m_pane, *m_settings.sftp, m_settings.sftpInactivitySeconds, this,
      [this](std::unique_ptr<PaneHost> host, const std::string& error) { Connected(std::move(host), error); });
}

void DemoWindow::StopConnecting() {
  if (!m_connecting) return;
  m_paneConnection.reset();
  m_connecting = false;
  m_paneError = "the connection attempt was stopped";
  ShowNotConnected(ui::Translated(u"The connection attempt was stopped."));
  ShowStatus(QStringLiteral("Not connected: the connection attempt was stopped"));
}

void DemoWindow::ShowNotConnected(const QString& reason) {
  ShowConnection(ui::Translated(u"Not connected to %1.\n\n%2\n\nFile Manager > Reconnect tries again.").arg(SftpLogin(), reason),
                 ui::Translated(u" (not connected)"));
}

void DemoWindow::Connected(std::unique_ptr<PaneHost> host, const std::string& error) {
  m_paneConnection.reset();
  m_connecting = false;
  m_paneHost = std::move(host);
  m_paneError = error;
  if (!m_paneHost) {
    QString reason = QString::fromStdString(m_paneError);
    if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
    ShowNotConnected(reason);
    ShowStatus(QStringLiteral("Not connected: ") + reason.section(u'\n', 0, 0));
    ui::PromptMessageBox(&m_frame, FromQString(reason), MB_OK | MB_ICONWARNING);
    return;
  }
  m_tabs->setTabText(0, SftpLogin());
  m_pane.ShowFMListCtrl(TRUE);
  if (!m_settings.downloadFolder.empty()) m_paneHost->SetDownloadFolder(m_settings.downloadFolder);
  ServePane();
  UpdateStatus();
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
  // A message box runs the window's events, so another report may come while this one is
  // shown. The host goes when the pane reconnects: only once no report of it is on the way.
  ++m_reportsShown;
  ShowPaneFailuresNow(failures, asked);
  if (--m_reportsShown == 0 && m_reconnectWanted) {
    m_reconnectWanted = false;
    QTimer::singleShot(0, this, [this] { ConnectPane(); });  // after the host's own call returns
  }
}

void DemoWindow::ShowPaneFailuresNow(const std::vector<std::string>& failures, bool asked) {
  if (!asked && m_paneHost && m_paneHost->ConnectionLost()) {
    // A listing (F5) on a lost connection: offer a new one; the list keeps what it shows.
    ShowStatus(QStringLiteral("Not connected: the connection to %1 is lost").arg(SftpLogin()));
    const int answer = ui::PromptMessageBox(
        &m_frame, FromQString(QStringLiteral("The connection to %1 is lost. Reconnect?").arg(SftpLogin())),
        MB_YESNO | MB_ICONQUESTION);
    if (answer == IDYES) m_reconnectWanted = true;
    return;
  }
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
  m_paneHost->MakeFolder([this](const std::u16string& name) { EditNewFolderName(name); });
}

void DemoWindow::EditNewFolderName(const std::u16string& name) {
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

bool DemoWindow::MayClose() {
  if (!m_paneHost || !m_paneHost->Transferring()) return true;
  const int answer = ui::PromptMessageBox(&m_frame, u"A transfer is running. Stop it and close the window?",
                                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
  if (answer != IDYES) return false;
  m_paneHost->Stop();
  return true;
}

void DemoWindow::ChooseDownloadFolder() {
  ui::FolderRequest request;
  request.owner = &m_frame;
  request.title = u"Download Folder";
  request.initialFolder = pelorn::FromUtf8(m_settings.downloadFolder.empty() ? m_settings.folder : m_settings.downloadFolder);
  std::u16string folder;
  if (!ui::PromptFolder(request, folder)) return;
  // A missing host and one that refuses the folder end in the same message. The setting changes
  // only after the host accepts, so the next prompt opens at a folder that was really taken.
  if (!m_paneHost || !m_paneHost->SetDownloadFolder(pelorn::ToUtf8(folder))) {
    ShowStatus(QStringLiteral("This pane does not download"));
    return;
  }
  m_settings.downloadFolder = pelorn::ToUtf8(folder);
  ShowStatus(QStringLiteral("Downloads go to ") + ToQString(folder));
}

}  // namespace pelorn::demo
