#pragma once
// CWebSearchEngineEditDlg: edits one search engine's name, query format and percent-encoding
// flag, and can try the query format in the browser. The caller fills the members, runs
// DoModal and takes them back after IDOK.
#include <string>

#include <pelorn/options_dialog/AdvDialog.h>
#include <pelorn/platform/Export.h>
#include <pelorn/shared_ui/ZrMsgWhenEmptyEdit.h>

class PELORN_API CWebSearchEngineEditDlg : public CAdvDialog {
 public:
  explicit CWebSearchEngineEditDlg(CWnd* pParent = nullptr);
  ~CWebSearchEngineEditDlg() override;

  // Sets the add title in add mode, the hint of the query box and the state of OK and Test.
  BOOL OnInitDialog() override;
  // Reads the boxes (the name trimmed) and closes with IDOK.
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;

  std::u16string m_strName;   // trimmed whenever the boxes are read
  std::u16string m_strQuery;
  int m_bPercentEncoding = 1;
  int m_bAddMode = 0;         // adds an engine: the title says so

 private:
  // Reads the boxes into the members; false when the exchange failed.
  bool ReadBoxes();
  void UpdateButtons();
  void OnBoxChanged();
  void OnTest();

  CZrMsgWhenEmptyEdit m_editQuery;
  bool m_bBoxesLoaded = false;
};
