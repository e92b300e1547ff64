#include <pelorn/platform/ui/Dialog.h>

#include <QApplication>

#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/TemplateBuilder.h>
#include <pelorn/platform/ui/detail/DialogFocus.h>
#include <pelorn/platform/ui/detail/DialogWindow.h>
#include <pelorn/platform/ui/detail/ModalOwner.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

using namespace pelorn::ui;
using namespace pelorn::ui::detail;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

// The derived part is already gone here, so a virtual call made during this DestroyWindow reaches
// CDialog's version at most.
CDialog::~CDialog() { DestroyWindow(); }

QWidget* CDialog::ParentWidgetForWindow() const {
  return ModalOwnerWindow(m_pParentWnd ? m_pParentWnd->GetSafeWidget() : nullptr);
}

BOOL CDialog::CreateFromTemplate(UINT nIDTemplate, QWidget* parentWidget, DWORD style) {
  const DialogTemplateInfo* info = FindDialogTemplate(nIDTemplate);
  if (!info || GetSafeWidget()) return FALSE;
  m_nIDTemplate = nIDTemplate;
  CREATESTRUCT cs;
  cs.style = style;
  cs.hwndParent = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
  if (!PreCreateWindow(cs)) return FALSE;
  QWidget* widget = nullptr;
  if ((cs.style & WS_CHILD) && parentWidget) {
    widget = new QWidget(parentWidget);
  } else {
    widget = new DialogWindow(parentWidget);
    widget->setWindowTitle(ToQString(AfxTranslateText(info->caption)));
  }
  MarkDialogRoot(widget);
  AttachOwned(widget);
  m_dwStyle = cs.style;
  m_dwExStyle = cs.dwExStyle;
  CTemplateBuilder builder(widget);
  if (info->build) info->build(builder);
  if (OnCreate(&cs) == -1) {
    DestroyWindow();
    return FALSE;
  }
  if (m_dwExStyle & WS_EX_CONTEXTHELP) SyncContextHelpButton(widget, true);
  return TRUE;
}

INT_PTR CDialog::DoModal() {
  QWidget* owner = ParentWidgetForWindow();
  if (!CreateFromTemplate(m_nIDTemplate, nullptr, WS_POPUP | WS_CAPTION | WS_SYSMENU)) return -1;
  auto* window = static_cast<QDialog*>(GetSafeWidget());
  PlaceOver(window, owner);
  ModalOwnerGuard ownerDisabled(owner);
  m_bModal = true;
  m_bEnded = false;
  m_nModalResult = -1;
  OnInitDialog();
  // Controls a dialog makes in OnInitDialog come before its button row.
  if (GetSafeWidget()) MoveButtonRowLast(GetSafeWidget());
  // The first input control has the focus, unless OnInitDialog put it elsewhere.
  if (GetSafeWidget() && !window->focusWidget()) {
    if (QWidget* first = InitialFocusControl(window)) first->setFocus(Qt::TabFocusReason);
  }
  if (!m_bEnded && GetSafeWidget()) {
    ModalIdleKicker idle(this, window);
    window->exec();
  }
  m_bModal = false;
  DestroyWindow();
  return m_nModalResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  if (pParentWnd) m_pParentWnd = pParentWnd;
  QWidget* parent = m_pParentWnd ? m_pParentWnd->GetSafeWidget() : nullptr;
  const DWORD style = parent ? (WS_CHILD | WS_VISIBLE) : (WS_POPUP | WS_CAPTION | WS_SYSMENU);
  if (!CreateFromTemplate(nIDTemplate, parent, style)) return FALSE;
  m_bModal = false;
  OnInitDialog();
  if (GetSafeWidget()) MoveButtonRowLast(GetSafeWidget());
  // A window of its own is always shown; a child only with WS_VISIBLE, which PreCreateWindow may
  // take away.
  if (GetSafeWidget() && (m_dwStyle & WS_VISIBLE || !(m_dwStyle & WS_CHILD)))
    GetSafeWidget()->show();
  return TRUE;
}

void CDialog::EndDialog(int nResult) {
  // Stored in the object, so the result survives the widget and also counts when given before exec
  // starts.
  m_nModalResult = nResult;
  m_bEnded = true;
  QWidget* widget = GetSafeWidget();
  if (!widget) return;
  if (m_bModal) {
    if (auto* dialog = qobject_cast<QDialog*>(widget)) dialog->done(nResult);
  } else {
    // Hiding keeps the widget attached, so a later Create fails until DestroyWindow has run.
    widget->hide();
  }
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
  // A new exchange for each call, so an earlier failure does not carry over.
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return dx.Failed() ? FALSE : TRUE;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
  if (pWndCtrl) pWndCtrl->SetFocus();
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A failed save leaves the dialog open, with the focus already on the control at fault.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

int CDialog::OnCreate(CREATESTRUCT*) { return 0; }

BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  // The base class goes first, so a handler found there for IDOK or IDCANCEL takes the place of
  // OnOK or OnCancel.
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (nCode != static_cast<int>(BN_CLICKED)) return FALSE;
  if (nID == static_cast<UINT>(IDOK)) {
    OnOK();
    return TRUE;
  }
  if (nID == static_cast<UINT>(IDCANCEL)) {
    OnCancel();
    return TRUE;
  }
  return FALSE;
}

void CDialog::OnExStyleChanged(DWORD oldStyle, DWORD newStyle) {
  // The exclusive or leaves just the bits that changed, so other style changes do not touch the
  // button.
  if ((oldStyle ^ newStyle) & WS_EX_CONTEXTHELP)
    SyncContextHelpButton(GetSafeWidget(), (newStyle & WS_EX_CONTEXTHELP) != 0);
}
