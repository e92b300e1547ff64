/*
 * Implements the list control wrapper as a layer over a ListWidget, which holds the columns, rows,
 * colours and view mode. Methods look that widget up through List() and give a neutral result
 * (FALSE, 0, -1, null or empty) when there is none. Changes to the number of rows or columns are
 * announced to the widget's model around the edit, while a change inside a row is followed by
 * RowChanged. Selection and focus are not kept in a row's state word: writes send those two bits
 * to SetSelectionState, and reads merge them back from SelectionState. The wrapper itself keeps
 * the style word and two attached wrappers, for the header and the label editor.
 */
#include <pelorn/platform/ui/ListCtrl.h>

#include <QApplication>
#include <algorithm>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLayout>
#include <QListView>
#include <QTreeView>

#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/detail/ControlWidgets.h>
#include <pelorn/platform/ui/detail/ListWidget.h>
#include <pelorn/platform/ui/detail/OneChoiceTable.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

using namespace pelorn::ui;
using namespace pelorn::ui::detail;

namespace {
QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
// The alpha of the colour is dropped, as a COLORREF is built here from red, green and blue alone.
COLORREF FromQColor(const QColor& c) {
  return RGB(static_cast<unsigned>(c.red()), static_cast<unsigned>(c.green()),
             static_cast<unsigned>(c.blue()));
}
}  // namespace

CListCtrl::CListCtrl() = default;
CListCtrl::~CListCtrl() = default;

QWidget* CListCtrl::List() const { return GetSafeWidget(); }

// Works only on columns that were inserted: the implicit column of a list without columns has no
// entry in `columns`, so index 0 gives FALSE there.
BOOL CListCtrl::SetColumnHeading(int nCol, const std::u16string& heading, const std::u16string& spoken) {
  ListWidget* list = AsListWidget(List());
  if (!list || nCol < 0 || nCol >= static_cast<int>(list->columns.size())) return FALSE;
  list->columns[static_cast<std::size_t>(nCol)].title = ToQString(heading);
  list->columns[static_cast<std::size_t>(nCol)].spokenTitle = ToQString(spoken);
  list->Model()->HeaderChanged();
  return TRUE;
}

std::u16string CListCtrl::GetColumnHeading(int nCol) const {
  ListWidget* list = AsListWidget(List());
  if (!list || nCol < 0 || nCol >= static_cast<int>(list->columns.size())) return {};
  return FromQString(list->columns[static_cast<std::size_t>(nCol)].title);
}

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  QWidget* parent = pParentWnd ? pParentWnd->GetSafeWidget() : nullptr;
  // An object that already has a window is refused, so a second Create cannot replace the attached
  // list.
  if (!parent || GetSafeWidget()) return FALSE;
  QWidget* list = CreateListWidget(parent, dwStyle);
  detail::SetControlId(list, static_cast<int>(nID));
  AttachOwned(list);
  m_dwStyle = dwStyle;
  // The widget keeps its own copy of this style bit; OnStyleChanged updates it when the style
  // changes later.
  AsListWidget(list)->editLabels = (dwStyle & LVS_EDITLABELS) != 0;
  // Both width and height must be positive for `rect` to count. Otherwise the parent's layout
  // places the list, and without a layout no geometry is set here.
  if (rect.right > rect.left && rect.bottom > rect.top)
    list->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  else if (parent->layout())
    parent->layout()->addWidget(list);
  list->setVisible((dwStyle & WS_VISIBLE) != 0);
  // Called last, so that an override finds the widget attached, placed and with its styles set.
  PreSubclassWindow();
  return TRUE;
}


// Returns the index really used, which can differ from `nCol`: with three columns, 10 becomes 3
// and -5 becomes 0. The last parameter is ignored.
int CListCtrl::InsertColumn(int nCol, const std::u16string& heading, int nFormat, int nWidth, int) {
  ListWidget* list = AsListWidget(List());
  if (!list) return -1;
  const int at = std::clamp(nCol, 0, static_cast<int>(list->columns.size()));
  const bool first = list->columns.empty();
  // A list without columns shows one implicit column; the first real one replaces it.
  if (!first) list->Model()->BeginColumns(at, at, true);
  list->columns.insert(list->columns.begin() + at, {ToQString(heading), QString(), nFormat});
  // A row may hold fewer texts than there are columns, so only rows with a text at or after `at`
  // need a gap. Inserting at 1 turns {a, b} into {a, empty, b}; inserting at 2 leaves it alone.
  // For the first real column nothing moves: the text shown in the implicit column becomes that
  // column's text.
  for (int i = 0; i < list->rows.Count(); ++i) {
    auto& texts = list->rows.At(i)->texts;
    if (!first && at < static_cast<int>(texts.size())) texts.insert(texts.begin() + at, std::u16string());
  }
  if (!first)
    list->Model()->EndColumns(true);
  else
    list->Model()->HeaderChanged();
  // Resized only after the model has announced the column, since the header has no section for it
  // before. A negative width, the default, leaves the width the header gave it.
  if (nWidth >= 0) list->Tree()->header()->resizeSection(at, nWidth);
  return at;
}

