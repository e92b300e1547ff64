#include <pelorn/web_search/WebSearchEngineEditDlg.h>

#include <pelorn/platform/Launcher.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/web_search/WebSearchDialogIds.h>
#include <pelorn/web_search/WebSearchEngine.h>

namespace {
constexpr unsigned kAddTitle = 752;
constexpr unsigned kQueryHint = 757;
// What a test search looks for.
constexpr char16_t kTestSearchText[] = u"Pelorn";
}  // namespace

CWebSearchEngineEditDlg::CWebSearchEngineEditDlg(CWnd* pParent)
    : CAdvDialog(IDD_WEB_SEARCH_ENGINE_EDIT, pParent) {
  m_strHelpSection = u"9";
  m_strHelpTopic = u"search-engines";
  OnControl(IDC_WSE_NAME, EN_CHANGE, [this] { OnBoxChanged(); });
  OnControl(IDC_WSE_QUERY, EN_CHANGE, [this] { OnBoxChanged(); });
  OnControl(IDC_WSE_PERCENT_ENCODING, BN_CLICKED, [this] { ReadBoxes(); });
  OnControl(IDC_WSE_TEST, BN_CLICKED, [this] { OnTest(); });
}

CWebSearchEngineEditDlg::~CWebSearchEngineEditDlg() = default;

void CWebSearchEngineEditDlg::DoDataExchange(CDataExchange* pDX) {
  CAdvDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_WSE_QUERY, m_editQuery);
  DDX_Text(pDX, IDC_WSE_NAME, m_strName);
  DDX_Text(pDX, IDC_WSE_QUERY, m_strQuery);
  DDX_Check(pDX, IDC_WSE_PERCENT_ENCODING, m_bPercentEncoding);
  if (pDX->m_bSaveAndValidate) m_strName = pelorn::Trim(m_strName);
}

BOOL CWebSearchEngineEditDlg::OnInitDialog() {
  CAdvDialog::OnInitDialog();
  m_bBoxesLoaded = true;
  if (m_bAddMode) SetWindowText(AfxLoadString(kAddTitle));
  m_editQuery.SetMessage(AfxLoadString(kQueryHint));
  UpdateButtons();
  return TRUE;
}

bool CWebSearchEngineEditDlg::ReadBoxes() { return UpdateData(TRUE) != FALSE; }

void CWebSearchEngineEditDlg::UpdateButtons() {
  const bool valid = CWebSearchEngine::IsValidFormat(m_strQuery) != 0;
  if (CWnd* test = GetDlgItem(IDC_WSE_TEST)) test->EnableWindow(valid);
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(valid && !m_strName.empty());
}

void CWebSearchEngineEditDlg::OnBoxChanged() {
  // Filling the name box must not read the query box before it is filled too.
  if (!m_bBoxesLoaded) return;
  ReadBoxes();
  UpdateButtons();
}

void CWebSearchEngineEditDlg::OnTest() {
  ReadBoxes();
  if (!CWebSearchEngine::IsValidFormat(m_strQuery)) return;
  // The address a search with this format opens: a format without a scheme gets "https://"
  // in front (the desktop's opener takes a bare host name for a file).
  CWebSearchEngine engine;
  engine.SetValues(m_strName, m_strQuery, m_bPercentEncoding);
  std::u16string address = engine.GetQueryFormat();
  pelorn::ReplaceAll(address, u"%s", kTestSearchText);
  pelorn::ShellOpen(address);
}

void CWebSearchEngineEditDlg::OnOK() {
  if (!ReadBoxes()) return;
  // Enter reaches here even while the OK button is disabled.
  if (m_strName.empty() || !CWebSearchEngine::IsValidFormat(m_strQuery)) return;
  EndDialog(IDOK);
}
