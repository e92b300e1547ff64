#include "DemoWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <map>

#include <pelorn/colour_schemes/SchemeFileImport.h>
#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/CommandNames.h>
#include <pelorn/keymap/DefaultAcceleratorTable.h>
#include <pelorn/platform/AcceleratorTable.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/Launcher.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ProductPlaces.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/Prompts.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/quick_commands/QuickButtonSetName.h>
#include <pelorn/quick_commands/QuickCommand.h>
#include <pelorn/quick_commands/QuickCommandDlg.h>
#include <pelorn/settings/DataFolder.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/web_search/WebSearchEngineManageDlg.h>
#include <pelorn/web_search/WebSearchEngineManager.h>

#include "AcceleratorKeys.h"
#include "AppearanceBar.h"
#include "KeyCustomization.h"
#include "QuickBar.h"
#include "QuickCommandActions.h"
#include "TerminalView.h"
#include "WebSearch.h"

namespace pelorn::demo {
namespace {
using ui::FromQString;
using ui::ToQString;

// Host commands the demo carries out itself; every other command is reported in the terminal.
enum : unsigned {
  kCmdEditCopy = 57634,
  kCmdEditSelectAll = 57642,
  kCmdEditClearScreen = 32833,
  kCmdEditClearBuffer = 32834,
  kCmdEditClearScreenBuffer = 32832,
  kCmdViewQuickBar = 435,
  kCmdViewTransparent = 443,
  kCmdViewFileManager = 1699,
  kCmdToolsKeymap = 32926,
  kCmdToolsSearch = 32855,
  kCmdToolsOptions = 527,
  kCmdToolsColourSchemes = 457,
};

// The option groups the host stores after the options dialog's OK (the fourth group is only
// read).
constexpr unsigned kSavedOptionGroups =
    pelorn::kOptionGroupGeneral | pelorn::kOptionGroupScreenLock | pelorn::kOptionGroupConnectionLog;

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

// "\r\n" as a key map file stores a line break, back to a line break.
QString StoredTextToText(const std::u16string& stored) {
  QString text = ToQString(stored);
  text.replace(QStringLiteral("\\r\\n"), QStringLiteral("\n"));
  return text;
}

// `path` with the home folder shown as "~", as a file manager's status shows it.
QString HomeRelative(const QString& path) {
  const QString home = QDir::homePath();
  if (path == home) return QStringLiteral("~");
  if (path.startsWith(home + u'/')) return u'~' + path.mid(home.size());
  return path;
}

}  // namespace

DemoWindow::DemoWindow(DemoSettings settings, QWidget* parent)
    : QMainWindow(parent),
      m_settings(std::move(settings)),
      m_listener(this, &m_frame,
                 {[this](int colour) { ApplyTabColour(colour); }, [this](int choice) { ApplyTabWidth(choice); },
                  [this] { ShowStatus(QStringLiteral("The session folder moved")); }}),
      m_keys(pelorn::kDefaultAcceleratorTableId, 0) {
  m_frame.Attach(this);
  setWindowTitle(QStringLiteral("Pelorn Demo"));
  setObjectName(QStringLiteral("pelornDemo"));
  resize(1240, 740);

  CGlobalOption& options = CGlobalOption::GetInstance();
  options.Load(pelorn::kOptionGroupAll);
  // The host keeps its sessions in the session folder, so it makes it: the options dialog
  // refuses a session folder that does not exist.
  std::u16string sessions;
  AfxGetSessionPath(sessions, u"Pelorn");
  if (!sessions.empty()) EnsureFolderExistRecursive(sessions);
  CWebSearchEngineManager::GetInstance().Load(options.m_strPath);

  m_tabs = new QTabWidget(this);
  m_tabs->setDocumentMode(true);
  m_terminal = new TerminalView(m_tabs);
  m_tabs->addTab(m_terminal, QStringLiteral("Local demo"));
  setCentralWidget(m_tabs);

  m_appearance = new AppearanceBar(this, {[this](const QString& name) { ChooseScheme(name); },
                                          [this](const QString& face, int size) {
                                            m_terminal->SetTerminalFont(face, size);
                                            UpdateStatus();
                                          }});
  addToolBar(Qt::TopToolBarArea, m_appearance);
  m_quickBar = new QuickBar(this, {[this](int i) { RunQuickButton(i); }, [this](int i) { EditQuickButton(i); },
                                   [this](int i) { DeleteQuickButton(i); }, [this] { AddQuickButton(); }});
  addToolBar(Qt::BottomToolBarArea, m_quickBar);

  m_schemes.Refresh();
  m_schemeName = m_schemes.GetCount() ? ToQString(m_schemes.GetName(0)) : QString();
  if (m_schemes.Find(u"XTerm") >= 0) m_schemeName = QStringLiteral("XTerm");
  m_appearance->ShowSchemes(m_schemes, m_schemeName);
  ApplyScheme();
  ChooseInitialFont();

  LoadQuickSet();
  BuildMenus();
  ReloadKeyMap();
  BuildPane();
  BuildStatusBar();
  ApplyOptions();
  UpdateStatus();
  // The pane moves between folders on its own; the status bar follows.
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, [this] { UpdateStatus(); });
  timer->start(500);
  m_terminal->setFocus();
}

