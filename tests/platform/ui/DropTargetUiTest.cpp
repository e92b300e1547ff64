// Drops on a window: lists of local files reach the handlers; anything else is refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <pelorn/platform/ui/DropTarget.h>
#include <pelorn/platform/ui/Wnd.h>

namespace {
class RecordingTarget : public CFileDropTarget {
 public:
  std::vector<std::u16string> dropped;
  BOOL OnDrop(CWnd*, const std::vector<std::u16string>& files, DROPEFFECT, POINT) override {
    // Replaces the earlier list, so `dropped` shows the latest drop alone.
    dropped = files;
    return TRUE;
  }
};

// Drags `urls` over the widget and drops them; returns whether the drop was accepted.
bool DragAndDrop(QWidget* widget, const QList<QUrl>& urls) {
  // Both events hold just a pointer to this object, so it has to outlive them.
  QMimeData data;
  data.setUrls(urls);
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &enter);
  // Qt delivers a drop only after the drag was accepted on entering, and the helper keeps to that
  // order.
  if (!enter.isAccepted()) return false;
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &drop);
  return drop.isAccepted();
}

TEST(DropTarget, LocalFilesAreDroppedAndOtherAddressesRefused) {
  QWidget widget;
  CWnd wnd;
  ASSERT_TRUE(wnd.Attach(&widget));
  RecordingTarget target;
  ASSERT_TRUE(target.Register(&wnd));
  EXPECT_FALSE(target.Register(&wnd)) << "one window per target";

  // The blank in the first path shows that handlers get plain paths and not percent-encoded
  // addresses.
  EXPECT_TRUE(DragAndDrop(&widget, {QUrl::fromLocalFile("/tmp/a b.txt"), QUrl::fromLocalFile("/tmp/c")}));
  EXPECT_EQ(target.dropped, (std::vector<std::u16string>{u"/tmp/a b.txt", u"/tmp/c"}));

  // Without clearing, the two paths of the first drop would still be there and hide whether the
  // handler ran.
  target.dropped.clear();
  EXPECT_FALSE(DragAndDrop(&widget, {QUrl::fromLocalFile("/tmp/a"), QUrl("https://example.org/x")}));
  EXPECT_TRUE(target.dropped.empty()) << "a list with a remote address is refused whole";
  // The window object was attached to a widget it did not create; this ends the tie before both go
  // out of scope.
  wnd.Detach();
}
}  // namespace
