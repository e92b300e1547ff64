#pragma once
// The demo's main window: a host of the library as an outside program would write it. Menus
// from the command table with the key map's shortcuts, the quick button bar, a terminal area
// in the chosen scheme and font, web search, the options dialog with the window as its
// listener, and the file manager pane docked beside the terminal.
#include <QMainWindow>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/file_manager/FileManagerWrapper.h>
#include <pelorn/keymap/KeyMapManager.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/quick_commands/QuickCommandList.h>
#include <pelorn/shared_ui/CommonDockablePane.h>
#include <pelorn/settings/SettingsWatcher.h>
#include <pelorn/shared_ui/FixedFontInfoArray.h>

#include "CommandMenus.h"
#include "OptionsListener.h"
#include "PaneHost.h"
#include "SftpTarget.h"

class QLabel;
class QMenu;
class QTabWidget;

namespace pelorn::demo {

class AppearanceBar;
class QuickBar;
class TerminalView;

struct DemoSettings {
  std::string folder;          // the pane's local folder
  std::string downloadFolder;  // where downloads go (empty: the folder's Downloads, else none)
  std::optional<SftpTarget> sftp;
  long sftpInactivitySeconds = 30;  // a request fails when the server sends nothing this long
  std::string quickSet;  // the quick button set shown (empty: the first set, else "Default")
  // A set given in memory (pictures): shown and edited, never written.
  std::unique_ptr<CQuickCommandList> quickSetInMemory;
  bool dark = false;  // the library's dark theme, else its light one
};

class DemoWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit DemoWindow(DemoSettings settings, QWidget* parent = nullptr);
  ~DemoWindow() override;
  // The size the window opens at where the screen's free area is large enough.
  static QSize UsualSize() { return {1240, 740}; }

  // The pane could not be served (the SFTP mode failed): the reason, else empty.
  const std::string& PaneError() const { return m_paneError; }
  // True until the SFTP mode's first connection is made or has failed.
  bool Connecting() const { return m_connecting; }
  // Connects the pane to the SFTP server again (File Manager > Reconnect), off the window's
  // thread: the window stays usable meanwhile.
  void ConnectPane();
  // Ends the connection attempt that runs (File Manager > Stop Connecting).
  void StopConnecting();

  // What the menus and buttons do, callable as the person's choices.
  void RunCommand(unsigned id);
  int OpenOptions();
  void ReloadKeyMap();
  // Binds a key through the key customisation dialog, then reloads the key map.
  void CustomizeKeyMap();
  void SearchSelection();
  // The terminal area's context menu (Copy, Select All, "Search the web" of the selection);
  // the caller owns it.
  QMenu* TerminalMenu();
  void ManageSearchEngines();
  void RunQuickButton(int index);
  void EditQuickButton(int index);
  void AddQuickButton();
  void DeleteQuickButton(int index);
  void ChooseScheme(const QString& name);
  void NewScheme();
  void CopyScheme();
  void RenameScheme();
  void DeleteScheme();
  void ImportSchemes();
  // Makes a new folder in the pane; once made, it is the one row selected, its name in edit.
  void MakeFolderInPane();
  void ChooseDownloadFolder();
  void ShowAbout();

  // What is shown, one "name: value" a line (scheme, font, set, key map file, folder).
  QString Summary() const;

  // For tests.
  QAction* CommandAction(unsigned id) const;
  TerminalView& Terminal() const { return *m_terminal; }
  QuickBar& QuickButtons() const { return *m_quickBar; }
  AppearanceBar& Appearance() const { return *m_appearance; }
  CFileManagerWrapper& Pane() { return m_pane; }
  PaneHost* Host() const { return m_paneHost.get(); }
  CQuickCommandList& QuickSet() { return m_set; }
  QTabWidget& Tabs() const { return *m_tabs; }
  const std::vector<QAction*>& KeyActions() const { return m_keyActions; }

 protected:
  // While a transfer runs, asks whether to stop it; the window stays open unless the answer is Yes.
  void closeEvent(QCloseEvent* event) override;
  // The key map's keys that Qt's shortcuts cannot match (IsKeyOutsideQtShortcuts: the number
  // pad's own keys, Break), for this window and its widgets.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A narrower window narrows the pane too, so the terminal stays the larger part.
  void resizeEvent(QResizeEvent* event) override;

