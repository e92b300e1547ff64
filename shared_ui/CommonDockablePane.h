#pragma once
// CCommonDockablePane: the base of the host's dockable panes, a dockable pane (a Qt dock
// widget) with the theme's pane background, a minimum-size correction and two queries.
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Wnd.h>

class PELORN_API CCommonDockablePane : public CWnd {
 public:
  CCommonDockablePane();
  ~CCommonDockablePane() override;

  // Creates the pane as a dock widget titled `caption` in `pParentWnd`'s window (floating
  // when the parent is no main window); FALSE when it already exists.
  virtual BOOL Create(const std::u16string& caption, CWnd* pParentWnd, UINT nID);

  // Widens a pane narrower than 40 pixels to 40 (left edge kept), else heightens one lower
  // than 40 to 40 (top edge kept), repainting it; FALSE when it is at least 40 by 40.
  BOOL MoveToMinWindow();
  // FALSE without a window; otherwise whether the pane is shown.
  BOOL IsPaneViewOn() const;
  int GetUserHeight() const { return m_nUserHeight; }

  // The pane's window rectangle in its parent's coordinates, and moving it.
  void GetWindowRect(RECT* rect) const;
  void MoveWindow(const RECT& rect, BOOL bRepaint = TRUE);

 protected:
  int m_nUserHeight = 0;  // a height kept for the host; nothing here sets it
};
