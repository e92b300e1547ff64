/*
 * Puts an icon on a label, and does nothing for other widgets.
 */
#include <pelorn/platform/ui/Static.h>

#include <QLabel>

void CStatic::SetIcon(const QIcon& icon, int size) {
  if (auto* label = qobject_cast<QLabel*>(GetSafeWidget())) {
    if (icon.isNull())
      label->clear();
    else
      label->setPixmap(icon.pixmap(size, size));
  }
}
