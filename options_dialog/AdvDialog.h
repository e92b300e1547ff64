#pragma once
// CAdvDialog: the base of the library's dialogs. With a help section, F1 and the help
// button of the title (shown in the button row) open the help topic; idle processing keeps
// running while the dialog is modal.
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Dialog.h>

namespace pelorn {
// The two events that open a dialog's help topic: the title bar's help command
// (SC_CONTEXTHELP) and a key-down of F1. Each opens the topic and returns true when the event
// is that one and `section` is not empty; every dialog with help handles them through these.
PELORN_API bool OpenHelpOnSysCommand(UINT nID, const std::u16string& section,
                                     const std::u16string& topic);
PELORN_API bool OpenHelpOnKey(const MSG* pMsg, const std::u16string& section,
                              const std::u16string& topic);
}  // namespace pelorn

class PELORN_API CAdvDialog : public CDialog {
 public:
  CAdvDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

  // Adds the help button (WS_EX_CONTEXTHELP) when there is a help section; -1 when the
  // default creation failed, else 0.
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;
  // SC_CONTEXTHELP with a help section opens the help; then the default handling.
  void OnSysCommand(UINT nID, LPARAM lParam) override;
  // F1 with a help section opens the help and is consumed.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Runs the application's idle processing with count 0.
  LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam) override;

  std::u16string m_strHelpSection;
  std::u16string m_strHelpTopic;
};
