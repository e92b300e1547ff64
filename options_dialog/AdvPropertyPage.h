#pragma once
// CAdvPropertyPage: the base of the options pages. Switching pages never validates; the
// sheet validates visited pages on OK. The exchange helpers below show their message on
// this page (made active first) and leave the focus in the offending box.
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/PropertyPage.h>

class PELORN_API CAdvPropertyPage : public CPropertyPage {
 public:
  explicit CAdvPropertyPage(UINT nIDTemplate);

  // The default creation; -1 on failure, else 0.
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;
  // Removes the overlapped-window style bits (caption, system menu, frame, boxes).
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // Makes the sheet's help button match this page's help section. Returns 1; the page's
  // controls keep what the user typed.
  BOOL OnSetActive() override;
  // Returns 1 without validating.
  BOOL OnKillActive() override;
  // Makes this page the active page of its sheet.
  void PrepareThisPage();
  // An unsigned number in an edit box; saving an empty box asks for a number
  // (ShowEnterUIntMessage) and fails.
  void DDX_Int(CDataExchange* pDX, int nIDC, UINT& value);
  // Saving a value outside minimum..maximum shows ShowInvalidIntRangeMessage and fails.
  // Loading never fails.
  void DDV_MinMaxIntEx(CDataExchange* pDX, int nIDC, int value, int minimum, int maximum);
  // Creates the page as a modeless child dialog of `pParentWnd`.
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;

  std::u16string m_strHelpSection;
  std::u16string m_strHelpTopic;

 private:
  // Shows this page, runs `show` (a message) and fails the exchange with the focus on nIDC.
  template <class Show>
  void FailOnThisPage(CDataExchange* pDX, int nIDC, Show show);
};
