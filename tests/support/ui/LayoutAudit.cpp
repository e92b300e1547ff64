/*
 * Collects readable faults of one window's present layout: texts without enough room, controls
 * that overlap and controls that stick out of their parent. One walk over the window's descendants
 * drops what does not show, what is no control and what is part of a compound widget. It sends
 * labels, buttons and group boxes to a check of their own and keeps every control for a pairwise
 * comparison at the end. Sizes are read as they stand, so the window must be laid out before the
 * call.
 */
#include "support/ui/LayoutAudit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>

namespace pelorn::test {
namespace {

// findChildren also returns the contents of other windows owned by this one, hence the comparison
// of window(). isVisibleTo leaves out controls on a page that is not the current one.
bool Shown(const QWidget* widget, const QWidget* window) {
  return widget->window() == window && widget->isVisibleTo(window) && widget->width() > 0 && widget->height() > 0;
}

std::string Name(const QWidget* widget) {
  QString text;
  if (auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
  else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
  else if (auto* group = qobject_cast<const QGroupBox*>(widget)) text = group->title();
  QString name = QString::fromLatin1(widget->metaObject()->className());
  if (!text.isEmpty()) name += QStringLiteral(" \"") + text.left(60) + QLatin1Char('"');
  return name.toStdString();
}

// The text as drawn: without the "&" of a mnemonic, "&&" as one "&".
QString Drawn(const QString& text) {
  // "&Save && Close" becomes "Save & Close": an "&" is skipped and the character after it copied,
  // whatever it is. An "&" at the very end has nothing after it and stays.
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

int TextWidth(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  // A text with line breaks needs the room of its widest line, not of all its lines together.
  for (const QString& line : Drawn(text).split(u'\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

void CheckLabel(const QLabel* label, const std::string& where, std::vector<std::string>& faults) {
  if (label->text().isEmpty() || !label->pixmap().isNull()) return;
  const QRect room = label->contentsRect();
  // Tags would be measured as if they were drawn, so a label that may hold rich text is judged by
  // its height, like a wrapped one, and only where it reports a height for its width.
  if (label->wordWrap() || Qt::mightBeRichText(label->text())) {
    // A wrapped text needs the height its width gives it.
    if (label->hasHeightForWidth() && label->heightForWidth(label->width()) > label->height() + 1)
      faults.push_back(where + ": " + Name(label) + " is cut off at the bottom");
    return;
  }
  if (TextWidth(label->fontMetrics(), label->text()) > room.width() + 1)
    faults.push_back(where + ": " + Name(label) + " is cut off (" + std::to_string(room.width()) + " of " +
                     std::to_string(TextWidth(label->fontMetrics(), label->text())) + " pixels)");
}

void CheckButton(const QAbstractButton* button, const std::string& where, std::vector<std::string>& faults) {
  // Buttons directly in a tab bar, such as its scroll arrows, are placed by the bar itself.
  if (button->text().isEmpty() || qobject_cast<const QTabBar*>(button->parentWidget())) return;
  // A button's size hint is the room its text and indicator need.
  if (button->sizeHint().width() > button->width() + 1)
    faults.push_back(where + ": " + Name(button) + " is cut off (" + std::to_string(button->width()) + " of " +
                     std::to_string(button->sizeHint().width()) + " pixels)");
}

void CheckGroup(const QGroupBox* group, const std::string& where, std::vector<std::string>& faults) {
  if (group->title().isEmpty()) return;
  // The option is filled by hand because QGroupBox::initStyleOption is protected. The check box
  // has to be among the parts, since it takes room beside the title and moves it.
  QStyleOptionGroupBox option;
  option.initFrom(group);
  option.text = group->title();
  option.subControls = QStyle::SC_GroupBoxLabel;
  if (group->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
  const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
  if (TextWidth(group->fontMetrics(), group->title()) > title.width() + 1 || !group->rect().contains(title))
    faults.push_back(where + ": the title of " + Name(group) + " is cut off");
}

// Controls a person reads or uses; compound widgets' own parts are theirs to place.
bool IsControl(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QSlider*>(w) || qobject_cast<const QProgressBar*>(w) ||
         qobject_cast<const QGroupBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w);
}

bool InsideCompound(const QWidget* w, const QWidget* window) {
  // The walk begins at the parent, so a combo box is itself audited while the line edit within it
  // is not.
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QTabBar*>(p) || qobject_cast<const QLineEdit*>(p))
      return true;
    // A list's or text box's own viewport and bars; a scrolled page's controls are the page's.
    if (qobject_cast<const QAbstractScrollArea*>(p) && !p->inherits("QScrollArea")) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> AuditLayout(QWidget* window, const std::string& where) {
  std::vector<std::string> faults;
  std::vector<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!Shown(w, window) || !IsControl(w) || InsideCompound(w, window)) continue;
    controls.push_back(w);
    if (auto* label = qobject_cast<QLabel*>(w)) CheckLabel(label, where, faults);
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) CheckButton(button, where, faults);
    else if (auto* group = qobject_cast<QGroupBox*>(w)) CheckGroup(group, where, faults);
    const QWidget* parent = w->parentWidget();
    if (parent && !parent->rect().contains(w->geometry()))
      faults.push_back(where + ": " + Name(w) + " reaches out of its " + parent->metaObject()->className());
  }
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j) {
      QWidget* a = controls[i];
      QWidget* b = controls[j];
      // Geometries are relative to the parent, so they compare only within one parent. Neighbours
      // that just touch pass: x 0 to 99 and x from 100 on share no pixel. Group boxes are in the
      // list too, so a control laid over one as its sibling is reported.
      if (a->parentWidget() != b->parentWidget()) continue;
      if (a->geometry().intersects(b->geometry()))
        faults.push_back(where + ": " + Name(a) + " and " + Name(b) + " overlap");
    }
  return faults;
}
}  // namespace pelorn::test
