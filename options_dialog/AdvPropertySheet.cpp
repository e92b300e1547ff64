#include <pelorn/options_dialog/AdvPropertySheet.h>

#include <QTabBar>
#include <QTabWidget>

#include <pelorn/options_dialog/AdvDialog.h>
#include <pelorn/options_dialog/AdvHelp.h>
#include <pelorn/platform/ui/Idle.h>

#include "OptionsSearch.h"

CAdvPropertySheet::CAdvPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CZrPropertySheet(nIDCaption, pParentWnd, iSelectPage) {}

CAdvPropertySheet::CAdvPropertySheet(const std::u16string& caption, CWnd* pParentWnd,
                                     UINT iSelectPage)
    : CZrPropertySheet(caption, pParentWnd, iSelectPage) {}

void CAdvPropertySheet::AddPage(CAdvPropertyPage* pPage) { CZrPropertySheet::AddPage(pPage); }

CAdvPropertyPage* CAdvPropertySheet::GetActivePage() const {
  // Null when no page is active or the active one is of another class, so callers test the result.
  return dynamic_cast<CAdvPropertyPage*>(CZrPropertySheet::GetActivePage());
}

BOOL CAdvPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Taken before the base handles the command, which may switch pages.
  m_nActivePage = GetActiveIndex();
  return CZrPropertySheet::OnCommand(wParam, lParam);
}

bool CAdvPropertySheet::ValidateVisitedPages() {
  CPropertyPage* active = CZrPropertySheet::GetActivePage();
  auto validate = [this](CPropertyPage* page) {
    // Saving copies the controls into the page's members, so pages that passed before a later one
    // fails have already stored their values.
    if (page->UpdateData(TRUE)) return true;
    // The failing page shows itself (its rules do); make sure even when a rule did not.
    if (CZrPropertySheet::GetActivePage() != page) SetActivePage(page);
    return false;
  };
  // The page in view goes first, before the sheet jumps elsewhere: with pages 0 to 3 all shown and
  // 2 active, the order is 2, 0, 1, 3.
  if (active && active->GetSafeWidget() && !validate(active)) return false;
  for (int i = 0; i < GetPageCount(); ++i) {
    CPropertyPage* page = GetPage(i);
    if (page == active || !page->GetSafeWidget()) continue;  // never shown: not validated
    if (!validate(page)) return false;
  }
  return true;
}

BOOL CAdvPropertySheet::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  // Other notification codes for the same button go to the base without validation.
  if (nID == static_cast<UINT>(IDOK) && nCode == 0 && !ValidateVisitedPages()) return TRUE;
  return CZrPropertySheet::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CAdvPropertySheet::OpenActivePageHelp() {
  if (CAdvPropertyPage* page = GetActivePage())
    pelorn::OpenAdvHelp(page->m_strHelpSection, page->m_strHelpTopic);
}

void CAdvPropertySheet::OnSysCommand(UINT nID, LPARAM lParam) {
  if (CAdvPropertyPage* page = GetActivePage())
    pelorn::OpenHelpOnSysCommand(nID, page->m_strHelpSection, page->m_strHelpTopic);
  CZrPropertySheet::OnSysCommand(nID, lParam);
}

BOOL CAdvPropertySheet::PreTranslateMessage(MSG* pMsg) {
  CAdvPropertyPage* page = GetActivePage();
  if (page && pelorn::OpenHelpOnKey(pMsg, page->m_strHelpSection, page->m_strHelpTopic)) return TRUE;
  return CZrPropertySheet::PreTranslateMessage(pMsg);
}

BOOL CAdvPropertySheet::OnInitDialog() {
  CZrPropertySheet::OnInitDialog();
  // Without scroll buttons the tab bar's minimum width covers all its tabs, which is what widens
  // the sheet.
  if (QTabWidget* tabs = GetTabWidget()) tabs->tabBar()->setUsesScrollButtons(false);
  return TRUE;
}

void CAdvPropertySheet::AddAboveTabs(QWidget* window, QVBoxLayout* column) {
  pelorn::AddOptionsSearch(*this, window, column);
}

LRESULT CAdvPropertySheet::OnKickIdle(WPARAM, LPARAM) {
  pelorn::ui::RunAppIdle(0);
  return FALSE;
}
