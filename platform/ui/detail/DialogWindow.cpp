#include <pelorn/platform/ui/detail/DialogWindow.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/FrameworkStrings.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/Wnd.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

namespace pelorn::ui::detail {

DialogWindow::DialogWindow(QWidget* parent) : QDialog(parent) {
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void DialogWindow::accept() {
  if (CWnd* wnd = Wrapper(this)) wnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

void DialogWindow::reject() {
  if (CWnd* wnd = Wrapper(this))
    wnd->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  else
    QDialog::reject();
}

namespace {
QDialogButtonBox* FindBox(QWidget* root) {
  for (QObject* child : root->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (!w || w->isWindow() || IsDialogRoot(w)) continue;
    if (auto* box = qobject_cast<QDialogButtonBox*>(w)) return box;
    if (QDialogButtonBox* found = FindBox(w)) return found;
  }
  return nullptr;
}
constexpr const char* kHelpButtonName = "pelornContextHelp";
}  // namespace

QDialogButtonBox* FindButtonBox(QWidget* root) { return root ? FindBox(root) : nullptr; }

void SyncContextHelpButton(QWidget* root, bool show) {
  QDialogButtonBox* box = FindButtonBox(root);
  if (!box) return;
  auto* button = box->findChild<QPushButton*>(QString::fromLatin1(kHelpButtonName));
  if (!show) {
    if (button) button->hide();
    return;
  }
  if (!button) {
    button = box->addButton(ToQString(AfxLoadString(IDS_HELP_BUTTON)), QDialogButtonBox::HelpRole);
    button->setObjectName(QString::fromLatin1(kHelpButtonName));
    button->setAutoDefault(false);
    QPointer<QWidget> window = root;
    QObject::connect(button, &QPushButton::clicked, button, [window] {
      if (CWnd* wnd = window ? Wrapper(window) : nullptr)
        wnd->SendMessage(WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
    });
  }
  button->show();
}

ModalIdleKicker::ModalIdleKicker(CWnd* wnd, QWidget* modal) {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
  if (!dispatcher) return;
  QPointer<QWidget> guard = modal;
  m_block = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, modal,
                             [this, wnd, guard] {
                               if (!m_armed || !guard) return;
                               if (QApplication::activeModalWidget() != guard.data()) return;
                               m_armed = false;
                               wnd->SendMessage(WM_KICKIDLE, 0, 0);
                             });
  m_awake = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, modal,
                             [this] { m_armed = true; });
}

ModalIdleKicker::~ModalIdleKicker() {
  QObject::disconnect(m_block);
  QObject::disconnect(m_awake);
}

}  // namespace pelorn::ui::detail
