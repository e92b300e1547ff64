// Sample content of the test sheet's pages, so that a picture shows the pages in use.
#include <memory>

#include <pelorn/options_dialog/AdvPropertyPage.h>
#include <pelorn/platform/ui/ComboBox.h>
#include <pelorn/platform/ui/DialogSample.h>
#include <pelorn/shared_ui/ZrThemeListCtrl.h>

#include "support/ui/TestTemplates.h"

namespace pelorn::test {
namespace {
// Fills its controls after the base class has set up the dialog, because the calls need the
// controls to exist. The combo box and the list are members, so they stay attached to their
// controls for as long as the page lives.
class GeneralSample : public CAdvPropertyPage {
 public:
  GeneralSample() : CAdvPropertyPage(kGeneralPageTemplate) {}
  BOOL OnInitDialog() override {
    CAdvPropertyPage::OnInitDialog();
    SetDlgItemText(kIdBufferLines, u"5000");
    CheckDlgButton(kIdConfirmExit, BST_CHECKED);
    // The member must be attached to the dialog's control before strings are added through it.
    m_start.SubclassDlgItem(kIdStartMode, this);
    for (const char16_t* text : {u"Nothing", u"Last sessions", u"A session group"}) m_start.AddString(text);
    // Indexes start at 0, so 1 selects "Last sessions".
    m_start.SetCurSel(1);
    m_sessions.SubclassDlgItem(kIdSessions, this);
    m_sessions.InsertColumn(0, u"Session", LVCFMT_LEFT, 150);
    m_sessions.InsertColumn(1, u"Folder", LVCFMT_LEFT, 120);
    const char16_t* rows[][2] = {{u"build-server.pln", u"Work"}, {u"router.pln", u"Home"}};
    for (const auto& row : rows) {
      // Inserting at the current count appends the row; the index returned is then used to fill
      // column 1, the folder.
      const int i = m_sessions.InsertItem(m_sessions.GetItemCount(), row[0]);
      m_sessions.SetItemText(i, 1, row[1]);
    }
    m_sessions.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return TRUE;
  }

 private:
  CComboBox m_start;
  CZrThemeListCtrl m_sessions;
};

class NetworkSample : public CAdvPropertyPage {
 public:
  NetworkSample() : CAdvPropertyPage(kNetworkPageTemplate) {}
  BOOL OnInitDialog() override {
    CAdvPropertyPage::OnInitDialog();
    SetDlgItemText(kIdTimeout, u"30");
    // The first two ids bound the radio range, 9202 to 9203, and the third is the one checked.
    CheckRadioButton(kIdProtocolSsh, kIdProtocolTelnet, kIdProtocolSsh);
    return TRUE;
  }
};
}  // namespace

void RegisterTestTemplateSamples() {
  // The factory makes a new page for each call and hands its ownership to the caller.
  ui::RegisterDialogSample(kGeneralPageTemplate, [] { return std::make_unique<GeneralSample>(); });
  ui::RegisterDialogSample(kNetworkPageTemplate, [] { return std::make_unique<NetworkSample>(); });
}
}  // namespace pelorn::test