BOOL CListCtrl::DeleteColumn(int nCol) {
  ListWidget* list = AsListWidget(List());
  if (!list) return FALSE;
  if (nCol < 0 || nCol >= static_cast<int>(list->columns.size())) return FALSE;
  // Removing the last real column brings the implicit one back, so the views still show one column
  // and are told of a changed header instead of a removal. The texts of the removed column are
  // erased from the rows in both cases.
  const bool last = list->columns.size() == 1;
  if (!last) list->Model()->BeginColumns(nCol, nCol, false);
  list->columns.erase(list->columns.begin() + nCol);
  for (int i = 0; i < list->rows.Count(); ++i) {
    auto& texts = list->rows.At(i)->texts;
    if (nCol < static_cast<int>(texts.size())) texts.erase(texts.begin() + nCol);
  }
  if (!last)
    list->Model()->EndColumns(false);
  else
    list->Model()->HeaderChanged();
  return TRUE;
}

int CListCtrl::GetColumnCount() const {
  ListWidget* list = AsListWidget(List());
  if (!list) return 0;
  return static_cast<int>(list->columns.size());
}

int CListCtrl::GetColumnWidth(int nCol) const {
  ListWidget* list = AsListWidget(List());
  if (!list) return 0;
  return list->Tree()->header()->sectionSize(nCol);
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
  ListWidget* list = AsListWidget(List());
  if (!list) return FALSE;
  if (nCol < 0 || nCol >= static_cast<int>(list->columns.size())) return FALSE;
  QHeaderView* header = list->Tree()->header();
  // Both special widths are negative and must be turned into pixels before the resize. With texts
  // 80 wide and a title 95 wide, LVSCW_AUTOSIZE gives 80 and LVSCW_AUTOSIZE_USEHEADER 95. The cast
  // to the base class is needed because QTreeView declares sizeHintForColumn protected.
  if (cx == LVSCW_AUTOSIZE || cx == LVSCW_AUTOSIZE_USEHEADER) {
    // The rows' texts (with a check box or icon), and the title with its margins when asked.
    int fit = static_cast<const QAbstractItemView*>(list->Tree())->sizeHintForColumn(nCol);
    if (cx == LVSCW_AUTOSIZE_USEHEADER) fit = std::max(fit, header->sectionSizeHint(nCol));
    cx = fit;
  }
  header->resizeSection(nCol, cx);
  return TRUE;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() {
  ListWidget* list = AsListWidget(List());
  if (!list) return nullptr;
  // Attached on first use; later calls return the same member, so the pointer must not outlive
  // this object.
  if (!m_header.GetSafeWidget()) m_header.Attach(list->Header());
  return &m_header;
}

int CListCtrl::InsertItem(int nItem, const std::u16string& text, int nImage) {
  LVITEM item;
  item.mask = LVIF_TEXT | LVIF_IMAGE;
  item.iItem = nItem;
  item.pszText = text.c_str();
  item.iImage = nImage;
  return InsertItem(&item);
}

// Inserts a row from the fields that `mask` names. iSubItem is not read: the text is that of the
// first column. An index past the end appends, and a negative one fails.
int CListCtrl::InsertItem(const LVITEM* pItem) {
  ListWidget* list = AsListWidget(List());
  if (!list) return -1;
  if (!pItem || pItem->iItem < 0) return -1;
  ListRow row;
  // With a text source the row stores no text of its own; otherwise a missing or null text is
  // stored as an empty one.
  if (!list->rows.HasTextSource()) row.texts.push_back((pItem->mask & LVIF_TEXT) && pItem->pszText ? pItem->pszText : u"");
  if (pItem->mask & LVIF_IMAGE) row.image = pItem->iImage;
  if (pItem->mask & LVIF_PARAM) row.data = pItem->lParam;
  const UINT selection = LVIS_SELECTED | LVIS_FOCUSED;
  // Only bits named by stateMask are taken, and selection and focus are held back for the end of
  // the method. With state 0x2002 and stateMask 0xF002 the row stores 0x2000 (checked), and the
  // selected bit 0x0002 is applied below.
  if (pItem->mask & LVIF_STATE) row.state = pItem->state & pItem->stateMask & ~selection;
  // A new row of a list with check boxes starts unchecked.
  if ((list->exStyle & LVS_EX_CHECKBOXES) && !(row.state & LVIS_STATEIMAGEMASK))
    row.state |= INDEXTOSTATEIMAGEMASK(1);
  const int at = std::min(pItem->iItem, list->rows.Count());
  if (at == list->rows.Count()) {  // told to the views with the rows appended after it
    list->rows.Insert(at, std::move(row));
    list->Model()->Appended();
  } else {
    list->Model()->BeginInsert(at);
    list->rows.Insert(at, std::move(row));
    list->Model()->EndInsert();
  }
  // The row has to be in the list before it can be selected or focused.
  if ((pItem->mask & LVIF_STATE) && (pItem->stateMask & selection))
    list->SetSelectionState(at, pItem->state, pItem->stateMask & selection);
  return at;
}

BOOL CListCtrl::DeleteItem(int nItem) {
  ListWidget* list = AsListWidget(List());
  if (!list) return FALSE;
  // Checked before the model is told, as a removal once begun must match a row that really goes.
  if (nItem < 0 || nItem >= list->rows.Count()) return FALSE;
  list->Model()->BeginRemove(nItem, nItem);
  list->rows.Erase(nItem);
  list->Model()->EndRemove();
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  ListWidget* list = AsListWidget(List());
  if (!list) return FALSE;
  list->Model()->BeginReset();
  list->rows.Clear();
  list->Model()->EndReset();
  return TRUE;
}

int CListCtrl::GetItemCount() const {
  ListWidget* list = AsListWidget(List());
  if (!list) return 0;
  return list->rows.Count();
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const std::u16string& text) {
  ListWidget* list = AsListWidget(List());
  if (!list) return FALSE;
  // A list without columns still accepts sub-item 0, the text of its implicit column. The row
  // index is left to SetText to check.
  if (nSubItem < 0 || nSubItem >= std::max<int>(1, static_cast<int>(list->columns.size())))
    return FALSE;
  if (!list->rows.SetText(nItem, nSubItem, text)) return FALSE;
  list->Model()->RowChanged(nItem);
  return TRUE;
}

std::u16string CListCtrl::GetItemText(int nItem, int nSubItem) const {
  ListWidget* list = AsListWidget(List());
  if (!list) return std::u16string();
  return list->rows.Text(nItem, nSubItem);
}

BOOL CListCtrl::SetItemData(int nItem, LPARAM data) {
  ListWidget* list = AsListWidget(List());
  if (!list) return FALSE;
  ListRow* row = list->rows.At(nItem);
  if (!row) return FALSE;
  row->data = data;
  return TRUE;
}

LPARAM CListCtrl::GetItemData(int nItem) const {
  ListWidget* list = AsListWidget(List());
  if (!list) return 0;
  const ListRow* row = list->rows.At(nItem);
  // 0 is also a possible item data, so the result alone does not tell a missing row from one whose
  // data is 0.
  return row ? row->data : 0;
}

BOOL CListCtrl::SetItemImage(int nItem, int nImage) {
  ListWidget* list = AsListWidget(List());
  if (!list) return FALSE;
  ListRow* row = list->rows.At(nItem);
  if (!row) return FALSE;
  row->image = nImage;
  list->Model()->RowChanged(nItem);
  return TRUE;
}

int CListCtrl::GetItemImage(int nItem) const {
  ListWidget* list = AsListWidget(List());
  if (!list) return -1;
  const ListRow* row = list->rows.At(nItem);
  return row ? row->image : -1;
}

// Splits the bits under `nMask`: selection and focus go to the widget's selection, the rest into
// the row's own state. The views are told in either case.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
  ListWidget* list = AsListWidget(List());
  if (!list) return FALSE;
  // Each row goes through the full path, with its own notifications; the result is TRUE even for
  // an empty list.
  if (nItem == -1) {
    for (int i = 0; i < list->rows.Count(); ++i) SetItemState(i, nState, nMask);
    return TRUE;
  }
  ListRow* row = list->rows.At(nItem);
  if (!row) return FALSE;
  const UINT selection = LVIS_SELECTED | LVIS_FOCUSED;
  const UINT own = nMask & ~selection;
  const UINT oldImage = row->state & LVIS_STATEIMAGEMASK;
  // Clears the masked bits, then sets the wanted ones. Checking an unchecked row: 0x1000 with mask
  // 0xF000 and state 0x2000 becomes 0x2000, and bits outside the mask stay.
  row->state = (row->state & ~own) | (nState & own);
  const UINT newImage = row->state & LVIS_STATEIMAGEMASK;
  if (nMask & selection) list->SetSelectionState(nItem, nState, nMask & selection);
  list->Model()->RowChanged(nItem);
  // Sent only for a real change, so checking a checked row again is silent. The new state is
  // stored by then, so a handler that calls GetCheck reads the new value.
  if (oldImage != newImage) list->NotifyStateImageChanged(nItem, oldImage, newImage);
  return TRUE;
}

