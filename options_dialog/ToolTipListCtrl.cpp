/*
 * Shows a tip for list entries that their column cuts off. When the control is attached to its
 * widget, it finds the tree view inside and puts a filter on the view's viewport. The filter
 * catches tip requests, compares the width the entry needs with the width it has, and shows or
 * hides the tip.
 */
#include <pelorn/options_dialog/ToolTipListCtrl.h>

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QObject>
#include <QStyle>
#include <QToolTip>
#include <QTreeView>

#include <pelorn/platform/ui/QtText.h>

namespace {
// The width the text of `index` needs in `view`: its icon, the margins and the text.
int NeededWidth(const QAbstractItemView* view, const QModelIndex& index) {
  const QString text = index.data(Qt::DisplayRole).toString();
  int width = view->fontMetrics().horizontalAdvance(text);
  if (!index.data(Qt::DecorationRole).isNull()) width += view->iconSize().width() + 4;
  // Qt's own item drawing leaves this margin on both sides of the text. With a text of 80, an icon
  // of 16 and a margin of 3, the sum is 80 + 16 + 4 + 6 = 106, so a column of 100 cuts it.
  const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  return width + 2 * margin;
}
}  // namespace

// Answers the list's tip requests: the entry's text where it is cut, nothing elsewhere.
class CToolTipListCtrl::TipFilter : public QObject {
 public:
  explicit TipFilter(QAbstractItemView* view) : QObject(view), m_view(view) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    auto* help = static_cast<QHelpEvent*>(event);
    // The position is relative to the viewport, where the filter sits, and indexAt expects just
    // that.
    const QModelIndex index = m_view->indexAt(help->pos());
    const QString text = index.isValid() ? index.data(Qt::DisplayRole).toString() : QString();
    // Empty space counts as unfolded, which gives an empty tip and hides one left from another
    // entry.
    const bool unfolded = !index.isValid() ||
                          NeededWidth(m_view, index) <= m_view->visualRect(index).width();
    const std::u16string tip = TipText(pelorn::ui::FromQString(text), unfolded);
    if (tip.empty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), pelorn::ui::ToQString(tip), m_view->viewport());
    // Handled in both cases, so the view does not answer with a tip of its own.
    return true;
  }

 private:
  QAbstractItemView* m_view;
};

CToolTipListCtrl::CToolTipListCtrl() = default;
CToolTipListCtrl::~CToolTipListCtrl() = default;

std::u16string CToolTipListCtrl::TipText(const std::u16string& text, bool unfolded) {
  return unfolded ? std::u16string() : text;
}

void CToolTipListCtrl::PreSubclassWindow() {
  CListCtrl::PreSubclassWindow();
  QWidget* widget = GetSafeWidget();
  auto* view = widget ? widget->findChild<QTreeView*>() : nullptr;
  // Without a tree view inside, the control works on with no tips.
  if (!view) return;
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_filter = new TipFilter(view);  // owned by the view
  view->viewport()->installEventFilter(m_filter);
}
