/*
 * Shows a hierarchy of property objects as a two-column tree and sends painting, editing and input
 * back to those objects. Each row stores its entry's address under Qt::UserRole in both columns,
 * and the entry points back at its row through m_item, so either side can find the other. The grid
 * owns the entries and the tree owns the rows, so neither pointer may be used after its target is
 * gone. A committed edit goes from the delegate to ChangeValueByUser, and OnPropertyChanged passes
 * a change on to the parent window.
 */
#include <pelorn/platform/ui/PropertyGridCtrl.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <vector>

#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/FrameworkStrings.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/detail/ControlNames.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

using namespace pelorn::ui;

namespace {
// An invalid index, such as a click below the last row or no current row, gives an empty QVariant,
// which reads as 0. The result is then null, so callers must test it.
CPropertyGridProperty* PropOf(const QModelIndex& index) {
  return reinterpret_cast<CPropertyGridProperty*>(index.data(Qt::UserRole).value<quintptr>());
}
// QRect::right() is left + width - 1, while a RECT ends one past its last pixel. Left 10 with
// width 5 therefore becomes 10 to 15, not 10 to 14.
RECT ToRect(const QRect& r) { return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// Paints the cells through the items' hooks and edits values in place.
class GridDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    CPropertyGridProperty* prop = PropOf(index);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // With the text removed, the style draws only the background, selection and focus; the hooks
    // below draw the contents, which would otherwise appear twice.
    opt.text.clear();
    // An on/off item draws its own box; the check state is there for screen readers.
    opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    if (!prop) return;
    // Save and restore keep a pen, font or clip that a hook changes from leaking into the next
    // cell, and the clip stops a hook drawing outside its own cell.
    painter->save();
    painter->setClipRect(option.rect);
    if (index.column() == 0)
      prop->OnDrawName(painter, ToRect(option.rect));
    else
      prop->OnDrawValue(painter, ToRect(option.rect));
    painter->restore();
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    CPropertyGridProperty* prop = PropOf(index);
    // A null return means that no editor opens. Only the value column of an entry whose
    // HasValueEditor agrees gets one.
    if (!prop || index.column() != 1 || !prop->HasValueEditor()) return nullptr;
    if (!prop->GetOptions().empty()) {
      auto* combo = new QComboBox(parent);
      for (const std::u16string& option : prop->GetOptions()) combo->addItem(ToQString(option));
      // The list is not editable, so this selects the matching option; a value that matches none
      // leaves the first option selected.
      combo->setCurrentText(ToQString(prop->FormatValue()));
      return combo;
    }
    auto* edit = new QLineEdit(ToQString(prop->FormatValue()), parent);
    // The validator follows the type the value holds now. It still allows unfinished text such as
    // a lone minus sign while the user types, so setModelData checks the number again.
    if (std::holds_alternative<LONG>(prop->GetValue())) edit->setValidator(new QIntValidator(edit));
    return edit;
  }

  // Left empty because createEditor has already filled the editor. The base version would
  // overwrite it with the row's own value text, which AddRows never sets.
  void setEditorData(QWidget*, const QModelIndex&) const override {}

  // Writes to the property object and not to the model, whose rows hold no value. The alternative
  // held now decides how the text is read, so a number stays a number and a text stays a text.
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    CPropertyGridProperty* prop = PropOf(index);
    if (!prop) return;
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) text = combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) text = edit->text();
    if (std::holds_alternative<LONG>(prop->GetValue())) {
      bool ok = false;
      const int number = text.toInt(&ok);
      // Text that is not a whole int, such as an empty field, leaves ok false and the old value in
      // place; "12" is passed on as LONG 12.
      if (ok) prop->ChangeValueByUser(PropertyValue(LONG{number}));
    } else {
      prop->ChangeValueByUser(PropertyValue(FromQString(text)));
    }
  }
};

// The names of the name and value columns.
void NameColumns(QTreeWidget* tree) {
  tree->setHeaderLabels({ToQString(AfxLoadString(IDS_GRID_NAME_COLUMN)), ToQString(AfxLoadString(IDS_GRID_VALUE_COLUMN))});
}