DemoWindow::~DemoWindow() {
  m_paneHost.reset();
  m_frame.Detach();
}

// --- Menus ------------------------------------------------------------------------------

void DemoWindow::BuildMenus() {
  const std::vector<MenuCommand> commands = MenuCommandsFromTable();
  // Commands grouped by category, in table order.
  std::vector<QString> order;
  std::map<QString, std::vector<const MenuCommand*>> byCategory;
  for (const MenuCommand& command : commands) {
    const QString category = command.title.category.isEmpty() ? QStringLiteral("Other") : command.title.category;
    if (!byCategory.count(category)) order.push_back(category);
    byCategory[category].push_back(&command);
  }
  auto fill = [this](QMenu* menu, const std::vector<const MenuCommand*>& rows) {
    QStringList titles;
    for (const MenuCommand* row : rows) titles << row->title.title;
    titles = WithMnemonics(titles);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      QAction* action = menu->addAction(titles[static_cast<qsizetype>(i)]);
      const unsigned id = rows[i]->id;
      action->setData(id);
      action->setToolTip(rows[i]->identifierName);
      action->setStatusTip(rows[i]->identifierName);
      connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
      m_commandActions[id] = action;
    }
  };

  QMenuBar* bar = menuBar();
  std::map<QString, QMenu*> topMenus;
  for (const QString& category : TopLevelCategories()) {
    QMenu* menu = bar->addMenu(WithMnemonics({category}).front());
    fill(menu, byCategory[category]);
    topMenus[category] = menu;
  }
  // The demo's own entries beside the commands.
  QMenu* file = topMenus[QStringLiteral("File")];
  file->addSeparator();
  QAction* quit = file->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
  quit->setMenuRole(QAction::QuitRole);

  QMenu* tools = topMenus[QStringLiteral("Tools")];
  tools->addSeparator();
  tools->addAction(QStringLiteral("Search E&ngines..."), this, &DemoWindow::ManageSearchEngines);
  tools->addAction(QStringLiteral("Customise a &Key..."), this, &DemoWindow::CustomizeKeyMap);
  tools->addAction(QStringLiteral("Reload Key &Map"), this, &DemoWindow::ReloadKeyMap);
  tools->addAction(QStringLiteral("Open Key Map File"), this, [this] {
    if (!pelorn::ShellOpen(m_keyMapPath)) ShowStatus(QStringLiteral("Could not open ") + ToQString(m_keyMapPath));
  });

  QMenu* schemes = bar->addMenu(QStringLiteral("&Schemes"));
  schemes->addAction(QStringLiteral("&New"), this, &DemoWindow::NewScheme);
  schemes->addAction(QStringLiteral("&Copy"), this, &DemoWindow::CopyScheme);
  schemes->addAction(QStringLiteral("&Rename..."), this, &DemoWindow::RenameScheme);
  schemes->addAction(QStringLiteral("&Delete..."), this, &DemoWindow::DeleteScheme);
  schemes->addSeparator();
  schemes->addAction(QStringLiteral("&Import..."), this, &DemoWindow::ImportSchemes);

  // "File &Manager": Alt+P, the mnemonic "Pane" would take, is a default key (File: Properties).
  QMenu* pane = bar->addMenu(QStringLiteral("File &Manager"));
  pane->addAction(QStringLiteral("&Refresh"), this, [this] {
    if (m_paneHost && !m_paneHost->Refresh()) ShowStatus(QStringLiteral("The folder cannot be read"));
  });
  QAction* newFolder = pane->addAction(QStringLiteral("New &Folder"), this, &DemoWindow::MakeFolderInPane);
  newFolder->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
  pane->addAction(QStringLiteral("&Download Folder..."), this, &DemoWindow::ChooseDownloadFolder);

  QMenu* more = bar->addMenu(QStringLiteral("&Commands"));
  QStringList rest;
  for (const QString& category : order) {
    if (!TopLevelCategories().contains(category)) rest << category;
  }
  const QStringList restTitles = WithMnemonics(rest);
  for (qsizetype i = 0; i < rest.size(); ++i) fill(more->addMenu(restTitles[i]), byCategory[rest[i]]);

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&About Pelorn Demo"), this, &DemoWindow::ShowAbout);
}

