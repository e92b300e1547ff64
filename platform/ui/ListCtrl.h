#pragma once
// CListCtrl: the wrapper of a list control: columns with a header and sort arrows, rows with
// sub-item texts, an image, item data and states, four view styles (icon, report, small
// icon, list), label editing and sorting with a comparison callback. Notifications reach the
// dialog as WM_NOTIFY (LVN_ITEMCHANGED, also for a change of the state image such as a check
// box, LVN_COLUMNCLICK, LVN_KEYDOWN, NM_CLICK, NM_DBLCLK,
// NM_RCLICK, LVN_BEGINLABELEDIT, LVN_ENDLABELEDIT, LVN_BEGINDRAG and LVN_BEGINRDRAG when a pressed
// row is moved).
#include <QColor>
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/HeaderCtrl.h>
#include <pelorn/platform/ui/ImageList.h>
#include <pelorn/platform/ui/ListRows.h>
#include <pelorn/platform/ui/TemplateBuilder.h>
#include <pelorn/platform/ui/Edit.h>
#include <pelorn/platform/ui/Wnd.h>

// Item states.
inline constexpr UINT LVIS_FOCUSED = 0x0001;
inline constexpr UINT LVIS_SELECTED = 0x0002;
inline constexpr UINT LVIS_CUT = 0x0004;  // dimmed
inline constexpr UINT LVIS_DROPHILITED = 0x0008;
inline constexpr UINT LVIS_OVERLAYMASK = 0x0F00;
constexpr UINT INDEXTOOVERLAYMASK(UINT i) { return (i & 0xF) << 8; }
// The state image of a row: with LVS_EX_CHECKBOXES, 1 is an unchecked and 2 a checked box.
inline constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT i) { return (i & 0xF) << 12; }
// GetNextItem flags.
inline constexpr UINT LVNI_ALL = 0x0000;
inline constexpr UINT LVNI_FOCUSED = 0x0001;
inline constexpr UINT LVNI_SELECTED = 0x0002;
inline constexpr UINT LVNI_CUT = 0x0004;
inline constexpr UINT LVNI_DROPHILITED = 0x0008;
// Views.
inline constexpr DWORD LV_VIEW_ICON = 0;
inline constexpr DWORD LV_VIEW_DETAILS = 1;
inline constexpr DWORD LV_VIEW_SMALLICON = 2;
inline constexpr DWORD LV_VIEW_LIST = 3;
// Column alignment.
inline constexpr int LVCFMT_LEFT = 0;
inline constexpr int LVCFMT_RIGHT = 1;
inline constexpr int LVCFMT_CENTER = 2;
// SetColumnWidth: as wide as the column's widest text, or that or its title if wider.
inline constexpr int LVSCW_AUTOSIZE = -1;
inline constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;
// Image lists.
inline constexpr int LVSIL_NORMAL = 0;
inline constexpr int LVSIL_SMALL = 1;
// Extended styles.
inline constexpr DWORD LVS_EX_GRIDLINES = 0x00000001;
inline constexpr DWORD LVS_EX_CHECKBOXES = 0x00000004;
inline constexpr DWORD LVS_EX_HEADERDRAGDROP = 0x00000010;
inline constexpr DWORD LVS_EX_FULLROWSELECT = 0x00000020;
inline constexpr DWORD LVS_EX_INFOTIP = 0x00000400;
inline constexpr DWORD LVS_EX_DOUBLEBUFFER = 0x00010000;
// LVITEM mask bits.
inline constexpr UINT LVIF_TEXT = 0x0001;
inline constexpr UINT LVIF_IMAGE = 0x0002;
inline constexpr UINT LVIF_PARAM = 0x0004;
inline constexpr UINT LVIF_STATE = 0x0008;

using POSITION = std::uintptr_t;  // 0 ends an iteration
// Comparison callback of SortItems (item data) and SortItemsEx (indexes).
using PFNLVCOMPARE = int (*)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

struct LVITEM {
  UINT mask = 0;
  int iItem = 0;
  int iSubItem = 0;
  UINT state = 0;
  UINT stateMask = 0;
  const char16_t* pszText = nullptr;  // null in LVN_ENDLABELEDIT when editing was cancelled
  int iImage = -1;
  LPARAM lParam = 0;
};
struct NMLISTVIEW {
  NMHDR hdr;
  int iItem = -1;
  int iSubItem = 0;
  UINT uNewState = 0;
  UINT uOldState = 0;
  UINT uChanged = 0;
  POINT ptAction;
  LPARAM lParam = 0;
};
using NMITEMACTIVATE = NMLISTVIEW;
struct NMLVKEYDOWN {
  NMHDR hdr;
  WORD wVKey = 0;
  UINT flags = 0;
};
struct NMLVDISPINFO {
  NMHDR hdr;
  LVITEM item;
};

class PELORN_API CListCtrl : public CWnd {
 public:
  CListCtrl();
  ~CListCtrl() override;

