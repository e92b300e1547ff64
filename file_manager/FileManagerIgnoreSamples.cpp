// Sample content of the two ignore list dialogs, for pictures: the list over a private ignore
// file with three rules, one of them selected; the entry dialog editing a rule.
#include <memory>

#include <QTemporaryDir>

#include <pelorn/file_manager/FileManagerIgnoreDlg.h>
#include <pelorn/file_manager/FileManagerIgnoreIds.h>
#include <pelorn/file_manager/IgnoreList.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/DialogSample.h>

namespace {

// Reads and writes only its own ignore file, in a folder removed with the dialog.
class IgnoreListSample : public CFileManagerIgnoreDlg {
 public:
  IgnoreListSample() {
    m_strIgnorePath = pelorn::FromUtf8(m_folder.filePath(QStringLiteral("PelornIgnore.ini")).toStdString());
    pelorn::SaveIgnoreFile(m_strIgnorePath,
                           {{u"^\\.git$", true, true}, {u"~$", true, false}, {u"\\.(o|obj)$", true, false}});
  }
  BOOL OnInitDialog() override {
    CFileManagerIgnoreDlg::OnInitDialog();
    m_listIgnore.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return TRUE;
  }

 private:
  QTemporaryDir m_folder;
};

const pelorn::ui::DialogSample kListSample{IDD_FILE_MANAGER_IGNORE,
                                           [] { return std::make_unique<IgnoreListSample>(); }};

const pelorn::ui::DialogSample kEntrySample{IDD_FILE_MANAGER_IGNORE_ADD, [] {
  auto dialog = std::make_unique<CFileManagerIgnoreAddDlg>();
  dialog->m_bEditMode = 1;
  dialog->m_strPattern = u"\\.(o|obj)$";
  dialog->m_bRegular = 1;
  return dialog;
}};

}  // namespace
