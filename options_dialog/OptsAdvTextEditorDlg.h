#pragma once
// COptsAdvTextEditorDlg: the text editor the host opens text files with: the desktop's own
// (xdg-open), or a program with a display name and command-line options naming the file
// with "%FILEPATH". OK refuses a missing path, options without "%FILEPATH" and an empty
// name, one message at a time.
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Dialog.h>

class PELORN_API COptsAdvTextEditorDlg : public CDialog {
 public:
  explicit COptsAdvTextEditorDlg(CWnd* pParent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  int m_bUseNotepad = 0;  // the desktop's own editor
  std::u16string m_strEditorPath;
  std::u16string m_strEditorName;
  std::u16string m_strCmdOpts = u"TXT_EDITOR_FILE_PATH";

 private:
  void EnableProgramControls();
  void OnBuiltInClicked();
  void OnBrowse();
  void Refuse(unsigned message, int focus);
};
