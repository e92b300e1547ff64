/*
 * Binds a wrapper object to one Qt widget and gives it a message-based window interface. Attaching
 * records the wrapper on the widget, so later lookups by widget or control identifier lead back to
 * the same object; controls without a wrapper get a temporary one kept by the window asked. Text,
 * check and focus calls resolve the widget first and leave the work to the bridge helpers.
 * Messages enter at WindowProc, which hands the built-in ones to virtual handlers and looks others
 * up among the registered handlers. Command and notification handlers must be registered under the
 * same key that dispatch later builds.
 */
#include <pelorn/platform/ui/Wnd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/detail/DialogFocus.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

using namespace pelorn::ui::detail;

namespace {
QString ToQ(const std::u16string& text) { return pelorn::ui::ToQString(text); }
std::u16string FromQ(const QString& text) { return pelorn::ui::FromQString(text); }
}  // namespace

CWnd::CWnd() = default;

// The temporary wrappers go first, while the child widgets they are attached to still exist. The
// disconnect must come before the delete: the connected lambda captures this object and would call
// OnDestroy on it in mid-destruction. A widget that is not owned lives on, and the same disconnect
// keeps it from calling into freed memory later.
CWnd::~CWnd() {
  m_tempWrappers.clear();
  if (QWidget* w = m_widget.data()) {
    QObject::disconnect(m_destroyedConnection);
    if (Wrapper(w) == this) SetWrapper(w, nullptr);
    if (m_ownsWidget) delete w;
  }
}

BOOL CWnd::Attach(QWidget* widget) {
  if (!widget || m_widget || Wrapper(widget)) return FALSE;
  m_widget = widget;
  m_ownsWidget = false;
  SetWrapper(widget, this);
  EnsureEventBridge();
  // Qt clears QPointers before it emits destroyed, so OnDestroy finds GetSafeWidget() null on this
  // path.
  m_destroyedConnection = QObject::connect(widget, &QObject::destroyed, [this] {
    m_tempWrappers.clear();
    OnDestroy();
  });
  // Comes last so that an override already finds the widget, its wrapper entry and the event
  // bridge in place.
  PreSubclassWindow();
  return TRUE;
}

// Ownership is taken only after Attach succeeds; a refused widget is not deleted by this object.
void CWnd::AttachOwned(QWidget* widget) {
  if (Attach(widget)) m_ownsWidget = true;
}

// After the disconnect, the widget's later destruction no longer triggers OnDestroy here. Clearing
// the temporaries invalidates pointers that GetDlgItem returned for controls without their own
// wrapper.
QWidget* CWnd::Detach() {
  QWidget* w = m_widget.data();
  if (w) {
    QObject::disconnect(m_destroyedConnection);
    SetWrapper(w, nullptr);
  }
  m_widget = nullptr;
  m_ownsWidget = false;
  m_tempWrappers.clear();
  return w;
}

void CWnd::DestroyWindow() {
  if (QWidget* w = m_widget.data()) {
    // Read before Detach, which resets the flag. Detach also cuts the destroyed connection, so
    // OnDestroy runs once, from here, and not again when the widget is deleted.
    const bool owned = m_ownsWidget;
    Detach();
    OnDestroy();
    if (owned) delete w;
  }
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  QWidget* w = parent ? parent->GetDlgItemWidget(static_cast<int>(id)) : nullptr;
  if (!w) return FALSE;
  // A plain wrapper handed out by GetDlgItem gives way to the real one.
  parent->m_tempWrappers.erase(w);
  // Attach refuses a widget that has a wrapper; erasing the temporary ran its destructor, which
  // removed that entry.
  return Attach(w);
}

CWnd* CWnd::FromWidget(const QWidget* widget, bool searchAncestors) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (CWnd* wnd = Wrapper(w)) return wnd;
    if (!searchAncestors) break;
  }
  return nullptr;
}

CWnd* CWnd::GetFocus() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return nullptr;
  if (CWnd* wnd = Wrapper(focus)) return wnd;
  // The focus may sit inside a composite control (the line edit of a combo or browse edit).
  for (QWidget* w = focus; w; w = w->parentWidget()) {
    // Identifier 0 counts as no control, so the walk climbs past inner parts to the first widget
    // that has an identifier and a notify target. The top-level window is the last one tried.
    if (ControlId(w) != 0) {
      if (CWnd* holder = NotifyTarget(w)) return holder->GetDlgItem(ControlId(w));
    }
    if (w->isWindow()) break;
  }
  return nullptr;
}

int CWnd::GetDlgCtrlID() const { return ControlId(m_widget.data()); }

