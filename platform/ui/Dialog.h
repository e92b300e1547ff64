#pragma once
// CDialog: a dialog built from a template number, modal (DoModal) or modeless (Create).
// OK (control IDOK) runs OnOK: save the data exchange, and end with IDOK (1) when it
// succeeds; Cancel, Escape and the close box run OnCancel, which ends with IDCANCEL (2).
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/DataExchange.h>
#include <pelorn/platform/ui/Wnd.h>

class PELORN_API CDialog : public CWnd {
 public:
  explicit CDialog(UINT nIDTemplate = 0, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // Runs the dialog modally; returns the value given to EndDialog (IDOK, IDCANCEL, ...), or
  // -1 when the template does not exist or creation failed.
  virtual INT_PTR DoModal();
  // Creates the dialog modeless and shows it; FALSE when the template does not exist.
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  // Ends a modal dialog with `nResult`; hides a modeless one.
  void EndDialog(int nResult);
  // Runs DoDataExchange in one direction; FALSE when a rule failed.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  // Moves the focus to a control.
  void GotoDlgCtrl(CWnd* pWndCtrl);
  UINT GetTemplateId() const { return m_nIDTemplate; }
  BOOL IsModal() const { return m_bModal ? TRUE : FALSE; }

  // After the controls exist: the default loads the data exchange. Returns TRUE.
  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();
  virtual void DoDataExchange(CDataExchange* pDX);
  // May change the styles before creation; FALSE cancels it.
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  // After the window and its controls exist; -1 fails the creation.
  virtual int OnCreate(CREATESTRUCT* lpCreateStruct);

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

 protected:
  // Creates the widget of the dialog from template `nIDTemplate`: a window over
  // `parentWidget`, or a child of it when the created style holds WS_CHILD. FALSE (and no
  // widget) when the template is missing, PreCreateWindow refuses or OnCreate fails.
  BOOL CreateFromTemplate(UINT nIDTemplate, QWidget* parentWidget, DWORD style);
  // The help button follows WS_EX_CONTEXTHELP.
  void OnExStyleChanged(DWORD oldStyle, DWORD newStyle) override;
  QWidget* ParentWidgetForWindow() const;

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;

 private:
  bool m_bModal = false;
  bool m_bEnded = false;
  int m_nModalResult = -1;
};