// The tree of the grid; mouse and keys go to the item under them first.
class GridWidget : public QTreeWidget {
 public:
  explicit GridWidget(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(2);
    // The header is not drawn, but a screen reader reads its column names.
    NameColumns(this);
    header()->hide();
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    header()->setSectionResizeMode(1, QHeaderView::Stretch);
    setRootIsDecorated(true);
    // The view measures one row and uses its height for all, so entries cannot have rows of
    // different heights.
    setUniformRowHeights(true);
    // The view opens no editor by itself on a click or key; one has to be requested in code.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new GridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // The base class runs first, so the clicked row is already current when OnClickName is called.
    QTreeWidget::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    CPropertyGridProperty* prop = PropOf(index);
    if (prop && !prop->IsGroup() && index.column() == 0 && event->button() == Qt::LeftButton)
      prop->OnClickName(POINT{event->position().toPoint().x(), event->position().toPoint().y()});
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    // Here the hook comes before the base class, so that a TRUE result can suppress the default
    // reaction. Groups skip the hook and keep the tree's expand and collapse.
    const QModelIndex index = indexAt(event->position().toPoint());
    CPropertyGridProperty* prop = PropOf(index);
    if (prop && !prop->IsGroup() &&
        prop->OnDblClk(POINT{event->position().toPoint().x(), event->position().toPoint().y()}))
      return;
    QTreeWidget::mouseDoubleClickEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    CPropertyGridProperty* prop = PropOf(currentIndex());
    // Keys without text, such as the arrows, go straight to the tree. Enter and Backspace do carry
    // a character, so PushChar sees them too. Only the first UTF-16 unit of the text is passed.
    if (prop && !prop->IsGroup() && !event->text().isEmpty() && prop->PushChar(event->text().at(0).unicode()))
      return;
    QTreeWidget::keyPressEvent(event);
  }
};
}  // namespace

CPropertyGridCtrl::CPropertyGridCtrl() = default;

CPropertyGridCtrl::~CPropertyGridCtrl() {
  m_props.clear();
  DestroyWindow();
}

BOOL CPropertyGridCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  QWidget* parent = pParentWnd ? pParentWnd->GetSafeWidget() : nullptr;
  // A grid that already has a window is refused as well, so one object never attaches a second
  // tree.
  if (!parent || GetSafeWidget()) return FALSE;
  auto* grid = new GridWidget(parent);
  detail::SetControlId(grid, static_cast<int>(nID));
  AttachOwned(grid);
  m_dwStyle = dwStyle;
  // An empty rect such as {0, 0, 0, 0} puts the grid in the parent's layout; {10, 10, 110, 60}
  // places it at 10, 10 with size 100 by 50.
  if (rect.right > rect.left && rect.bottom > rect.top)
    grid->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  else if (parent->layout())
    parent->layout()->addWidget(grid);
  grid->setVisible((dwStyle & WS_VISIBLE) != 0);
  return TRUE;
}

