/*
 * Builds the pane around the file list and lays out its parts by hand: a filter box above the
 * list, a status line with a button and a progress bar below it. Create must come first, since it
 * makes the widgets the other methods work on. A typed key goes through FilterKeys into the box,
 * whose text change sets the list's filter; the list then tells its listener, and UpdateStatus
 * refreshes the counts and the layout. While the list is hidden, the pane paints a hint in its
 * place and passes double-clicks on to the host's frame windows.
 */
#include <pelorn/file_manager/FileManagerWrapper.h>

#include <QAbstractItemView>
#include <QChildEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QShortcut>
#include <QToolButton>
#include <QTreeView>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QWidget>

#include <pelorn/file_manager/FileManagerRequests.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/detail/ListWidget.h>
#include <pelorn/shared_ui/ZrVisualManagerWindows.h>

namespace {

constexpr int kProgressHeight = 4;  // pixels, not scaled

constexpr UINT IDS_FILE_MANAGER_FILTER_PLACEHOLDER = 64252;
constexpr UINT IDS_FILE_MANAGER_SHOWN_OF = 64253;
constexpr UINT IDS_FILE_MANAGER_IGNORED_HIDDEN = 64254;
constexpr UINT IDS_FILE_MANAGER_IGNORED_SHOWN = 64255;
constexpr UINT IDS_FILE_MANAGER_IGNORED_SHOW = 64256;
constexpr UINT IDS_FILE_MANAGER_IGNORED_HIDE = 64257;
constexpr UINT IDS_FILE_MANAGER_IGNORED_SHOW_NAME = 64258;
constexpr UINT IDS_FILE_MANAGER_IGNORED_HIDE_NAME = 64259;

// UpdateStatus fills the %d places in this order: rows shown, then entries listed. Another wording
// has to keep their number and order.
const pelorn::DefaultStrings kStrings{
    {IDS_FILE_MANAGER_HINT,
     u"No remote folder is open.\nOpen an SFTP session to browse its files here.\n"
     u"Double-click to open the session's file manager."},
    {IDS_FILE_MANAGER_FILTER_PLACEHOLDER, u"Filter names"},
    {IDS_FILE_MANAGER_SHOWN_OF, u"%d of %d shown"},
    {IDS_FILE_MANAGER_IGNORED_HIDDEN, u"%d hidden by the ignore list"},
    {IDS_FILE_MANAGER_IGNORED_SHOWN, u"%d shown from the ignore list"},
    {IDS_FILE_MANAGER_IGNORED_SHOW, u"Show"},
    {IDS_FILE_MANAGER_IGNORED_HIDE, u"Hide"},
    {IDS_FILE_MANAGER_IGNORED_SHOW_NAME, u"Show the entries the ignore list hides"},
    {IDS_FILE_MANAGER_IGNORED_HIDE_NAME, u"Hide the entries the ignore list matches"},
};

// Typing a name in the list opens the filter box with what was typed; Escape in the box, or
// in the list while the box is open, closes it; Down in the box goes to the rows. It watches
// the list's views, also one the list makes later (the icon and list views' view, made when
// first shown, is polished before it takes a key).
class FilterKeys : public QObject {
 public:
  FilterKeys(CFileManagerWrapper* pane, QObject* parent) : QObject(parent), m_pane(pane) {}

