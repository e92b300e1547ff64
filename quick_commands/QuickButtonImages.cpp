// The image strip of quick buttons (image 251), drawn by code: no action, the five action
// kinds, and nine custom icons, each a square as high as the strip.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <functional>
#include <vector>

#include <pelorn/platform/ui/ResourceImages.h>
#include <pelorn/quick_commands/KeyCustomizeDialogIds.h>

namespace {

// Every image is drawn on a 20 by 20 grid, scaled to the strip's height.
using Drawer = std::function<void(QPainter&)>;

// darker(150) makes the fill colour 1.5 times darker, so the border follows any change of fill.
// The width 1.2 is in grid units and scales with the strip.
QPen Outline(const QColor& colour) {
  return QPen(colour.darker(150), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Leaves its grey pen and near-white brush set on the painter, so RunScript and SendTextFile pick
// their own before drawing on top of the page.
void Page(QPainter& p) {
  QPainterPath page;
  page.moveTo(4.5, 2.5);
  page.lineTo(12.5, 2.5);
  page.lineTo(16.5, 6.5);
  page.lineTo(16.5, 17.5);
  page.lineTo(4.5, 17.5);
  page.closeSubpath();
  p.setPen(QPen(QColor(96, 104, 116), 1.1));
  p.setBrush(QColor(250, 250, 250));
  p.drawPath(page);
  p.drawLine(QPointF(12.5, 2.5), QPointF(12.5, 6.5));
  p.drawLine(QPointF(12.5, 6.5), QPointF(16.5, 6.5));
}

void NoAction(QPainter& p) {
  p.setPen(QPen(QColor(128, 128, 128), 1.2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(3.5, 3.5, 13, 13), 2.5, 2.5);
}

// A light window with a dark frame.
void Window(QPainter& p) {
  p.setPen(QPen(QColor(80, 88, 100), 1.1));
  p.setBrush(QColor(248, 248, 248));
  p.drawRoundedRect(QRectF(2.5, 3.5, 15, 13), 1.5, 1.5);
  // MenuCommand and LaunchApplication fill a bar straight after this call and count on having no
  // pen; with the frame's pen still set, the bar would get a border.
  p.setPen(Qt::NoPen);
}

void MenuCommand(QPainter& p) {
  Window(p);
  p.setBrush(QColor(47, 127, 214));
  p.drawRect(QRectF(3.5, 8.5, 13, 3.5));
  p.setPen(QPen(QColor(80, 88, 100), 1.3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(5.5, 6.5), QPointF(13, 6.5));
  p.drawLine(QPointF(5.5, 14.2), QPointF(11.5, 14.2));
  // The white line must come after the blue bar (y 8.5 to 12), which would otherwise cover it.
  p.setPen(QPen(Qt::white, 1.3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(5.5, 10.25), QPointF(14.5, 10.25));
}

void SendText(QPainter& p) {
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(2.5, 3, 15, 10.5), 3, 3);
  QPolygonF tail({QPointF(5.5, 13), QPointF(5, 17.5), QPointF(10, 13)});
  bubble.addPolygon(tail);
  bubble.setFillRule(Qt::WindingFill);
  const QColor blue(47, 127, 214);
  p.setPen(Outline(blue));
  p.setBrush(blue);
  p.drawPath(bubble.simplified());
  p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(5.5, 6.5), QPointF(14.5, 6.5));
  p.drawLine(QPointF(5.5, 10), QPointF(11.5, 10));
}

void RunScript(QPainter& p) {
  Page(p);
  p.setPen(QPen(QColor(46, 157, 74), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(9, 9), QPointF(6.5, 11.5), QPointF(9, 14)}));
  p.drawPolyline(QPolygonF({QPointF(12, 9), QPointF(14.5, 11.5), QPointF(12, 14)}));
}

void LaunchApplication(QPainter& p) {
  Window(p);
  p.setBrush(QColor(80, 88, 100));
  p.drawRect(QRectF(3, 4, 14, 3));
  const QColor green(46, 157, 74);
  p.setPen(Outline(green));
  p.setBrush(green);
  p.drawPolygon(QPolygonF({QPointF(8, 9), QPointF(13.5, 11.75), QPointF(8, 14.5)}));
}

void SendTextFile(QPainter& p) {
  Page(p);
  p.setPen(QPen(QColor(150, 156, 166), 1.1, Qt::SolidLine, Qt::RoundCap));
  for (double y : {9.0, 11.5, 14.0}) p.drawLine(QPointF(6.5, y), QPointF(11, y));
  const QColor blue(47, 127, 214);
  p.setPen(Outline(blue));
  p.setBrush(blue);
  p.drawPolygon(QPolygonF({QPointF(11, 10), QPointF(14.5, 10), QPointF(14.5, 8), QPointF(18.5, 12),
                           QPointF(14.5, 16), QPointF(14.5, 14), QPointF(11, 14)}));
}

// A custom icon: a filled shape in one colour.
Drawer Shape(QColor colour, std::function<QPainterPath()> path) {
  // Colour and path function are captured by value because the returned drawer outlives this call.
  return [colour, path](QPainter& p) {
    p.setPen(Outline(colour));
    p.setBrush(colour);
    p.drawPath(path());
  };
}

QPainterPath Star() {
  QPolygonF points;
  // Ten corners 36 degrees apart, even ones on radius 8.2 and odd ones on 3.6. As y grows
  // downwards, -90 degrees is the top: i = 0 gives (10, 2.6), i = 1 about (12.1, 7.9). The lower
  // tips reach only y 17.4, so the centre at 10.8 instead of 10 keeps the star level on the grid.
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 ? 3.6 : 8.2;
    const double angle = -M_PI / 2 + i * M_PI / 5;
    points << QPointF(10 + radius * std::cos(angle), 10.8 + radius * std::sin(angle));
  }
  QPainterPath path;
  path.addPolygon(points);
  path.closeSubpath();
  return path;
}

QPainterPath Heart() {
  QPainterPath path;
  // Runs from the bottom tip up the left side to the notch at (10, 6) and back down the right. The
  // right curves mirror the left ones about x = 10 (control point 1 becomes 19), so both sides
  // must change together.
  path.moveTo(10, 17);
  path.cubicTo(1, 11, 2.5, 3, 7, 3.5);
  path.cubicTo(8.6, 3.7, 9.5, 5, 10, 6);
  path.cubicTo(10.5, 5, 11.4, 3.7, 13, 3.5);
  path.cubicTo(17.5, 3, 19, 11, 10, 17);
  return path;
}

QPainterPath Flag() {
  QPainterPath path;
  path.addRect(QRectF(4, 2.5, 1.6, 15));
  path.moveTo(5.6, 3);
  path.cubicTo(9, 1.5, 11, 5.5, 16.5, 3.5);
  path.lineTo(16.5, 11);
  path.cubicTo(11, 13, 9, 9, 5.6, 10.5);
  path.closeSubpath();
  return path;
}

QPainterPath Lightning() {
  QPainterPath path;
  // addPolygon does not close a path, so the first point is repeated at the end; without it the
  // outline would lack its last edge. Diamond and Triangle do the same.
  path.addPolygon(QPolygonF({QPointF(11.5, 2), QPointF(4.5, 11), QPointF(9.5, 11), QPointF(8, 18),
                             QPointF(15.5, 8.5), QPointF(10.5, 8.5), QPointF(11.5, 2)}));
  return path;
}

QPainterPath Diamond() {
  QPainterPath path;
  path.addPolygon(
      QPolygonF({QPointF(10, 2), QPointF(17, 10), QPointF(10, 18), QPointF(3, 10), QPointF(10, 2)}));
  return path;
}

QPainterPath Circle() {
  QPainterPath path;
  path.addEllipse(QPointF(10, 10), 7, 7);
  return path;
}

QPainterPath Square() {
  QPainterPath path;
  path.addRoundedRect(QRectF(3.5, 3.5, 13, 13), 2, 2);
  return path;
}

QPainterPath Triangle() {
  QPainterPath path;
  path.addPolygon(QPolygonF({QPointF(10, 2.5), QPointF(17.5, 16.5), QPointF(2.5, 16.5), QPointF(10, 2.5)}));
  return path;
}

QPainterPath Plus() {
  QPainterPath path;
  path.addRoundedRect(QRectF(7.8, 2.5, 4.4, 15), 1, 1);
  path.addRoundedRect(QRectF(2.5, 7.8, 15, 4.4), 1, 1);
  // The two bars overlap in the middle. Under the default odd-even rule that square would be a
  // hole; the winding rule fills it, and simplified() then drops the inner edges so that only the
  // outer contour is stroked.
  path.setFillRule(Qt::WindingFill);
  return path.simplified();
}

// The order is a contract with QuickButtonImageIndex: entry 0 is no action, kind k is entry k + 1,
// custom icon n is entry n + 5. Star, at 6, is therefore icon 1, and Plus, at 14, is icon 9.
// Inserting or swapping entries shifts the pictures of existing buttons.
const std::vector<Drawer>& Drawers() {
  static const std::vector<Drawer> drawers{
      NoAction,
      MenuCommand,
      SendText,
      RunScript,
      LaunchApplication,
      SendTextFile,
      Shape(QColor(245, 184, 0), Star),
      Shape(QColor(224, 56, 62), Heart),
      Shape(QColor(46, 157, 74), Flag),
      Shape(QColor(240, 140, 0), Lightning),
      Shape(QColor(47, 127, 214), Diamond),
      Shape(QColor(138, 79, 199), Circle),
      Shape(QColor(21, 154, 156), Square),
      Shape(QColor(214, 68, 154), Triangle),
      Shape(QColor(91, 107, 127), Plus),
  };
  return drawers;
}

QImage DrawStrip(int size) {
  const std::vector<Drawer>& drawers = Drawers();
  QImage strip(size * static_cast<int>(drawers.size()), size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, and the drawers leave much of their square unpainted.
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing);
  for (size_t i = 0; i < drawers.size(); ++i) {
    painter.save();
    // Translate comes before scale so that the shift counts in pixels: at size 40 the second image
    // starts at 40, while the reverse order would put it at 80. The save and restore around it
    // also undo the pen and brush a drawer leaves behind.
    painter.translate(static_cast<double>(i) * size, 0);
    painter.scale(size / 20.0, size / 20.0);
    drawers[i](painter);
    painter.restore();
  }
  return strip;
}

// Hands over the drawing function with the image id, not a finished image, so the height is
// decided by whoever calls it.
const pelorn::ui::ImageResource kStrip{IDB_QUICK_BUTTON_ICONS, DrawStrip};

}  // namespace
