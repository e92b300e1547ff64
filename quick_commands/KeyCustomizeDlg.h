#pragma once
// CKeyCustomizeDlg: edits one action (template 404). In quick button mode it edits a quick
// button: label, action kind, action, parameters, icon, destination and description, and
// refuses a label its set already has. In key mode it edits what one key does: the key is
// shown and not changed; icon and destination are hidden. The caller fills the values through
// the constructor (and m_strDescription), runs DoModal and takes the members after IDOK.
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/BrowseEdit.h>
#include <pelorn/platform/ui/ComboBox.h>
#include <pelorn/platform/ui/Edit.h>
#include <pelorn/platform/ui/ImageList.h>
#include <pelorn/platform/ui/ResizingDialog.h>
#include <pelorn/quick_commands/CustomButton.h>

class CQuickCommandList;

class PELORN_API CKeyCustomizeDlg : public CResizingDialog {
 public:
  // `label`: the quick button's label, or in key mode the key text shown. `function`: the
  // display name of the action kind (GetFunctionString). `set` (not owned, may be null) is
  // asked whether a label is taken; `editFlag` nonzero edits an existing button, whose own
  // label (the one given here) stays allowed.
  CKeyCustomizeDlg(const std::u16string& label, const std::u16string& function,
                   const std::u16string& action, const std::u16string& parameter,
                   int quickButtonMode, int icon, CWnd* pParent = nullptr,
                   CQuickCommandList* set = nullptr, int editFlag = 0, int execDest = 0);
  ~CKeyCustomizeDlg() override;

  // The display names of the action kinds 0..4, then "SSH", "VT", "TELNET" for 5, 6, 7;
  // empty text for any other number.
  static std::u16string GetFunctionString(int function);
  // Shows custom icon `icon` in the preview, or the default image of `kind` when it is 0.
  void SetCustomIcon(int kind, int icon);
  // Moves `control` to the top-left corner of `reference`, keeping its size (for controls
  // placed by position; controls in a layout keep their place).
  void AdjustPosition(CWnd* reference, CWnd* control);

  BOOL OnInitDialog() override;
  // Help: the title bar's help button (in the button row) and F1 open the quick command and
  // key topic.
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;
  void OnSysCommand(UINT nID, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Reads the kind and its action, the label and the rest; refuses (the dialog stays open)
  // a missing command, a label the set already has, and in key mode what the key map file
  // could not give back.
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;

  std::u16string m_strLabel;         // quick button label, or the key text (key mode)
  std::u16string m_strInitialLabel;  // the label at construction
  std::u16string m_strFunction;      // display name of the action kind
  std::u16string m_strAction;        // command name, text to send, or path
  std::u16string m_strParameter;     // parameters (run script, launch application)
  std::u16string m_strDescription;   // line breaks as CR LF
  int m_bQuickButtonMode;
  int m_nIcon;                       // 0..9
  int m_nExecDest;                   // 0..5
  int m_bEdit;                       // an existing button is edited
  CQuickCommandList* m_pQuickCommandList;
  std::u16string m_strHelpSection = u"9";
  std::u16string m_strHelpTopic = u"quick-commands";

 private:
  void FillIconAndDestinationLists();
  // Selects the kind given and shows its action and parameters.
  void ShowGivenAction();
  int SelectedKind() const;
  void ShowKindControls(int kind);
  void FillCommandList();
  void SelectCommand(const std::u16string& name);
  void ShowCommandId();
  void UpdatePreview();
  void UpdateOkButton();
  void FitToContents();
  // Widens the window when a control now needs more room (the height stays).
  void WidenToContents();
  void OnKindChanged();
  void OnLabelChanged();
  void OnPreviewClicked();
  // Shows message `message`, puts the focus on control `id` and keeps the dialog open.
  void Refuse(int id, unsigned message);
  void RefuseLabel();

  CComboBox m_comboKind;
  CComboBox m_comboCommand;
  CComboBox m_comboIcon;
  CComboBox m_comboDest;
  CEdit m_editLabel;
  CEdit m_editText;
  CEdit m_editDescription;
  CBrowseFileEdit m_editPath;
  CCustomButton m_btnPreview;
  CImageList m_iconListImages;  // the icons beside the names of the icon list
  bool m_bCommandsFilled = false;
};
