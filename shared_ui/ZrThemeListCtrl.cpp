/*
 * Gives a list control the theme's background and a uniform header when it is attached, and
 * answers queries about its run-time class.
 */
#include <pelorn/shared_ui/ZrThemeListCtrl.h>

#include <QHeaderView>
#include <QWidget>

#include <pelorn/shared_ui/ZrVisualManagerWindows.h>

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  // Compares addresses, not names, so each class needs a single descriptor object. A null argument
  // matches nothing and gives FALSE.
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
    if (c == pBaseClass) return TRUE;
  }
  return FALSE;
}

const CRuntimeClass CZrThemeListCtrl::classCZrThemeListCtrl{"CZrThemeListCtrl", nullptr};

CZrThemeListCtrl::CZrThemeListCtrl() = default;
CZrThemeListCtrl::~CZrThemeListCtrl() = default;

const CRuntimeClass* CZrThemeListCtrl::GetRuntimeClass() const { return &classCZrThemeListCtrl; }

void CZrThemeListCtrl::OnNcPaint() {
  // The frame is the style's; the list area takes the theme's background.
  const COLORREF bk = CZrVisualManagerWindows::GetThis()->GetThemeColor(u"List", u"BackgroundColor");
  // The colour of the theme current at this moment; the text colour is not touched here.
  SetBkColor(bk);
}

CHeaderCtrl* CZrThemeListCtrl::GetHeaderCtrl() { return CListCtrl::GetHeaderCtrl(); }

void CZrThemeListCtrl::InitHeader() {
  CHeaderCtrl* header = GetHeaderCtrl();
  if (!header) return;
  if (auto* view = qobject_cast<QHeaderView*>(header->GetSafeWidget())) {
    view->setSectionsClickable(true);
    view->setHighlightSections(false);
    view->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
}

// The base class attaches first, then the header and background are set. Both steps are virtual,
// so a derived class can replace either.
void CZrThemeListCtrl::PreSubclassWindow() {
  CListCtrl::PreSubclassWindow();
  InitHeader();
  OnNcPaint();
}
