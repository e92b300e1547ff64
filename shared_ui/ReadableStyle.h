#pragma once
// Internal: the style of the application's theme. It draws what the style underneath draws,
// and gives check boxes and radio buttons (also those of list rows) an outline that stands
// out from what is behind them (at least 3:1 against the window and the box colours of the
// palette), which the common styles leave at about 2:1 in a light and 1.1:1 in a dark theme.
#include <QProxyStyle>

namespace pelorn::ui {
class ReadableStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// Makes the application's style a ReadableStyle over the style it has (once).
void UseReadableStyle();
}  // namespace pelorn::ui
