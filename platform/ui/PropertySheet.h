#pragma once
// CPropertySheet: pages shown as tabs above a button row (OK, Cancel, Apply unless
// PSH_NOAPPLYNOW, Help with PSH_HASHELP; the context-help button follows
// WS_EX_CONTEXTHELP). A page's window is created when it is first shown. OK is routed
// through OnCmdMsg like any command, so a derived sheet can validate first.
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/PropertyPage.h>
#include <pelorn/platform/ui/Wnd.h>

class QTabWidget;

inline constexpr DWORD PSH_NOAPPLYNOW = 0x00000080;
inline constexpr DWORD PSH_HASHELP = 0x00000200;

struct PROPSHEETHEADER {
  DWORD dwFlags = 0;
  UINT nStartPage = 0;
};

class PELORN_API CPropertySheet : public CWnd {
 public:
  explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  explicit CPropertySheet(const std::u16string& caption, CWnd* pParentWnd = nullptr,
                          UINT iSelectPage = 0);
  ~CPropertySheet() override;

  // Pages in the order they were added (not owned).
  void AddPage(CPropertyPage* pPage);
  void RemovePage(int nPage);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int nPage) const;
  int GetPageIndex(const CPropertyPage* pPage) const;
  // The active page (null when there is none).
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  // Makes a page active: the current page's OnKillActive may refuse. Before the sheet is
  // shown, selects the page it opens on. FALSE when refused or out of range.
  BOOL SetActivePage(int nPage);
  BOOL SetActivePage(CPropertyPage* pPage);
  void SetTitle(const std::u16string& title);
  std::u16string GetTitle() const { return m_strCaption; }

  // Runs the sheet modally; IDOK or IDCANCEL, -1 when it has no pages.
  virtual INT_PTR DoModal();
  void EndDialog(int nResult);
  // Called when the sheet builds its pages, before its window exists.
  virtual void BuildPropPageArray();
  virtual int OnCreate(CREATESTRUCT* lpCreateStruct);
  virtual BOOL OnInitDialog();
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
  QTabWidget* GetTabWidget() const { return m_tabs; }

  PROPSHEETHEADER m_psh;

 protected:
  void OnExStyleChanged(DWORD oldStyle, DWORD newStyle) override;
  // Called as the window is built, before the tabs: a derived sheet may put a row of its own
  // into `column` there, first in the window and in its tab order. Nothing by default.
  virtual void AddAboveTabs(QWidget* window, class QVBoxLayout* column);

 private:
  friend class CPropertyPage;
  void ForgetPage(CPropertyPage* page);
  void UpdateApplyButton();
  void BuildWindow();
  void OnTabChanged(int index);
  bool ActivateAt(int index);
  bool ApplyAll();

  std::u16string m_strCaption;
  CWnd* m_pParentWnd;
  std::vector<CPropertyPage*> m_pages;
  QTabWidget* m_tabs = nullptr;
  int m_activeIndex = -1;
  bool m_bSwitching = false;
  bool m_bModal = false;
  int m_nModalResult = -1;
};
