/*
 * Adds check boxes to the first column of a list control shown by a Qt tree view. The checked
 * state lives in each item's state image, 1 for clear and 2 for checked, so painting, mouse and
 * keyboard share one source. Clicks and the space bar both go through SetCheck, which changes the
 * state and then notifies the list's parent. Attach has to run once the control has its tree view,
 * since it installs the delegate and the key filter there.
 */
#include <pelorn/web_search/ListCheckBoxes.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace pelorn {
namespace {

// Pixels left of the box, and also kept free on its right when the cell size is computed.
constexpr int kBoxMargin = 4;

// Where the box of a cell is drawn: at its left, as list controls place their check boxes.
QRect CheckRect(const QRect& cell, const QWidget* widget) {
  QStyle* style = widget ? widget->style() : QApplication::style();
  QStyleOptionButton box;
  const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, widget);
  QRect rect(QPoint(0, 0), indicator.size());
  // Centring sets both directions, so the left edge must be placed afterwards; only the vertical
  // centring remains.
  rect.moveCenter(cell.center());
  rect.moveLeft(cell.left() + kBoxMargin);
  return rect;
}

// Paints the cell as usual (selection, focus), then the check box in it.
class CheckDelegate : public QStyledItemDelegate {
 public:
  CheckDelegate(CListCtrl& list, QObject* parent) : QStyledItemDelegate(parent), m_list(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The base class paints the cell background, so it has to run first or it would cover the box.
    QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionButton box;
    box.rect = CheckRect(option.rect, option.widget);
    box.state = QStyle::State_Enabled |
                (ListCheckBoxes::GetCheck(m_list, index.row()) ? QStyle::State_On : QStyle::State_Off);
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, option.widget);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QSize box = CheckRect(option.rect, option.widget).size();
    // Width and height grow separately and never shrink: a 13 by 13 box asks for at least 21 by
    // 15.
    return size.expandedTo(QSize(box.width() + 2 * kBoxMargin, box.height() + 2));
  }

  // Only the release toggles. Press and double click on the box are consumed without a change, so
  // one press and release flips it once.
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
      return QStyledItemDelegate::editorEvent(event, model, option, index);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton ||
        !CheckRect(option.rect, option.widget).contains(mouse->position().toPoint()))
      return QStyledItemDelegate::editorEvent(event, model, option, index);
    // A click on the box toggles it and leaves the selection alone.
    if (type == QEvent::MouseButtonRelease)
      ListCheckBoxes::SetCheck(m_list, index.row(), !ListCheckBoxes::GetCheck(m_list, index.row()));
    return true;
  }

 private:
  CListCtrl& m_list;
};

// The space bar toggles the check box of the focused row.
class SpaceToggle : public QObject {
 public:
  SpaceToggle(CListCtrl& list, QTreeView* view) : QObject(view), m_list(list), m_view(view) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
      // The row is -1 when no row is current; the key then goes on to the view, as does space with
      // a modifier.
      const int row = m_view->currentIndex().row();
      if (row >= 0) {
        ListCheckBoxes::SetCheck(m_list, row, !ListCheckBoxes::GetCheck(m_list, row));
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  CListCtrl& m_list;
  QTreeView* m_view;
};

}  // namespace

void ListCheckBoxes::Attach(CListCtrl& list) {
  QWidget* widget = list.GetSafeWidget();
  auto* view = widget ? widget->findChild<QTreeView*>() : nullptr;
  if (!view) return;
  // The view does not own its delegate, so the view is passed as parent to have it deleted along
  // with it. The delegate and the filter keep a reference to the list, which must outlive their
  // use.
  view->setItemDelegateForColumn(0, new CheckDelegate(list, view));
  view->installEventFilter(new SpaceToggle(list, view));
  // Items that already have a state image keep their check. The state is set directly, so the
  // notification SetCheck builds is not sent for this initial setup.
  for (int i = 0; i < list.GetItemCount(); ++i)
    if (!list.GetItemState(i, LVIS_STATEIMAGEMASK))
      list.SetItemState(i, INDEXTOSTATEIMAGEMASK(1), LVIS_STATEIMAGEMASK);
}

// The rectangle is in the coordinates of the view's viewport, and empty when there is no view or
// no such item.
QRect ListCheckBoxes::CheckBoxRect(const CListCtrl& list, int item) {
  QWidget* widget = list.GetSafeWidget();
  auto* view = widget ? widget->findChild<QTreeView*>() : nullptr;
  if (!view || item < 0 || item >= list.GetItemCount()) return {};
  return CheckRect(view->visualRect(view->model()->index(item, 0)), view);
}

bool ListCheckBoxes::GetCheck(const CListCtrl& list, int item) {
  return list.GetItemState(item, LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
}

// False means only that the item does not exist. An item already in the wanted state gives true
// without a notification.
bool ListCheckBoxes::SetCheck(CListCtrl& list, int item, bool checked) {
  if (item < 0 || item >= list.GetItemCount()) return false;
  const UINT before = list.GetItemState(item, LVIS_STATEIMAGEMASK);
  const UINT after = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
  if (before == after) return true;
  // The state is stored before the parent hears of it, so a handler that calls GetCheck sees the
  // new value. Checking a clear box reports old state 0x1000 and new state 0x2000.
  list.SetItemState(item, after, LVIS_STATEIMAGEMASK);
  NMLISTVIEW nm;
  nm.hdr.hwndFrom = list.GetSafeHwnd();
  nm.hdr.idFrom = static_cast<UINT_PTR>(list.GetDlgCtrlID());
  nm.hdr.code = LVN_ITEMCHANGED;
  nm.iItem = item;
  nm.uChanged = LVIF_STATE;
  nm.uOldState = before;
  nm.uNewState = after;
  nm.lParam = list.GetItemData(item);
  if (CWnd* parent = list.GetParent())
    parent->SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm.hdr));
  return true;
}

}  // namespace pelorn