BOOL CListCtrl::GetCheck(int nItem) const {
  // Any state image other than 2 counts as unchecked, including none at all; a missing row yields
  // state 0 and so FALSE.
  return GetItemState(nItem, LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2) ? TRUE : FALSE;
}

BOOL CListCtrl::SetCheck(int nItem, BOOL fCheck) {
  // As SetItemState takes -1 for every row, SetCheck(-1) checks or unchecks the whole list.
  return SetItemState(nItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), LVIS_STATEIMAGEMASK);
}

void CListCtrl::ReadChecksAsOneChoice() {
  // The full qualification is needed: inside the class the plain name would find this method
  // itself, not the function that does the work.
  if (ListWidget* list = AsListWidget(List())) pelorn::ui::detail::ReadChecksAsOneChoice(list->Tree());
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
  ListWidget* list = AsListWidget(List());
  if (!list) return 0;
  const ListRow* row = list->rows.At(nItem);
  if (!row) return 0;
  return (row->state | list->SelectionState(nItem)) & nMask;
}

int CListCtrl::GetNextItem(int nItem, UINT nFlags) const {
  ListWidget* list = AsListWidget(List());
  if (!list) return -1;
  // The LVNI_* flags have the same values as the matching LVIS_* states, so they serve directly as
  // a state mask. Without any of them `wanted` is 0 and the next row matches whatever its state.
  const UINT wanted = nFlags & (LVNI_FOCUSED | LVNI_SELECTED | LVNI_CUT | LVNI_DROPHILITED);
  // The search starts after `nItem`. With rows 1 and 4 selected, -1 finds 1, 1 finds 4, and 4
  // gives -1.
  for (int i = std::max(0, nItem + 1); i < list->rows.Count(); ++i) {
    if ((GetItemState(i, wanted) & wanted) == wanted) return i;
  }
  return -1;
}

