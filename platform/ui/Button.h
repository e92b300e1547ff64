#pragma once
// CButton: the wrapper of a push button, check box or radio button. An owner-drawn button
// (CTemplateBuilder::OwnerDrawButton) is painted by DrawItem; the default asks the dialog
// (OnDrawItem).
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Wnd.h>

class PELORN_API CButton : public CWnd {
 public:
  UINT GetCheck() const;
  void SetCheck(UINT nCheck);
  // Paints an owner-drawn button.
  virtual void DrawItem(DRAWITEMSTRUCT* pDrawItem);
};
