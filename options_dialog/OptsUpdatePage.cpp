#include <pelorn/options_dialog/OptsUpdatePage.h>

#include <algorithm>

#include <pelorn/options_dialog/OptionExchange.h>
#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/platform/ui/StandardMessages.h>

#include "OptionBindings.h"

COptsUpdatePage::COptsUpdatePage() : CAdvPropertyPage(IDD_OPTS_UPDATE) {
  m_strHelpSection = u"9";
  m_strHelpTopic = u"8";
  OnControl(IDC_UPDATE_CHECK, BN_CLICKED, [this] { UpdateUI(); });
}

BOOL COptsUpdatePage::OnInitDialog() {
  CAdvPropertyPage::OnInitDialog();
  // Must follow the base call, which fills the check box that UpdateUI reads.
  UpdateUI();
  return TRUE;
}

void COptsUpdatePage::UpdateUI() {
  // Reads the control, because the member still has its old value when a click arrives.
  const BOOL on = IsDlgButtonChecked(IDC_UPDATE_CHECK) == BST_CHECKED;
  m_editInterval.EnableWindow(on);
  if (CWnd* caption = GetDlgItem(IDC_UPDATE_INTERVAL_CAPTION)) caption->EnableWindow(on);
}

void COptsUpdatePage::DoDataExchange(CDataExchange* pDX) {
  CAdvPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_UPDATE_INTERVAL, m_editInterval);
  DDX_Int(pDX, IDC_UPDATE_INTERVAL, m_nCheckInterval);
  if (pDX->m_bSaveAndValidate) {
    DDV_MinMaxIntEx(pDX, IDC_UPDATE_INTERVAL, static_cast<int>(std::min<UINT>(m_nCheckInterval, 0x7FFFFFFF)), 1,
                    static_cast<int>(kMaxInterval));
  } else if (m_nCheckInterval > kMaxInterval) {
    // Reported as the controls are filled; the check boxes are still filled after it.
    ShowInvalidIntRangeMessage(static_cast<int>(std::min<UINT>(m_nCheckInterval, 0x7FFFFFFF)), 1,
                               static_cast<int>(kMaxInterval));
  }
  DDX_Check(pDX, IDC_UPDATE_CHECK, m_bCheckUpdate);
  pelorn::ExchangeOptions(pDX, *this);
}
