/*
 * Selects the row under a pointer that has come to rest. An event filter on the view's viewport
 * restarts a single-shot timer at each move made with no button held, and a press or a leave stops
 * it. When the timer runs out, the row at the last noted point becomes the only selected one.
 */
#include <pelorn/web_search/ListHoverSelect.h>

#include <QMouseEvent>
#include <QTimer>
#include <QTreeView>

namespace pelorn {
namespace {

// The desktop's usual hover time.
constexpr int kHoverMilliseconds = 400;

class HoverSelector : public QObject {
 public:
  HoverSelector(CListCtrl& list, QTreeView* view) : QObject(view), m_list(list), m_view(view) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kHoverMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] { SelectRested(); });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() == Qt::NoButton) {
          m_point = mouse->position().toPoint();
          m_timer.start();
        }
        break;
      }
      case QEvent::Leave:
      case QEvent::MouseButtonPress:
        m_timer.stop();
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void SelectRested() {
    const int row = m_view->indexAt(m_point).row();
    if (row < 0) return;
    // A row that is already the sole selection is left alone, so resting on it again changes no
    // state.
    if (m_list.GetSelectedCount() == 1 && m_list.GetItemState(row, LVIS_SELECTED)) return;
    m_list.SetItemState(-1, 0, LVIS_SELECTED);
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }

  CListCtrl& m_list;
  QTreeView* m_view;
  QTimer m_timer;
  QPoint m_point;
};

}  // namespace

void ListHoverSelect::Attach(CListCtrl& list) {
  QWidget* widget = list.GetSafeWidget();
  auto* view = widget ? widget->findChild<QTreeView*>() : nullptr;
  if (!view) return;
  // Without tracking, Qt sends moves only while a button is held, and the filter ignores those.
  view->viewport()->setMouseTracking(true);
  view->viewport()->installEventFilter(new HoverSelector(list, view));
}

}  // namespace pelorn
