#pragma once
// CWebSearchEngineManageDlg: lists every search engine of the options file, marks the
// default one with a check box, and adds, edits, removes and reorders engines; OK writes the
// list back into the options file (its other sections stay as they are). The caller then
// refreshes the engine manager with ReLoad. The dialog reads and writes the list itself.
#include <memory>
#include <string>
#include <vector>

#include <pelorn/options_dialog/AdvDialog.h>
#include <pelorn/platform/Export.h>
#include <pelorn/shared_ui/ZrThemeListCtrl.h>
#include <pelorn/web_search/WebSearchEngine.h>

class PELORN_API CWebSearchEngineManageDlg : public CAdvDialog {
 public:
  // Takes the options file path from the global option record.
  explicit CWebSearchEngineManageDlg(CWnd* pParent = nullptr);
  ~CWebSearchEngineManageDlg() override;

  // Sets the columns up, loads the list and updates the buttons.
  BOOL OnInitDialog() override;
  // Saves the list when the options file exists (a failed write is not reported) and
  // closes with IDOK.
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;

  // Reads the list into the rows; when the file has no list, writes a default list and
  // reads again. 0 when no list could be read (the rows are then empty).
  int LoadConfig();
  // Reads the list of the options file into the rows. 0 (rows untouched) without a list.
  int ReadConfig();
  // Replaces the list of the options file by the rows. 0 when the file is missing, cannot
  // be parsed or cannot be written (it is then left as it is).
  int SaveConfig();
  // Write the China or the general default list ("Name" and "Query" of each engine) into
  // the options file; 1 when the file exists afterwards.
  int ReGenerateConfig();
  int GenerateGeneralConfig();
  int GenerateChinaConfig();
  // 1 when the system default language is Chinese (Taiwan), (Hong Kong) or (Macau).
  int IsChiness();

  std::u16string m_strConfigPath;
  int m_nDefault = -1;  // the checked row as last set by loading, checking or moving

 private:
  void SetUpColumns();
  int AppendRow(const std::u16string& name, const std::u16string& query, int percentEncoding);
  void RemoveAllRows();
  CWebSearchEngine* RowEngine(int item) const;
  // The row other than `except` whose name equals `name` without regard to case, or -1.
  int FindName(const std::u16string& name, int except) const;
  // The only selected row, or -1 when none or several are selected.
  int SingleSelection() const;
  void SelectOnly(int item);
  void SetCheckQuietly(int item, bool checked);
  void UpdateButtons();

  void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnAdd();
  void OnEdit();
  void OnRemove();
  void OnMove(int step);

  CZrThemeListCtrl m_list;
  std::vector<std::unique_ptr<CWebSearchEngine>> m_engines;  // the records the rows point at
  bool m_bUpdating = false;
  // What a refused add held; the next add starts with it.
  std::u16string m_strPendingName;
  std::u16string m_strPendingQuery;
  int m_bPendingPercentEncoding = 1;
};
