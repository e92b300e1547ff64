/*
 * Holds the state of one grid entry and passes changes on to the row that shows it. SetName and
 * Expand write straight to the tree row in m_item, while SetValue and Enable go through Redraw to
 * the grid; without a row or a grid only the stored state changes. An edit by the user comes in
 * through ChangeValueByUser, which stores it with SetValue before telling the grid.
 */
#include <pelorn/platform/ui/PropertyGridProperty.h>

#include <QApplication>
#include <QPalette>
#include <QTreeWidget>

#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/PropertyGridCtrl.h>
#include <pelorn/platform/ui/QtText.h>

using pelorn::ui::ToQString;

CPropertyGridProperty::CPropertyGridProperty(const std::u16string& groupName, UINT_PTR data)
    : m_bGroup(true), m_strName(groupName), m_value(LONG{0}), m_data(data) {}

CPropertyGridProperty::CPropertyGridProperty(const std::u16string& name, PropertyValue value,
                                             const std::u16string& description, UINT_PTR data)
    : m_bGroup(false), m_strName(name), m_value(std::move(value)), m_strDescription(description), m_data(data) {}

CPropertyGridProperty::~CPropertyGridProperty() = default;

void CPropertyGridProperty::SetName(const std::u16string& name) {
  m_strName = name;
  if (auto* row = static_cast<QTreeWidgetItem*>(m_item)) row->setText(0, ToQString(name));
}

void CPropertyGridProperty::SetValue(const PropertyValue& value) {
  m_value = value;
  Redraw();
}

void CPropertyGridProperty::Enable(BOOL bEnable) {
  m_bEnabled = bEnable != FALSE;
  Redraw();
}

BOOL CPropertyGridProperty::AddSubItem(CPropertyGridProperty* pProp) {
  if (!m_bGroup || !pProp) return FALSE;
  pProp->m_pParent = this;
  // The group now owns pProp and deletes it with itself, so the entry must come from new and be
  // added once.
  m_children.emplace_back(pProp);
  return TRUE;
}

CPropertyGridProperty* CPropertyGridProperty::GetSubItem(int nIndex) const {
  return nIndex >= 0 && nIndex < GetSubItemsCount() ? m_children[static_cast<size_t>(nIndex)].get() : nullptr;
}

void CPropertyGridProperty::Expand(BOOL bExpand) {
  m_bExpanded = bExpand != FALSE;
  if (auto* row = static_cast<QTreeWidgetItem*>(m_item)) row->setExpanded(m_bExpanded);
}

void CPropertyGridProperty::Redraw() {
  if (m_pGrid) m_pGrid->RedrawProperty(this);
}

namespace {
void DrawText(QPainter* painter, const RECT& rect, const std::u16string& text, bool enabled, bool bold = false) {
  painter->save();
  QFont font = painter->font();
  font.setBold(bold);
  painter->setFont(font);
  painter->setPen(QApplication::palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  // Leaves 4 pixels free on the left and 2 on the right: a cell from 10 to 110 gives text from 14,
  // 94 wide.
  const QRect r(rect.left + 4, rect.top, rect.right - rect.left - 6, rect.bottom - rect.top);
  painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, ToQString(text));
  painter->restore();
}
}  // namespace

void CPropertyGridProperty::OnDrawName(QPainter* painter, const RECT& rect) {
  DrawText(painter, rect, m_strName, m_bEnabled, m_bGroup);
}

void CPropertyGridProperty::OnDrawValue(QPainter* painter, const RECT& rect) {
  if (!m_bGroup) DrawText(painter, rect, FormatValue(), m_bEnabled);
}

void CPropertyGridProperty::OnClickName(POINT) {}

BOOL CPropertyGridProperty::OnDblClk(POINT) {
  if (!HasValueEditor() || !m_pGrid) return FALSE;
  auto* row = static_cast<QTreeWidgetItem*>(m_item);
  // Column 1 is the value cell; SetName fills column 0. Without a row no editor opens, yet the
  // double click still counts as handled.
  if (auto* tree = row ? row->treeWidget() : nullptr) tree->editItem(row, 1);
  return TRUE;
}

BOOL CPropertyGridProperty::PushChar(UINT) { return FALSE; }

BOOL CPropertyGridProperty::HasValueEditor() const { return !m_bGroup && m_bEnabled ? TRUE : FALSE; }

std::u16string CPropertyGridProperty::FormatValue() const {
  if (const auto* number = std::get_if<LONG>(&m_value)) return csFmt(u"%d", static_cast<int>(*number));
  return std::get<std::u16string>(m_value);
}

int CPropertyGridProperty::GetCheckState() const { return -1; }

void CPropertyGridProperty::ChangeValueByUser(const PropertyValue& value) {
  // Compared before SetValue overwrites m_value. A number and a text always differ, so LONG 1 and
  // the text "1" count as a change.
  const bool changed = value != m_value;
  SetValue(value);
  // Comes last, so that the handler already reads the new value.
  if (changed && m_pGrid) m_pGrid->OnPropertyChanged(this);
}
