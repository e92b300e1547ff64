/*
 * Runs a modal dialog of tabbed pages that the sheet refers to but does not own. DoModal builds
 * the window with a holder for each page, and ActivateAt creates a page inside its holder when it
 * is first activated. Pages and tabs share one order, so an index serves both. m_activeIndex
 * records the active page, while m_bSwitching mutes OnTabChanged when the code itself moves the
 * tabs. OK, Apply and Cancel arrive in OnCmdMsg and reach only pages that have a window.
 */
#include <pelorn/platform/ui/PropertySheet.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/FrameworkStrings.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/detail/DialogFocus.h>
#include <pelorn/platform/ui/detail/DialogWindow.h>
#include <pelorn/platform/ui/detail/PageScrollArea.h>
#include <pelorn/platform/ui/detail/ModalOwner.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

using namespace pelorn::ui;
using namespace pelorn::ui::detail;

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(AfxLoadString(nIDCaption), pParentWnd, iSelectPage) {}

CPropertySheet::CPropertySheet(const std::u16string& caption, CWnd* pParentWnd, UINT iSelectPage)
    : m_strCaption(caption), m_pParentWnd(pParentWnd) {
  m_psh.nStartPage = iSelectPage;
}

CPropertySheet::~CPropertySheet() {
  // Pages may outlive the sheet; clearing their pointer stops their destructors from calling back
  // into it.
  for (CPropertyPage* page : m_pages) page->m_pSheet = nullptr;
  DestroyWindow();
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
  // A null page or one already in the list is ignored, which keeps page indexes unique.
  if (!pPage || GetPageIndex(pPage) >= 0) return;
  pPage->m_pSheet = this;
  m_pages.push_back(pPage);
  if (m_tabs) m_tabs->addTab(NewPageHolder(pPage->GetTemplateId()), ToQString(pPage->GetTitle()));
}

void CPropertySheet::RemovePage(int nPage) {
  if (nPage < 0 || nPage >= GetPageCount()) return;
  m_pages[nPage]->m_pSheet = nullptr;
  m_pages.erase(m_pages.begin() + nPage);
  if (m_tabs) {
    // Removing the current tab makes Qt pick another and emit currentChanged, which must not run a
    // page switch while m_activeIndex is out of date.
    m_bSwitching = true;
    QWidget* holder = m_tabs->widget(nPage);
    m_tabs->removeTab(nPage);
    // removeTab only detaches the holder, so it is deleted here.
    delete holder;
    m_bSwitching = false;
    // Later pages move down by one: with page 2 active, removing page 0 makes the active index 1.
    m_activeIndex = m_tabs->currentIndex();
  }
}