void CWnd::SetDlgCtrlID(int id) {
  if (m_widget) SetControlId(m_widget.data(), id);
}

QWidget* CWnd::GetDlgItemWidget(int id) const { return FindControl(m_widget.data(), id); }

CWnd* CWnd::GetDlgItem(int id) const {
  QWidget* w = GetDlgItemWidget(id);
  if (!w) return nullptr;
  if (CWnd* wnd = Wrapper(w)) return wnd;
  // The map entry is filled once, so repeated calls for the same control return the same pointer.
  // The map is mutable to allow this in a const method.
  auto& slot = m_tempWrappers[w];
  if (!slot) {
    slot = std::make_unique<CWnd>();
    slot->Attach(w);
  }
  return slot.get();
}

// Climbs past parents without a wrapper, whereas GetTopLevelParent gives null if the top-level
// widget itself has none.
CWnd* CWnd::GetParent() const {
  return m_widget ? FromWidget(m_widget->parentWidget(), true) : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const {
  return m_widget ? FromWidget(m_widget->window(), false) : nullptr;
}

BOOL CWnd::EnableWindow(BOOL enable) {
  if (!m_widget) return FALSE;
  // Qt also reports a control as disabled when an ancestor is, so this can be TRUE for a control
  // never disabled itself.
  const BOOL wasDisabled = m_widget->isEnabled() ? FALSE : TRUE;
  // The focus stays where the user works, also when a control is disabled for a moment.
  if (!enable) ParkFocusBeforeDisable(m_widget.data());
  m_widget->setEnabled(enable != FALSE);
  // Must follow setEnabled, because the focus is returned only to an enabled control.
  if (enable) ReturnParkedFocus(m_widget.data());
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_widget && m_widget->isEnabled() ? TRUE : FALSE; }

BOOL CWnd::ShowWindow(int nCmdShow) {
  if (!m_widget) return FALSE;
  const BOOL wasVisible = m_widget->isVisible() ? TRUE : FALSE;
  m_widget->setVisible(nCmdShow != SW_HIDE);
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return m_widget && m_widget->isVisible() ? TRUE : FALSE; }

CWnd* CWnd::SetFocus() {
  CWnd* previous = GetFocus();
  if (m_widget) {
    QWidget* target = TextEditOf(m_widget.data());
    (target ? target : m_widget.data())->setFocus(Qt::OtherFocusReason);
  }
  return previous;
}

void CWnd::SetWindowText(const std::u16string& text) { SetControlText(m_widget.data(), ToQ(text)); }

void CWnd::GetWindowText(std::u16string& text) const { text = FromQ(ControlText(m_widget.data())); }

std::u16string CWnd::GetWindowTextString() const { return FromQ(ControlText(m_widget.data())); }

int CWnd::GetWindowTextLength() const {
  return static_cast<int>(ControlText(m_widget.data()).size());
}

// Removal comes before addition, so a bit in both masks ends up set: old 0x5, remove 0x4, add 0x2
// gives 0x3. Only the stored style changes here; any effect on the widget is up to OnStyleChanged.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  const DWORD old = m_dwStyle;
  const DWORD next = (old & ~remove) | add;
  if (next == old) return FALSE;
  m_dwStyle = next;
  OnStyleChanged(old, next);
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT nFlags) {
  const DWORD old = m_dwExStyle;
  const DWORD next = (old & ~remove) | add;
  if (next == old) return FALSE;
  m_dwExStyle = next;
  OnExStyleChanged(old, next);
  if (nFlags & SWP_FRAMECHANGED) RedrawWindow();
  return TRUE;
}

void CWnd::OnExStyleChanged(DWORD, DWORD) {}
void CWnd::OnStyleChanged(DWORD, DWORD) {}

// Qt schedules a repaint itself when updates are enabled again.
void CWnd::SetRedraw(BOOL bRedraw) {
  if (m_widget) m_widget->setUpdatesEnabled(bRedraw != FALSE);
}

void CWnd::RedrawWindow() {
  if (m_widget) m_widget->update();
}

void CWnd::SetDlgItemText(int id, const std::u16string& text) {
  SetControlText(GetDlgItemWidget(id), ToQ(text));
}

int CWnd::GetDlgItemText(int id, std::u16string& text) const {
  text = FromQ(ControlText(GetDlgItemWidget(id)));
  return static_cast<int>(text.size());
}

// The same bits print differently: 0xFFFFFFFF becomes "-1" when signed and "4294967295" when not.
void CWnd::SetDlgItemInt(int id, UINT value, BOOL bSigned) {
  SetDlgItemText(id, bSigned ? csFmt(u"%d", static_cast<int>(value)) : csFmt(u"%u", value));
}

