/*
 * Edits one choice of text editor held in public members: the caller fills them before DoModal and
 * reads them after IDOK. The handlers first move the boxes into the members with UpdateData(TRUE)
 * and then act on the members, which are the state they share.
 */
#include <pelorn/options_dialog/OptsAdvTextEditorDlg.h>

#include <pelorn/options_dialog/OptionExchange.h>
#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/options_dialog/OptionsPageRules.h>
#include <pelorn/platform/ProgramDisplayName.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/Prompts.h>

COptsAdvTextEditorDlg::COptsAdvTextEditorDlg(CWnd* pParent) : CDialog(IDD_OPTS_TEXT_EDITOR, pParent) {
  OnControl(IDC_EDITOR_BUILT_IN, BN_CLICKED, [this] { OnBuiltInClicked(); });
  OnControl(IDC_EDITOR_BROWSE, BN_CLICKED, [this] { OnBrowse(); });
}

BOOL COptsAdvTextEditorDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Goes by the member, so the choice set before DoModal decides which boxes start enabled.
  EnableProgramControls();
  return TRUE;
}

void COptsAdvTextEditorDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Option(pDX, IDC_EDITOR_BUILT_IN, u"UseNotepad", m_bUseNotepad);
  DDX_Text(pDX, IDC_EDITOR_PATH, m_strEditorPath);
  DDV_MaxChars(pDX, m_strEditorPath, kEditorTextMaxChars);
  DDX_Text(pDX, IDC_EDITOR_NAME, m_strEditorName);
  DDV_MaxChars(pDX, m_strEditorName, kEditorTextMaxChars);
  DDX_Text(pDX, IDC_EDITOR_OPTIONS, m_strCmdOpts);
}

void COptsAdvTextEditorDlg::EnableProgramControls() {
  const BOOL program = m_bUseNotepad ? FALSE : TRUE;
  for (int id : {IDC_EDITOR_PATH, IDC_EDITOR_BROWSE, IDC_EDITOR_NAME, IDC_EDITOR_OPTIONS}) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(program);
  }
}

void COptsAdvTextEditorDlg::OnBuiltInClicked() {
  UpdateData(TRUE);
  EnableProgramControls();
}

void COptsAdvTextEditorDlg::OnBrowse() {
  // Takes in what was typed in the other boxes, which UpdateData(FALSE) below would otherwise
  // overwrite with older values.
  UpdateData(TRUE);
  pelorn::ui::FileDialogRequest request;
  request.owner = GetSafeHwnd();
  request.filter = u"All Files (*)|*||";
  request.initialPath = m_strEditorPath;
  request.flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  const pelorn::ui::FileDialogResult chosen = pelorn::ui::PromptFiles(request);
  if (!chosen.ok || chosen.paths.empty()) return;
  m_strEditorPath = chosen.paths.front();
  m_strEditorName = pelorn::ProgramDisplayName(m_strEditorPath);
  UpdateData(FALSE);
}

void COptsAdvTextEditorDlg::Refuse(unsigned message, int focus) {
  pelorn::ui::PromptMessageBox(GetSafeHwnd(), AfxLoadString(message), MB_OK | MB_ICONWARNING);
  if (CWnd* box = GetDlgItem(focus)) GotoDlgCtrl(box);
}

void COptsAdvTextEditorDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  // The checks stop at the first failure: with both path and name empty only the path is reported,
  // and the dialog stays open. With the built-in editor they are skipped, so the program boxes may
  // be empty.
  if (!m_bUseNotepad) {
    if (m_strEditorPath.empty()) return Refuse(IDS_EDITOR_NO_PATH, IDC_EDITOR_PATH);
    if (!pelorn::HasFilePathToken(m_strCmdOpts)) return Refuse(IDS_EDITOR_NO_FILEPATH, IDC_EDITOR_OPTIONS);
    if (m_strEditorName.empty()) return Refuse(IDS_EDITOR_NO_NAME, IDC_EDITOR_NAME);
  }
  EndDialog(IDOK);
}