void CPropertySheet::ForgetPage(CPropertyPage* page) {
  auto it = std::find(m_pages.begin(), m_pages.end(), page);
  if (it != m_pages.end()) RemovePage(static_cast<int>(it - m_pages.begin()));
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
  return nPage >= 0 && nPage < GetPageCount() ? m_pages[nPage] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const {
  auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
  return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

int CPropertySheet::GetActiveIndex() const {
  // Without a window the start page counts as the active one.
  return m_tabs ? m_activeIndex : static_cast<int>(m_psh.nStartPage);
}

BOOL CPropertySheet::SetActivePage(int nPage) {
  if (nPage < 0 || nPage >= GetPageCount()) return FALSE;
  if (!m_tabs) {
    m_psh.nStartPage = static_cast<UINT>(nPage);
    return TRUE;
  }
  if (nPage == m_activeIndex) return TRUE;
  return ActivateAt(nPage) ? TRUE : FALSE;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

void CPropertySheet::SetTitle(const std::u16string& title) {
  m_strCaption = title;
  if (GetSafeWidget()) GetSafeWidget()->setWindowTitle(ToQString(title));
}

// Leaves the old page before touching the new one, so a refusal from OnKillActive or a failed
// creation returns false with the tab and m_activeIndex unchanged. The index must be valid, as the
// new page is used without a null test.
bool CPropertySheet::ActivateAt(int index) {
  CPropertyPage* old = GetPage(m_activeIndex);
  if (old && old->GetSafeWidget() && !old->OnKillActive()) return false;
  CPropertyPage* page = GetPage(index);
  QWidget* container = PageContainer(m_tabs->widget(index));
  if (!page->GetSafeWidget()) {
    if (!page->CreatePage(container)) return false;
    container->layout()->addWidget(page->GetSafeWidget());
    // Shown now, not when the layout gets round to it, so that its controls can take the focus.
    page->GetSafeWidget()->show();
    // Tab order: the tab bar, the page's controls, then the sheet's buttons.
    MoveButtonRowLast(GetSafeWidget());
  }
  m_bSwitching = true;
  m_tabs->setCurrentIndex(index);
  m_bSwitching = false;
  // Set before OnSetActive, so that a hook asking for the active page already gets the new one.
  m_activeIndex = index;
  page->OnSetActive();
  // The user goes on working in the page, unless the tabs themselves have the focus.
  QWidget* focus = GetSafeWidget()->focusWidget();
  if (focus != m_tabs->tabBar() && page->GetSafeWidget() && !page->GetSafeWidget()->isAncestorOf(focus)) {
    if (QWidget* first = InitialFocusControl(page->GetSafeWidget())) first->setFocus(Qt::TabFocusReason);
  }
  return true;
}

void CPropertySheet::OnTabChanged(int index) {
  // Qt has already moved the tab when this signal arrives, which is why a refusal has to move it
  // back below.
  if (m_bSwitching || index == m_activeIndex) return;
  const int previous = m_activeIndex;
  if (!ActivateAt(index)) {
    // The page that is left refused: the user stays on it.
    m_bSwitching = true;
    m_tabs->setCurrentIndex(previous);
    m_bSwitching = false;
  }
}

void CPropertySheet::BuildPropPageArray() {}

int CPropertySheet::OnCreate(CREATESTRUCT*) { return 0; }

BOOL CPropertySheet::OnInitDialog() { return TRUE; }

void CPropertySheet::AddAboveTabs(QWidget*, QVBoxLayout*) {}

void CPropertySheet::BuildWindow() {
  auto* window = new DialogWindow(nullptr);
  window->setWindowTitle(ToQString(m_strCaption));
  MarkDialogRoot(window);
  AttachOwned(window);
  auto* column = new QVBoxLayout(window);
  AddAboveTabs(window, column);
  m_tabs = new QTabWidget(window);
  RoutePageKeysToWindow(m_tabs);
  m_tabs->setDocumentMode(false);
  column->addWidget(m_tabs, 1);
  for (CPropertyPage* page : m_pages)
    m_tabs->addTab(NewPageHolder(page->GetTemplateId()), ToQString(page->GetTitle()));
  // Connected after the tabs are added, because the first addTab already emits currentChanged and
  // no page should be activated yet.
  QObject::connect(m_tabs, &QTabWidget::currentChanged, window,
                   [this](int index) { OnTabChanged(index); });

  auto* box = new QDialogButtonBox(window);
  auto addButton = [&](int id, UINT text, QDialogButtonBox::ButtonRole role) {
    QPushButton* button = box->addButton(ToQString(AfxLoadString(text)), role);
    SetControlId(button, id);
    button->setAutoDefault(false);
    ConnectStandardNotifications(button);
    return button;
  };
  // Only OK is the default button, and automatic defaults are off, so focus on another button does
  // not make that one the default.
  addButton(IDOK, IDS_OK_BUTTON, QDialogButtonBox::AcceptRole)->setDefault(true);
  addButton(IDCANCEL, IDS_CANCEL_BUTTON, QDialogButtonBox::RejectRole);
  if (!(m_psh.dwFlags & PSH_NOAPPLYNOW))
    addButton(static_cast<int>(ID_APPLY_NOW), IDS_APPLY_BUTTON, QDialogButtonBox::ApplyRole)
        ->setEnabled(false);
  if (m_psh.dwFlags & PSH_HASHELP) addButton(IDHELP, IDS_HELP_BUTTON, QDialogButtonBox::HelpRole);
  column->addWidget(box);
}

INT_PTR CPropertySheet::DoModal() {
  // The list is checked before BuildPropPageArray runs, so at least one page must be added before
  // the call. A sheet that is already open also gives -1.
  if (m_pages.empty() || GetSafeWidget()) return -1;
  BuildPropPageArray();
  BuildWindow();
  CREATESTRUCT cs;
  cs.style = m_dwStyle | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  cs.dwExStyle = m_dwExStyle;
  if (OnCreate(&cs) == -1) {
    DestroyWindow();
    m_tabs = nullptr;
    return -1;
  }
  if (m_dwExStyle & WS_EX_CONTEXTHELP) SyncContextHelpButton(GetSafeWidget(), true);
  // A start page past the end is cut to the last one: 5 with three pages becomes 2.
  const int start = std::min<int>(static_cast<int>(m_psh.nStartPage), GetPageCount() - 1);
  // With -1 there is no old page to ask for permission to leave. If the start page cannot be
  // created, the first page is tried.
  m_activeIndex = -1;
  if (!ActivateAt(start)) ActivateAt(0);
  m_bModal = true;
  // -1 stands for "not ended yet". It is set before OnInitDialog so that an EndDialog call there
  // is kept and exec is skipped below.
  m_nModalResult = -1;
  OnInitDialog();
  auto* window = static_cast<QDialog*>(GetSafeWidget());
  QWidget* owner = ModalOwnerWindow(m_pParentWnd ? m_pParentWnd->GetSafeWidget() : nullptr);
  PlaceOver(window, owner);
  ModalOwnerGuard ownerDisabled(owner);
  if (m_nModalResult == -1) {
    ModalIdleKicker idle(this, window);
    window->exec();
  }
  m_bModal = false;
  // The next DoModal reopens on the page the user left; max turns "no active page" (-1) into 0.
  m_psh.nStartPage = static_cast<UINT>(std::max(0, m_activeIndex));
  DestroyWindow();
  // The tab widget died with the window, and other methods take a non-null m_tabs to mean that the
  // sheet is open.
  m_tabs = nullptr;
  m_activeIndex = -1;
  return m_nModalResult;
}

void CPropertySheet::EndDialog(int nResult) {
  m_nModalResult = nResult;
  if (auto* dialog = qobject_cast<QDialog*>(GetSafeWidget())) {
    if (m_bModal) dialog->done(nResult);
  }
}

bool CPropertySheet::ApplyAll() {
  for (CPropertyPage* page : m_pages) {
    if (!page->GetSafeWidget()) continue;
    if (!page->OnApply()) {
      // The refusing page is brought forward and the loop stops. Pages before it stay applied;
      // nothing is rolled back.
      SetActivePage(page);
      return false;
    }
    page->m_bModified = false;
  }
  UpdateApplyButton();
  return true;
}

BOOL CPropertySheet::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  // Handlers found by the base class come first and can replace the button handling below.
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (nCode != static_cast<int>(BN_CLICKED)) return FALSE;
  CPropertyPage* active = GetActivePage();
  if (nID == static_cast<UINT>(IDOK) || nID == ID_APPLY_NOW) {
    // Only the active page is asked here, since ActivateAt asks the others when they are left. A
    // refusal still returns TRUE because the command has been dealt with.
    if (active && active->GetSafeWidget() && !active->OnKillActive()) return TRUE;
    if (!ApplyAll()) return TRUE;
    if (nID == static_cast<UINT>(IDOK)) EndDialog(IDOK);
    return TRUE;
  }
  if (nID == static_cast<UINT>(IDCANCEL)) {
    // Cancel gives pages no veto: OnReset returns nothing and the sheet ends regardless.
    for (CPropertyPage* page : m_pages) {
      if (page->GetSafeWidget()) page->OnReset();
    }
    EndDialog(IDCANCEL);
    return TRUE;
  }
  return FALSE;
}

void CPropertySheet::UpdateApplyButton() {
  QWidget* apply = GetDlgItemWidget(static_cast<int>(ID_APPLY_NOW));
  // There is no button before the window is built or when PSH_NOAPPLYNOW is set.
  if (!apply) return;
  const bool any = std::any_of(m_pages.begin(), m_pages.end(),
                               [](const CPropertyPage* p) { return p->IsModified(); });
  apply->setEnabled(any);
}

void CPropertySheet::OnExStyleChanged(DWORD oldStyle, DWORD newStyle) {
  // The XOR keeps only the bits that changed, so the button is touched only when WS_EX_CONTEXTHELP
  // itself flips.
  if ((oldStyle ^ newStyle) & WS_EX_CONTEXTHELP)
    SyncContextHelpButton(GetSafeWidget(), (newStyle & WS_EX_CONTEXTHELP) != 0);
}
