#pragma once
// Internal: what a screen reader says for the controls of a template, and the template's
// order of controls. A label names the control it belongs to (also a list's inner view,
// which takes the focus for it), a hint line describes the control before it, a prompt
// describes the dialog; the names follow later changes of the label's text.
#include <QString>
#include <QWidget>

#include <pelorn/platform/Export.h>

class QLabel;

namespace pelorn::ui::detail {
// The text a label or button gives a screen reader: without its mnemonic marks and without
// a colon at its end ("&Name:" -> "Name").
PELORN_API QString SpokenText(const QString& text);
// The name of the browse button of the field `field` ("Session folder" -> "Browse for the
// session folder"; a first word in capitals, such as "SSH", keeps them).
PELORN_API QString BrowseButtonName(const QString& field);
// Sets `name` as the accessible name of `control` and of the widgets that take the focus
// for it; the browse button of an edit with one is named after it.
PELORN_API void NameControl(QWidget* control, const QString& name);
// Makes `label` the label of `control`: its mnemonic moves the focus there and, when
// `name` holds, its text is the control's accessible name. A label that is hidden names
// nothing; a disabled one names only a control that is disabled as well (so a screen reader
// still says what the unavailable control is).
void LinkLabel(QLabel* label, QWidget* control, bool name);
// Makes the text of `label` the accessible description of `described` (a control, or the
// dialog for its prompt) while the label is shown and enabled: a hidden warning or a greyed
// hint describes nothing.
void DescribeWith(QLabel* label, QWidget* described);
// After the text of `label` changed: the names and descriptions it gives follow it.
void RefreshLabelTargets(QLabel* label);

// The position of a control in its template (1, 2, ...); 0 for a widget the template did
// not place.
void SetTemplateOrder(QWidget* widget, int order);
PELORN_API int TemplateOrder(const QWidget* widget);
}  // namespace pelorn::ui::detail