QAction* DemoWindow::CommandAction(unsigned id) const {
  const auto it = m_commandActions.find(id);
  return it == m_commandActions.end() ? nullptr : it->second;
}

void DemoWindow::ReloadKeyMap() {
  // The host's default table, replaced by the one the key map file gives.
  HACCEL table = LoadAcceleratorsW(nullptr, pelorn::kDefaultAcceleratorTableId);
  m_keys.LoadKeymapFile(table, 0);
  const std::vector<ACCEL> entries = pelorn::AcceleratorEntries(table);
  DestroyAcceleratorTable(table);
  AfxGetCustomKeyMapFilePath(m_keyMapPath);

  for (auto& [id, action] : m_commandActions) action->setShortcuts({});
  for (QAction* action : m_keyActions) {
    removeAction(action);
    delete action;
  }
  m_keyActions.clear();

  std::map<unsigned, QList<QKeySequence>> shortcuts;
  for (const ACCEL& entry : entries) {
    const QKeySequence keys = KeySequenceFromAccel(entry);
    if (!keys.isEmpty()) shortcuts[entry.cmd].push_back(keys);
  }
  for (const auto& [command, keys] : shortcuts) {
    if (QAction* action = CommandAction(command)) {
      action->setShortcuts(keys);
      continue;
    }
    // A key action (text, script, program, text file): an action of the window itself.
    auto* action = new QAction(this);
    action->setShortcuts(keys);
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command] { RunKeyAction(command); });
    addAction(action);
    m_keyActions.push_back(action);
  }
  if (m_keys.IsLastFileUnreadable())
    ShowStatus(QStringLiteral("The key map file cannot be read: ") + ToQString(m_keyMapPath));
  UpdateStatus();
}

void DemoWindow::CustomizeKeyMap() {
  QString message;
  if (CustomizeKey(this, &m_frame, message)) ReloadKeyMap();
  ShowStatus(message);
}

void DemoWindow::RunKeyAction(unsigned command) {
  CQuickCommand action;
  for (const tagKEYSENDSTR& send : m_keys.m_sendTextActions) {
    if (send.command == command) {
      m_terminal->AppendSent(StoredTextToText(send.text));
      return;
    }
  }
  for (const tagKEYSENDFILE& file : m_keys.m_sendFileActions) {
    if (file.command == command) {
      action.m_nType = 4;
      action.m_strTextFile = file.path;
    }
  }
  for (const tagKEYRUNSCRIPT& script : m_keys.m_scriptActions) {
    if (script.command == command) {
      action.m_nType = 2;
      SplitPathAndParam(script.pathAndParams, action.m_strScriptPath, action.m_strParameter);
    }
  }
  for (const tagKEYLAUNCHAPP& app : m_keys.m_appActions) {
    if (app.command == command) {
      action.m_nType = 3;
      SplitPathAndParam(app.pathAndParams, action.m_strCommand, action.m_strParameter);
    }
  }
  if (action.m_nType >= 0) ShowStatus(RunQuickCommand(action, *m_terminal, [this](unsigned id) { RunCommand(id); }));
}