 protected:
  // One object serves both the box and the list's views, told apart by `watched`. Returning true
  // swallows the key; false lets the widget handle it as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildPolished && watched == m_pane->m_wndList.GetSafeWidget()) {
      if (auto* view = qobject_cast<QAbstractItemView*>(static_cast<QChildEvent*>(event)->child()))
        view->installEventFilter(this);  // once: a filter installed again only moves to the front
      return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QLineEdit* box = m_pane->FilterBox();
    if (watched == box) {
      if (key->key() == Qt::Key_Down) {
        m_pane->m_wndList.SetFocus();
        return true;
      }
      if (key->key() != Qt::Key_Escape) return false;
      m_pane->CloseFilter();
      return true;
    }
    // With the box closed or a name being edited, Escape falls through to the tests below; its
    // text is not printable, so the list gets the key.
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && box->isVisible() &&
        !m_pane->m_wndList.IsEditingLabel()) {
      m_pane->CloseFilter();
      return true;
    }
    // In the list: a printable character without Ctrl or Alt, while no name is edited.
    const QString text = key->text();
    // Shift is left out of this test, so capital letters still start or extend a filter.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // Arrow and function keys carry no text, and Enter and Delete carry control characters, so
    // they stay with the list, as does the space bar.
    if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace()) return false;
    if (m_pane->m_wndList.IsEditingLabel()) return false;
    // The two branches leave the cursor differently for the insert below. With "re" in an open
    // box, typing "a" gives "rea", because end(false) drops any selection; OpenFilter selects the
    // old text, so there the character replaces it.
    if (box->isVisible()) {  // typed on: added to what the box holds
      box->setFocus(Qt::OtherFocusReason);
      box->end(false);
    } else {
      m_pane->OpenFilter();
    }
    // The insert emits textChanged, which filters the list at once; no separate call is needed.
    box->insert(text);
    return true;
  }

 private:
  CFileManagerWrapper* m_pane;
};

// A COLORREF holds red in its low byte, unlike Qt's packed colours, so the channels are taken out
// one by one.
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

// The drop target is given the list's address here, while the list's window is made only in
// Create.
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

  // The list starts without a core frame. The host has to set it and the viewer frame on the list,
  // as OnLButtonDblClk reads both from there.
  if (!m_wndList.Create(this, IDC_FILE_MANAGER_LIST, nullptr)) return FALSE;
  m_wndList.SetSortDescent(0);
  // Added to the styles already set, so those the list chose for itself are kept.
  m_wndList.SetExtendedStyle(m_wndList.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP |
                             LVS_EX_DOUBLEBUFFER);
  m_DropTarget.Register(this);

  auto* bar = new QProgressBar(GetSafeWidget());
  bar->setTextVisible(false);
  bar->setAccessibleName(pelorn::ui::Translated(u"Transfer progress"));
  if (!m_wndProgress.Attach(bar)) return FALSE;
  m_wndProgress.SetDlgCtrlID(IDC_FILE_MANAGER_PROGRESS);
  // The range matches the whole percentages that SetProgressBySize computes.
  m_wndProgress.SetRange32(0, 100);
  m_wndProgress.ShowWindow(SW_HIDE);

  // Needs the list's widgets to exist, because it installs the key filter on them.
  CreateFilterControls();
  // The list follows the application's dark theme.
  if (CZrVisualManagerWindows::GetThis()->IsDarkTheme()) ZrSetDarkTheme(m_wndList);
  // The first layout uses the widget's present size and does not wait for a size message.
  const QSize size = GetSafeWidget()->size();
  MoveWindow(size.width(), size.height());
  return TRUE;
}

// The flag also decides whether OnEraseBkgnd paints the hint and whether a double-click counts, so
// the pane is repainted after each change.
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

// Gives each visible part its height and the list the rest. For a 300 by 200 pane with a 24 pixel
// filter box, a 20 pixel status line and the progress bar, the list gets y 24 and height 152, the
// status line y 176 and the bar y 196.
void CFileManagerWrapper::MoveWindow(int cx, int cy) {
  const int bar = m_bShowProgress ? kProgressHeight : 0;
  // isVisibleTo asks whether the box would show if the pane did, so the layout is also right while
  // the pane itself is still hidden.
  const int filter = m_filterBox && m_filterBox->isVisibleTo(GetSafeWidget()) ? m_filterBox->sizeHint().height() : 0;
  const int status = m_status && m_status->isVisibleTo(GetSafeWidget())
                         ? std::max(m_status->sizeHint().height(), m_ignoredButton->sizeHint().height())
                         : 0;
  if (filter) m_filterBox->setGeometry(0, 0, cx, filter);
  // In a pane too low for all parts the height stops at 0 and never goes negative.
  if (QWidget* list = m_wndList.GetSafeWidget()) list->setGeometry(0, filter, cx, std::max(0, cy - bar - filter - status));
  if (status) {
    const int button = m_ignoredButton->isVisibleTo(GetSafeWidget()) ? m_ignoredButton->sizeHint().width() : 0;
    m_status->setGeometry(4, cy - bar - status, std::max(0, cx - 8 - button), status);
    m_ignoredButton->setGeometry(cx - button, cy - bar - status, button, status);
  }
  if (QWidget* progress = m_wndProgress.GetSafeWidget()) progress->setGeometry(0, cy - bar, cx, bar);
}