 private:
  // False when the person keeps the window open (a transfer runs and is not to be stopped).
  bool MayClose();
  // How the connection attempt ended: the pane served by `host`, else "not connected" and why.
  void Connected(std::unique_ptr<PaneHost> host, const std::string& error);
  void ShowNotConnected(const QString& reason);
  void EditNewFolderName(const std::u16string& name);
  // Gives the pane to its host once made: failures shown, the folder listed.
  void ServePane();
  // "USER@HOST" of the SFTP mode (the host alone when the SSH configuration gives the user).
  QString SftpLogin() const;
  // The pane's hint while no folder is listed, and the tab's state after the login.
  void ShowConnection(const QString& hint, const QString& tabState);
  void BuildMenus();
  // Gives the menu bar's titles (when the Alt menu key is on) and the appearance bar's labels
  // mnemonics that none of the key map's Alt+letter keys is.
  void TitleMenuBar();
  void BuildStatusBar();
  void BuildPane();
  // Narrows the docked pane to its share of the window's width when it is wider.
  void KeepTerminalLarger();
  void LoadQuickSet();
  void SaveQuickSet();
  void ApplyScheme();
  void ApplyOptions();
  // What another program changed on disk, read again and shown (the settings watcher).
  void ReloadChanged(pelorn::WatchedSettings what);
  void ApplyTabColour(int colour);
  void ApplyTabWidth(int choice);
  void ChooseInitialFont();
  void UpdateStatus();
  void ShowStatus(const QString& text);
  // Shows failures of the pane's host: in the status bar, and in a message box when the
  // person asked for what failed.
  void ShowPaneFailures(const std::vector<std::string>& failures, bool asked);
  // One report: what ShowPaneFailures shows, the reconnect the person chose noted for after it.
  void ShowPaneFailuresNow(const std::vector<std::string>& failures, bool asked);
  // Runs the key action bound to `command` (a command of a key action range).
  void RunKeyAction(unsigned command);

  DemoSettings m_settings;
  CWnd m_frame;  // the window as the library's dialogs know their owner
  OptionsListener m_listener;

  TerminalView* m_terminal = nullptr;
  QTabWidget* m_tabs = nullptr;
  AppearanceBar* m_appearance = nullptr;
  QuickBar* m_quickBar = nullptr;

  CTermColorList m_schemes;
  QString m_schemeName;
  CFixedFontInfoArray m_fonts;

  CQuickCommandList m_set;
  QString m_setName;
  std::u16string m_setPath;  // empty for a set in memory
  // Nonzero while a button of m_set is being edited, added or deleted: the set is not read
  // again meanwhile, as the edit holds on to one of its buttons.
  int m_setInUse = 0;

  CKeyMapManager m_keys;
  std::u16string m_keyMapPath;
  CommandActions m_commandActions;
  std::vector<std::pair<QMenu*, QString>> m_menuBarMenus;  // each with its title, no mnemonic
  QStringList m_labelTexts;  // the appearance bar's labels, no mnemonic
  QSet<QChar> m_altKeys;     // the key map's Alt+letter keys
  std::vector<QAction*> m_keyActions;
  std::vector<ACCEL> m_keyEntries;  // the key map manager's table, as last loaded

  // Declared after what its calls reload, so that it goes first.
  std::unique_ptr<pelorn::SettingsWatcher> m_watcher;

  CFileManagerWrapper m_pane;
  CCommonDockablePane m_dock;
  std::unique_ptr<PaneHost> m_paneHost;
  std::unique_ptr<PaneConnection> m_paneConnection;  // the attempt that runs
  std::string m_paneError;
  bool m_connecting = false;
  int m_reportsShown = 0;          // the host's failure reports being shown (a message box nests them)
  bool m_reconnectWanted = false;  // the person chose to reconnect; done once no report is shown
  // The pane's hint in the SFTP mode, in front of the language module installed at start.
  CResourceModuleOverlay m_hostStrings;
  const CResourceModule* m_previousStrings = nullptr;

  QLabel* m_statusScheme = nullptr;
  QLabel* m_statusFont = nullptr;
  QLabel* m_statusSet = nullptr;
  QLabel* m_statusKeys = nullptr;
  QLabel* m_statusFolder = nullptr;
};

}  // namespace pelorn::demo
