#pragma once
// The dialog data exchange: DoDataExchange moves values between members and controls, in the
// load direction (m_bSaveAndValidate FALSE) or the save-and-validate direction. A rule that
// fails shows its message, puts the focus in its control and marks the exchange failed;
// every later DDX_/DDV_ call of the same exchange then does nothing, and UpdateData returns
// FALSE. Code of its own in DoDataExchange checks Failed() before going on.
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/WinTypes.h>

class CWnd;
class QWidget;

class PELORN_API CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
      : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
  // The control the next rules concern (the focus goes there on failure); null when the
  // dialog has no control `nIDC`.
  QWidget* PrepareCtrl(int nIDC);
  QWidget* PrepareEditCtrl(int nIDC);
  // Fails the exchange: focus (and, for an edit box, selection) to the last prepared control.
  void Fail();
  BOOL Failed() const { return m_bFailed; }

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  int m_idLastControl = 0;
  BOOL m_bEditLastControl = FALSE;

 private:
  BOOL m_bFailed = FALSE;
};

// Text of an edit box (any control with text).
PELORN_API void DDX_Text(CDataExchange* pDX, int nIDC, std::u16string& value);
// A number in an edit box; a text that is not one shows the standard "not a number" message.
PELORN_API void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
PELORN_API void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
// Check box state (BST_*).
PELORN_API void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The index of the checked button of the radio group that starts with `nIDC`; -1 for none.
PELORN_API void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// Selected index of a combo box or drop-down list (-1 for none).
PELORN_API void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// Text of a combo box: loading selects the first entry starting with it (an editable box
// shows the text itself); saving reads the edit field or the selected entry.
PELORN_API void DDX_CBString(CDataExchange* pDX, int nIDC, std::u16string& value);
// Loading selects the entry equal to the text (ignoring case).
PELORN_API void DDX_CBStringExact(CDataExchange* pDX, int nIDC, std::u16string& value);
// Slider position.
PELORN_API void DDX_Slider(CDataExchange* pDX, int nIDC, int& value);
// Attaches `control` to control `nIDC` the first time (any direction); no-op afterwards.
PELORN_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control);
// Loading limits the last edit box to `nChars`; saving fails for a longer text.
PELORN_API void DDV_MaxChars(CDataExchange* pDX, const std::u16string& value, int nChars);
// Saving fails for a value outside min..max (standard range message).
PELORN_API void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
PELORN_API void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
