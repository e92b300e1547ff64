#include "DemoWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QAbstractItemView>
#include <QTimer>
#include <functional>
#include <memory>
#include <QToolButton>
#include <map>

#include <pelorn/colour_schemes/SchemeFileImport.h>
#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/CommandNames.h>
#include <pelorn/keymap/DefaultAcceleratorTable.h>
#include <pelorn/keymap/KeyCombination.h>
#include <pelorn/platform/AcceleratorTable.h>
#include <pelorn/platform/Launcher.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/KeyTranslation.h>
#include <pelorn/platform/ui/Prompts.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/quick_commands/QuickButtonSetName.h>
#include <pelorn/quick_commands/QuickCommand.h>
#include <pelorn/quick_commands/QuickCommandDlg.h>
#include <pelorn/settings/DataFolder.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/shared_ui/ZrVisualManagerWindows.h>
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
  // RunCommand compares these with the identifiers that menu items and key map entries carry, so
  // they have to equal the ones in the command table.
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

// "\r\n" as a key map file stores a line break, back to a line break.
QString StoredTextToText(const std::u16string& stored) {
  QString text = ToQString(stored);
  // The search is for the four characters backslash, r, backslash, n, not for control characters.
  text.replace(QStringLiteral("\\r\\n"), QStringLiteral("\n"));
  return text;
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
  // The application's theme, light or dark, as the library draws it: every dialog follows it,
  // with check boxes and radio buttons outlined so that they stand out (Qt's own light ones
  // are grey on white, 1.6:1).
  CZrVisualManagerWindows::GetThis()->SetDarkTheme(m_settings.dark ? TRUE : FALSE);
  setWindowTitle(QStringLiteral("Pelorn Demo"));
  setObjectName(QStringLiteral("pelornDemo"));
  // Its usual size, but never larger than the screen's free area (at 800x600 the quick bar
  // and the status bar would be off screen).
  QSize size = UsualSize();
  if (const QScreen* shown = screen()) size = size.boundedTo(shown->availableGeometry().size());
  resize(size);

  CGlobalOption& options = CGlobalOption::GetInstance();
  options.Load(pelorn::kOptionGroupAll);
  CWebSearchEngineManager::GetInstance().Load(options.m_strPath);

  m_tabs = new QTabWidget(this);
  m_tabs->setDocumentMode(true);
  m_terminal = new TerminalView(m_tabs);
  // The tab is named after what the pane beside it shows: the session's login, or the demo.
  m_tabs->addTab(m_terminal, m_settings.sftp ? QString::fromStdString(m_settings.sftp->user + '@' + m_settings.sftp->host)
                                             : ui::Translated(u"Local demo"));
  setCentralWidget(m_tabs);
  // The terminal's own menu, with the search of the selected text beside Copy.
  m_terminal->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_terminal, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    std::unique_ptr<QMenu> menu(TerminalMenu());
    menu->exec(m_terminal->viewport()->mapToGlobal(at));
  });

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
  // Tab goes as the window reads, top to bottom: the appearance bar, the terminal, the pane
  // beside it, then the quick bar (whose buttons, made again with each set, come last anyway).
  QWidget::setTabOrder(m_appearance->SizeBox(), m_tabs->tabBar());
  QWidget::setTabOrder(m_tabs->tabBar(), m_terminal);
  if (QWidget* list = m_pane.m_wndList.GetSafeWidget()) {
    // The list's views follow the terminal, then the list itself goes right in front of them
    // (setting its focus proxy again does that). Qt moves a view alone, and a list left
    // behind would be a second stop that jumps back to its view: Tab would circle between
    // the list and the quick bar.
    QWidget* previous = m_terminal;
    for (QAbstractItemView* view : list->findChildren<QAbstractItemView*>(Qt::FindDirectChildrenOnly)) {
      QWidget::setTabOrder(previous, view);
      previous = view;
    }
    QWidget* proxy = list->focusProxy();
    list->setFocusProxy(nullptr);
    list->setFocusProxy(proxy);
  }
  // The tab widget itself, left where it was made, would be a stop after the quick bar that
  // jumps to its tab bar: its tab bar and terminal are the stops.
  m_tabs->setFocusProxy(nullptr);
  m_tabs->setFocusPolicy(Qt::NoFocus);
  BuildStatusBar();
  ApplyOptions();
  UpdateStatus();
  // Settings that pelornctl or another copy of the program changes apply at once.
  m_watcher = std::make_unique<pelorn::SettingsWatcher>(
      [this](pelorn::WatchedSettings what, const std::string&) { ReloadChanged(what); });
  m_watcher->WatchStandardPlaces();
  // The pane moves between folders on its own; the status bar follows.
  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, [this] { UpdateStatus(); });
  timer->start(500);
  m_terminal->setFocus();
  qApp->installEventFilter(this);  // removed by Qt when the window goes
}

