#include <pelorn/options_dialog/OptsViewPage.h>

#include <QColor>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QWidget>

#include <pelorn/options_dialog/OptionExchange.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/Prompts.h>
#include <pelorn/platform/ui/StandardMessages.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/settings/GlobalOptionListener.h>

#include "OptionBindings.h"

#include "StringList.h"

namespace {
// An entry's distance from this number is its index in the list, the value kept in m_nTabMaxWidth:
// 1312 is index 2.
constexpr UINT IDS_TAB_WIDTH_FIRST = 1310;  // 1310..1313: the tab-width entries
constexpr UINT IDS_INVALID_PATH = 64401;

// A COLORREF has red in its lowest byte, so 0x00FF0000 becomes QColor(0, 0, 255), blue.
QColor ToQColor(COLORREF c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
}  // namespace

COptsViewPage::COptsViewPage(CGlobalOptionListener* pListener)
    : COptsViewPage(pListener, &CGlobalOption::GetInstance()) {}

COptsViewPage::COptsViewPage(CGlobalOptionListener* pListener, CGlobalOption* record)
    : CAdvPropertyPage(IDD_OPTS_VIEW), m_pListener(pListener), m_pRecord(record) {
  m_strHelpSection = u"9";
  m_strHelpTopic = u"5";
  if (m_pRecord) {
    m_pRecord->m_nSavedTransparent = m_pRecord->Transparent;
    m_pRecord->m_nSavedTransPercent = m_pRecord->TransPercent;
  }
  OnControl(IDC_VIEW_TRANSPARENT, BN_CLICKED, [this] { OnBnClickedTransparent(); });
  OnControl(IDC_VIEW_TAB_COLOR_CHOOSE, BN_CLICKED, [this] { OnBnClickedChooseColor(); });
  // The swatch is a button too: a click, Enter or Space on it opens the chooser.
  OnControl(IDC_VIEW_TAB_COLOR, BN_CLICKED, [this] { OnBnClickedChooseColor(); });
  OnControl(IDC_VIEW_TAB_COLOR_DEFAULT, BN_CLICKED, [this] { OnBnClickedDefaultColor(); });
  OnControlNotify(IDC_VIEW_PERCENT, NM_CUSTOMDRAW, [this](NMHDR*, LRESULT* result) {
    OnSliderRedraw();
    if (result) *result = 0;
  });
}

void COptsViewPage::DDV_ValidPath(CDataExchange* pDX, int nIDC, const std::u16string& path) {
  // An earlier check has already failed this exchange, so no second message is shown.
  if (pDX->Failed()) return;
  if (!path.empty() && (!pDX->m_bSaveAndValidate || DoesFileExist(path))) return;
  AfxMessageBox(csFmt(AfxLoadString(IDS_INVALID_PATH), path), MB_OK | MB_ICONWARNING);
  pDX->PrepareEditCtrl(nIDC);
  pDX->Fail();
}

void COptsViewPage::DoDataExchange(CDataExchange* pDX) {
  CAdvPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_VIEW_PERCENT, m_sliderPercent);
  DDX_Control(pDX, IDC_VIEW_TAB_WIDTH, m_cbTabWidth);
  pelorn::ExchangeOptions(pDX, *this);
}

BOOL COptsViewPage::OnInitDialog() {
  m_bFilling = true;
  pelorn::ui::FillWithStrings(*this, IDC_VIEW_TAB_WIDTH, IDS_TAB_WIDTH_FIRST, 4);
  CAdvPropertyPage::OnInitDialog();
  ShowPercent(m_sliderPercent.GetPos());
  EnableTransparencyControls(m_bTransparent ? TRUE : FALSE);
  ShowTabColor();
  m_bFilling = false;
  return TRUE;
}

void COptsViewPage::ShowTabColor() {
  CWnd* swatch = GetDlgItem(IDC_VIEW_TAB_COLOR);
  if (!swatch) return;
  // A screen reader reads the colour the swatch shows with it.
  if (QWidget* w = swatch->GetSafeWidget(); w && m_pListener)
    w->setAccessibleDescription(ToQColor(ShownTabColor()).name());
  swatch->RedrawWindow();
}

