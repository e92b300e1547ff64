/*
 * Supports pages of an options sheet: activating a page fits the sheet's help button to it, and
 * the exchange helpers report bad input. Both helpers report through FailOnThisPage and return at
 * once when the exchange has already failed, so the first error they find is the only one they
 * show.
 */
#include <pelorn/options_dialog/AdvPropertyPage.h>

#include <pelorn/platform/ui/PropertySheet.h>
#include <pelorn/platform/ui/StandardMessages.h>

CAdvPropertyPage::CAdvPropertyPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate) {}

int CAdvPropertyPage::OnCreate(CREATESTRUCT* lpCreateStruct) {
  return CPropertyPage::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

BOOL CAdvPropertyPage::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style &= ~WS_OVERLAPPEDWINDOW;
  return CPropertyPage::PreCreateWindow(cs);
}

BOOL CAdvPropertyPage::OnSetActive() {
  CPropertySheet* sheet = GetParentSheet();
  if (!sheet) return TRUE;
  const bool hasButton = (sheet->GetExStyle() & WS_EX_CONTEXTHELP) != 0;
  // The style changes only when button and section disagree, so moving between pages with the same
  // need causes no redraw.
  bool changed = false;
  if (!m_strHelpSection.empty() && !hasButton)
    changed = sheet->ModifyStyleEx(0, WS_EX_CONTEXTHELP) != FALSE;
  else if (m_strHelpSection.empty() && hasButton)
    changed = sheet->ModifyStyleEx(WS_EX_CONTEXTHELP, 0) != FALSE;
  if (changed) sheet->RedrawWindow();
  return TRUE;
}

BOOL CAdvPropertyPage::OnKillActive() { return TRUE; }

void CAdvPropertyPage::PrepareThisPage() {
  if (CPropertySheet* sheet = GetParentSheet()) sheet->SetActivePage(this);
}

template <class Show>
void CAdvPropertyPage::FailOnThisPage(CDataExchange* pDX, int nIDC, Show show) {
  // The page comes to the front first, so that the message and the focus concern a box the user
  // can see.
  PrepareThisPage();
  show();
  // This names the box for the focus, so it has to come before Fail.
  pDX->PrepareEditCtrl(nIDC);
  pDX->Fail();
}

void CAdvPropertyPage::DDX_Int(CDataExchange* pDX, int nIDC, UINT& value) {
  if (pDX->Failed()) return;
  if (pDX->m_bSaveAndValidate) {
    CWnd* box = GetDlgItem(nIDC);
    // An empty box is caught before DDX_Text sees it, so the user gets the request for a number.
    if (box && box->GetWindowTextLength() == 0) {
      FailOnThisPage(pDX, nIDC, [] { ShowEnterUIntMessage(); });
      return;
    }
  }
  ::DDX_Text(pDX, nIDC, value);
}

void CAdvPropertyPage::DDV_MinMaxIntEx(CDataExchange* pDX, int nIDC, int value, int minimum,
                                       int maximum) {
  if (pDX->Failed() || !pDX->m_bSaveAndValidate) return;
  // Both bounds are valid values: with 1 and 10, 10 passes and 11 fails.
  if (value < minimum || value > maximum) {
    FailOnThisPage(pDX, nIDC, [&] { ShowInvalidIntRangeMessage(value, minimum, maximum); });
  }
}

BOOL CAdvPropertyPage::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  return CPropertyPage::Create(nIDTemplate, pParentWnd);
}
