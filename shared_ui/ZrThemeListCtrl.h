#pragma once
// CZrThemeListCtrl: the themed list control, an ordinary multi-column list (CListCtrl) in
// the theme's colours. A derived class chains to its handling by calling the base class's
// overrides (OnChildNotify, WindowProc) from its own.
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/ListCtrl.h>

// The class name and base of a window class, for runtime queries.
struct PELORN_API CRuntimeClass {
  const char* m_lpszClassName;
  const CRuntimeClass* m_pBaseClass;
  // TRUE for this class or a class it derives from.
  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

class PELORN_API CZrThemeListCtrl : public CListCtrl {
 public:
  CZrThemeListCtrl();
  ~CZrThemeListCtrl() override;
  static const CRuntimeClass classCZrThemeListCtrl;
  virtual const CRuntimeClass* GetRuntimeClass() const;
  // Paints the frame in the theme's colours.
  virtual void OnNcPaint();
  CHeaderCtrl* GetHeaderCtrl() override;
  // Sets the header up (sort arrows shown, clickable columns); called when the control is
  // attached.
  virtual void InitHeader();

 protected:
  void PreSubclassWindow() override;
};
