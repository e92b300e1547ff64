/*
 * Creates the image list before loading the strip, so a missing resource gives FALSE with a list
 * already created but holding no images.
 */
#include <pelorn/platform/ui/PngImage.h>

#include <QPixmap>

#include <pelorn/platform/ui/ResourceImages.h>

BOOL ZrLoadPngImage(CImageList& imageList, UINT nIDResource, int cx, int nGrow) {
  if (!imageList.Create(cx, cx, ILC_COLOR32 | ILC_MASK, 0, nGrow)) return FALSE;
  const QImage strip = pelorn::ui::LoadImageResource(nIDResource, cx);
  if (strip.isNull()) return FALSE;
  return imageList.AddStrip(QPixmap::fromImage(strip)) >= 0 ? TRUE : FALSE;
}
