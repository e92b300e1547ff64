/*
 * Draws a grid item as a check box with its name and flips it on clicks and Space. The state is
 * the property's own LONG value, read afresh by IsChecked, and user input changes it through Flip.
 * Drawing and double-click handling both derive the box from the name cell with BoxOf, so they
 * agree on where it is.
 */
#include <pelorn/options_dialog/CheckBoxProp.h>

#include <QApplication>
#include <QPalette>

#include <pelorn/platform/ui/QtText.h>

CCheckBoxProp::CCheckBoxProp(const std::u16string& name, int value, UINT_PTR data)
    : COptsPropertyGridProperty(name, PropertyValue(LONG{value}), u"", data) {}

bool CCheckBoxProp::IsChecked() const {
  // A value of another type counts as off.
  const auto* value = std::get_if<LONG>(&GetValue());
  return value && *value != 0;
}

RECT CCheckBoxProp::BoxOf(const RECT& nameCell) {
  // The box is as wide as the cell is high: a cell from x 10 to 200 and y 40 to 58 gives a box
  // from x 10 to 28.
  return RECT{nameCell.left, nameCell.top, nameCell.left + (nameCell.bottom - nameCell.top), nameCell.bottom};
}

void CCheckBoxProp::OnDrawName(QPainter* painter, const RECT& rect) {
  const int side = rect.bottom - rect.top;
  m_rectCheck = BoxOf(rect);
  if (CPropertyGridCtrl* grid = GetGrid(); grid && grid->GetImageList()) {
    const QIcon icon = grid->GetImageList()->GetIcon(IsChecked() ? kImageOn : kImageOff);
    icon.paint(painter, QRect(rect.left, rect.top, side, side), Qt::AlignCenter,
               IsEnabled() ? QIcon::Normal : QIcon::Disabled);
  }
  painter->save();
  painter->setPen(QApplication::palette().color(IsEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  // The text leaves 4 units after the box and 2 at the right edge; that cell gives x 32 and width
  // 166.
  const QRect text(rect.left + side + 4, rect.top, rect.right - rect.left - side - 6, side);
  painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, pelorn::ui::ToQString(GetName()));
  painter->restore();
}

void CCheckBoxProp::OnDrawValue(QPainter*, const RECT&) {}

void CCheckBoxProp::Flip() { ChangeValueByUser(PropertyValue(LONG{IsChecked() ? 0 : 1})); }

void CCheckBoxProp::OnClickName(POINT) {
  if (IsEnabled()) Flip();
}

BOOL CCheckBoxProp::OnDblClk(POINT point) {
  if (!IsEnabled()) return TRUE;
  // Where the box is now: the grid may have scrolled since it was drawn.
  if (CPropertyGridCtrl* grid = GetGrid()) m_rectCheck = BoxOf(grid->GetNameRect(this));
  const bool inBox = point.x >= m_rectCheck.left && point.x < m_rectCheck.right && point.y >= m_rectCheck.top &&
                     point.y < m_rectCheck.bottom;
  // Inside the box, a second flip would undo the one made by the click before.
  if (!inBox) Flip();
  return TRUE;
}

BOOL CCheckBoxProp::PushChar(UINT nChar) {
  // A point left of the box counts as outside, so OnDblClk flips the item; its enabled test then
  // covers Space too.
  if (nChar == u' ') OnDblClk(POINT{m_rectCheck.left - 1, m_rectCheck.top - 1});
  // Typed characters stop here; Tab, Enter and Escape still move on through the dialog.
  return nChar >= 0x20 ? TRUE : FALSE;
}

BOOL CCheckBoxProp::HasValueEditor() const { return FALSE; }

int CCheckBoxProp::GetCheckState() const { return static_cast<int>(IsChecked() ? BST_CHECKED : BST_UNCHECKED); }