// A result of 0 may be a real zero or a failure; only `translated` tells them apart. A parsed -5
// fails when bSigned is FALSE and otherwise returns as 0xFFFFFFFB.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL bSigned) const {
  std::u16string text;
  GetDlgItemText(id, text);
  long long value = 0;
  bool ok = pelorn::ParseInt(text, value);
  if (ok && !bSigned && value < 0) ok = false;
  if (translated) *translated = ok ? TRUE : FALSE;
  return ok ? static_cast<UINT>(value) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check) { SetControlCheck(GetDlgItemWidget(id), check); }

UINT CWnd::IsDlgButtonChecked(int id) const { return ControlCheck(GetDlgItemWidget(id)); }

void CWnd::CheckRadioButton(int first, int last, int check) {
  for (int id = first; id <= last; ++id) {
    if (id != check) SetControlCheck(GetDlgItemWidget(id), BST_UNCHECKED);
  }
  // Runs even when `check` lies outside first..last.
  SetControlCheck(GetDlgItemWidget(check), BST_CHECKED);
}

int CWnd::GetCheckedRadioButton(int first, int last) const {
  for (int id = first; id <= last; ++id) {
    if (ControlCheck(GetDlgItemWidget(id)) == BST_CHECKED) return id;
  }
  return 0;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessage(this, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessage(this, message, wParam, lParam);
}

// Messages with a case here return before the m_messageHandlers lookup, so an OnMessage handler
// registered for one of them, such as WM_COMMAND, is not reached.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      return OnCommand(wParam, lParam);
    case WM_NOTIFY: {
      LRESULT result = 0;
      OnNotify(wParam, lParam, &result);
      return result;
    }
    case WM_SYSCOMMAND:
      OnSysCommand(static_cast<UINT>(wParam), lParam);
      return 0;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      auto* bar = reinterpret_cast<CWnd*>(lParam);
      if (message == WM_HSCROLL)
        OnHScroll(LOWORD(wParam), HIWORD(wParam), bar);
      else
        OnVScroll(LOWORD(wParam), HIWORD(wParam), bar);
      return 0;
    }
    case WM_DRAWITEM:
      OnDrawItem(static_cast<int>(wParam), reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_KICKIDLE:
      return OnKickIdle(wParam, lParam);
    default:
      break;
  }
  auto it = m_messageHandlers.find(message);
  if (it != m_messageHandlers.end()) return it->second(wParam, lParam);
  return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT, WPARAM, LPARAM) { return 0; }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// For example, wParam 0x03000064 is control 100 with code 0x0300, EN_CHANGE.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
  return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
}

BOOL CWnd::OnCmdMsg(UINT nID, int nCode, void*, void*) {
  // The code is cut to 16 bits exactly as OnControl does when storing it; a mask on one side only
  // would make negative codes miss.
  auto it = m_commandHandlers.find({nID, static_cast<UINT>(nCode) & 0xFFFFu});
  if (it == m_commandHandlers.end()) return FALSE;
  it->second();
  return TRUE;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (!hdr) return FALSE;
  // The code is compared at full width, since WM_NOTIFY codes are negative numbers cast to UINT:
  // NM_CLICK is 0xFFFFFFFE.
  auto it = m_notifyHandlers.find({static_cast<UINT>(hdr->idFrom), hdr->code});
  if (it == m_notifyHandlers.end()) return FALSE;
  it->second(hdr, pResult);
  return TRUE;
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

void CWnd::OnSysCommand(UINT, LPARAM) {}
void CWnd::OnHScroll(UINT, UINT, CWnd*) {}
void CWnd::OnVScroll(UINT, UINT, CWnd*) {}
void CWnd::OnDrawItem(int, DRAWITEMSTRUCT*) {}
void CWnd::OnSize(UINT, int, int) {}
LRESULT CWnd::OnKickIdle(WPARAM, LPARAM) { return 0; }
void CWnd::OnDestroy() {}
void CWnd::PreSubclassWindow() {}

// Registering the same identifier and code again replaces the earlier handler.
void CWnd::OnControl(UINT id, UINT code, std::function<void()> handler) {
  m_commandHandlers[{id, code & 0xFFFFu}] = std::move(handler);
}

void CWnd::OnControlNotify(UINT id, UINT code, std::function<void(NMHDR*, LRESULT*)> handler) {
  m_notifyHandlers[{id, code}] = std::move(handler);
}

void CWnd::OnMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler) {
  m_messageHandlers[message] = std::move(handler);
}

void CWnd::SetAccelerators(std::vector<ACCEL> table) { m_accelerators = std::move(table); }
