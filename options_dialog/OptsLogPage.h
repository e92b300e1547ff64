#pragma once
// COptsLogPage: the Log page of the options sheet: where session logs are kept, and whether
// and into which file connections are logged; with buttons that restore the default log
// folder, open the log folder and open the connection log. The sheet copies the three values
// into the public members before it opens and back after OK.
#include <string>

#include <pelorn/options_dialog/AdvPropertyPage.h>
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/BrowseEdit.h>

inline constexpr UINT IDD_OPTS_LOG = 10104;
inline constexpr int IDC_LOG_RESTORE_FOLDER = 749;
inline constexpr int IDC_LOG_OPEN_FOLDER = 750;
inline constexpr int IDC_LOG_OPEN_FILE = 1210;
// The controls of the options this page exchanges, numbered in the option list.
#define PELORN_THIS_PAGE Log
#define PELORN_DECLARE_OPTION PELORN_OPTION_CONTROL_ID
#include <pelorn/options_dialog/OptionRowsOfPage.h>

class PELORN_API COptsLogPage : public CAdvPropertyPage {
 public:
  COptsLogPage();

  // With 1, and a default log folder known: enables the restore button exactly when the
  // folder box's text differs from the default (letter case counts: another case is another
  // folder). Otherwise nothing.
  void UpdateRestorePathButton(int nUpdate);

  // The values exchanged with those controls, one per ShownOn row of the option list
  // (named there; 0 or empty text unless the row gives a start value).
#define PELORN_THIS_PAGE Log
#define PELORN_DECLARE_OPTION PELORN_OPTION_MEMBER
#include <pelorn/options_dialog/OptionRowsOfPage.h>
  std::u16string m_strDefaultLogFolder;  // filled when the page opens
  CBrowseFolderEdit m_editLogFolder;
  CBrowseEdit m_editLogFile;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // The sheet was accepted: a log folder that OK found missing is created now, so that a
  // cancelled sheet leaves nothing behind.
  BOOL OnApply() override;

  void OnEnChangeLogFolder();
  void OnBnClickedRestoreFolder();
  void OnBnClickedOpenFolder();
  void OnBnClickedLogConnection();
  void OnBnClickedOpenLog();
  void OnBrowseLogFile();

  // The default log folder (created if missing); a sample page gives its own.
  virtual std::u16string DefaultLogFolder() const;

 private:
  // The folder box's text, expanded and made absolute (the base of a relative log file).
  std::u16string TypedFolder() const;
  void EnableLogFile();
  bool m_bCreateFolderOnApply = false;
};