void DemoWindow::closeEvent(QCloseEvent* event) {
  if (!MayClose()) {
    event->ignore();
    return;
  }
  // A connection still being made ends with the window, not when the program does.
  if (m_connecting) StopConnecting();
  QMainWindow::closeEvent(event);
}

DemoWindow::~DemoWindow() {
  m_paneConnection.reset();
  m_paneHost.reset();
  if (m_settings.sftp) AfxSetResourceModule(m_previousStrings);
  m_frame.Detach();
}

// --- Menus ------------------------------------------------------------------------------

void DemoWindow::BuildMenus() {
  const std::vector<MenuCommand> commands = MenuCommandsFromTable();
  // Commands grouped by category, in table order.
  std::vector<QString> order;
  std::map<QString, std::vector<const MenuCommand*>> byCategory;
  for (const MenuCommand& command : commands) {
    const QString category = command.title.category.isEmpty() ? ui::Translated(u"Other") : command.title.category;
    if (!byCategory.count(category)) order.push_back(category);
    byCategory[category].push_back(&command);
  }
  // The commands of `rows` into `menu`, then the demo's own entries `extras` after a
  // separator, the mnemonics chosen over both so that no two items share one.
  struct Extra {
    QString text;
    std::function<void()> run;
  };
  auto fill = [this](QMenu* menu, const std::vector<const MenuCommand*>& rows, const std::vector<Extra>& extras = {}) {
    QStringList titles;
    for (const MenuCommand* row : rows) {
      // A command the demo answers with a dialog says so, as menu items that ask more do.
      const bool opensDialog = row->id == kCmdToolsOptions || row->id == kCmdToolsKeymap;
      titles << row->title.title + (opensDialog ? QStringLiteral("...") : QString());
    }
    for (const Extra& extra : extras) titles << extra.text;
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
    if (!extras.empty()) menu->addSeparator();
    for (std::size_t i = 0; i < extras.size(); ++i)
      connect(menu->addAction(titles[static_cast<qsizetype>(rows.size() + i)]), &QAction::triggered, this, extras[i].run);
  };
  // Menu bar titles get their mnemonics when the key map is loaded (ReloadKeyMap).
  QMenuBar* bar = menuBar();
  auto addMenu = [this, bar](const QString& title) {
    QMenu* menu = bar->addMenu(title);
    m_menuBarMenus.push_back({menu, title});
    return menu;
  };

  for (const QString& category : TopLevelCategories()) {
    std::vector<Extra> extras;
    if (category == ui::Translated(u"File")) {
      extras.push_back({ui::Translated(u"E&xit"), [this] { close(); }});
    } else if (category == ui::Translated(u"Tools")) {
      extras.push_back({ui::Translated(u"Search Engines..."), [this] { ManageSearchEngines(); }});
      extras.push_back({ui::Translated(u"Reload Key Map"), [this] { ReloadKeyMap(); }});
      extras.push_back({ui::Translated(u"Open Key Map File"), [this] {
                          if (!pelorn::ShellOpen(m_keyMapPath))
                            ShowStatus(ui::Translated(u"Could not open %1").arg(ToQString(m_keyMapPath)));
                        }});
    }
    fill(addMenu(category), byCategory[category], extras);
  }

  QMenu* schemes = addMenu(ui::Translated(u"Schemes"));
  schemes->addAction(ui::Translated(u"&New"), this, &DemoWindow::NewScheme);
  schemes->addAction(ui::Translated(u"&Copy"), this, &DemoWindow::CopyScheme);
  schemes->addAction(ui::Translated(u"&Rename..."), this, &DemoWindow::RenameScheme);
  schemes->addAction(ui::Translated(u"&Delete..."), this, &DemoWindow::DeleteScheme);
  schemes->addSeparator();
  schemes->addAction(ui::Translated(u"&Import..."), this, &DemoWindow::ImportSchemes);

  QMenu* pane = addMenu(ui::Translated(u"File Manager"));
  pane->addAction(ui::Translated(u"&Refresh"), this, [this] {
    if (m_paneHost) m_paneHost->Refresh();
  });
  if (m_settings.sftp) {
    pane->addAction(ui::Translated(u"Re&connect"), this, &DemoWindow::ConnectPane);
    QAction* stop = pane->addAction(ui::Translated(u"S&top Connecting"), this, &DemoWindow::StopConnecting);
    connect(pane, &QMenu::aboutToShow, stop, [this, stop] { stop->setEnabled(m_connecting); });
  }
  QAction* newFolder = pane->addAction(ui::Translated(u"New &Folder"), this, &DemoWindow::MakeFolderInPane);
  newFolder->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
  pane->addAction(ui::Translated(u"&Download Folder..."), this, &DemoWindow::ChooseDownloadFolder);

  QMenu* more = addMenu(ui::Translated(u"Commands"));
  QStringList rest;
  for (const QString& category : order) {
    if (!TopLevelCategories().contains(category)) rest << category;
  }
  const QStringList restTitles = WithMnemonics(rest);
  for (qsizetype i = 0; i < rest.size(); ++i) fill(more->addMenu(restTitles[i]), byCategory[rest[i]]);

  QMenu* help = addMenu(ui::Translated(u"Help"));
  help->addAction(ui::Translated(u"&About Pelorn Demo"), this, &DemoWindow::ShowAbout);
}

