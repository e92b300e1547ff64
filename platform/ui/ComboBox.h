#pragma once
// CComboBox: the wrapper of a combo box or drop-down list. Indexes are 0-based; CB_ERR (-1)
// stands for none or failure.
#include <string>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/Wnd.h>

inline constexpr int CB_ERR = -1;

class PELORN_API CComboBox : public CWnd {
 public:
  // Appends an entry; returns its index.
  int AddString(const std::u16string& text);
  // Inserts at `index` (-1 appends); returns the index or CB_ERR.
  int InsertString(int index, const std::u16string& text);
  // Removes an entry; returns the count left or CB_ERR.
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  // Selects an entry (-1 clears the selection); returns the index or CB_ERR.
  int SetCurSel(int index);
  int GetLBText(int index, std::u16string& text) const;
  int GetLBTextLen(int index) const;
  // First entry after `startAfter` beginning with `text` / equal to it, ignoring case.
  int FindString(int startAfter, const std::u16string& text) const;
  int FindStringExact(int startAfter, const std::u16string& text) const;
  // Selects the first entry beginning with `text`; its index or CB_ERR.
  int SelectString(int startAfter, const std::u16string& text);
  int SetItemData(int index, std::uintptr_t data);
  std::uintptr_t GetItemData(int index) const;
};
