#include <pelorn/platform/ui/detail/ControlNames.h>

#include <QAbstractItemView>
#include <QLabel>
#include <QPointer>
#include <QEvent>
#include <QToolButton>
#include <QVariant>

#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/FrameworkStrings.h>
#include <pelorn/platform/ui/QtText.h>

#include <pelorn/platform/ui/detail/ListWidget.h>

namespace pelorn::ui::detail {
namespace {
constexpr const char* kOrderProperty = "pelornTemplateOrder";
constexpr const char* kTargetsName = "pelornLabelTargets";

// What a label gives its text to; a child of the label, so it goes with it. It follows the
// label being shown, hidden, enabled and disabled.
class LabelTargets : public QObject {
 public:
  explicit LabelTargets(QLabel* label) : QObject(label) {
    setObjectName(QString::fromLatin1(kTargetsName));
    label->installEventFilter(this);
  }
  QPointer<QWidget> named;
  QPointer<QWidget> described;

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
      case QEvent::EnabledChange:
        RefreshLabelTargets(static_cast<QLabel*>(watched));
        break;
      default: break;
    }
    return false;
  }
};

// A label hidden by the dialog (not merely in a window not yet shown).
bool Hidden(const QLabel* label) {
  const QWidget* window = label->window();
  return window ? !label->isVisibleTo(window) : label->isHidden();
}

bool Names(const QLabel* label, const QWidget* control) {
  if (Hidden(label)) return false;
  return label->isEnabled() || !control->isEnabled();
}

bool Describes(const QLabel* label) { return !Hidden(label) && label->isEnabled(); }

QString DescriptionOf(const QLabel* label) { return Describes(label) ? label->text() : QString(); }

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

QString BrowseButtonName(const QString& field) {
  QString words = field;
  // "Session folder" reads "session folder" in a sentence; "SSH key" stays.
  if (words.size() > 1 && words[0].isUpper() && words[1].isLower()) words[0] = words[0].toLower();
  return ToQString(csFmt(AfxLoadString(IDS_BROWSE_FOR), FromQString(words)));
}

void NameControl(QWidget* control, const QString& name) {
  control->setAccessibleName(name);
  if (auto* browse = control->findChild<QToolButton*>(QStringLiteral("pelornBrowse"), Qt::FindDirectChildrenOnly))
    browse->setAccessibleName(name.isEmpty() ? QString() : BrowseButtonName(name));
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
  RefreshLabelTargets(label);
}

void DescribeWith(QLabel* label, QWidget* described) {
  LabelTargets* targets = TargetsOf(label, true);
  // A text describes one control: the one it described before is no longer.
  if (targets->described && targets->described != described) targets->described->setAccessibleDescription(QString());
  targets->described = described;
  RefreshLabelTargets(label);
}

void RefreshLabelTargets(QLabel* label) {
  LabelTargets* targets = TargetsOf(label, false);
  if (!targets) return;
  if (targets->named)
    NameControl(targets->named, Names(label, targets->named) ? SpokenText(label->text()) : QString());
  if (targets->described) targets->described->setAccessibleDescription(DescriptionOf(label));
}

void SetTemplateOrder(QWidget* widget, int order) { widget->setProperty(kOrderProperty, order); }

int TemplateOrder(const QWidget* widget) {
  const QVariant v = widget ? widget->property(kOrderProperty) : QVariant();
  return v.isValid() ? v.toInt() : 0;
}
}  // namespace pelorn::ui::detail
