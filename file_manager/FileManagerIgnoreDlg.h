#pragma once
// The two dialogs of the ignore list: CFileManagerIgnoreDlg lists the rules of the ignore
// file (pattern, regular-expression mark, case-sensitive mark) and adds, edits and deletes
// them, writing the file on OK; CFileManagerIgnoreAddDlg adds or edits one rule.
#include <string>
#include <vector>

#include <pelorn/file_manager/IgnoreList.h>
#include <pelorn/options_dialog/AdvDialog.h>
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/ListCtrl.h>

class PELORN_API CFileManagerIgnoreAddDlg : public CAdvDialog {
 public:
  explicit CFileManagerIgnoreAddDlg(CWnd* pParent = nullptr);
  ~CFileManagerIgnoreAddDlg() override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  int m_bEditMode = 0;
  std::u16string m_strPattern;
  int m_bRegular = 0;
  int m_bSensitive = 0;

 private:
  void UpdateOkButton();
};

class PELORN_API CFileManagerIgnoreDlg : public CAdvDialog {
 public:
  explicit CFileManagerIgnoreDlg(CWnd* pParent = nullptr);
  ~CFileManagerIgnoreDlg() override;
  BOOL OnInitDialog() override;
  // Saves the rows to the ignore file, then closes with IDOK.
  void OnOK() override;

  // The ignore file the dialog reads and writes (the data folder's).
  std::u16string m_strIgnorePath;

 protected:
  CListCtrl m_listIgnore;

 private:
  int AppendRow(const pelorn::IgnoreEntry& entry);
  void SetRow(int row, const pelorn::IgnoreEntry& entry);
  pelorn::IgnoreEntry RowEntry(int row) const;
  void UpdateButtons();
  void OnAdd();
  void OnEdit();
  void OnDelete();
};
