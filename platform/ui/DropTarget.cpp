/*
 * Turns Qt drag and drop events on one widget into calls to the overridable handlers of
 * CFileDropTarget. Register installs the object as the widget's event filter. Entering stores the
 * file list and the handler's effect in m_files and m_effect; moves refresh the effect, and the
 * drop goes through only if the last effect was not DROPEFFECT_NONE. Leaving or dropping clears
 * the list.
 */
#include <pelorn/platform/ui/DropTarget.h>

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/Wnd.h>

namespace pelorn::ui {
std::vector<std::u16string> LocalFilesOf(const QMimeData* data) {
  std::vector<std::u16string> files;
  if (!data || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    // One entry that is not a local file empties the whole result, so a mixed list is refused
    // rather than partly taken.
    if (!url.isLocalFile()) return {};
    files.push_back(FromQString(url.toLocalFile()));
  }
  return files;
}
}  // namespace pelorn::ui

namespace {
DWORD KeyState(Qt::KeyboardModifiers mods) {
  return ((mods & Qt::ShiftModifier) ? MK_SHIFT : 0) | ((mods & Qt::ControlModifier) ? MK_CONTROL : 0);
}
Qt::DropAction ToAction(DROPEFFECT effect) {
  // Qt takes a single action, so with several bits set move wins over copy and copy over link: 3
  // (copy and move) gives MoveAction.
  if (effect & DROPEFFECT_MOVE) return Qt::MoveAction;
  if (effect & DROPEFFECT_COPY) return Qt::CopyAction;
  if (effect & DROPEFFECT_LINK) return Qt::LinkAction;
  return Qt::IgnoreAction;
}
POINT ToPoint(const QPointF& p) { return POINT{static_cast<LONG>(p.x()), static_cast<LONG>(p.y())}; }
// Tells the drag source whether, and how, the window takes the files.
void Answer(QDropEvent* e, DROPEFFECT effect) {
  if (effect == DROPEFFECT_NONE) {
    e->ignore();
  } else {
    e->setDropAction(ToAction(effect));
    e->accept();
  }
}
}  // namespace

CFileDropTarget::CFileDropTarget() = default;

CFileDropTarget::~CFileDropTarget() { Revoke(); }

BOOL CFileDropTarget::Register(CWnd* pWnd) {
  // m_widget is a QPointer and becomes null when the widget is destroyed, so the object can then
  // register again without Revoke.
  if (!pWnd || !pWnd->GetSafeWidget() || m_widget) return FALSE;
  m_pWnd = pWnd;
  m_widget = pWnd->GetSafeWidget();
  m_widget->setAcceptDrops(true);
  m_widget->installEventFilter(this);
  return TRUE;
}

void CFileDropTarget::Revoke() {
  if (m_widget) {
    m_widget->removeEventFilter(this);
    m_widget->setAcceptDrops(false);
  }
  m_widget = nullptr;
  m_pWnd = nullptr;
}

DROPEFFECT CFileDropTarget::OnDragEnter(CWnd*, const std::vector<std::u16string>&, DWORD, POINT) {
  return DROPEFFECT_COPY;
}

DROPEFFECT CFileDropTarget::OnDragOver(CWnd*, const std::vector<std::u16string>&, DWORD, POINT) {
  // Keeps the effect chosen on entering, so a class that overrides only OnDragEnter shows the same
  // effect for the whole drag.
  return m_effect;
}

void CFileDropTarget::OnDragLeave(CWnd*) {}

BOOL CFileDropTarget::OnDrop(CWnd*, const std::vector<std::u16string>&, DROPEFFECT, POINT) {
  return FALSE;
}

bool CFileDropTarget::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_widget.data()) return false;
  switch (event->type()) {
    case QEvent::DragEnter: {
      auto* e = static_cast<QDragEnterEvent*>(event);
      m_files = pelorn::ui::LocalFilesOf(e->mimeData());
      m_effect = m_files.empty() ? DROPEFFECT_NONE
                                 : OnDragEnter(m_pWnd, m_files, KeyState(e->modifiers()), ToPoint(e->position()));
      Answer(e, m_effect);
      return true;
    }
    case QEvent::DragMove: {
      auto* e = static_cast<QDragMoveEvent*>(event);
      if (m_files.empty()) return true;
      m_effect = OnDragOver(m_pWnd, m_files, KeyState(e->modifiers()), ToPoint(e->position()));
      Answer(e, m_effect);
      return true;
    }
    case QEvent::DragLeave:
      OnDragLeave(m_pWnd);
      m_files.clear();
      return true;
    case QEvent::Drop: {
      auto* e = static_cast<QDropEvent*>(event);
      // The list is read again from the drop event itself; m_files only serves the enter and move
      // steps.
      std::vector<std::u16string> files = pelorn::ui::LocalFilesOf(e->mimeData());
      const bool taken = !files.empty() && m_effect != DROPEFFECT_NONE &&
                         OnDrop(m_pWnd, files, m_effect, ToPoint(e->position()));
      // A drop the handler declines is answered with no effect, so the source is not told that a
      // move or copy took place.
      Answer(e, taken ? m_effect : DROPEFFECT_NONE);
      m_files.clear();
      return true;
    }
    default:
      return false;
  }
}