void DemoWindow::TitleMenuBar() {
  // The menus first, then the appearance bar's labels: all of them are Alt+letter keys of the
  // window, so they share one set of letters. With the Alt menu key switched off in the
  // options, the menu titles have none: Alt+letter is left to the terminal and the key map.
  const bool altOpensMenus = CGlobalOption::GetInstance().EnableAltMenuKey != 0;
  const std::vector<QLabel*>& labels = m_appearance->Labels();
  // The label texts are saved once, before the first mnemonics go in. Read back later, they would
  // carry the "&" of the previous run, and WithMnemonics would keep those letters even if the key
  // map had since claimed them.
  if (m_labelTexts.empty()) {
    for (QLabel* label : labels) m_labelTexts << label->text();
  }
  QStringList titles;
  if (altOpensMenus)
    for (const auto& [menu, title] : m_menuBarMenus) titles << title;
  titles << m_labelTexts;
  titles = WithMnemonics(titles, m_altKeys);
  // The labels follow the menu titles in `titles`, so with the eight menus of BuildMenus the first
  // label is at index 8. With the Alt key off, no menu title is in the list and the labels start
  // at 0.
  const qsizetype firstLabel = altOpensMenus ? static_cast<qsizetype>(m_menuBarMenus.size()) : 0;
  for (std::size_t i = 0; i < m_menuBarMenus.size(); ++i)
    m_menuBarMenus[i].first->setTitle(altOpensMenus ? titles[static_cast<qsizetype>(i)] : m_menuBarMenus[i].second);
  for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setText(titles[firstLabel + static_cast<qsizetype>(i)]);
}

QAction* DemoWindow::CommandAction(unsigned id) const {
  const auto it = m_commandActions.find(id);
  // Null tells ReloadKeyMap that the command has no menu item and needs an action of the window.
  return it == m_commandActions.end() ? nullptr : it->second;
}

