#include <pelorn/options_dialog/OptsKeyboardMousePage.h>

#include <pelorn/options_dialog/OptionExchange.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/StandardMessages.h>
#include <pelorn/settings/OptionTable.h>

#include "OptionBindings.h"

#include "StringList.h"

namespace {
// The option holds an index counted from this id, so 2 means 63507, "Paste". Putting a new action
// between the others would change the meaning of values already stored; the count below must
// follow the texts.
constexpr UINT IDS_MOUSE_ACTION_FIRST = 63505;  // 63505..63510: the mouse-button actions
constexpr int kMouseActions = 6;
// Counted in the same way: a stored 1 means 64091, "Ask before pasting".
constexpr UINT IDS_PASTE_FIRST = 64090;  // 64090..64092: multi-line paste
constexpr int kPasteEntries = 3;
constexpr char16_t kUrlHint[] = u"example> http:// | ssh:// | ftp://";

}  // namespace

COptsKeyboardMousePage::COptsKeyboardMousePage()
    : CAdvPropertyPage(IDD_OPTS_KEYBOARD_MOUSE), m_editUrlLinkType(kUrlHint) {
  m_strHelpSection = u"9";
  m_strHelpTopic = u"3";
  OnControl(IDC_KM_DEFAULT_DELIMITERS, BN_CLICKED, [this] { OnSetToDefault(); });
  OnControl(IDC_KM_USE_HYPERLINK, BN_CLICKED, [this] { OnBnClickedHttpUrlLink(); });
}

BOOL COptsKeyboardMousePage::OnInitDialog() {
  // The hint of an emptied prefix box is the list the page opened with.
  if (!m_strUrlLinkType.empty()) m_editUrlLinkType.SetMessage(m_strUrlLinkType);
  // The lists are filled first, so that the exchange selects the members' entries.
  pelorn::ui::FillWithStrings(*this, IDC_KM_MOUSE_MIDDLE, IDS_MOUSE_ACTION_FIRST, kMouseActions);
  pelorn::ui::FillWithStrings(*this, IDC_KM_MOUSE_RIGHT, IDS_MOUSE_ACTION_FIRST, kMouseActions);
  pelorn::ui::FillWithStrings(*this, IDC_KM_PASTE_MULTILINE, IDS_PASTE_FIRST, kPasteEntries);
  return CAdvPropertyPage::OnInitDialog();
}

void COptsKeyboardMousePage::DoDataExchange(CDataExchange* pDX) {
  CAdvPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_KM_URL_PREFIXES, m_editUrlLinkType);
  pelorn::ExchangeOptions(pDX, *this);
  ApplyHyperlinkRule();
}

void COptsKeyboardMousePage::OnSetToDefault() {
  // The delimiters typed so far go: the user says so first; the default itself asks nothing.
  std::u16string typed;
  GetDlgItemText(IDC_KM_WORD_DELIMITERS, typed);
  if (typed == pelorn::kDefaultWordDelimiters) return;
  if (!ConfirmDiscard(AfxLoadString(IDS_KM_RESET_DELIMITERS_QUESTION), GetSafeHwnd())) return;
  SetDlgItemText(IDC_KM_WORD_DELIMITERS, pelorn::kDefaultWordDelimiters);
}

void COptsKeyboardMousePage::OnBnClickedHttpUrlLink() { ApplyHyperlinkRule(); }

void COptsKeyboardMousePage::ApplyHyperlinkRule() {
  // Reads the check box and not m_bUseHyperlink, which still holds the old value just after a
  // click. Disabling the controls does not clear them, so the prefixes are still there when
  // hyperlinks are turned on again.
  const BOOL on = IsDlgButtonChecked(IDC_KM_USE_HYPERLINK) == BST_CHECKED ? TRUE : FALSE;
  for (int id : {IDC_KM_URL_PREFIXES, IDC_KM_URL_PREFIXES_LABEL, IDC_KM_CTRL_HYPERLINK})
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
}
