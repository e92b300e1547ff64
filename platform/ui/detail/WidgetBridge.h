#pragma once
// Internal glue (exported for the test harness only) between Qt widgets and the framework's windows: control identifiers and
// wrappers stored on widgets, text and check state of any control, and the notifications a
// control sends to the window that holds it.
#include <QString>
#include <QWidget>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/WinTypes.h>

class CWnd;
class QLineEdit;

namespace pelorn::ui::detail {
void SetControlId(QWidget* widget, int id);
// The control identifier, or 0 when the widget has none.
PELORN_API int ControlId(const QWidget* widget);
void SetWrapper(QWidget* widget, CWnd* wnd);
CWnd* Wrapper(const QWidget* widget);
// Marks a widget as the root of a dialog or page: searches for controls stop there.
void MarkDialogRoot(QWidget* widget);
bool IsDialogRoot(const QWidget* widget);
// The first control `id` below `root`, not looking into other windows or dialog roots.
QWidget* FindControl(const QWidget* root, int id);
// The line edit that carries a composite control's text (a browse edit), or null.
PELORN_API QLineEdit* TextEditOf(const QWidget* widget);

QString ControlText(const QWidget* widget);
void SetControlText(QWidget* widget, const QString& text);
// BST_* state of a check box or radio button (0 for anything else).
UINT ControlCheck(const QWidget* widget);
void SetControlCheck(QWidget* widget, UINT state);

// The window that receives the notifications of `control`: the wrapper of its nearest
// ancestor that has one.
CWnd* NotifyTarget(const QWidget* control);
// Sends WM_COMMAND (id, code) for `control`, reflected to the control's own wrapper first.
void NotifyCommand(QWidget* control, UINT code);
// Sends WM_NOTIFY with `hdr` (hwndFrom and idFrom are filled in); returns the result.
LRESULT NotifyParent(QWidget* control, NMHDR& hdr);
// Sends WM_HSCROLL (code, position) for a slider.
void NotifyScroll(QWidget* control, UINT code, int position, bool vertical);
// Connects the standard notifications of a Qt control (buttons, edits, combo boxes,
// sliders) to the framework's messages.
void ConnectStandardNotifications(QWidget* control);
// Installs, once, the application-wide filter that routes keys through PreTranslateMessage
// and accelerator tables and sizes through OnSize.
void EnsureEventBridge();
}  // namespace pelorn::ui::detail