void DemoWindow::ReloadKeyMap() {
  // The host's default table, replaced by the one the key map file gives.
  HACCEL table = LoadAcceleratorsW(nullptr, pelorn::kDefaultAcceleratorTableId);
  m_keys.LoadKeymapFile(table, 0);
  const std::vector<ACCEL> entries = pelorn::AcceleratorEntries(table);
  DestroyAcceleratorTable(table);
  m_keyEntries = entries;
  AfxGetCustomKeyMapFilePath(m_keyMapPath);

  // The menu bar's mnemonics leave the key map's Alt+letter keys alone.
  m_altKeys = AltLetterKeys(entries);
  TitleMenuBar();
  for (auto& [id, action] : m_commandActions) {
    action->setShortcuts({});
    action->setText(action->text().section(u'\t', 0, 0));  // the title without a key
  }
  for (QAction* action : m_keyActions) {
    removeAction(action);
    delete action;
  }
  m_keyActions.clear();

  std::map<unsigned, QList<QKeySequence>> shortcuts;
  // The first key of each command in the key map's words ("Ctrl+Page Up", "Num 5"): a menu
  // shows the text after a tab as the item's key instead of Qt's own words for it.
  std::map<unsigned, QString> shownKeys;
  for (const ACCEL& entry : entries) {
    const QKeySequence keys = pelorn::ui::KeySequenceFromAccel(entry);
    if (keys.isEmpty()) continue;
    shortcuts[entry.cmd].push_back(keys);
    shownKeys.try_emplace(entry.cmd, ToQString(KeyTextFromAccel(entry)));
  }
  for (const auto& [command, keys] : shortcuts) {
    if (QAction* action = CommandAction(command)) {
      action->setShortcuts(keys);
      action->setText(action->text() + u'\t' + shownKeys[command]);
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

bool DemoWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  const QKeyCombination pressed = pelorn::ui::PressedKeyCombination(*static_cast<QKeyEvent*>(event));
  if (!IsKeyOutsideQtShortcuts(pressed)) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();  // the key press comes to the widget, no shortcut of the main block runs
    return true;
  }
  const std::optional<unsigned short> command = CommandOfKeyOutsideQtShortcuts(m_keyEntries, pressed);
  if (!command) return false;  // the widget takes it (the terminal types the digit)
  QAction* action = CommandAction(*command);
  for (QAction* keyAction : m_keyActions)
    if (!action && keyAction->data().toUInt() == *command) action = keyAction;
  if (action) action->trigger();
  return true;
}

void DemoWindow::CustomizeKeyMap() {
  QString message;
  if (CustomizeKey(this, &m_frame, message)) ReloadKeyMap();
  // The dialog's message is shown after the reload, so it replaces any message that ReloadKeyMap
  // put in the status bar.
  ShowStatus(message);
}

// Looks the command up in the key map's four action lists. Text goes straight to the terminal and
// ends the search; a file, script or program is first put into a CQuickCommand, so that keys and
// quick commands run through the same RunQuickCommand.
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
      // The key map stores path and parameters as one string, while a quick command has a field
      // for each, so the string is split here and for programs below.
      SplitPathAndParam(script.pathAndParams, action.m_strScriptPath, action.m_strParameter);
    }
  }
  for (const tagKEYLAUNCHAPP& app : m_keys.m_appActions) {
    if (app.command == command) {
      action.m_nType = 3;
      SplitPathAndParam(app.pathAndParams, action.m_strCommand, action.m_strParameter);
    }
  }
  // A command found in none of the lists leaves m_nType as it was constructed, and a negative type
  // runs nothing. The callback lets a quick command trigger a host command in turn.
  if (action.m_nType >= 0) ShowStatus(RunQuickCommand(action, *m_terminal, [this](unsigned id) { RunCommand(id); }));
}

