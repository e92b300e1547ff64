#pragma once
// CPropertyPage: one page of a property sheet, built from a dialog template. The page's
// window is created the first time the page is shown; until then it has no widget and its
// data exchange never runs.
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Dialog.h>

class CPropertySheet;

class PELORN_API CPropertyPage : public CDialog {
 public:
  explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
  ~CPropertyPage() override;

  // The sheet that holds the page (null before AddPage).
  CPropertySheet* GetParentSheet() const { return m_pSheet; }
  // The tab text: the caption string when one was given, else the template's caption.
  std::u16string GetTitle() const;

  // The page becomes the active page; TRUE lets it. The default returns TRUE.
  virtual BOOL OnSetActive();
  // The page stops being the active page; FALSE keeps it. The default saves and validates
  // the data exchange.
  virtual BOOL OnKillActive();
  // OK or Apply of the sheet, for every page that was created: the default calls OnOK.
  virtual BOOL OnApply();
  // Cancel of the sheet, for every page that was created: the default calls OnCancel.
  virtual void OnReset();
  // Marks the page changed (enables Apply).
  void SetModified(BOOL bChanged = TRUE);
  BOOL IsModified() const { return m_bModified ? TRUE : FALSE; }
  // OK and Cancel of a page do not end anything; the sheet decides.
  void OnOK() override;
  void OnCancel() override;

 protected:
  friend class CPropertySheet;
  // Creates the page's window inside `container` (called by the sheet).
  BOOL CreatePage(QWidget* container);

 private:
  UINT m_nIDCaption;
  CPropertySheet* m_pSheet = nullptr;
  bool m_bModified = false;
};