UINT CListCtrl::GetSelectedCount() const {
  ListWidget* list = AsListWidget(List());
  if (!list) return 0;
  return static_cast<UINT>(list->Selection()->selectedRows().size());
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  const int first = GetNextItem(-1, LVNI_SELECTED);
  // A position is the row index plus one, which keeps row 0 apart from the 0 that ends the
  // iteration.
  return first < 0 ? 0 : static_cast<POSITION>(first) + 1;
}

// Returns the row `pos` stands for and moves `pos` to the next selected one. With rows 0 and 3
// selected, `pos` starts at 1; the first call returns 0 and sets 4, the second returns 3 and sets
// 0. Since a position is an index, inserting or deleting rows during the walk makes it point at
// another row.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
  if (pos == 0) return -1;
  const int item = static_cast<int>(pos) - 1;
  const int next = GetNextItem(item, LVNI_SELECTED);
  pos = next < 0 ? 0 : static_cast<POSITION>(next) + 1;
  return item;
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL) {
  ListWidget* list = AsListWidget(List());
  if (!list) return FALSE;
  // Must come before the index is made: the model learns of appended rows here, and a row it does
  // not know yet would give an invalid index.
  QAbstractItemView* view = list->CurrentView();  // with every row appended so far
  const QModelIndex index = list->Model()->index(nItem, 0);
  if (!index.isValid()) return FALSE;
  view->scrollTo(index);
  return TRUE;
}

