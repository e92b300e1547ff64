#pragma once
// CQuickCommandDlg: edits one quick command of a set in the key customisation dialog's quick
// button mode. Fill m_command (reset by the constructor), run DoModal; after 1 (OK) the
// record holds what was chosen.
#include <pelorn/platform/Export.h>
#include <pelorn/platform/MessageBox.h>  // IDOK, IDCANCEL: the results of DoModal
#include <pelorn/quick_commands/QuickCommand.h>

class CQuickCommandList;
class CWnd;

class PELORN_API CQuickCommandDlg {
 public:
  // `set` (not owned, may be null): the set the command belongs to, asked whether a label is
  // taken. `editFlag` nonzero: an existing command is edited (its own label stays allowed).
  CQuickCommandDlg(CWnd* pParent, CQuickCommandList* set, int editFlag);
  CQuickCommandDlg(const CQuickCommandDlg& other);
  CQuickCommandDlg& operator=(const CQuickCommandDlg& other);
  virtual ~CQuickCommandDlg();

  // Runs the dialog on m_command. 1 (OK) after copying the result into it; 2 when cancelled
  // (the record unchanged). A record of no valid kind opens as send text with no text.
  int DoModal();

  CQuickCommand m_command;
  CQuickCommandList* m_pQuickCommandList;
  CWnd* m_pParent;
  int m_bEdit;
};
