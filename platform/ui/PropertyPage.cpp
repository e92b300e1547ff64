/*
 * Gives a page of a sheet its title, its window on demand and default answers to activation, apply
 * and reset, reporting changes through m_pSheet.
 */
#include <pelorn/platform/ui/PropertyPage.h>

#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/PropertySheet.h>

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CDialog(nIDTemplate, nullptr), m_nIDCaption(nIDCaption) {}

CPropertyPage::~CPropertyPage() {
  // The sheet keeps raw page pointers, so a page destroyed first must take itself off the list.
  if (m_pSheet) m_pSheet->ForgetPage(this);
}

std::u16string CPropertyPage::GetTitle() const {
  if (m_nIDCaption != 0) return AfxLoadString(m_nIDCaption);
  const auto* info = pelorn::ui::FindDialogTemplate(m_nIDTemplate);
  return info ? AfxTranslateText(info->caption) : std::u16string();
}

BOOL CPropertyPage::CreatePage(QWidget* container) {
  // A repeated call keeps the existing window, so OnInitDialog is not run on it again.
  if (GetSafeWidget()) return TRUE;
  // Pages are children of the sheet: no caption, frame or system menu.
  if (!CreateFromTemplate(m_nIDTemplate, container, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW))
    return FALSE;
  OnInitDialog();
  return TRUE;
}

BOOL CPropertyPage::OnSetActive() { return TRUE; }

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

void CPropertyPage::SetModified(BOOL bChanged) {
  m_bModified = bChanged != FALSE;
  if (m_pSheet) m_pSheet->UpdateApplyButton();
}

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}