void COptsViewPage::EnableTransparencyControls(BOOL enable) {
  for (int id : {IDC_VIEW_PERCENT, IDC_VIEW_PERCENT_LABEL, IDC_VIEW_PERCENT_CAPTION})
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

void COptsViewPage::ShowPercent(int percent) { SetDlgItemText(IDC_VIEW_PERCENT_LABEL, csFmt(u"%d%%", percent)); }

void COptsViewPage::OnBnClickedTransparent() {
  // m_bTransparent is left alone here; it follows at the next saving exchange.
  const int on = IsDlgButtonChecked(IDC_VIEW_TRANSPARENT) == BST_CHECKED ? 1 : 0;
  EnableTransparencyControls(on);
  if (!m_pRecord) return;
  // The listener is given the record's value, so the record must catch up first: with the slider
  // at 45 and the record at 60, it becomes 45.
  if (on && m_sliderPercent.GetPos() != m_pRecord->TransPercent) m_pRecord->TransPercent = m_sliderPercent.GetPos();
  if (m_pListener) m_pListener->OnTransparencyChanged(m_pRecord->TransPercent, on);
}

void COptsViewPage::OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar) {
  ShowPercent(m_sliderPercent.GetPos());
  CAdvPropertyPage::OnHScroll(nSBCode, nPos, pScrollBar);
}

void COptsViewPage::OnSliderRedraw() {
  // A repaint may arrive while the page is being filled or before the slider is bound to its
  // member.
  if (m_bFilling || !m_pRecord || !m_sliderPercent.GetSafeWidget()) return;
  const int position = m_sliderPercent.GetPos();
  // Many repaints come without a move, from a focus change for instance; they must not reach the
  // listener.
  if (position == m_pRecord->TransPercent) return;
  m_pRecord->TransPercent = position;
  if (m_pListener) m_pListener->OnTransparencyPercentChanged(m_pRecord->TransPercent);
}

COLORREF COptsViewPage::HostDefaultTabColor() const { return m_pListener ? m_pListener->GetDefaultTabColor() : 0; }

COLORREF COptsViewPage::ShownTabColor() const {
  if (m_nTabDefaultColor != 0 || !m_pListener) return static_cast<COLORREF>(m_nTabDefaultColor);
  return HostDefaultTabColor();
}

void COptsViewPage::OnDrawItem(int nIDCtl, DRAWITEMSTRUCT* pDrawItem) {
  if (nIDCtl != IDC_VIEW_TAB_COLOR || !pDrawItem || !pDrawItem->painter) {
    CAdvPropertyPage::OnDrawItem(nIDCtl, pDrawItem);
    return;
  }
  if (!m_pListener) return;
  const RECT& r = pDrawItem->rcItem;
  QPainter& painter = *pDrawItem->painter;
  // The added 1 includes the right and bottom edges: left 0 and right 48 give a width of 49.
  const QRect area(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
  painter.fillRect(area, ToQColor(ShownTabColor()));
  if (pDrawItem->itemState & ODS_FOCUS) {
    QPen pen(Qt::black, 1, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // drawRect with a pen one pixel wide reaches one pixel beyond the width. In an area 49 wide
    // the frame therefore runs from column 2 to column 46, two pixels clear on both sides.
    painter.drawRect(area.adjusted(2, 2, -3, -3));
  }
}

void COptsViewPage::OnBnClickedChooseColor() {
  if (!m_pListener) return;
  const COLORREF start = ShownTabColor();
  pelorn::ui::ColorRequest request;
  request.owner = GetSafeHwnd();
  request.initial = start;
  COLORREF chosen = start;
  if (!pelorn::ui::PromptColor(request, chosen) || chosen == start) return;
  m_nTabDefaultColor = static_cast<int>(chosen);
  ShowTabColor();
}

void COptsViewPage::OnBnClickedDefaultColor() {
  if (m_nTabDefaultColor == 0) return;
  // A chosen colour other than the default goes: the user says so first.
  const COLORREF chosen = ShownTabColor();
  const COLORREF standard = HostDefaultTabColor();
  if (chosen != standard &&
      !ConfirmDiscard(csFmt(AfxLoadString(IDS_VIEW_RESET_TAB_COLOR_QUESTION), ToQColor(chosen).name().toStdU16String(),
                            ToQColor(standard).name().toStdU16String()),
                      GetSafeHwnd()))
    return;
  m_nTabDefaultColor = 0;
  ShowTabColor();
}