void CFileManagerWrapper::Relayout() {
  if (QWidget* w = GetSafeWidget()) MoveWindow(w->width(), w->height());
}

void CFileManagerWrapper::CreateFilterControls() {
  QWidget* pane = GetSafeWidget();
  m_filterBox = new QLineEdit(pane);
  const QString filterName = pelorn::ui::ToQString(AfxLoadString(IDS_FILE_MANAGER_FILTER_PLACEHOLDER));
  m_filterBox->setPlaceholderText(filterName);
  m_filterBox->setAccessibleName(filterName);
  m_filterBox->setClearButtonEnabled(true);
  m_filterBox->hide();
  // Typing, the clear button and CloseFilter all reach the list through this one signal. The
  // pane's widget is the context object, so the connection ends with it.
  QObject::connect(m_filterBox, &QLineEdit::textChanged, pane,
                   [this](const QString& text) { m_wndList.SetFilter(pelorn::ui::FromQString(text)); });
  // Enter or Down takes the person to the rows the filter left.
  QObject::connect(m_filterBox, &QLineEdit::returnPressed, pane, [this] { m_wndList.SetFocus(); });
  m_status = new QLabel(pane);
  m_status->hide();
  m_ignoredButton = new QToolButton(pane);
  m_ignoredButton->setAutoRaise(true);
  m_ignoredButton->hide();
  QObject::connect(m_ignoredButton, &QToolButton::clicked, pane,
                   [this] { m_wndList.ShowIgnoredForAMoment(!m_wndList.IsShowingIgnored()); });
  auto* keys = new FilterKeys(this, pane);
  m_filterBox->installEventFilter(keys);
  if (auto* list = pelorn::ui::detail::AsListWidget(m_wndList.GetSafeWidget())) {
    list->installEventFilter(keys);
    list->Tree()->installEventFilter(keys);
    // The list view may not exist yet; FilterKeys then picks it up by its ChildPolished event,
    // which is why the list widget is watched too.
    if (QListView* other = list->ListView()) other->installEventFilter(keys);
  }
  auto* find = new QShortcut(QKeySequence::Find, pane);
  // Limits the shortcut to times when the focus is in the pane or one of its children.
  find->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(find, &QShortcut::activated, pane, [this] { OpenFilter(); });
  // The listener is held by the list, a member of this pane, so the captured pointer does not
  // outlive the pane.
  m_wndList.SetShownChangedListener([this] { UpdateStatus(); });
}

// The box is shown before the layout, because MoveWindow gives room only to a visible box.
// Selecting its text lets the next typed character replace it.
void CFileManagerWrapper::OpenFilter() {
  if (!m_filterBox) return;
  m_filterBox->show();
  Relayout();
  m_filterBox->setFocus(Qt::ShortcutFocusReason);
  m_filterBox->selectAll();
}

// Clears the box with its signals on, so that the list drops its filter, and hides it before the
// layout, so that the list gets the room back.
void CFileManagerWrapper::CloseFilter() {
  if (!m_filterBox) return;
  m_filterBox->clear();  // the list shows every row again
  m_filterBox->hide();
  Relayout();
  m_wndList.SetFocus();
}

