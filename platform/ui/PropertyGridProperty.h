#pragma once
// CPropertyGridProperty: one entry of a property grid, a group (holding sub-items) or an item
// with a name, a value and a description. A derived item changes how it is drawn and how it
// reacts through the virtual hooks; the grid calls them.
#include <QPainter>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/WinTypes.h>

class CPropertyGridCtrl;

// A value of an item: a number (an on/off item holds 0 or 1), or a text.
using PropertyValue = std::variant<LONG, std::u16string>;

class PELORN_API CPropertyGridProperty {
 public:
  // A group.
  explicit CPropertyGridProperty(const std::u16string& groupName, UINT_PTR data = 0);
  // An item.
  CPropertyGridProperty(const std::u16string& name, PropertyValue value,
                        const std::u16string& description = u"", UINT_PTR data = 0);
  virtual ~CPropertyGridProperty();
  CPropertyGridProperty(const CPropertyGridProperty&) = delete;
  CPropertyGridProperty& operator=(const CPropertyGridProperty&) = delete;

  BOOL IsGroup() const { return m_bGroup ? TRUE : FALSE; }
  const std::u16string& GetName() const { return m_strName; }
  void SetName(const std::u16string& name);
  const PropertyValue& GetValue() const { return m_value; }
  // Sets the value and redraws; the grid is told of changes the user makes, not of this.
  void SetValue(const PropertyValue& value);
  const std::u16string& GetDescription() const { return m_strDescription; }
  UINT_PTR GetData() const { return m_data; }
  void SetData(UINT_PTR data) { m_data = data; }
  BOOL IsEnabled() const { return m_bEnabled ? TRUE : FALSE; }
  void Enable(BOOL bEnable = TRUE);
  // Choices of a text item (shown as a drop-down list when editing).
  void AddOption(const std::u16string& option) { m_options.push_back(option); }
  const std::vector<std::u16string>& GetOptions() const { return m_options; }

  // Sub-items of a group (owned). FALSE for an item.
  BOOL AddSubItem(CPropertyGridProperty* pProp);
  int GetSubItemsCount() const { return static_cast<int>(m_children.size()); }
  CPropertyGridProperty* GetSubItem(int nIndex) const;
  CPropertyGridProperty* GetParent() const { return m_pParent; }
  void Expand(BOOL bExpand = TRUE);
  BOOL IsExpanded() const { return m_bExpanded ? TRUE : FALSE; }
  CPropertyGridCtrl* GetGrid() const { return m_pGrid; }
  // Repaints this entry.
  void Redraw();

  // Hooks. Drawing gets the cell rectangle; points are in the grid's coordinates.
  virtual void OnDrawName(QPainter* painter, const RECT& rect);
  virtual void OnDrawValue(QPainter* painter, const RECT& rect);
  virtual void OnClickName(POINT point);
  // TRUE when handled (the default opens the value editor of an editable item).
  virtual BOOL OnDblClk(POINT point);
  // A typed character; TRUE consumes it.
  virtual BOOL PushChar(UINT nChar);
  // Whether the value cell opens an editor (the default: items that are enabled).
  virtual BOOL HasValueEditor() const;
  // The value as shown.
  virtual std::u16string FormatValue() const;
  // An item that is an on/off box: BST_CHECKED or BST_UNCHECKED, told to screen readers
  // with the item's name. -1 (the default): not a box.
  virtual int GetCheckState() const;
  // The user changed the value (in the grid's editor, or through a derived item's own
  // reaction): stores it, redraws and tells the grid when it differs.
  void ChangeValueByUser(const PropertyValue& value);

 private:
  friend class CPropertyGridCtrl;
  bool m_bGroup;
  std::u16string m_strName;
  PropertyValue m_value;
  std::u16string m_strDescription;
  UINT_PTR m_data;
  bool m_bEnabled = true;
  bool m_bExpanded = true;
  std::vector<std::u16string> m_options;
  std::vector<std::unique_ptr<CPropertyGridProperty>> m_children;
  CPropertyGridProperty* m_pParent = nullptr;
  CPropertyGridCtrl* m_pGrid = nullptr;
  void* m_item = nullptr;  // the grid's row of this entry
};
