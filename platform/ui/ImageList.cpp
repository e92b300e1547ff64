/*
 * Keeps a vector of icons rendered for one cell size, which Create sets and the adding calls use.
 * A width of 0 marks the list as not created, and adding then fails until Create has run. An
 * image's index is its position in the vector, so removing one shifts the later ones down.
 */
#include <pelorn/platform/ui/ImageList.h>

BOOL CImageList::Create(int cx, int cy, UINT, int nInitial, int) {
  if (cx < 1 || cy < 1) return FALSE;
  m_cx = cx;
  m_cy = cy;
  m_images.clear();
  if (nInitial > 0) m_images.reserve(static_cast<size_t>(nInitial));
  return TRUE;
}

int CImageList::Add(const QIcon& icon) {
  if (!IsCreated() || icon.isNull()) return -1;
  m_images.push_back(QIcon(icon.pixmap(m_cx, m_cy)));
  return GetImageCount() - 1;
}

int CImageList::Add(const QPixmap& pixmap) {
  if (pixmap.isNull()) return -1;
  // The aspect ratio is kept without padding: a 32x16 pixmap in a 16x16 list becomes 16x8.
  return Add(QIcon(pixmap.scaled(m_cx, m_cy, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

int CImageList::AddStrip(const QPixmap& strip) {
  if (!IsCreated() || strip.isNull()) return -1;
  // The strip's height is one image; scale it so that it is m_cy high.
  QPixmap scaled = strip.height() == m_cy ? strip : strip.scaledToHeight(m_cy, Qt::SmoothTransformation);
  // The division drops a partial image at the right end: 50 pixels with 16-pixel cells give 3
  // images.
  const int count = scaled.width() / m_cx;
  if (count == 0) return -1;
  const int first = GetImageCount();
  for (int i = 0; i < count; ++i) m_images.push_back(QIcon(scaled.copy(i * m_cx, 0, m_cx, m_cy)));
  return first;
}

BOOL CImageList::Replace(int nImage, const QIcon& icon) {
  if (nImage < 0 || nImage >= GetImageCount() || icon.isNull()) return FALSE;
  m_images[static_cast<size_t>(nImage)] = QIcon(icon.pixmap(m_cx, m_cy));
  return TRUE;
}

BOOL CImageList::Remove(int nImage) {
  if (nImage == -1) {
    // The cell size stays, so images can be added again at once, unlike after DeleteImageList.
    m_images.clear();
    return TRUE;
  }
  if (nImage < 0 || nImage >= GetImageCount()) return FALSE;
  m_images.erase(m_images.begin() + nImage);
  return TRUE;
}

QIcon CImageList::GetIcon(int nImage) const {
  return nImage >= 0 && nImage < GetImageCount() ? m_images[static_cast<size_t>(nImage)] : QIcon();
}

void CImageList::DeleteImageList() {
  m_images.clear();
  m_cx = m_cy = 0;
}
