#pragma once
// CPropertyGridCtrl: a property grid, groups of named items with a value column, in
// categorised order. The grid owns its groups. When the user changes a value the grid sends
// WM_PROPERTYGRID_CHANGED to its parent (wParam: control id, lParam: the item).
#include <QFont>
#include <memory>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/ImageList.h>
#include <pelorn/platform/ui/PropertyGridProperty.h>
#include <pelorn/platform/ui/Wnd.h>

inline constexpr UINT WM_PROPERTYGRID_CHANGED = WM_USER + 0x7F0;

class PELORN_API CPropertyGridCtrl : public CWnd {
 public:
  CPropertyGridCtrl();
  ~CPropertyGridCtrl() override;

  // Creates the grid as a child of `pParentWnd` in `rect` (client coordinates of the
  // parent; an empty rect: in the parent's layout). FALSE without a parent window.
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  // Creates it in place of control `nPlaceholderID` of `pParentWnd` (which is hidden), with
  // the placeholder's size, accessible name and place in the tab order.
  BOOL CreateInPlaceOf(UINT nPlaceholderID, CWnd* pParentWnd, UINT nID);

  // Adds a top-level entry (owned); returns its index.
  int AddProperty(CPropertyGridProperty* pProp, BOOL bRedraw = TRUE);
  void RemoveAll();
  int GetPropertyCount() const { return static_cast<int>(m_props.size()); }
  CPropertyGridProperty* GetProperty(int nIndex) const;
  // The first item (in any group) with this name, or null.
  CPropertyGridProperty* FindItemByName(const std::u16string& name) const;
  void ExpandAll(BOOL bExpand = TRUE);
  void AdjustLayout();
  // Gives the value column a fixed width and the rest to the names (0 hides the value column,
  // for a grid whose items show no value). By default the two columns share the width.
  void SetValueColumnWidth(int width);
  void SetFont(const QFont& font);
  // The images items may draw with (not owned).
  void SetImageList(CImageList* pImageList) { m_pImages = pImageList; }
  CImageList* GetImageList() const { return m_pImages; }
  CPropertyGridProperty* GetCurSel() const;
  // Where an entry's name cell is now, in the grid's coordinates (empty when not shown).
  RECT GetNameRect(const CPropertyGridProperty* pProp) const;
  void SetCurSel(CPropertyGridProperty* pProp);

  // Called by an item whose value the user changed.
  virtual void OnPropertyChanged(CPropertyGridProperty* pProp);

 private:
  friend class CPropertyGridProperty;
  void AddRows(CPropertyGridProperty* prop, void* parentRow);
  void RedrawProperty(CPropertyGridProperty* prop);
  std::vector<std::unique_ptr<CPropertyGridProperty>> m_props;
  CImageList* m_pImages = nullptr;
};