void DemoWindow::RunCommand(unsigned id) {
  switch (id) {
    case kCmdToolsOptions: OpenOptions(); return;
    case kCmdToolsSearch: SearchSelection(); return;
    case kCmdToolsKeymap: CustomizeKeyMap(); return;
    case kCmdToolsColourSchemes: m_appearance->SchemeBox()->setFocus(); return;
    case kCmdEditCopy: m_terminal->copy(); return;
    case kCmdEditSelectAll: m_terminal->selectAll(); return;
    case kCmdEditClearScreen:
    case kCmdEditClearBuffer:
    case kCmdEditClearScreenBuffer: m_terminal->ClearScreen(); return;
    case kCmdViewQuickBar: m_quickBar->setVisible(!m_quickBar->isVisible()); return;
    case kCmdViewFileManager: {
      QWidget* dock = m_dock.GetSafeWidget();
      if (dock) dock->setVisible(!dock->isVisible());
      return;
    }
    case kCmdViewTransparent: {
      CGlobalOption& options = CGlobalOption::GetInstance();
      options.Transparent = options.Transparent ? 0 : 1;
      options.Save(pelorn::kOptionGroupGeneral);
      ApplyOptions();
      return;
    }
    default: break;
  }
  // Commands of sessions the demo does not have: said, not done.
  const int row = pelorn::FindCommandRow(id);
  const QString name = row >= 0 ? ToQString(pelorn::CommandDisplayName(row)) : QString::number(id);
  m_terminal->AppendNote(QStringLiteral("[%1] %2: needs a session").arg(ToQString(GetCommandIDString(id)), name));
}

// --- Options ----------------------------------------------------------------------------

int DemoWindow::OpenOptions() {
  CGlobalOption& options = CGlobalOption::GetInstance();
  const int result = options.Configure(&m_listener);
  if (result == 1) {
    options.Save(kSavedOptionGroups);
    ApplyOptions();
    ShowStatus(QStringLiteral("Options saved to ") + ToQString(options.m_strPath));
  }
  return result;
}

void DemoWindow::ApplyOptions() {
  const CGlobalOption& options = CGlobalOption::GetInstance();
  m_listener.OnTransparencyChanged(options.TransPercent, options.Transparent);
  ApplyTabColour(options.TabDefaultColor);
  ApplyTabWidth(options.TabMaxWidth);
}

void DemoWindow::ApplyTabColour(int colour) {
  const QColor shown = colour ? ColourFromColorRef(static_cast<unsigned>(colour)) : palette().color(QPalette::WindowText);
  m_tabs->tabBar()->setTabTextColor(0, shown);
}

void DemoWindow::ApplyTabWidth(int choice) {
  const int pixels = TabWidthPixels(choice);
  m_tabs->tabBar()->setStyleSheet(pixels ? QStringLiteral("QTabBar::tab { max-width: %1px; }").arg(pixels) : QString());
}

// --- Web search -------------------------------------------------------------------------

void DemoWindow::SearchSelection() {
  std::u16string address;
  const SearchOutcome outcome = SearchTheWeb(FromQString(m_terminal->SelectedText()), address);
  ShowStatus(ToQString(DescribeSearchOutcome(outcome, address)));
}

void DemoWindow::ManageSearchEngines() {
  CWebSearchEngineManageDlg dialog(&m_frame);
  if (dialog.DoModal() == IDOK) CWebSearchEngineManager::GetInstance().ReLoad();
}

// --- Quick buttons ----------------------------------------------------------------------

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
    m_set.Load(m_setPath);  // a missing set is an empty one, written when a button is added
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
  CQuickCommand* command = m_set.FindIndex(index);
  if (!command) return;
  CQuickCommandDlg dialog(&m_frame, &m_set, 1);
  dialog.m_command = *command;
  if (dialog.DoModal() != 1) return;
  *command = dialog.m_command;
  SaveQuickSet();
}

