/*
 * Leaves building and running the sheet to the framework class and adds the dark look when the
 * window is created.
 */
#include <pelorn/shared_ui/ZrPropertySheet.h>

#include <pelorn/shared_ui/ZrVisualManagerWindows.h>

CZrPropertySheet::CZrPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage) {}

CZrPropertySheet::CZrPropertySheet(const std::u16string& caption, CWnd* pParentWnd,
                                   UINT iSelectPage)
    : CPropertySheet(caption, pParentWnd, iSelectPage) {}

CZrPropertySheet::~CZrPropertySheet() = default;

void CZrPropertySheet::BuildPropPageArray() { CPropertySheet::BuildPropPageArray(); }

int CZrPropertySheet::OnCreate(CREATESTRUCT* lpCreateStruct) {
  if (CPropertySheet::OnCreate(lpCreateStruct) == -1) return -1;
  // Reached only when the base class has accepted the creation. In the light theme the sheet keeps
  // the palette it has.
  if (CZrVisualManagerWindows::GetThis()->IsDarkTheme()) ZrSetDarkTheme(GetSafeHwnd());
  return 0;
}