BOOL CPropertyGridCtrl::CreateInPlaceOf(UINT nPlaceholderID, CWnd* pParentWnd, UINT nID) {
  QWidget* placeholder = pParentWnd ? pParentWnd->GetDlgItemWidget(static_cast<int>(nPlaceholderID)) : nullptr;
  if (!placeholder || !placeholder->parentWidget()) return FALSE;
  QWidget* holder = placeholder->parentWidget();
  auto* grid = new GridWidget(holder);
  detail::SetControlId(grid, static_cast<int>(nID));
  AttachOwned(grid);
  m_dwStyle = WS_CHILD | WS_VISIBLE;
  // indexOf looks only at the layout's own items. A placeholder that is not among them passes on
  // its geometry instead.
  if (QLayout* layout = holder->layout(); layout && layout->indexOf(placeholder) >= 0) {
    layout->replaceWidget(placeholder, grid);
  } else {
    grid->setGeometry(placeholder->geometry());
  }
  grid->setMinimumSize(placeholder->minimumSize());
  grid->setSizePolicy(placeholder->sizePolicy());
  // The grid takes the placeholder's name for screen readers and its place in the tab order:
  // the controls of the window that followed the placeholder follow the grid.
  grid->setAccessibleName(placeholder->accessibleName());
  detail::SetTemplateOrder(grid, detail::TemplateOrder(placeholder));
  QWidget* scope = pParentWnd->GetSafeWidget();
  const int placeholderOrder = detail::TemplateOrder(placeholder);
  std::vector<QWidget*> followers;
  // The focus chain is a ring, so the walk ends on returning to the placeholder. Followers are
  // collected first because setTabOrder relinks the very chain being walked.
  for (QWidget* w = placeholder->nextInFocusChain(); w && w != placeholder; w = w->nextInFocusChain()) {
    if (w == grid || !scope->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus)) continue;
    int order = 0;  // the template order of the control the widget belongs to
    // An inner widget of a composite control may have no order of its own (0), so the search
    // climbs to the nearest ancestor that has one. With the placeholder at 3, controls at 4 and 5
    // are kept and one at 2 is not.
    for (const QWidget* c = w; c && c != scope && !order; c = c->parentWidget()) order = detail::TemplateOrder(c);
    if (order > placeholderOrder) followers.push_back(w);
  }
  QWidget* last = grid;
  // Each call links one pair, so the order has to be built front to back: the grid, then the first
  // follower, then the next.
  for (QWidget* w : followers) {
    QWidget::setTabOrder(last, w);
    last = w;
  }
  placeholder->hide();
  grid->show();
  return TRUE;
}

// Adds the row of an entry and then, recursively, those of its children. The row is constructed
// with its parent because spanning and expanding work only on an item that is already in a tree.
void CPropertyGridCtrl::AddRows(CPropertyGridProperty* prop, void* parentRow) {
  auto* tree = static_cast<QTreeWidget*>(GetSafeWidget());
  auto* row = parentRow ? new QTreeWidgetItem(static_cast<QTreeWidgetItem*>(parentRow)) : new QTreeWidgetItem(tree);
  row->setText(0, ToQString(prop->GetName()));
  row->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(prop)));
  // The value column needs the address too, since PropOf reads it from whichever cell was painted
  // or clicked.
  row->setData(1, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(prop)));
  if (prop->GetCheckState() >= 0)
    row->setData(0, Qt::CheckStateRole, prop->GetCheckState() == static_cast<int>(BST_CHECKED) ? Qt::Checked : Qt::Unchecked);
  if (prop->IsGroup())
    row->setFirstColumnSpanned(true);
  else
    row->setFlags(row->flags() | Qt::ItemIsEditable);  // opened only by OnDblClk
  prop->m_item = row;
  prop->m_pGrid = this;
  for (const auto& child : prop->m_children) AddRows(child.get(), row);
  row->setExpanded(prop->m_bExpanded);
}

int CPropertyGridCtrl::AddProperty(CPropertyGridProperty* pProp, BOOL) {
  if (!pProp) return -1;
  // The grid takes ownership here, so the caller must not delete the entry. The index is its place
  // in the list: the third entry gets 2.
  m_props.emplace_back(pProp);
  if (GetSafeWidget()) AddRows(pProp, nullptr);
  return GetPropertyCount() - 1;
}

void CPropertyGridCtrl::RemoveAll() {
  // Rows go before entries, because they hold raw addresses that would dangle if the entries were
  // deleted first.
  if (auto* tree = static_cast<QTreeWidget*>(GetSafeWidget())) tree->clear();
  m_props.clear();
}

CPropertyGridProperty* CPropertyGridCtrl::GetProperty(int nIndex) const {
  return nIndex >= 0 && nIndex < GetPropertyCount() ? m_props[static_cast<size_t>(nIndex)].get() : nullptr;
}

namespace {
// Searches depth first and compares only items; a group's own name never matches, but its contents
// are searched at any depth.
CPropertyGridProperty* FindIn(CPropertyGridProperty* prop, const std::u16string& name) {
  if (!prop->IsGroup()) return prop->GetName() == name ? prop : nullptr;
  for (int i = 0; i < prop->GetSubItemsCount(); ++i) {
    if (CPropertyGridProperty* found = FindIn(prop->GetSubItem(i), name)) return found;
  }
  return nullptr;
}
}  // namespace

