#include <pelorn/platform/ui/detail/ControlNames.h>

#include <QAbstractItemView>
#include <QLabel>
#include <QPointer>
#include <QVariant>

#include <pelorn/platform/ui/detail/ListWidget.h>

namespace pelorn::ui::detail {
namespace {
constexpr const char* kOrderProperty = "pelornTemplateOrder";
constexpr const char* kTargetsName = "pelornLabelTargets";

// What a label gives its text to; a child of the label, so it goes with it.
class LabelTargets : public QObject {
 public:
  explicit LabelTargets(QLabel* label) : QObject(label) { setObjectName(QString::fromLatin1(kTargetsName)); }
  QPointer<QWidget> named;
  QPointer<QWidget> described;
};

LabelTargets* TargetsOf(QLabel* label, bool create) {
  auto* targets = label->findChild<LabelTargets*>(QString::fromLatin1(kTargetsName), Qt::FindDirectChildrenOnly);
  if (!targets && create) targets = new LabelTargets(label);
  return targets;
}
}  // namespace

QString SpokenText(const QString& text) {
  QString spoken;
  spoken.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;  // "&x" is x, "&&" is &
    spoken.append(text[i]);
  }
  spoken = spoken.trimmed();
  if (spoken.endsWith(u':')) spoken.chop(1);
  return spoken.trimmed();
}

void NameControl(QWidget* control, const QString& name) {
  control->setAccessibleName(name);
  for (QWidget* proxy = control->focusProxy(); proxy; proxy = proxy->focusProxy()) proxy->setAccessibleName(name);
  // A list shows one of two views; either may take the focus.
  if (ListWidget* list = AsListWidget(control)) {
    for (QAbstractItemView* view : list->findChildren<QAbstractItemView*>(Qt::FindDirectChildrenOnly))
      view->setAccessibleName(name);
  }
}

void LinkLabel(QLabel* label, QWidget* control, bool name) {
  // The mnemonic focuses the widget that takes the focus for the control (the edit of an edit
  // with a browse button): a label gives no focus to a buddy that takes none itself.
  QWidget* focusTarget = control;
  while (focusTarget->focusProxy()) focusTarget = focusTarget->focusProxy();
  label->setBuddy(focusTarget);
  if (!name) return;
  TargetsOf(label, true)->named = control;
  NameControl(control, SpokenText(label->text()));
}

void DescribeWith(QLabel* label, QWidget* described) {
  TargetsOf(label, true)->described = described;
  described->setAccessibleDescription(label->text());
}

void RefreshLabelTargets(QLabel* label) {
  LabelTargets* targets = TargetsOf(label, false);
  if (!targets) return;
  if (targets->named) NameControl(targets->named, SpokenText(label->text()));
  if (targets->described) targets->described->setAccessibleDescription(label->text());
}

void SetTemplateOrder(QWidget* widget, int order) { widget->setProperty(kOrderProperty, order); }

int TemplateOrder(const QWidget* widget) {
  const QVariant v = widget ? widget->property(kOrderProperty) : QVariant();
  return v.isValid() ? v.toInt() : 0;
}
}  // namespace pelorn::ui::detail
