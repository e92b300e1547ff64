#include <pelorn/options_dialog/AdvDialog.h>

#include <pelorn/options_dialog/AdvHelp.h>
#include <pelorn/platform/ui/Idle.h>

namespace pelorn {
bool OpenHelpOnSysCommand(UINT nID, const std::u16string& section, const std::u16string& topic) {
  if ((nID & 0xFFF0u) != SC_CONTEXTHELP || section.empty()) return false;
  OpenAdvHelp(section, topic);
  return true;
}

bool OpenHelpOnKey(const MSG* pMsg, const std::u16string& section, const std::u16string& topic) {
  if (pMsg->message != WM_KEYDOWN || pMsg->wParam != 0x70 || section.empty()) return false;
  OpenAdvHelp(section, topic);
  return true;
}
}  // namespace pelorn

CAdvDialog::CAdvDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

int CAdvDialog::OnCreate(CREATESTRUCT* lpCreateStruct) {
  if (CDialog::OnCreate(lpCreateStruct) == -1) return -1;
  if (!m_strHelpSection.empty()) ModifyStyleEx(0, WS_EX_CONTEXTHELP);
  return 0;
}

void CAdvDialog::OnSysCommand(UINT nID, LPARAM lParam) {
  pelorn::OpenHelpOnSysCommand(nID, m_strHelpSection, m_strHelpTopic);
  CDialog::OnSysCommand(nID, lParam);
}

BOOL CAdvDialog::PreTranslateMessage(MSG* pMsg) {
  if (pelorn::OpenHelpOnKey(pMsg, m_strHelpSection, m_strHelpTopic)) return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CAdvDialog::OnKickIdle(WPARAM, LPARAM) {
  pelorn::ui::RunAppIdle(0);
  return FALSE;
}
