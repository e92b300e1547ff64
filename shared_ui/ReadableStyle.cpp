#include "ReadableStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace pelorn::ui {
namespace {
// Between the text and the box colour, nearer the text: stands out from both the box and the
// window behind it by at least 3:1 in the light and the dark palettes of the theme.
QColor OutlineColour(const QPalette& palette) {
  const QColor text = palette.color(QPalette::Text);
  const QColor base = palette.color(QPalette::Base);
  auto mix = [](int t, int b) { return (t * 60 + b * 40) / 100; };
  return QColor(mix(text.red(), base.red()), mix(text.green(), base.green()), mix(text.blue(), base.blue()));
}
}  // namespace

void ReadableStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  const bool box = element == PE_IndicatorCheckBox || element == PE_IndicatorItemViewItemCheck;
  if ((!box && element != PE_IndicatorRadioButton) || !(option->state & State_Enabled)) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, element == PE_IndicatorRadioButton);
  painter->setPen(QPen(OutlineColour(option->palette), 1));
  painter->setBrush(Qt::NoBrush);
  const QRectF r = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
  if (box)
    painter->drawRect(r);
  else
    painter->drawEllipse(r);
  painter->restore();
}

void UseReadableStyle() {
  if (!qApp || dynamic_cast<ReadableStyle*>(QApplication::style())) return;
  QApplication::setStyle(new ReadableStyle(QApplication::style()->name()));
}
}  // namespace pelorn::ui
