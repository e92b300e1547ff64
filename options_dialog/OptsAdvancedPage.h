#pragma once
// COptsAdvancedPage: twenty-nine on/off options as check boxes in a property grid of four
// groups, a reset to their factory defaults, and the choice of the text editor. Configure
// copies the values in and back; the grid is read back by each item's key.
#include <QFont>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/options_dialog/CheckBoxProp.h>
#include <pelorn/options_dialog/AdvPropertyPage.h>
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/ImageList.h>

class PELORN_API COptsAdvancedPage : public CAdvPropertyPage {
 public:
  COptsAdvancedPage();
  ~COptsAdvancedPage() override;

  // Creates the grid in the place of control 564 and fills it.
  BOOL OnInitDialog() override;
  // Rebuilds the grid from the page values.
  void Refresh();
  // Reads the grid's items back into the page values.
  void Save();
  void DoDataExchange(CDataExchange* pDX) override;
  // Asks first (Yes/No, No the default, with the number of options it changes), then puts
  // the options Reset covers back to their defaults; nothing to change asks nothing.
  void OnBnClickedButtonResetAdvopt();
  void OnBnClickedSetTextEditor();
  // The wheel anywhere on the page scrolls the grid.
  BOOL OnMouseWheel(UINT nFlags, short zDelta, POINT pt);

  // The grid's check items, in its order: the name each shows and the key it edits; from
  // the page's strings, so the page need not have been shown.
  struct GridItem {
    std::u16string name;
    const char16_t* key;
  };
  static std::vector<GridItem> GridItems();
  // Makes the grid's item of that name its current one; false when the grid has none.
  bool SelectGridItem(const std::u16string& name);

  int EnglishOnEsc = 0;
  int SmartSelButton = 0;
  int TrueColorTerminal = 0;
  int DisableCtrlWheel = 0;
  int PrintToEditor = 0;
  int HilightWithScrollBuff = 0;
  int NewTabAsLocalShell = 0;
  int MinimizeToSystemTray = 0;
  int MinToTrayOnStartup = 0;
  int FullScreenSessionTab = 0;
  int FullScreenScrollBar = 0;
  int FullScreenTitleBar = 0;
  int CascadeCurrentSize = 0;
  int RunOnWindowsStartup = 0;
  int ShowProfileDlgAtStartUp = 0;
  int EnableAltMenuKey = 0;
  int ShowReconnectName = 0;
  int UseDefaultFrame = 0;
  int MultiSession = 0;
  int ConfirmCloseOnExit = 0;
  int ConfirmCloseOnSessionExit = 0;
  int ExitToLocalShellOnClose = 0;
  int ClearScrollBufferOnClose = 0;
  int AutoSaveSession = 0;
  int SingleProcessMode = 0;
  int ExitAllTabClose = 0;
  int ExitLastTabClose = 0;
  int MinLastTabClose = 0;
  int OpenSftpAsTab = 0;
  int AskModifyFolderSession = 0;
  int TabDblClickDuplicateSshChannel = 0;
  int InstallationPython = 0;
  int UseNotepad = 0;
  std::u16string TextEditorPath;
  std::u16string TextEditorName;
  std::u16string TextEditorCmdOpts;

  COptsPropertyGridCtrl m_wndPropList;
  QFont m_font;

 private:
  // How many page values Reset would turn on or off (after the grid was read back).
  int CountChangedByReset() const;
  CImageList m_images;
};
