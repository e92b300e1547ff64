/*
 * Asks a person what to do with an imported scheme whose name is taken. The import calls the
 * prompt object, which runs the dialog and hands back the choice and, if needed, the new name. The
 * chosen action is kept for the whole process and preselected next time. OK closes the dialog only
 * once a new name has passed its checks.
 */
#include <pelorn/colour_schemes/SchemeImportDlg.h>

#include <pelorn/colour_schemes/SchemeImportPrompt.h>
#include <pelorn/colour_schemes/SchemeName.h>
#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/StandardMessages.h>
#include <pelorn/platform/ui/detail/PromptRoute.h>

#include "SchemeImportDlgTestHooks.h"

namespace {

// The last choice made in the dialog, shared by every instance of the process.
int g_lastAction = pelorn::kImportUnderNewName;

// Answers the import's question with the dialog.
class DialogPrompt : public pelorn::SchemeImportPrompt {
 public:
  // Cancel returns before either output is touched. The name is copied back only for the new-name
  // choice; otherwise it stays the taken one.
  int Ask(const CTermColorList& list, std::u16string& name, int& action) override {
    CSchemeImportDlg dialog(&list);
    dialog.m_strName = name;
    if (dialog.DoModal() != IDOK) return 0;
    action = dialog.m_nAction;
    if (action == pelorn::kImportUnderNewName) name = dialog.m_strName;
    return 1;
  }
};

// Once the host routes the library's prompts, imports ask the person through the dialog.
DialogPrompt g_dialogPrompt;
pelorn::SchemeImportPrompt* g_promptBefore = nullptr;
// Defined after g_dialogPrompt, so the prompt is constructed before this route and destroyed after
// it.
const pelorn::ui::detail::PromptRoute g_importRoute{
    [] { g_promptBefore = pelorn::SetSchemeImportPrompt(&g_dialogPrompt); },
    [] {
      // The earlier prompt is put back only while the dialog's is still installed; one that was
      // set in the meantime stays.
      if (&pelorn::GetSchemeImportPrompt() == &g_dialogPrompt) pelorn::SetSchemeImportPrompt(g_promptBefore);
      g_promptBefore = nullptr;
    }};

}  // namespace

CSchemeImportDlg::CSchemeImportDlg(const CTermColorList* list, CWnd* pParent)
    : CAdvDialog(IDD, pParent), m_nAction(g_lastAction), m_pList(list) {}

CSchemeImportDlg::~CSchemeImportDlg() = default;

int CSchemeImportDlg::GetLastAction() { return g_lastAction; }

void pelorn::ForgetLastSchemeImportChoiceForTesting() { g_lastAction = pelorn::kImportUnderNewName; }

BOOL CSchemeImportDlg::OnInitDialog() {
  CAdvDialog::OnInitDialog();
  std::u16string prompt;
  GetDlgItemText(IDC_IMPORT_PROMPT, prompt);
  pelorn::ReplaceAll(prompt, u"XXX", m_strName);
  SetDlgItemText(IDC_IMPORT_PROMPT, prompt);
  // Without a list no free name can be worked out, so the box starts with the taken name.
  SetDlgItemText(IDC_IMPORT_NAME, m_pList ? pelorn::SuggestImportName(*m_pList, m_strName)
                                          : m_strName);
  for (int id : {IDC_IMPORT_AS_NEW, IDC_IMPORT_OVERWRITE, IDC_IMPORT_SKIP}) {
    OnControl(id, BN_CLICKED, [this] { UpdateNameBox(); });
  }
  // The starting choice causes no click, so the box is set once here; it must be disabled if the
  // remembered choice is to overwrite or skip.
  UpdateNameBox();
  return TRUE;
}

void CSchemeImportDlg::DoDataExchange(CDataExchange* pDX) {
  CAdvDialog::DoDataExchange(pDX);
  // The radio buttons count from 0 in template order, which must therefore match the
  // SchemeImportAction values.
  DDX_Radio(pDX, IDC_IMPORT_AS_NEW, m_nAction);
}

void CSchemeImportDlg::UpdateNameBox() {
  if (CWnd* box = GetDlgItem(IDC_IMPORT_NAME)) {
    box->EnableWindow(IsDlgButtonChecked(IDC_IMPORT_AS_NEW) ? TRUE : FALSE);
  }
}

void CSchemeImportDlg::RefuseName(unsigned messageId) {
  if (messageId) {
    AfxMessageBox(AfxLoadString(messageId), MB_OK | MB_ICONWARNING, GetSafeHwnd());
  } else {
    ShowInvalidFileNameMessage();
  }
  GotoDlgCtrl(GetDlgItem(IDC_IMPORT_NAME));
}

void CSchemeImportDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  // Stored before the name is checked, so the choice is remembered even if the name is refused and
  // the dialog then cancelled.
  g_lastAction = m_nAction;
  if (m_nAction == pelorn::kImportUnderNewName) {
    std::u16string text;
    GetDlgItemText(IDC_IMPORT_NAME, text);
    const std::u16string name = pelorn::Trim(text);
    // Each refusal returns before EndDialog, so the dialog stays open with the focus in the name
    // box. The text is tested after trimming, so blanks alone count as empty. The 0 in the last
    // test selects the standard invalid file name message.
    if (name.empty()) return RefuseName(IDS_NAME_NEEDED);
    if (m_pList && m_pList->Find(name) >= 0) return RefuseName(IDS_NAME_IN_USE);
    if (!pelorn::IsNewSchemeName(name)) return RefuseName(0);
    m_strName = name;
  }
  EndDialog(IDOK);
}
