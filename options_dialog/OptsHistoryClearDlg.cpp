#include <pelorn/options_dialog/OptsHistoryClearDlg.h>

#include <vector>

#include <pelorn/keymap/RegisteredMessages.h>
#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/platform/ui/HostWindow.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/StandardMessages.h>
#include <pelorn/platform/ui/detail/ControlNames.h>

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

bool COptsHistoryClearDlg::ConfirmClear(int flags) {
  std::vector<std::u16string> names;
  for (int i = 0; i < kHistoryCount; ++i) {
    if (!(flags & (1 << i))) continue;
    std::u16string text;
    GetDlgItemText(IDC_HISTORY_CHECK_FIRST + i, text);
    names.push_back(pelorn::ui::FromQString(pelorn::ui::detail::SpokenText(pelorn::ui::ToQString(text))));
  }
  return ConfirmDiscardItems(IDS_HISTORY_CLEAR_ONE, IDS_HISTORY_CLEAR_SEVERAL, names, GetSafeHwnd());
}

bool COptsHistoryClearDlg::PostClear(int flags) {
  if (flags == 0 || !ConfirmClear(flags)) return false;
  ::PostMessage(m_hTargetWnd, pelorn::GetLibraryMessages().clearHistory, static_cast<WPARAM>(flags), 0);
  return true;
}

void COptsHistoryClearDlg::OnOK() {
  // Enter reaches here even while OK is disabled.
  if (PostClear(m_nHistoryFlags)) EndDialog(IDOK);
}
