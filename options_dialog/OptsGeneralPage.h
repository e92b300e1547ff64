#pragma once
// COptsGeneralPage: the General page of the options sheet. It edits the session folder, what
// opens at start (start type, session group, the ordered list of session files opened
// automatically), the address bar's default protocol and the SSH authentication UI type.
// The sheet copies the values into the public members before it opens and back after OK;
// the page never touches the option record.
#include <memory>
#include <string>
#include <vector>

#include <pelorn/options_dialog/AdvPropertyPage.h>
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/BrowseEdit.h>
#include <pelorn/platform/ui/ComboBox.h>
#include <pelorn/platform/ui/ImageList.h>
#include <pelorn/options_dialog/ToolTipListCtrl.h>

inline constexpr UINT IDD_OPTS_GENERAL = 1605;
inline constexpr int IDC_GEN_SESSION_FOLDER = 552;   // folder edit with a browse button
inline constexpr int IDC_GEN_RESTORE_FOLDER = 1082;  // restore the default session folder
inline constexpr int IDC_GEN_START_TYPE_2 = 1162;
inline constexpr int IDC_GEN_START_TYPE_3 = 1163;
inline constexpr int IDC_GEN_AUTOSTART_LIST = 1535;  // session files opened at start
inline constexpr int IDC_GEN_AUTOSTART_ADD = 1033;
inline constexpr int IDC_GEN_AUTOSTART_DELETE = 563;
inline constexpr int IDC_GEN_AUTOSTART_UP = 1045;
inline constexpr int IDC_GEN_AUTOSTART_DOWN = 1049;
// The controls of the options this page exchanges, numbered in the option list.
#define PELORN_THIS_PAGE General
#define PELORN_DECLARE_OPTION PELORN_OPTION_CONTROL_ID
#include <pelorn/options_dialog/OptionRowsOfPage.h>

// One row of the address bar's protocol table.
struct AddrBarProtocol {
  const char16_t* name;
  int defaultPort;
  int protocol;  // -1: not offered
};
// The protocols in the order of the default-protocol box (its index is the row index).
PELORN_API const std::vector<AddrBarProtocol>& AddrBarProtocols();

// The full path of one auto-start entry, the item data of its list item (owned by the page).
struct AUTOSTARTSESSION {
  std::u16string strPath;
};

class PELORN_API COptsGeneralPage : public CAdvPropertyPage {
 public:
  COptsGeneralPage();
  ~COptsGeneralPage() override;

  // Replaces the page's auto-start list with a copy of `list`.
  void ReadAutoStartList(const std::vector<std::u16string>& list);
  // Replaces `list` with a copy of the page's auto-start list.
  void GetAutoStartList(std::vector<std::u16string>& list) const;
  // With 0: enables the restore button when the folder text differs from the default session
  // folder (letter case counts: another case is another folder; nothing while the default is
  // empty). Any other value: nothing.
  void UpdateRestorePathButton(int nUpdate);

  std::u16string m_strSessionFolder;           // in: the current session folder
  std::vector<std::u16string> m_AutoStartList; // full paths of the files opened at start
  // The values exchanged with those controls, one per ShownOn row of the option list
  // (named there; 0 or empty text unless the row gives a start value).
#define PELORN_THIS_PAGE General
#define PELORN_DECLARE_OPTION PELORN_OPTION_MEMBER
#include <pelorn/options_dialog/OptionRowsOfPage.h>
  CComboBox m_cbSessionGroup;
  CComboBox m_cbAuthUi;
  CBrowseFolderEdit m_editSessionFolder;
  std::u16string m_strDefaultSessionFolder;    // read when the page opens
  CImageList m_imageList;
  CToolTipListCtrl m_listAutoStart;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  void InitializeAutoStartSession();
  void AddAutoStartSession(const std::u16string& path);
  int GetAutoStartItemIndex(const std::u16string& path) const;
  void DeleteAutoStartItem(LPARAM itemData);
  int GetFirstSelectedItemIndex() const;
  void SwapItem(int a, int b);

  void OnBnClickedStartAdd();
  void OnBnClickedStartDelete();
  void OnMoveUp();
  void OnMoveDown();
  void OnBnClickedBtnRestoreSessionPath();
  void OnEnChangeEditSessionPath();
  void OnLvnItemchangedStartSessionList(NMHDR* pNMHDR, LRESULT* pResult);

  // Where the page reads the default session folder and the session groups (a sample
  // page gives its own, so that a picture reads nothing of the user's).
  virtual std::u16string DefaultSessionFolder() const;
  virtual void EnumerateSessionGroups(std::vector<std::u16string>& groups) const;

 private:
  // Whether the folder text differs from the default session folder.
  BOOL FolderDiffersFromDefault() const;
  // The entries the list items point at.
  std::vector<std::unique_ptr<AUTOSTARTSESSION>> m_entries;
};
