// Sample content of the two search engine dialogs, for pictures of them: the management
// dialog over a private options file holding three engines (one of them the user's own),
// the edit dialog editing that engine.
#include <memory>

#include <QTemporaryDir>

#include <pelorn/platform/Folders.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/DialogSample.h>
#include <pelorn/platform/ui/ListCtrl.h>
#include <pelorn/web_search/EngineListSection.h>
#include <pelorn/web_search/WebSearchDialogIds.h>
#include <pelorn/web_search/WebSearchEngineEditDlg.h>
#include <pelorn/web_search/WebSearchEngineManageDlg.h>

namespace {
const char16_t kOwnName[] = u"Find";
const char16_t kOwnQuery[] = u"https://find.example/?q=%s";

// Reads and writes only its own options file, in a folder removed with the dialog.
class ManageSample : public CWebSearchEngineManageDlg {
 public:
  ManageSample() {
    m_strConfigPath = pelorn::FromUtf8(m_folder.filePath(QStringLiteral("Pelorn.ini")).toStdString());
    CreateEmptyFile(m_strConfigPath);
    pelorn::SaveEngineList(m_strConfigPath,
                           {{u"Google", u"https://www.google.com/search?q=%s", 1},
                            {u"Bing", u"https://www.bing.com/search?q=%s", 1},
                            {kOwnName, kOwnQuery, 0}},
                           1);
  }
  BOOL OnInitDialog() override {
    CWebSearchEngineManageDlg::OnInitDialog();
    // The user's own engine selected, so that the buttons show what they do with it.
    if (auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_WSE_LIST)))
      list->SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return TRUE;
  }

 private:
  QTemporaryDir m_folder;
};

const pelorn::ui::DialogSample kManageSample{IDD_WEB_SEARCH_ENGINE_MANAGE,
                                             [] { return std::make_unique<ManageSample>(); }};

const pelorn::ui::DialogSample kEditSample{IDD_WEB_SEARCH_ENGINE_EDIT, [] {
  auto dialog = std::make_unique<CWebSearchEngineEditDlg>();
  dialog->m_strName = kOwnName;
  dialog->m_strQuery = kOwnQuery;
  dialog->m_bPercentEncoding = 0;
  return dialog;
}};
}  // namespace