void DemoWindow::RunCommand(unsigned id) {
  switch (id) {
    case kCmdToolsOptions: OpenOptions(); return;
    case kCmdToolsSearch: SearchSelection(); return;
    case kCmdToolsKeymap: CustomizeKeyMap(); return;
    // No dialog opens for this command; it moves the focus to the scheme chooser in the appearance
    // bar.
    case kCmdToolsColourSchemes: m_appearance->SchemeBox()->setFocus(); return;
    case kCmdEditCopy: m_terminal->copy(); return;
    case kCmdEditSelectAll: m_terminal->selectAll(); return;
    // The three clear commands share one action, as the terminal view is cleared by a single
    // ClearScreen.
    case kCmdEditClearScreen:
    case kCmdEditClearBuffer:
    case kCmdEditClearScreenBuffer: m_terminal->ClearScreen(); return;
    case kCmdViewQuickBar: m_quickBar->setVisible(!m_quickBar->isVisible()); return;
    case kCmdViewFileManager: {
      // Without a dock widget the command does nothing.
      QWidget* dock = m_dock.GetSafeWidget();
      if (dock) dock->setVisible(!dock->isVisible());
      return;
    }
    case kCmdViewTransparent: {
      CGlobalOption& options = CGlobalOption::GetInstance();
      // The flag is flipped and stored at once, without the options dialog, and ApplyOptions then
      // makes the window follow it.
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
  // The listener lets the dialog reach this window while it is open, for instance to change the
  // tab colour and width through the callbacks set in the constructor.
  const int result = options.Configure(&m_listener);
  // Only a result of 1 stores the options and applies them to the window; other results are just
  // handed back to the caller.
  if (result == 1) {
    options.Save(kSavedOptionGroups);
    ApplyOptions();
    ShowStatus(QStringLiteral("Options saved to ") + ToQString(options.m_strPath));
  }
  return result;
}

void DemoWindow::ApplyOptions() {
  const CGlobalOption& options = CGlobalOption::GetInstance();
  // Transparency goes through the same listener method that the dialog is given, so there is one
  // place that carries it out.
  m_listener.OnTransparencyChanged(options.TransPercent, options.Transparent);
  ApplyTabColour(options.TabDefaultColor);
  ApplyTabWidth(options.TabMaxWidth);
  TitleMenuBar();  // the Alt menu key
}

void DemoWindow::ReloadChanged(pelorn::WatchedSettings what) {
  // Nothing is rebuilt under an open dialog (the options sheet, a quick button's editor) or
  // while a quick button is being changed: it is read again once that is over.
  if (QApplication::activeModalWidget() || m_setInUse) {
    QTimer::singleShot(300, this, [this, what] { ReloadChanged(what); });
    return;
  }
  switch (what) {
    case pelorn::WatchedSettings::Options: {
      CGlobalOption& options = CGlobalOption::GetInstance();
      options.Load(pelorn::kOptionGroupAll);
      ApplyOptions();
      ShowStatus(QStringLiteral("Options changed on disk: applied"));
      break;
    }
    case pelorn::WatchedSettings::KeyMap:
      ReloadKeyMap();
      ShowStatus(QStringLiteral("Key map changed on disk: applied"));
      break;
    case pelorn::WatchedSettings::QuickButtons:
      if (m_settings.quickSetInMemory) return;  // a set of no file
      LoadQuickSet();
      ShowStatus(QStringLiteral("Quick buttons changed on disk: shown"));
      break;
    case pelorn::WatchedSettings::ColourSchemes:
      m_schemes.Refresh();
      m_appearance->ShowSchemes(m_schemes, m_schemeName);
      ApplyScheme();
      break;
  }
  UpdateStatus();
}

void DemoWindow::ApplyTabColour(int colour) {
  // Zero selects the palette's normal text colour and is not taken as black.
  const QColor shown = colour ? ColourFromColorRef(static_cast<unsigned>(colour)) : palette().color(QPalette::WindowText);
  m_tabs->tabBar()->setTabTextColor(0, shown);
}

void DemoWindow::ApplyTabWidth(int choice) {
  const int pixels = TabWidthPixels(choice);
  // A width of zero sets an empty style sheet, which removes a limit set earlier; 120 would give
  // "max-width: 120px".
  m_tabs->tabBar()->setStyleSheet(pixels ? QStringLiteral("QTabBar::tab { max-width: %1px; }").arg(pixels) : QString());
}

// --- Web search -------------------------------------------------------------------------

void DemoWindow::SearchSelection() {
  std::u16string address;
  // SearchTheWeb receives `address` to fill in, and the description of the outcome is built from
  // both, so the user gets a message whether or not the search went out.
  const SearchOutcome outcome = SearchTheWeb(FromQString(m_terminal->SelectedText()), address);
  ShowStatus(ToQString(DescribeSearchOutcome(outcome, address)));
}

QMenu* DemoWindow::TerminalMenu() {
  QMenu* menu = m_terminal->createStandardContextMenu();
  menu->addSeparator();
  QAction* search = menu->addAction(ui::Translated(u"Search the &web"), this, &DemoWindow::SearchSelection);
  search->setEnabled(!m_terminal->SelectedText().trimmed().isEmpty());
  return menu;
}

void DemoWindow::ManageSearchEngines() {
  CWebSearchEngineManageDlg dialog(&m_frame);
  // The engines are read again only after OK, so that the manager used for searches has what the
  // dialog changed.
  if (dialog.DoModal() == IDOK) CWebSearchEngineManager::GetInstance().ReLoad();
}

// --- Status and About -------------------------------------------------------------------

void DemoWindow::BuildStatusBar() {
  auto make = [this] {
    auto* label = new QLabel(this);
    label->setContentsMargins(4, 0, 4, 0);
    statusBar()->addPermanentWidget(label);
    return label;
  };
  m_statusScheme = make();
  m_statusFont = make();
  m_statusSet = make();
  m_statusKeys = make();
  m_statusFolder = make();
}

QString DemoWindow::Summary() const {
  QStringList lines;
  lines << ui::Translated(u"Scheme: %1").arg(m_schemeName);
  lines << ui::Translated(u"Font: %1 %2 pt").arg(m_appearance->CurrentFace()).arg(m_appearance->CurrentPointSize());
  lines << ui::Translated(u"Quick button set: %1 (%2 buttons)").arg(m_setName).arg(m_set.GetCount());
  lines << ui::Translated(u"Key map file: %1").arg(ToQString(m_keyMapPath));
  lines << ui::Translated(u"Folder: %1")
               .arg(m_paneHost ? QString::fromStdString(m_paneHost->Describe())
                               : ui::Translated(u"none (%1)").arg(QString::fromStdString(m_paneError)));
  return lines.join(u'\n');
}

void DemoWindow::UpdateStatus() {
  if (!m_statusScheme) return;
  // A screen reader reads each label with its value ("Scheme: XTerm"), the whole value where
  // the label shows it shortened.
  auto show = [](QLabel* label, const QString& caption, const QString& shown, const QString& whole) {
    label->setText(shown);
    label->setAccessibleName(caption + QStringLiteral(": ") + whole);
  };
  show(m_statusScheme, ui::Translated(u"Scheme"), ui::Translated(u"Scheme: %1").arg(m_schemeName), m_schemeName);
  const QString font =
      QStringLiteral("%1 %2 pt").arg(m_appearance->CurrentFace()).arg(m_appearance->CurrentPointSize());
  show(m_statusFont, ui::Translated(u"Font"), font, font);
  show(m_statusSet, ui::Translated(u"Quick button set"), ui::Translated(u"Set: %1").arg(m_setName), m_setName);
  const QString keys = ToQString(m_keyMapPath);
  show(m_statusKeys, ui::Translated(u"Key map file"), ui::Translated(u"Keys: %1").arg(QFileInfo(keys).fileName()),
       keys);
  m_statusKeys->setToolTip(keys);
  const QString folder =
      m_paneHost ? QString::fromStdString(m_paneHost->Describe()) : ui::Translated(u"no folder");
  // The path as the pane and the About box spell it, never shortened to "~".
  show(m_statusFolder, ui::Translated(u"Folder"), folder, folder);
  m_statusFolder->setToolTip(folder);
}

// The message disappears after 8000 milliseconds or when the next one replaces it.
void DemoWindow::ShowStatus(const QString& text) { statusBar()->showMessage(text, 8000); }

void DemoWindow::ShowAbout() {
  QMessageBox::about(this, ui::Translated(u"About Pelorn Demo"),
                     QStringLiteral("<p><b>Pelorn Demo</b> %1</p><p>%2</p><pre>%3</pre>")
                         .arg(QApplication::applicationVersion(),
                              ui::Translated(u"A host program of PelornLib: every part of the library in one window.")
                                  .toHtmlEscaped(),
                              Summary().toHtmlEscaped()));
}

}  // namespace pelorn::demo