void DemoWindow::AddQuickButton() {
  CQuickCommandDlg dialog(&m_frame, &m_set, 0);
  dialog.m_command.m_nType = 1;
  dialog.m_command.m_bVisible = 1;
  if (dialog.DoModal() != 1) return;
  m_set.Add(dialog.m_command);
  SaveQuickSet();
}

void DemoWindow::DeleteQuickButton(int index) {
  CQuickCommand* command = m_set.FindIndex(index);
  if (!command) return;
  const std::u16string question = u"Delete the quick button \"" + command->m_strLabel + u"\"?";
  if (ui::PromptMessageBox(&m_frame, question, MB_YESNO | MB_ICONWARNING) != IDYES) return;
  m_set.Delete(command);
  SaveQuickSet();
}

// --- Colour schemes and fonts -----------------------------------------------------------

void DemoWindow::ChooseScheme(const QString& name) {
  m_schemeName = name;
  ApplyScheme();
  UpdateStatus();
}

void DemoWindow::ApplyScheme() {
  m_terminal->SetScheme(m_schemes.GetColors(FromQString(m_schemeName)));
}

void DemoWindow::NewScheme() {
  const unsigned index = m_schemes.New();
  if (index == 0xFFFFFFFFu) {
    ShowStatus(QStringLiteral("No new scheme file could be made"));
    return;
  }
  m_appearance->ShowSchemes(m_schemes, ToQString(m_schemes.GetName(index)));
  ChooseScheme(ToQString(m_schemes.GetName(index)));
}

void DemoWindow::CopyScheme() {
  const int from = m_schemes.Find(FromQString(m_schemeName));
  const int index = from >= 0 ? m_schemes.Copy(static_cast<unsigned>(from)) : -1;
  if (index < 0) {
    ShowStatus(QStringLiteral("The scheme could not be copied"));
    return;
  }
  const QString name = ToQString(m_schemes.GetName(static_cast<unsigned>(index)));
  m_appearance->ShowSchemes(m_schemes, name);
  ChooseScheme(name);
}

void DemoWindow::RenameScheme() {
  const int index = m_schemes.Find(FromQString(m_schemeName));
  if (index < 0) return;
  bool ok = false;
  const QString name = QInputDialog::getText(this, QStringLiteral("Rename Scheme"), QStringLiteral("&New name:"),
                                             QLineEdit::Normal, m_schemeName, &ok)
                           .trimmed();
  if (!ok || name.isEmpty() || name == m_schemeName) return;
  if (!m_schemes.Rename(static_cast<unsigned>(index), FromQString(name))) {
    ui::PromptMessageBox(&m_frame, u"The scheme cannot be renamed to \"" + FromQString(name) +
                                       u"\": the name is taken or cannot be a file name.",
                         MB_ICONWARNING);
    return;
  }
  m_appearance->ShowSchemes(m_schemes, name);
  ChooseScheme(name);
}

