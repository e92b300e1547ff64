#pragma once
// CZrPropertySheet: the themed property sheet. It behaves as the framework's sheet (pages,
// active page, modal run, OK and Cancel) and takes the application's theme colours when it
// builds its pages.
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/PropertySheet.h>

class PELORN_API CZrPropertySheet : public CPropertySheet {
 public:
  explicit CZrPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  explicit CZrPropertySheet(const std::u16string& caption, CWnd* pParentWnd = nullptr,
                            UINT iSelectPage = 0);
  ~CZrPropertySheet() override;
  // Called as the sheet builds its pages, before its window exists.
  void BuildPropPageArray() override;
  // Applies the theme to the sheet's window once it exists.
  int OnCreate(CREATESTRUCT* lpCreateStruct) override;
};