void CFileManagerWrapper::UpdateStatus() {
  if (!m_status) return;
  const std::u16string& filter = m_wndList.GetFilter();
  // A listing of another folder dropped the filter: so does the box.
  if (filter.empty() && !m_filterBox->text().isEmpty()) {
    // Without the blocker, clear() would emit textChanged and call SetFilter again from inside the
    // list's own notification.
    const QSignalBlocker quiet(m_filterBox);
    m_filterBox->clear();
    // A box that has the focus stays open, so the person can go on typing.
    if (!m_filterBox->hasFocus()) m_filterBox->hide();
  }
  QStringList parts;
  if (!filter.empty())
    parts << pelorn::ui::ToQString(csFmt(AfxLoadString(IDS_FILE_MANAGER_SHOWN_OF), m_wndList.GetShownCount(), m_wndList.GetListedCount()));
  const int ignored = m_wndList.GetIgnoredCount();
  const bool showing = m_wndList.IsShowingIgnored();
  if (ignored > 0)
    parts << pelorn::ui::ToQString(csFmt(AfxLoadString(showing ? IDS_FILE_MANAGER_IGNORED_SHOWN : IDS_FILE_MANAGER_IGNORED_HIDDEN), ignored));
  // With 3 of 40 entries passing the filter and 2 ignored, the line reads "3 of 40 shown · 2
  // hidden by the ignore list".
  m_status->setText(parts.join(QStringLiteral(" \u00b7 ")));
  m_status->setVisible(!parts.isEmpty());
  m_ignoredButton->setText(pelorn::ui::ToQString(AfxLoadString(showing ? IDS_FILE_MANAGER_IGNORED_HIDE : IDS_FILE_MANAGER_IGNORED_SHOW)));
  // Its short text says little without the line beside it: a screen reader hears the whole act.
  m_ignoredButton->setAccessibleName(pelorn::ui::ToQString(
      AfxLoadString(showing ? IDS_FILE_MANAGER_IGNORED_HIDE_NAME : IDS_FILE_MANAGER_IGNORED_SHOW_NAME)));
  // An ignored count above 0 also put a part in the label, so the button never shows without it.
  // MoveWindow relies on this: it places the button only when the label is visible.
  m_ignoredButton->setVisible(ignored > 0);
  // Needed even when nothing appeared or vanished, since the button's width follows its text.
  Relayout();
}

void CFileManagerWrapper::OnSize(UINT, int cx, int cy) { MoveWindow(cx, cy); }

void CFileManagerWrapper::SetProgress(int nPos) {
  if (!m_bShowProgress) ShowProgressCtrl(TRUE);
  m_nLastProgress = 0;
  if (nPos != 0) {
    // SetProgressBySize compares with this same field, so a percentage equal to the one set here
    // does not move the bar again.
    m_nLastProgress = static_cast<std::uint64_t>(nPos);
    m_wndProgress.SetPos(nPos);
  }
}

void CFileManagerWrapper::SetProgressBySize(const std::u16string& path, std::uint64_t transferred) {
  if (!m_bShowProgress) ShowProgressCtrl(TRUE);
  // The size is looked up in the list once per path, not at every report of the same transfer.
  if (path != m_strProgressFile) {
    m_strProgressFile = path;
    m_nProgressFileSize = m_wndList.GetFileSizeFromFullPath(path);
  }
  // Rounds down: 512 of 2048 bytes gives 25, and 2047 gives 99. A size of 0 counts as 100, which
  // avoids dividing by zero, and a file that outgrew its listed size stays at 100.
  const std::uint64_t percent =
      m_nProgressFileSize == 0 || transferred >= m_nProgressFileSize
          ? 100
          : static_cast<std::uint64_t>(static_cast<double>(transferred) / static_cast<double>(m_nProgressFileSize) * 100);
  if (percent == m_nLastProgress) return;
  m_nLastProgress = percent;
  m_wndProgress.SetPos(static_cast<int>(percent));
}

// Keeps the pointer, not a copy: the font must live as long as the pane may paint with it. Null
// selects the system's general font.
void CFileManagerWrapper::SetFontRef(const QFont* pFont) {
  m_pFont = pFont;
  if (QWidget* w = GetSafeWidget()) w->repaint();
}

// Draws the hint and returns TRUE only while the list is hidden; otherwise it leaves the painter
// untouched.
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
  // Taken after setFont, so the lines are measured in the font they are drawn with.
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

// Both frames get the same operation with a different lParam: the viewer frame receives the core
// frame's handle, the core frame receives 1.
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
