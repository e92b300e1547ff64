/*
 * Runs the key customisation dialog on a copy of the command's values and writes them back only
 * after OK. ActionOfQuickCommand supplies the kind, action and parameter to show, and
 * SetQuickCommandAction stores the chosen ones.
 */
#include <pelorn/quick_commands/QuickCommandDlg.h>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/quick_commands/KeyCustomizeDlg.h>
#include <pelorn/quick_commands/QuickCommandEdit.h>

CQuickCommandDlg::CQuickCommandDlg(CWnd* pParent, CQuickCommandList* set, int editFlag)
    : m_pQuickCommandList(set), m_pParent(pParent), m_bEdit(editFlag) {}

CQuickCommandDlg::CQuickCommandDlg(const CQuickCommandDlg& other) = default;
CQuickCommandDlg& CQuickCommandDlg::operator=(const CQuickCommandDlg& other) = default;
CQuickCommandDlg::~CQuickCommandDlg() = default;

int CQuickCommandDlg::DoModal() {
  const pelorn::QuickCommandAction shown = pelorn::ActionOfQuickCommand(m_command);
  CKeyCustomizeDlg dialog(m_command.m_strLabel, CKeyCustomizeDlg::GetFunctionString(shown.kind), shown.action,
                          shown.parameter, 1, m_command.m_nIcon, m_pParent, m_pQuickCommandList, m_bEdit,
                          m_command.m_nExecDest);
  dialog.m_strDescription = m_command.m_strDescription;
  if (dialog.DoModal() != IDOK) return IDCANCEL;
  const int kind = GetFunctionType(dialog.m_strFunction);
  // A function text that maps to no known kind counts as a cancel. The test stands before the
  // first assignment, so the record stays whole.
  if (kind < pelorn::kFunctionMenuCommand || kind > pelorn::kFunctionSendTextFile) return IDCANCEL;
  m_command.m_strLabel = dialog.m_strLabel;
  m_command.m_strDescription = dialog.m_strDescription;
  m_command.m_nIcon = dialog.m_nIcon;
  m_command.m_nExecDest = dialog.m_nExecDest;
  // Only the chosen kind's fields are written; a script path from before stays in the record when
  // the kind changes to send text.
  pelorn::SetQuickCommandAction(m_command, kind, dialog.m_strAction, dialog.m_strParameter);
  return IDOK;
}
