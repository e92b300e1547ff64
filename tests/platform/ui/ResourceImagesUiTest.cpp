// Icons and image strips by number, and an image list cut from a strip.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <pelorn/platform/ui/ImageList.h>
#include <pelorn/platform/ui/PngImage.h>
#include <pelorn/platform/ui/ResourceImages.h>

namespace {
// Three squares side by side: red, green, blue.
QImage ThreeSquares(int size) {
  QImage strip(size * 3, size, QImage::Format_ARGB32);
  QPainter painter(&strip);
  const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
  // With size 24 the strip is 72 by 24 and the squares begin at x = 0, 24 and 48.
  for (int i = 0; i < 3; ++i) painter.fillRect(i * size, 0, size, size, colours[i]);
  return strip;
}
const pelorn::ui::ImageResource kStrip{9561, &ThreeSquares};
// The theme name is one that no theme should have, so loading 9562 has to fall back to the
// standard icon.
const pelorn::ui::IconResource kStandardIcon{9562, "no-such-theme-icon", QStyle::SP_FileIcon};
const pelorn::ui::IconResource kDrawnIcon{9563, [](int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::darkCyan);
  return image;
}};

TEST(ResourceImages, IconsComeFromTheThemeAStandardIconOrOurOwnDrawing) {
  EXPECT_FALSE(pelorn::ui::LoadIconResource(9562).isNull()) << "the standard icon stands behind the theme";
  const QIcon drawn = pelorn::ui::LoadIconResource(9563);
  ASSERT_FALSE(drawn.isNull());
  // Looks at a pixel in the middle, away from the edges.
  EXPECT_EQ(drawn.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::darkCyan));
  EXPECT_TRUE(pelorn::ui::LoadIconResource(9569).isNull());
}

TEST(ResourceImages, StripLoadsIntoAnImageListOneSquareEach) {
  CImageList list;
  ASSERT_TRUE(ZrLoadPngImage(list, 9561, 24));
  ASSERT_EQ(list.GetImageCount(), 3);
  EXPECT_EQ(list.GetImageSize(), QSize(24, 24));
  // The third image is cut from x = 48 on, so its pixel 12 is pixel 60 of the strip, inside the
  // blue square.
  EXPECT_EQ(list.GetIcon(2).pixmap(24, 24).toImage().pixelColor(12, 12), QColor(Qt::blue));
  // Index 3 is one past the last image and gives a null icon.
  EXPECT_TRUE(list.GetIcon(3).isNull());
  CImageList missing;
  // No strip has this number: the load fails and the list stays empty.
  EXPECT_FALSE(ZrLoadPngImage(missing, 9568, 16));
  EXPECT_EQ(missing.GetImageCount(), 0);
}
}  // namespace
