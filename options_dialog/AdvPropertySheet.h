#pragma once
// CAdvPropertySheet: the base of the options sheet. OK validates the active page and then
// every other page that was shown, in page order; the first failure keeps the sheet open on
// that page. F1 and the help button open the active page's help topic.
#include <string>

#include <pelorn/options_dialog/AdvPropertyPage.h>
#include <pelorn/platform/Export.h>
#include <pelorn/shared_ui/ZrPropertySheet.h>

class PELORN_API CAdvPropertySheet : public CZrPropertySheet {
 public:
  explicit CAdvPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  explicit CAdvPropertySheet(const std::u16string& caption, CWnd* pParentWnd = nullptr,
                             UINT iSelectPage = 0);

  void AddPage(CAdvPropertyPage* pPage);
  CAdvPropertyPage* GetActivePage() const;

  // Remembers the active page, then the default handling.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // OK: validate the visited pages first (see above); a failure consumes the command.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
  void OnSysCommand(UINT nID, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam) override;
  // Every page's tab stays in sight: the sheet is made wide enough for all of them rather
  // than scrolling the tab row.
  BOOL OnInitDialog() override;

  // The index of the page that was active when the sheet last received a command.
  int m_nActivePage = 0;

 protected:
  // The search box of the options, above the tabs.
  void AddAboveTabs(QWidget* window, QVBoxLayout* column) override;

 private:
  bool ValidateVisitedPages();
  void OpenActivePageHelp();
};