int CListCtrl::GetTopIndex() const {
  ListWidget* list = AsListWidget(List());
  if (!list) return 0;
  QAbstractItemView* view = list->CurrentView();
  // The row under a point just inside the viewport's top left corner is the first one in sight.
  const QModelIndex index = view->indexAt(QPoint(1, 1));
  return index.isValid() ? index.row() : 0;
}

BOOL CListCtrl::SetTopIndex(int nItem) {
  ListWidget* list = AsListWidget(List());
  if (!list) return FALSE;
  // Fetched before the index for the same reason as in EnsureVisible.
  QAbstractItemView* view = list->CurrentView();
  const QModelIndex index = list->Model()->index(nItem, 0);
  if (!index.isValid()) return FALSE;
  view->scrollTo(index, QAbstractItemView::PositionAtTop);
  return TRUE;
}

int CListCtrl::FindItemByData(LPARAM data) const {
  ListWidget* list = AsListWidget(List());
  if (!list) return -1;
  return list->rows.FindData(data);
}

int CListCtrl::HitTest(POINT pt) const {
  ListWidget* list = AsListWidget(List());
  if (!list) return -1;
  QAbstractItemView* view = list->CurrentView();
  // indexAt expects viewport coordinates, while `pt` is relative to the whole list. Under a
  // 24-pixel header and with no other offset, (10, 30) becomes (10, 6).
  const QPoint inView = view->viewport()->mapFrom(list, QPoint(pt.x, pt.y));
  const QModelIndex index = view->indexAt(inView);
  return index.isValid() ? index.row() : -1;
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
  ListWidget* list = AsListWidget(List());
  if (!list) return nullptr;
  // The type is used as an array index below, so other values are turned away first.
  if (nImageListType != LVSIL_NORMAL && nImageListType != LVSIL_SMALL) return nullptr;
  CImageList* old = list->images[nImageListType];
  // Only the pointer is stored, and the previous one is handed back without being deleted: the
  // caller keeps ownership, and the image list must live as long as the list uses it.
  list->images[nImageListType] = pImageList;
  if (pImageList && nImageListType == LVSIL_SMALL) list->Tree()->setIconSize(pImageList->GetImageSize());
  if (pImageList && nImageListType == LVSIL_NORMAL && list->view == LV_VIEW_ICON)
    list->ListView()->setIconSize(pImageList->GetImageSize());
  // The rows themselves have not changed; the empty reset makes the views read all of them again
  // with the new images.
  list->Model()->BeginReset();
  list->Model()->EndReset();
  return old;
}

CImageList* CListCtrl::GetImageList(int nImageListType) const {
  ListWidget* list = AsListWidget(List());
  if (!list) return nullptr;
  return nImageListType == LVSIL_NORMAL || nImageListType == LVSIL_SMALL
             ? list->images[nImageListType]
             : nullptr;
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
  ListWidget* list = AsListWidget(List());
  if (!list) return 0;
  const DWORD old = list->exStyle;
  list->exStyle = dwNewStyle;
  // Only rows without a state image get the unchecked one, so a row already at 2 stays checked.
  // The state is written directly, and no state image notification is sent from here.
  if ((dwNewStyle & LVS_EX_CHECKBOXES) && !(old & LVS_EX_CHECKBOXES)) {
    // Turning check boxes on gives every row an unchecked box.
    for (int i = 0; i < list->rows.Count(); ++i) {
      ListRow* row = list->rows.At(i);
      if (!(row->state & LVIS_STATEIMAGEMASK)) row->state |= INDEXTOSTATEIMAGEMASK(1);
    }
  }
  list->ApplyExtendedStyle();
  return old;
}

DWORD CListCtrl::GetExtendedStyle() const {
  ListWidget* list = AsListWidget(List());
  if (!list) return 0;
  return list->exStyle;
}

DWORD CListCtrl::SetView(DWORD iView) {
  ListWidget* list = AsListWidget(List());
  if (!list) return 0;
  const DWORD old = list->view;
  // An unknown view changes nothing, yet returns the current view just as a successful call
  // returns the old one.
  if (iView > LV_VIEW_LIST) return old;
  list->SetView(iView);
  // The LV_VIEW_* values are also the view bits of the window style, so the style word is kept in
  // step by replacing those bits.
  m_dwStyle = (m_dwStyle & ~LVS_TYPEMASK) | iView;
  return old;
}

DWORD CListCtrl::GetView() const {
  ListWidget* list = AsListWidget(List());
  if (!list) return 0;
  return list->view;
}

