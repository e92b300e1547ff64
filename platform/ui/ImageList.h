#pragma once
// CImageList: a list of equally sized images (icons of a list control, a button, a grid).
#include <QIcon>
#include <QPixmap>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/WinTypes.h>

inline constexpr UINT ILC_MASK = 0x0001;
inline constexpr UINT ILC_COLOR32 = 0x0020;

class PELORN_API CImageList {
 public:
  // Sets the image size and empties the list. FALSE for a size below 1.
  BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
  BOOL IsCreated() const { return m_cx > 0 ? TRUE : FALSE; }
  // Appends an image, scaled to the list's size; returns its index, -1 when not created or
  // for a null image.
  int Add(const QIcon& icon);
  int Add(const QPixmap& pixmap);
  // Cuts a strip of images of the list's size from left to right and appends them; returns
  // the index of the first, -1 when nothing was added.
  int AddStrip(const QPixmap& strip);
  BOOL Replace(int nImage, const QIcon& icon);
  BOOL Remove(int nImage);  // -1 removes all
  int GetImageCount() const { return static_cast<int>(m_images.size()); }
  // Image `nImage`, or a null icon.
  QIcon GetIcon(int nImage) const;
  QSize GetImageSize() const { return QSize(m_cx, m_cy); }
  void DeleteImageList();

 private:
  int m_cx = 0;
  int m_cy = 0;
  std::vector<QIcon> m_images;
};
