#include <pelorn/platform/ui/detail/PageScrollArea.h>

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <map>
#include <tuple>

#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/TemplateBuilder.h>

namespace pelorn::ui::detail {
namespace {
// The size the controls of template `id` ask for, laid out once on a throwaway widget and
// kept for the template, the style, the font and the screen's scale it was laid out with: a
// change of any of them lays it out again.
QSize TemplateSize(UINT id) {
  const DialogTemplateInfo* info = id ? FindDialogTemplate(id) : nullptr;
  if (!info || !info->build) return {};
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The font itself, not its key text: building that text for every page cost more than the
  // look-up it serves. Fonts are ordered without their style name and fixed pitch, so those
  // go beside it: a face chosen by its style name alone ("Bold") is another size.
  const QFont font = QApplication::font();
  using Key = std::tuple<UINT, const DialogTemplateInfo*, QString, QFont, QString, bool, qreal, qreal>;
  const Key key{id, info, QApplication::style()->name(), font, font.styleName(), font.fixedPitch(),
                screen ? screen->logicalDotsPerInch() : 0.0, screen ? screen->devicePixelRatio() : 0.0};
  static std::map<Key, QSize> sizes;
  if (auto it = sizes.find(key); it != sizes.end()) return it->second;
  QWidget probe;
  CTemplateBuilder builder(&probe);
  info->build(builder);
  return sizes[key] = probe.sizeHint();
}

class PageScrollArea : public QScrollArea {
 public:
  explicit PageScrollArea(QSize templateSize) : m_templateSize(templateSize) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // the page's controls take the focus, not their holder
    // The tab page shows through: the page looks as it would without the holder.
    viewport()->setAutoFillBackground(false);
    auto* container = new QWidget();
    container->setAutoFillBackground(false);
    new QVBoxLayout(container);
    container->layout()->setContentsMargins(0, 0, 0, 0);
    setWidget(container);
    container->installEventFilter(this);
  }

  // The page's whole size, not QScrollArea's capped guess, so that a sheet on a large
  // screen never scrolls.
  QSize sizeHint() const override {
    const int frame = 2 * frameWidth();
    return widget()->sizeHint().expandedTo(m_templateSize) + QSize(frame, frame);
  }
  QSize minimumSizeHint() const override {
    const int line = fontMetrics().height();
    return QSize(12 * line, 6 * line);
  }

 protected:
  // The page's size hint follows its layout.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
  }

 private:
  QSize m_templateSize;  // what the page's template lays out, before the page is made
};

// The widget of a page's tab: until the page is made it only asks for the template's size (a
// scroll area for each page never shown would cost the sheet's opening more than its first
// page); then it holds the page's scroll area.
class PageHolder : public QWidget {
 public:
  explicit PageHolder(QSize templateSize) : m_templateSize(templateSize) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
  }

  QSize sizeHint() const override { return m_area ? m_area->sizeHint() : m_templateSize; }
  QSize minimumSizeHint() const override {
    const int line = fontMetrics().height();
    return QSize(12 * line, 6 * line);
  }

  PageScrollArea* Area() {
    if (m_area) return m_area;
    m_area = new PageScrollArea(m_templateSize);
    layout()->addWidget(m_area);
    m_area->show();  // now, not when the layout gets round to it, so its controls can take the focus
    // A control of the page that takes the focus comes into view (Tab, mnemonics, code).
    PageScrollArea* area = m_area;
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
      if (now && area->widget()->isAncestorOf(now)) area->ensureWidgetVisible(now);
    });
    updateGeometry();
    return m_area;
  }

 protected:
  // The holder's size follows its page's, as the area's does.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest) updateGeometry();
    return QWidget::event(event);
  }

 private:
  QSize m_templateSize;
  PageScrollArea* m_area = nullptr;
};
}  // namespace

QWidget* NewPageHolder(UINT templateId) { return new PageHolder(TemplateSize(templateId)); }

QWidget* PageContainer(QWidget* holder) {
  auto* pages = dynamic_cast<PageHolder*>(holder);
  return pages ? pages->Area()->widget() : holder;
}
}  // namespace pelorn::ui::detail
