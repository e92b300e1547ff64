/*
 * Puts an icon on the Qt button behind the wrapper; without such a button, setting does nothing
 * and reading gives a null icon.
 */
#include <pelorn/platform/ui/ImageButton.h>

#include <QAbstractButton>

namespace {
QAbstractButton* ButtonOf(const CWnd* wnd) { return qobject_cast<QAbstractButton*>(wnd->GetSafeWidget()); }
}  // namespace

void CImageButton::SetImage(const CImageList& images, int nImage) {
  SetImage(images.GetIcon(nImage), images.GetImageSize().height());
}

void CImageButton::SetImage(const QIcon& icon, int size) {
  QAbstractButton* button = ButtonOf(this);
  if (!button) return;
  button->setIcon(icon);
  // A size of 0, as from a list that was never created, keeps the current icon size.
  if (size > 0) button->setIconSize(QSize(size, size));
}

QIcon CImageButton::GetImage() const {
  QAbstractButton* button = ButtonOf(this);
  return button ? button->icon() : QIcon();
}
