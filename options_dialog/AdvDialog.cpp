/*
 * Gives dialogs context help and idle processing. A non-empty help section switches on the title
 * button, the help command and F1 alike; it must be set before the window is created, or the
 * button is not added.
 */
#include <pelorn/options_dialog/AdvDialog.h>

#include <pelorn/options_dialog/AdvHelp.h>
#include <pelorn/platform/ui/Idle.h>

CAdvDialog::CAdvDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

int CAdvDialog::OnCreate(CREATESTRUCT* lpCreateStruct) {
  if (CDialog::OnCreate(lpCreateStruct) == -1) return -1;
  if (!m_strHelpSection.empty()) ModifyStyleEx(0, WS_EX_CONTEXTHELP);
  return 0;
}

void CAdvDialog::OnSysCommand(UINT nID, LPARAM lParam) {
  // Windows uses the low four bits of a system command internally, so they are masked off first.
  if ((nID & 0xFFF0u) == SC_CONTEXTHELP && !m_strHelpSection.empty())
    pelorn::OpenAdvHelp(m_strHelpSection, m_strHelpTopic);
  CDialog::OnSysCommand(nID, lParam);
}

BOOL CAdvDialog::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == 0x70 && !m_strHelpSection.empty()) {
    pelorn::OpenAdvHelp(m_strHelpSection, m_strHelpTopic);
    return TRUE;
  }
  return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CAdvDialog::OnKickIdle(WPARAM, LPARAM) {
  pelorn::ui::RunAppIdle(0);
  return FALSE;
}