// XOR leaves the bits that differ, so each part is applied only when it changed: going from view 1
// to view 3 leaves 2, and SetView(3) runs. Other style bits are not handled here.
void CListCtrl::OnStyleChanged(DWORD oldStyle, DWORD newStyle) {
  ListWidget* list = AsListWidget(List());
  if (!list) return;
  if ((oldStyle ^ newStyle) & LVS_TYPEMASK) list->SetView(newStyle & LVS_TYPEMASK);
  if ((oldStyle ^ newStyle) & LVS_EDITLABELS) list->editLabels = (newStyle & LVS_EDITLABELS) != 0;
}

void CListCtrl::SetBkColor(COLORREF color) {
  ListWidget* list = AsListWidget(List());
  if (!list) return;
  list->background = ToQColor(color);
  list->ApplyColours();
}

COLORREF CListCtrl::GetBkColor() const {
  ListWidget* list = AsListWidget(List());
  if (!list) return 0;
  // Until a background has been set the stored colour is invalid, and the palette's base colour is
  // reported instead.
  return FromQColor(list->background.isValid() ? list->background
                                               : list->Tree()->palette().color(QPalette::Base));
}

void CListCtrl::SetTextColor(COLORREF color) {
  ListWidget* list = AsListWidget(List());
  if (!list) return;
  list->text = ToQColor(color);
  list->ApplyColours();
}

BOOL CListCtrl::EditLabel(int nItem) {
  ListWidget* list = AsListWidget(List());
  if (!list) return FALSE;
  return list->EditRow(nItem) ? TRUE : FALSE;
}

CEdit* CListCtrl::GetEditControl() {
  ListWidget* list = AsListWidget(List());
  QLineEdit* editor = list ? list->labelEditor.data() : nullptr;
  if (!editor) return nullptr;
  // Each edit may bring a new editor, so the wrapper is moved over when it holds another one. The
  // returned object is the same member each time: a pointer kept from an earlier edit refers to
  // whichever editor was attached last.
  if (m_labelEdit.GetSafeWidget() != editor) {
    m_labelEdit.Detach();
    if (!m_labelEdit.Attach(editor)) return nullptr;
  }
  return &m_labelEdit;
}

BOOL CListCtrl::EndLabelEdit(BOOL bCancel) {
  ListWidget* list = AsListWidget(List());
  QLineEdit* editor = list ? list->labelEditor.data() : nullptr;
  if (!editor) return FALSE;
  // Ends the edit the way the user would, with Escape or Enter, so the editor's own key handling
  // does the rest. sendEvent delivers at once and does not take ownership, which is why the event
  // can live on the stack.
  QKeyEvent press(QEvent::KeyPress, bCancel ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(editor, &press);
  return TRUE;
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, LPARAM dwData) {
  ListWidget* list = AsListWidget(List());
  if (!list) return FALSE;
  if (!pfnCompare) return FALSE;
  // The reordering is passed to SortRows as a callback instead of being done directly, so that the
  // widget can act before and after the rows move.
  list->SortRows([&] {
    list->rows.SortByData([&](LPARAM a, LPARAM b) { return pfnCompare(a, b, dwData); });
  });
  return TRUE;
}

BOOL CListCtrl::SortItemsEx(PFNLVCOMPARE pfnCompare, LPARAM dwData) {
  ListWidget* list = AsListWidget(List());
  if (!list) return FALSE;
  if (!pfnCompare) return FALSE;
  list->SortRows([&] {
    // Unlike in SortItems, the callback receives row indexes, not item data.
    list->rows.SortByIndex([&](int a, int b) { return pfnCompare(a, b, dwData); });
  });
  return TRUE;
}

BOOL CListCtrl::OrderItemsByData(const std::vector<LPARAM>& order) {
  ListWidget* list = AsListWidget(List());
  if (!list) return FALSE;
  bool ordered = false;
  // `ordered` is set by the callback while SortRows runs, so the result can be read right after
  // it.
  list->SortRows([&] { ordered = list->rows.Reorder(order); });
  return ordered ? TRUE : FALSE;
}

void CListCtrl::SetTextSource(pelorn::ui::ListRows::TextSource source) {
  ListWidget* list = AsListWidget(List());
  if (!list) return;
  // A new source can change the text of every cell, so the views are reset instead of being told
  // row by row. Rows inserted from then on store no text.
  list->Model()->BeginReset();
  list->rows.SetTextSource(std::move(source));
  list->Model()->EndReset();
}
