/*
 * Holds the chosen histories as one bit mask and keeps the check boxes and buttons in step with
 * it. A click on a single box rebuilds the mask from the boxes, while a click on the box for all
 * sets the mask first and redraws the boxes from it. The mask then decides which clear-now buttons
 * are enabled, and whether OK is. Requests leave as posted messages, so the dialog does not wait
 * for the clearing.
 */
#include <pelorn/options_dialog/OptsHistoryClearDlg.h>

#include <pelorn/keymap/RegisteredMessages.h>
#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/platform/ui/HostWindow.h>

COptsHistoryClearDlg::COptsHistoryClearDlg(CWnd* pParent) : CAdvDialog(IDD_OPTS_HISTORY_CLEAR, pParent) {
  m_strHelpSection = u"9";
  m_strHelpTopic = u"2";
  for (int i = 0; i < kHistoryCount; ++i) {
    OnControl(static_cast<UINT>(IDC_HISTORY_CHECK_FIRST + i), BN_CLICKED, [this] { OnHistoryClicked(); });
    // Capturing i by value gives each button its own bit: the third one (i = 2) posts 1 << 2 = 4,
    // whatever is ticked elsewhere.
    OnControl(static_cast<UINT>(IDC_HISTORY_CLEAR_FIRST + i), BN_CLICKED, [this, i] { PostClear(1 << i); });
  }
  OnControl(IDC_HISTORY_ALL, BN_CLICKED, [this] { OnAllClicked(); });
}

BOOL COptsHistoryClearDlg::OnInitDialog() {
  // The base call comes first, because ShowFlags needs the controls to exist.
  CAdvDialog::OnInitDialog();
  ShowFlags();
  return TRUE;
}

void COptsHistoryClearDlg::ShowFlags() {
  for (int i = 0; i < kHistoryCount; ++i)
    CheckDlgButton(IDC_HISTORY_CHECK_FIRST + i, (m_nHistoryFlags & (1 << i)) ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_HISTORY_ALL, m_nHistoryFlags == kAllHistories ? BST_CHECKED : BST_UNCHECKED);
  UpdateButtons();
}

void COptsHistoryClearDlg::UpdateButtons() {
  for (int i = 0; i < kHistoryCount; ++i) {
    if (CWnd* button = GetDlgItem(IDC_HISTORY_CLEAR_FIRST + i))
      button->EnableWindow((m_nHistoryFlags & (1 << i)) ? TRUE : FALSE);
  }
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(m_nHistoryFlags != 0);
}

void COptsHistoryClearDlg::OnHistoryClicked() {
  // Starting from zero drops the bits of unticked boxes. With the first and third ticked the mask
  // is 1 | 4 = 5, which is not 63, so the box for all is unticked.
  m_nHistoryFlags = 0;
  for (int i = 0; i < kHistoryCount; ++i) {
    if (IsDlgButtonChecked(IDC_HISTORY_CHECK_FIRST + i) == BST_CHECKED) m_nHistoryFlags |= 1 << i;
  }
  CheckDlgButton(IDC_HISTORY_ALL, m_nHistoryFlags == kAllHistories ? BST_CHECKED : BST_UNCHECKED);
  UpdateButtons();
}

void COptsHistoryClearDlg::OnAllClicked() {
  m_nHistoryFlags = IsDlgButtonChecked(IDC_HISTORY_ALL) == BST_CHECKED ? kAllHistories : 0;
  ShowFlags();
}

void COptsHistoryClearDlg::PostClear(int flags) {
  if (flags == 0) return;
  ::PostMessage(m_hTargetWnd, pelorn::GetLibraryMessages().clearHistory, static_cast<WPARAM>(flags), 0);
}

void COptsHistoryClearDlg::OnOK() {
  // Enter reaches here even while OK is disabled.
  if (m_nHistoryFlags == 0) return;
  PostClear(m_nHistoryFlags);
  EndDialog(IDOK);
}
