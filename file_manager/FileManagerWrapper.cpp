#include <pelorn/file_manager/FileManagerWrapper.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QWidget>

#include <pelorn/file_manager/FileManagerRequests.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/shared_ui/ZrVisualManagerWindows.h>

namespace {

constexpr int kProgressHeight = 4;  // pixels, not scaled

const pelorn::DefaultStrings kStrings{
    {IDS_FILE_MANAGER_HINT,
     u"No remote folder is open.\nOpen an SFTP session to browse its files here.\n"
     u"Double-click to open the session's file manager."},
};

QColor ThemeColour(const char16_t* section, const char16_t* key) {
  const COLORREF c = CZrVisualManagerWindows::GetThis()->GetThemeColor(section, key);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The pane's own widget: it hands painting and double-clicks to its window object.
class PaneWidget : public QWidget {
 public:
  PaneWidget(CFileManagerWrapper* pane, QWidget* parent) : QWidget(parent), m_pane(pane) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    m_pane->OnEraseBkgnd(&painter);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    const QPoint p = event->position().toPoint();
    m_pane->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(p.x(), p.y()));
  }

 private:
  CFileManagerWrapper* m_pane;
};

}  // namespace

CFileManagerWrapper::CFileManagerWrapper() : m_DropTarget(&m_wndList) {}

// The children go with the pane's widget.
CFileManagerWrapper::~CFileManagerWrapper() {
  m_DropTarget.Revoke();
}

BOOL CFileManagerWrapper::Create(CWnd* pParentWnd, UINT nID) {
  if (GetSafeWidget()) return FALSE;
  QWidget* parent = pParentWnd ? pParentWnd->GetSafeWidget() : nullptr;
  if (pParentWnd && !parent) return FALSE;
  AttachOwned(new PaneWidget(this, parent));
  if (!GetSafeWidget()) return FALSE;
  SetDlgCtrlID(static_cast<int>(nID));

  if (!m_wndList.Create(this, IDC_FILE_MANAGER_LIST, nullptr)) return FALSE;
  m_wndList.SetSortDescent(0);
  m_wndList.SetExtendedStyle(m_wndList.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP |
                             LVS_EX_DOUBLEBUFFER);
  m_DropTarget.Register(this);

  auto* bar = new QProgressBar(GetSafeWidget());
  bar->setTextVisible(false);
  bar->setAccessibleName(pelorn::ui::Translated(u"Transfer progress"));
  if (!m_wndProgress.Attach(bar)) return FALSE;
  m_wndProgress.SetDlgCtrlID(IDC_FILE_MANAGER_PROGRESS);
  m_wndProgress.SetRange32(0, 100);
  m_wndProgress.ShowWindow(SW_HIDE);

  // The list follows the application's dark theme.
  if (CZrVisualManagerWindows::GetThis()->IsDarkTheme()) ZrSetDarkTheme(m_wndList);
  const QSize size = GetSafeWidget()->size();
  MoveWindow(size.width(), size.height());
  return TRUE;
}

void CFileManagerWrapper::ShowFMListCtrl(BOOL bShow) {
  m_bShowList = bShow ? 1 : 0;
  m_wndList.ShowWindow(m_bShowList ? SW_SHOW : SW_HIDE);
  if (QWidget* w = GetSafeWidget()) w->update();
}

void CFileManagerWrapper::ShowProgressCtrl(BOOL bShow) {
  m_bShowProgress = bShow ? 1 : 0;
  m_wndProgress.ShowWindow(m_bShowProgress ? SW_SHOW : SW_HIDE);
  if (QWidget* w = GetSafeWidget()) MoveWindow(w->width(), w->height());
}

void CFileManagerWrapper::MoveWindow(int cx, int cy) {
  const int bar = m_bShowProgress ? kProgressHeight : 0;
  if (QWidget* list = m_wndList.GetSafeWidget()) list->setGeometry(0, 0, cx, std::max(0, cy - bar));
  if (QWidget* progress = m_wndProgress.GetSafeWidget()) progress->setGeometry(0, cy - bar, cx, bar);
}

void CFileManagerWrapper::OnSize(UINT, int cx, int cy) { MoveWindow(cx, cy); }

void CFileManagerWrapper::SetProgress(int nPos) {
  if (!m_bShowProgress) ShowProgressCtrl(TRUE);
  m_nLastProgress = 0;
  if (nPos != 0) {
    m_nLastProgress = static_cast<std::uint64_t>(nPos);
    m_wndProgress.SetPos(nPos);
  }
}

void CFileManagerWrapper::SetProgressBySize(const std::u16string& path, std::uint64_t transferred) {
  if (!m_bShowProgress) ShowProgressCtrl(TRUE);
  if (path != m_strProgressFile) {
    m_strProgressFile = path;
    m_nProgressFileSize = m_wndList.GetFileSizeFromFullPath(path);
  }
  const std::uint64_t percent =
      m_nProgressFileSize == 0 || transferred >= m_nProgressFileSize
          ? 100
          : static_cast<std::uint64_t>(static_cast<double>(transferred) / static_cast<double>(m_nProgressFileSize) * 100);
  if (percent == m_nLastProgress) return;
  m_nLastProgress = percent;
  m_wndProgress.SetPos(static_cast<int>(percent));
}

void CFileManagerWrapper::SetFontRef(const QFont* pFont) {
  m_pFont = pFont;
  if (QWidget* w = GetSafeWidget()) w->repaint();
}

BOOL CFileManagerWrapper::OnEraseBkgnd(QPainter* pDC) {
  QWidget* widget = GetSafeWidget();
  if (m_bShowList || !pDC || !widget) return FALSE;
  const QRect client = widget->rect();
  pDC->fillRect(client, ThemeColour(u"List", u"BackgroundColor"));
  pDC->save();
  pDC->setFont(m_pFont ? *m_pFont : QFontDatabase::systemFont(QFontDatabase::GeneralFont));
  pDC->setPen(ThemeColour(u"Edit", u"HintTextColor"));
  // Left-aligned from the top, broken only at the text's own line breaks, each line that does
  // not fit ending in an ellipsis.
  const QRect area = client.adjusted(10, 10, 0, 0);
  const QFontMetrics metrics = pDC->fontMetrics();
  int y = area.top();
  for (const QString& line : pelorn::ui::ToQString(AfxLoadString(IDS_FILE_MANAGER_HINT)).split(QLatin1Char('\n'))) {
    if (y >= area.bottom()) break;
    const QString shown = metrics.elidedText(line, Qt::ElideRight, std::max(0, area.width()));
    pDC->drawText(QRect(area.left(), y, area.width(), metrics.height()), Qt::AlignLeft | Qt::AlignTop, shown);
    y += metrics.lineSpacing();
  }
  pDC->restore();
  return TRUE;
}

void CFileManagerWrapper::OnLButtonDblClk(UINT, POINT) {
  if (m_bShowList) return;
  const HWND core = m_wndList.GetCoreFrameWnd();
  ::PostMessage(m_wndList.GetViewerFrameWnd(), pelorn::FileManagerOpMessage(), pelorn::kOpPaneDoubleClick,
                reinterpret_cast<LPARAM>(core));
  ::PostMessage(core, pelorn::FileManagerOpMessage(), pelorn::kOpPaneDoubleClick, 1);
}

LRESULT CFileManagerWrapper::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDBLCLK) {
    OnLButtonDblClk(static_cast<UINT>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
