// The image strip of the options property grid: images 4 and 5 are the check box on and off,
// drawn in the style of the running desktop.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/platform/ui/ResourceImages.h>

namespace {
constexpr int kImages = 6;

QImage MakeCheckStrip(int size) {
  QImage strip(size * kImages, size, QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  for (int image : {4, 5}) {
    QStyleOptionButton option;
    const int box = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
    const int side = std::min(size, box > 0 ? box : size);
    option.rect = QRect(image * size + (size - side) / 2, (size - side) / 2, side, side);
    option.state = QStyle::State_Enabled | (image == 4 ? QStyle::State_On : QStyle::State_Off);
    option.palette = QApplication::palette();
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
  }
  return strip;
}

const pelorn::ui::ImageResource kCheckStrip{IDB_ADV_CHECK_IMAGES, [](int size) { return MakeCheckStrip(size); }};
}  // namespace
