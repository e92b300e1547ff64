#pragma once
// CEdit: the wrapper of an edit box (single or multi-line).
#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Wnd.h>

class PELORN_API CEdit : public CWnd {
 public:
  // Longest text the user may type (0: no limit).
  void SetLimitText(UINT nMax);
  UINT GetLimitText() const;
  // Selects start..end (end -1: to the end of the text).
  void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
  void GetSel(int& nStartChar, int& nEndChar) const;
  void ReplaceSel(const std::u16string& text);
  void SetReadOnly(BOOL bReadOnly = TRUE);
  // The grey hint shown while the box is empty.
  void SetCueBanner(const std::u16string& text);
  std::u16string GetCueBanner() const;
};