  // Creates the control as child `nID` of `pParentWnd` with LVS_* and WS_VISIBLE styles, at
  // `rect` (an empty rectangle: in the parent's layout). FALSE without a parent window or
  // when this object already has a window.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Columns.
  int InsertColumn(int nCol, const std::u16string& heading, int nFormat = LVCFMT_LEFT,
                   int nWidth = -1, int nSubItem = -1);
  BOOL DeleteColumn(int nCol);
  int GetColumnCount() const;
  int GetColumnWidth(int nCol) const;
  // `cx` in pixels, or LVSCW_AUTOSIZE / LVSCW_AUTOSIZE_USEHEADER to fit the texts (and title).
  BOOL SetColumnWidth(int nCol, int cx);
  // The title of a column (the platform's SetColumn / GetColumn with LVCF_TEXT).
  // Sets the title of a column; `spoken`, when not empty, is what a screen reader reads
  // instead (a title that is a path or a sign says nothing by itself).
  BOOL SetColumnHeading(int nCol, const std::u16string& heading, const std::u16string& spoken = {});
  std::u16string GetColumnHeading(int nCol) const;
  virtual CHeaderCtrl* GetHeaderCtrl();

  // Rows. Indexes are 0-based; -1 means failure.
  int InsertItem(int nItem, const std::u16string& text, int nImage = -1);
  int InsertItem(const LVITEM* pItem);
  BOOL DeleteItem(int nItem);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  BOOL SetItemText(int nItem, int nSubItem, const std::u16string& text);
  std::u16string GetItemText(int nItem, int nSubItem) const;
  BOOL SetItemData(int nItem, LPARAM data);
  LPARAM GetItemData(int nItem) const;
  BOOL SetItemImage(int nItem, int nImage);
  int GetItemImage(int nItem) const;
  // State bits under `mask` (nItem -1: every item).
  BOOL SetItemState(int nItem, UINT nState, UINT nMask);
  UINT GetItemState(int nItem, UINT nMask) const;
  // With LVS_EX_CHECKBOXES every row has a check box in its first column (its state image:
  // 1 unchecked, 2 checked), toggled by a click on it or by the space bar. GetCheck: TRUE
  // when row `nItem` is checked (FALSE for a row that does not exist). SetCheck checks or
  // unchecks it; a change is sent as LVN_ITEMCHANGED (LVIF_STATE, old and new state image).
  // FALSE for a row that does not exist.
  BOOL GetCheck(int nItem) const;
  BOOL SetCheck(int nItem, BOOL fCheck = TRUE);
  // The check boxes are one choice (the owner keeps one row checked, as a "Default" mark):
  // a screen reader reads them as the radio buttons of one group.
  void ReadChecksAsOneChoice();
  // The next item after `nItem` (-1: from the start) having all LVNI_* flags.
  int GetNextItem(int nItem, UINT nFlags) const;
  UINT GetSelectedCount() const;
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& pos) const;
  BOOL EnsureVisible(int nItem, BOOL bPartialOK);
  // The first row in sight (0 when none is), and scrolling so that `nItem` is the first.
  int GetTopIndex() const;
  BOOL SetTopIndex(int nItem);
  // Index of the item data `data`, or -1.
  int FindItemByData(LPARAM data) const;
  // The item under a point of the control's client area, or -1.
  int HitTest(POINT pt) const;

  // Look.
  CImageList* SetImageList(CImageList* pImageList, int nImageListType);
  CImageList* GetImageList(int nImageListType) const;
  DWORD SetExtendedStyle(DWORD dwNewStyle);  // returns the old one
  DWORD GetExtendedStyle() const;
  DWORD SetView(DWORD iView);  // LV_VIEW_*; returns the old one
  DWORD GetView() const;
  void SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
  void SetTextColor(COLORREF color);

  // Starts editing the label of `nItem` (the list needs LVS_EDITLABELS); FALSE otherwise.
  BOOL EditLabel(int nItem);
  // The edit box of the label being edited, from LVN_BEGINLABELEDIT (which the edit box
  // already exists for) until editing ends; null when no label is edited. Owned by the list.
  CEdit* GetEditControl();
  // Ends editing a label: with bCancel the text typed is dropped (LVN_ENDLABELEDIT without
  // text), else it is taken as if Enter was pressed. FALSE when no label was edited.
  BOOL EndLabelEdit(BOOL bCancel);
  // Sorts by item data / by index; the callback returns <0, 0 or >0. The order of equal
  // items is kept.
  BOOL SortItems(PFNLVCOMPARE pfnCompare, LPARAM dwData);
  BOOL SortItemsEx(PFNLVCOMPARE pfnCompare, LPARAM dwData);
  // Puts the rows in the order of their item data (each row's once), as an owner that has
  // sorted its own records orders them: no comparison is made. Selection and focus stay
  // with their rows. FALSE (nothing moved) when `order` does not name every row's data once.
  BOOL OrderItemsByData(const std::vector<LPARAM>& order);
  // The texts of every row come from `source` (by item data) when a cell is shown or read,
  // instead of being kept by the list: for an owner that holds the records and formats their
  // texts itself. SetItemText then only redraws the row.
  void SetTextSource(pelorn::ui::ListRows::TextSource source);

 protected:
  void OnStyleChanged(DWORD oldStyle, DWORD newStyle) override;

 private:
  class QWidget* List() const;
  CHeaderCtrl m_header;
  CEdit m_labelEdit;
};