CPropertyGridProperty* CPropertyGridCtrl::FindItemByName(const std::u16string& name) const {
  // Entries are tried in the order they were added, so of two items with the same name the earlier
  // one is found.
  for (const auto& prop : m_props) {
    if (CPropertyGridProperty* found = FindIn(prop.get(), name)) return found;
  }
  return nullptr;
}

void CPropertyGridCtrl::ExpandAll(BOOL bExpand) {
  for (const auto& prop : m_props) prop->Expand(bExpand);
}

void CPropertyGridCtrl::AdjustLayout() {
  if (QWidget* w = GetSafeWidget()) w->updateGeometry();
}

void CPropertyGridCtrl::SetValueColumnWidth(int width) {
  auto* tree = static_cast<QTreeWidget*>(GetSafeWidget());
  if (!tree) return;
  // Without its value column the grid has one column, so a screen reader does not read an
  // empty cell beside every name.
  tree->setColumnCount(width <= 0 ? 1 : 2);
  if (width <= 0) return;
  // Going back from one column to two creates the value column anew, so its header name is set
  // again.
  NameColumns(tree);
  // A stretched section ignores resizeSection, so the mode must change first. Stretching the last
  // section is turned off because it would override the fixed width. In a 300 pixel view, a width
  // of 80 leaves 220 for the names.
  tree->header()->setSectionResizeMode(1, QHeaderView::Fixed);
  tree->header()->setStretchLastSection(false);
  tree->header()->resizeSection(1, width);
}

void CPropertyGridCtrl::SetFont(const QFont& font) {
  if (QWidget* w = GetSafeWidget()) w->setFont(font);
}

CPropertyGridProperty* CPropertyGridCtrl::GetCurSel() const {
  auto* tree = static_cast<QTreeWidget*>(GetSafeWidget());
  return tree ? PropOf(tree->currentIndex()) : nullptr;
}

void CPropertyGridCtrl::SetCurSel(CPropertyGridProperty* pProp) {
  auto* tree = static_cast<QTreeWidget*>(GetSafeWidget());
  // An entry without a row has a null m_item and leaves the selection as it is.
  if (tree && pProp && pProp->m_item) tree->setCurrentItem(static_cast<QTreeWidgetItem*>(pProp->m_item));
}

RECT CPropertyGridCtrl::GetNameRect(const CPropertyGridProperty* pProp) const {
  auto* tree = static_cast<QTreeWidget*>(GetSafeWidget());
  if (!tree || !pProp || !pProp->m_item) return RECT{};
  auto* row = static_cast<QTreeWidgetItem*>(pProp->m_item);
  return ToRect(tree->visualRect(tree->indexFromItem(row, 0)));
}

void CPropertyGridCtrl::RedrawProperty(CPropertyGridProperty* prop) {
  auto* tree = static_cast<QTreeWidget*>(GetSafeWidget());
  if (!tree || !prop->m_item) return;
  auto* row = static_cast<QTreeWidgetItem*>(prop->m_item);
  if (prop->GetCheckState() >= 0) {
    const Qt::CheckState state = prop->GetCheckState() == static_cast<int>(BST_CHECKED) ? Qt::Checked : Qt::Unchecked;
    // Brings the row's copy of the check state into line with the entry, writing only on a
    // difference so that a plain repaint does not report a data change.
    if (row->data(0, Qt::CheckStateRole).toInt() != static_cast<int>(state)) row->setData(0, Qt::CheckStateRole, state);
  }
  tree->viewport()->update(tree->visualItemRect(static_cast<QTreeWidgetItem*>(prop->m_item)));
}

// An override that does not call this version keeps the message from the parent.
void CPropertyGridCtrl::OnPropertyChanged(CPropertyGridProperty* pProp) {
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_PROPERTYGRID_CHANGED, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(pProp));
}