void DemoWindow::DeleteScheme() {
  const int index = m_schemes.Find(FromQString(m_schemeName));
  if (index < 0) return;
  if (ui::PromptMessageBox(&m_frame, u"Delete the colour scheme \"" + FromQString(m_schemeName) + u"\" and its file?",
                           MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  if (!m_schemes.Delete(static_cast<unsigned>(index))) ShowStatus(QStringLiteral("The scheme file could not be removed"));
  const QString next = m_schemes.GetCount() ? ToQString(m_schemes.GetName(0)) : QString();
  m_appearance->ShowSchemes(m_schemes, next);
  ChooseScheme(next);
}

void DemoWindow::ImportSchemes() {
  std::u16string name;
  if (pelorn::ImportSchemeFilesWithDialog(&m_frame, m_schemes, name) > 0) {
    m_appearance->ShowSchemes(m_schemes, ToQString(name));
    ChooseScheme(ToQString(name));
  }
}

void DemoWindow::ChooseInitialFont() {
  m_fonts.Enumerate(1);  // every character set
  m_fonts.SortByName();
  QString face = m_fonts.GetSize() ? ToQString(m_fonts[0].m_strName) : QStringLiteral("Monospace");
  for (const char* preferred : {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono"}) {
    bool found = false;
    for (const CFixedFontInfo* info : m_fonts) found = found || ToQString(info->m_strName) == QLatin1String(preferred);
    if (found) {
      face = QString::fromLatin1(preferred);
      break;
    }
  }
  m_appearance->ShowFonts(m_fonts, face, 11);
  m_terminal->SetTerminalFont(m_appearance->CurrentFace().isEmpty() ? face : m_appearance->CurrentFace(),
                              m_appearance->CurrentPointSize());
}

// --- File manager pane ------------------------------------------------------------------

void DemoWindow::BuildPane() {
  m_pane.Create(nullptr, 1);
  m_dock.Create(u"File Manager", &m_frame, kCmdViewFileManager);
  auto* dock = qobject_cast<QDockWidget*>(m_dock.GetSafeWidget());
  if (dock) {
    dock->setWidget(m_pane.GetSafeWidget());
    dock->setAccessibleName(QStringLiteral("File manager"));
    dock->setMinimumWidth(380);
    removeDockWidget(dock);
    addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->show();
    resizeDocks({dock}, {540}, Qt::Horizontal);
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
}

void DemoWindow::MakeFolderInPane() {
  if (!m_paneHost) return;
  const std::u16string name = m_paneHost->MakeFolder();
  ShowStatus(name.empty() ? QStringLiteral("No folder was made") : QStringLiteral("Made the folder ") + ToQString(name));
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

// --- Status and About -------------------------------------------------------------------

void DemoWindow::BuildStatusBar() {
  auto make = [this](const QString& accessible) {
    auto* label = new QLabel(this);
    label->setAccessibleName(accessible);
    label->setContentsMargins(4, 0, 4, 0);
    statusBar()->addPermanentWidget(label);
    return label;
  };
  m_statusScheme = make(QStringLiteral("Scheme"));
  m_statusFont = make(QStringLiteral("Font"));
  m_statusSet = make(QStringLiteral("Quick button set"));
  m_statusKeys = make(QStringLiteral("Key map file"));
  m_statusFolder = make(QStringLiteral("Folder"));
}

QString DemoWindow::Summary() const {
  QStringList lines;
  lines << QStringLiteral("Scheme: ") + m_schemeName;
  lines << QStringLiteral("Font: %1 %2 pt").arg(m_appearance->CurrentFace()).arg(m_appearance->CurrentPointSize());
  lines << QStringLiteral("Quick button set: %1 (%2 buttons)").arg(m_setName).arg(m_set.GetCount());
  lines << QStringLiteral("Key map file: ") + ToQString(m_keyMapPath);
  lines << QStringLiteral("Folder: ") +
               (m_paneHost ? QString::fromStdString(m_paneHost->Describe())
                           : QStringLiteral("none (") + QString::fromStdString(m_paneError) + u')');
  return lines.join(u'\n');
}

void DemoWindow::UpdateStatus() {
  if (!m_statusScheme) return;
  m_statusScheme->setText(QStringLiteral("Scheme: ") + m_schemeName);
  m_statusFont->setText(QStringLiteral("%1 %2 pt").arg(m_appearance->CurrentFace()).arg(m_appearance->CurrentPointSize()));
  m_statusSet->setText(QStringLiteral("Set: ") + m_setName);
  m_statusKeys->setText(QStringLiteral("Keys: ") + QFileInfo(ToQString(m_keyMapPath)).fileName());
  m_statusKeys->setToolTip(ToQString(m_keyMapPath));
  const QString folder = m_paneHost ? QString::fromStdString(m_paneHost->Describe()) : QStringLiteral("no folder");
  m_statusFolder->setText(HomeRelative(folder));
  m_statusFolder->setToolTip(folder);
}

void DemoWindow::ShowStatus(const QString& text) { statusBar()->showMessage(text, 8000); }

void DemoWindow::ShowAbout() {
  QMessageBox::about(this, QStringLiteral("About Pelorn Demo"),
                     QStringLiteral("<p><b>Pelorn Demo</b> %1</p><p>A host program of PelornLib: every part of the "
                                    "library in one window.</p><pre>%2</pre>")
                         .arg(QApplication::applicationVersion(), Summary().toHtmlEscaped()));
}

}  // namespace pelorn::demo
