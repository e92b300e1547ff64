/*
 * Shows a Win32-style list control through Qt item views. Row texts and states live in the
 * widget's row store; ListModel reads them on demand and tells the views about appended rows
 * later, in batches. The report view and the icon/list view share that model and one selection
 * model, so selection and focus survive a change of view. User actions come back as Qt signals,
 * filtered events or delegate callbacks, and leave as LVN_ and NM_ notifications through
 * NotifyParent. Code that needs an index for a row must flush the model first, because a row just
 * appended has none yet.
 */
#include <pelorn/platform/ui/detail/ListWidget.h>

#include <QApplication>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <algorithm>

#include <pelorn/platform/ui/KeyTranslation.h>
#include <pelorn/platform/ui/ListCtrl.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/detail/ControlWidgets.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

namespace pelorn::ui::detail {

ListModel::ListModel(ListWidget* owner) : QAbstractTableModel(owner), m_owner(owner) {}

// Reports the rows the views have been told of, not those in the store. Qt requires this number to
// change only between begin and end signals, so rows appended since the last Flush stay hidden
// until then.
int ListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : m_shown;
}

// Batches appends: the first one posts a Flush to the event loop and later ones find the flag set.
// A thousand rows added in one handler thus cost the views a single insert.
void ListModel::Appended() {
  if (m_flushPosted) return;
  m_flushPosted = true;
  QMetaObject::invokeMethod(this, [this] { Flush(); }, Qt::QueuedConnection);
}

// Announces the rows from m_shown up to the store's count. With 3 shown and 10 stored, rows 3 to 9
// are inserted in one step. It does nothing when the model is up to date, so calling it early,
// before the posted call runs, is harmless.
void ListModel::Flush() {
  m_flushPosted = false;
  const int count = m_owner->rows.Count();
  if (count <= m_shown) return;
  beginInsertRows(QModelIndex(), m_shown, count - 1);
  m_shown = count;
  endInsertRows();
}

// The new count must be in place before endRemoveRows, because views ask for rowCount while
// handling it. It takes the whole store count, so rows still waiting for a Flush have to be
// announced before a removal begins; otherwise they would be counted without an insert signal.
void ListModel::EndRemove() {
  m_shown = m_owner->rows.Count();
  endRemoveRows();
}

// A reset makes the views read everything again, so rows still waiting for a Flush are covered
// too; the posted Flush then finds nothing to insert.
void ListModel::EndReset() {
  m_shown = m_owner->rows.Count();
  endResetModel();
}

// Never less than one, so that a list without columns, such as an icon list, still has column 0 to
// carry its label, icon and check box.
int ListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max<int>(1, static_cast<int>(m_owner->columns.size()));
}

namespace {
// The row's icon with its overlay image drawn over it.
QIcon RowIcon(const ListWidget* owner, const ListRow& row) {
  const bool large = owner->view == LV_VIEW_ICON;
  CImageList* images = owner->images[large ? LVSIL_NORMAL : LVSIL_SMALL];
  // The icon view falls back to the small images when no large list is set; the other views do not
  // fall back to the large ones.
  if (!images && large) images = owner->images[LVSIL_SMALL];
  if (!images || row.image < 0) return {};
  QIcon icon = images->GetIcon(row.image);
  // The overlay number sits in the state bits from 8 up and counts from one, with zero for none. A
  // state of 0x0200 gives 2, which draws image 1 of the same list.
  const int overlay = static_cast<int>((row.state & LVIS_OVERLAYMASK) >> 8);
  if (overlay == 0 || icon.isNull()) return icon;
  QPixmap base = icon.pixmap(images->GetImageSize());
  QPainter painter(&base);
  images->GetIcon(overlay - 1).paint(&painter, base.rect());
  // Ends painting before the pixmap is handed to the icon, so that no painter is still active on
  // it.
  painter.end();
  return QIcon(base);
}
// The first text of a row, for a screen reader.
QVariant RowName(const ListWidget* owner, int row) {
  const int columns = std::max<int>(1, static_cast<int>(owner->columns.size()));
  for (int c = 0; c < columns; ++c) {
    std::u16string text = owner->rows.Text(row, c);
    if (!text.empty()) return ToQString(text);
  }
  return {};
}
}  // namespace

// Answers from the row store at each call and caches nothing, so a change to a row shows once its
// dataChanged signal is sent. An index whose row has left the store yields an empty value.
QVariant ListModel::data(const QModelIndex& index, int role) const {
  const ListRow* row = m_owner->rows.At(index.row());
  if (!row) return {};
  const int column = index.column();
  switch (role) {
    case Qt::AccessibleTextRole:
      // A cell that shows only a check box reads with its row's name.
      if (column == 0 && (m_owner->exStyle & LVS_EX_CHECKBOXES) && m_owner->rows.Text(index.row(), 0).empty())
        return RowName(m_owner, index.row());
      // An empty answer makes Qt's accessibility code fall back to the display text.
      return {};
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole:
      // Tool tips share the cell's text but appear only with LVS_EX_INFOTIP; display and edit text
      // are returned regardless of that style.
      if (role == Qt::ToolTipRole && !(m_owner->exStyle & LVS_EX_INFOTIP)) return {};
      return ToQString(m_owner->rows.Text(index.row(), column));
    case Qt::DecorationRole:
      return column == 0 ? QVariant(RowIcon(m_owner, *row)) : QVariant();
    case Qt::ForegroundRole:
      // The greyed look of a cut row takes precedence over the list's own text colour.
      if (row->state & LVIS_CUT) return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
      if (m_owner->text.isValid()) return m_owner->text;
      return {};
    case Qt::BackgroundRole:
      if (row->state & LVIS_DROPHILITED)
        return QApplication::palette().color(QPalette::Highlight).lighter(160);
      return {};
    case Qt::CheckStateRole:
      if (column != 0 || !(m_owner->exStyle & LVS_EX_CHECKBOXES)) return {};
      // State image 2 means checked. Image 1, and also 0 for a row whose state image was never
      // set, shows an empty box.
      return (row->state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2) ? Qt::Checked
                                                                            : Qt::Unchecked;
    case Qt::TextAlignmentRole: {
      // The single column of a list without columns has no format entry and is drawn left-aligned.
      const int format = column < static_cast<int>(m_owner->columns.size())
                             ? m_owner->columns[static_cast<size_t>(column)].format
                             : LVCFMT_LEFT;
      const Qt::Alignment h = format == LVCFMT_RIGHT    ? Qt::AlignRight
                              : format == LVCFMT_CENTER ? Qt::AlignHCenter
                                                        : Qt::AlignLeft;
      return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    default:
      return {};
  }
}

// Takes the two edits the views can make: a toggled check box and a new label. Returning false
// tells the view that nothing was stored.
bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role == Qt::CheckStateRole) {
    // The user toggled a check box.
    ListRow* row = m_owner->rows.At(index.row());
    if (!row || index.column() != 0 || !(m_owner->exStyle & LVS_EX_CHECKBOXES)) return false;
    const UINT before = row->state & LVIS_STATEIMAGEMASK;
    const UINT after =
        INDEXTOSTATEIMAGEMASK(value.toInt() == static_cast<int>(Qt::Checked) ? 2 : 1);
    // Setting the box to the state image it already has succeeds without a notification. A row
    // with state image 0 that is set to unchecked does change, from 0 to image 1, and is reported.
    if (before == after) return true;
    // The new state is stored before the parent is told, so a handler that reads the row back sees
    // the new check mark. Bits other than the state image are kept.
    row->state = (row->state & ~LVIS_STATEIMAGEMASK) | after;
    RowChanged(index.row());
    m_owner->NotifyStateImageChanged(index.row(), before, after);
    return true;
  }
  if (role != Qt::EditRole) return false;
  // Label text goes to the store first; if the store refuses it, no change signal is sent and the
  // view keeps the old text.
  if (!m_owner->rows.SetText(index.row(), index.column(), FromQString(value.toString()))) return false;
  emit dataChanged(index, index);
  return true;
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 ||
      section >= static_cast<int>(m_owner->columns.size()))
    return {};
  const auto& column = m_owner->columns[static_cast<size_t>(section)];
  if (role == Qt::DisplayRole) return column.title;
  // Without a spoken title this falls through to an empty value, and a screen reader gets the
  // displayed title instead.
  if (role == Qt::AccessibleTextRole && !column.spokenTitle.isEmpty()) return column.spokenTitle;
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(
        (column.format == LVCFMT_RIGHT ? Qt::AlignRight
         : column.format == LVCFMT_CENTER ? Qt::AlignHCenter
                                          : Qt::AlignLeft) |
        Qt::AlignVCenter);
  }
  return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
  // ItemNeverHasChildren spares the tree view from looking for child rows, since the list is flat.
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  if (m_owner->editLabels && index.column() == 0) f |= Qt::ItemIsEditable;
  if ((m_owner->exStyle & LVS_EX_CHECKBOXES) && index.column() == 0) f |= Qt::ItemIsUserCheckable;
  return f;
}

// Brackets a change to the owner's column list: call this, change the columns, then call
// EndColumns with the same `insert`. Both ends of the range are inclusive, so one column at
// position 2 is (2, 2).
void ListModel::BeginColumns(int first, int last, bool insert) {
  if (insert)
    beginInsertColumns(QModelIndex(), first, last);
  else
    beginRemoveColumns(QModelIndex(), first, last);
}

void ListModel::EndColumns(bool insert) {
  if (insert)
    endInsertColumns();
  else
    endRemoveColumns();
}

// Flushes first, because a row appended moments ago has no valid index, and a dataChanged with
// invalid indexes would not repaint it.
void ListModel::RowChanged(int row) {
  Flush();
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

namespace {
// Label editing asks the dialog before the editor opens and before the new text is taken.
class LabelDelegate : public QStyledItemDelegate {
 public:
  explicit LabelDelegate(ListWidget* list) : QStyledItemDelegate(list), m_list(list) {
    connect(this, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
              // RevertModelCache means the edit was cancelled. After a commit, setModelData has
              // already set m_editing to -1, so an edit is reported as ended once, either with its
              // text or as cancelled.
              if (hint == QAbstractItemDelegate::RevertModelCache && m_editing >= 0) {
                NMLVDISPINFO info;
                info.hdr.code = LVN_ENDLABELEDIT;
                info.item.iItem = m_editing;
                // Cleared before the parent is told: its handler may run a message loop in which
                // the editor closes again, and that must not report a second end.
                m_editing = -1;
                NotifyParent(m_list, info.hdr);
                m_list->labelEditor = nullptr;
              }
              // The view takes the focus back from its editor. Qt gives it back only when the
              // editor has the focus at this moment, which it has not while the window is
              // inactive after a message shown for the new name.
              if (editor && editor->window()->focusWidget() == editor) {
                QPointer<QAbstractItemView> view = m_list->CurrentView();
                // Queued so that the check runs after the view has finished closing the editor.
                // The QPointer covers a view that is destroyed in the meantime.
                QMetaObject::invokeMethod(
                    m_list,
                    [view] {
                      QWidget* focus = view ? view->window()->focusWidget() : nullptr;
                      // Takes the focus only if no visible widget of the window has it, so a
                      // control the user has moved to keeps it.
                      if (view && view->isVisible() && (!focus || !focus->isVisible())) view->setFocus(Qt::OtherFocusReason);
                    },
                    Qt::QueuedConnection);
              }
            });
  }

  // A row with a check box is tall enough for the whole box and a margin.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.flags() & Qt::ItemIsUserCheckable) {
      const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
      const int box = style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, option.widget);
      // With a 20 pixel indicator the row is at least 24 pixels high; a taller font or icon still
      // wins.
      size.setHeight(std::max(size.height(), box + 4));
    }
    return size;
  }

  // How a cell of `view` is laid out for drawing (where its check box goes).
  QStyleOptionViewItem Option(const QAbstractItemView* view, const QModelIndex& index) const {
    // Repeats the view's own set-up of a cell, icon size included, so that the style computes the
    // same check box place as when drawing. It sits in the delegate because initStyleOption is
    // protected there.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.widget = view;
    option.rect = view->visualRect(index);
    if (view->iconSize().isValid()) option.decorationSize = view->iconSize();
    initStyleOption(&option, index);
    return option;
  }

  // Asks the parent with LVN_BEGINLABELEDIT whether the label may be edited. A null return makes
  // the view open no editor, so EditRow finds labelEditor null and reports failure.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    NMLVDISPINFO info;
    info.hdr.code = LVN_BEGINLABELEDIT;
    info.item.iItem = index.row();
    const std::u16string text = m_list->rows.Text(index.row(), 0);
    info.item.pszText = text.c_str();
    info.item.lParam = m_list->rows.At(index.row()) ? m_list->rows.At(index.row())->data : 0;
    // The edit box exists while the dialog is asked, so that it can read and select in it.
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* edit = qobject_cast<QLineEdit*>(editor);
    // Qt fills an editor only after this method returns, so the text is put in now for the parent
    // to read and select in.
    if (edit) {
      edit->setObjectName(QStringLiteral("pelornLabelEdit"));
      edit->setText(ToQString(text));
      edit->selectAll();
    }
    m_list->labelEditor = edit;
    // Here a non-zero answer refuses the edit, whereas in setModelData a non-zero answer accepts
    // the new text.
    if (NotifyParent(m_list, info.hdr) != 0) {  // the dialog refused
      m_list->labelEditor = nullptr;
      delete editor;
      return nullptr;
    }
    // Remembers what the parent selected, because the view replaces the selection right after
    // this; EditRow restores it.
    if (edit) m_list->labelSelection = {edit->selectionStart(), edit->selectedText().size()};
    // Set only once the edit is allowed, so a refused one never leads to LVN_ENDLABELEDIT.
    m_editing = index.row();
    return editor;
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    // A commit can arrive twice for one edit, for instance by Enter and then by loss of focus when
    // the handler shows a message. The second finds -1 and is dropped.
    if (!edit || m_editing < 0) return;
    const std::u16string text = FromQString(edit->text());
    NMLVDISPINFO info;
    info.hdr.code = LVN_ENDLABELEDIT;
    info.item.iItem = index.row();
    info.item.mask = LVIF_TEXT;
    info.item.pszText = text.c_str();
    // The row may have left the store by now, in which case 0 is passed as its data.
    info.item.lParam = m_list->rows.At(index.row()) ? m_list->rows.At(index.row())->data : 0;
    m_editing = -1;
    // labelEditor stays set during this call, so the parent can still reach the edit box while it
    // judges the name.
    const LRESULT accepted = NotifyParent(m_list, info.hdr);
    m_list->labelEditor = nullptr;
    // Goes through the model, so the store is updated and both views repaint. The text is read
    // from the editor again, so a change the handler made to it is what gets stored.
    if (accepted != 0) model->setData(index, edit->text(), Qt::EditRole);
  }

 private:
  ListWidget* m_list;
  // Row of the open edit whose end has not been reported yet, or -1. Mutable because Qt's delegate
  // callbacks that set it are const.
  mutable int m_editing = -1;
};
}  // namespace

// Builds the report view in full and leaves the icon view to SetView. The order matters:
// ConnectView reads m_selectionMode, and SetView needs the stack with the tree already in it.
ListWidget::ListWidget(QWidget* parent, DWORD style) : QWidget(parent) {
  m_model = new ListModel(this);
  m_tree = new QTreeView(this);
  m_tree->setModel(m_model);
  m_tree->setRootIsDecorated(false);
  // Lets the tree measure one row and use that height for all, which keeps long lists quick.
  m_tree->setUniformRowHeights(true);
  m_tree->setAllColumnsShowFocus(true);
  m_tree->setItemsExpandable(false);
  m_tree->header()->setSectionsMovable(false);
  // The last column takes the width left, so the header shows no empty stub after it.
  m_tree->header()->setStretchLastSection(true);
  m_tree->header()->setSectionsClickable(true);
  m_tree->header()->setVisible(!(style & LVS_NOCOLUMNHEADER));
  // One delegate per view: a view takes every commit and close of its delegate's editors as
  // its own, so a delegate shared with the other view would report the editor to both.
  m_tree->setItemDelegateForColumn(0, new LabelDelegate(this));
  m_selectionMode = (style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                            : QAbstractItemView::ExtendedSelection;
  ConnectView(m_tree);
  editLabels = (style & LVS_EDITLABELS) != 0;
  m_stack = new QStackedLayout(this);
  m_stack->setContentsMargins(0, 0, 0, 0);
  m_stack->addWidget(m_tree);
  SetView(style & LVS_TYPEMASK);
  // Connected once, to the tree's selection model. The icon view is given the same one, so its
  // selections arrive here too and are not reported twice.
  connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this](const QItemSelection& s, const QItemSelection& d) { OnSelectionChanged(s, d); });
  connect(m_tree->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& c, const QModelIndex& p) { OnCurrentChanged(c, p); });
  connect(m_tree->header(), &QHeaderView::sectionClicked, this, [this](int section) {
    NMLISTVIEW nm;
    nm.hdr.code = LVN_COLUMNCLICK;
    nm.iSubItem = section;
    NotifyParent(this, nm.hdr);
  });
}

// Settings and signals that both views share. Edit triggers are off, so a click or F2 does not
// open an editor by itself; labels are edited through EditRow.
void ListWidget::ConnectView(QAbstractItemView* v) {
  v->setSelectionMode(m_selectionMode);
  v->setSelectionBehavior(QAbstractItemView::SelectRows);
  v->setEditTriggers(QAbstractItemView::NoEditTriggers);
  v->setContextMenuPolicy(Qt::CustomContextMenu);
  v->installEventFilter(this);
  // Mouse events of a scroll area go to its viewport and key events to the view itself, so the
  // filter is needed on both.
  v->viewport()->installEventFilter(this);
  connect(v, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& i) { SendItemNotify(NM_CLICK, i.row(), i.column()); });
  connect(v, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& i) { SendItemNotify(NM_DBLCLK, i.row(), i.column()); });
  // A right click on empty space is still reported, with row -1 and column 0, so that the parent
  // can offer a menu for the list as a whole.
  connect(v, &QWidget::customContextMenuRequested, this, [this, v](const QPoint& p) {
    const QModelIndex i = v->indexAt(p);
    SendItemNotify(NM_RCLICK, i.isValid() ? i.row() : -1, i.isValid() ? i.column() : 0);
  });
}

void ListWidget::SendItemNotify(UINT code, int row, int column) {
  NMITEMACTIVATE nm;
  nm.hdr.code = code;
  nm.iItem = row;
  nm.iSubItem = column;
  // The item signals carry no mouse position, so the cursor's current place is used, in this
  // widget's coordinates.
  const QPoint p = mapFromGlobal(QCursor::pos());
  nm.ptAction = POINT{p.x(), p.y()};
  NotifyParent(this, nm.hdr);
}

// Watches the mouse to report the start of a drag once per press. With a start distance of 10, a
// press at (10, 10) and a move to (16, 15) make 6 + 5 = 11 and send it. A press on empty space
// leaves m_pressRow at -1 and starts none.
bool ListWidget::TrackDrag(QAbstractItemView* view, QEvent* event) {
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (event->type() == QEvent::MouseButtonPress) {
    const QModelIndex index = view->indexAt(mouse->position().toPoint());
    m_pressRow = index.isValid() ? index.row() : -1;
    m_pressPos = mouse->position().toPoint();
    m_pressButton = mouse->button();
    m_dragSent = false;
  } else if (event->type() == QEvent::MouseButtonRelease) {
    m_pressRow = -1;
  } else if (event->type() == QEvent::MouseMove && m_pressRow >= 0 && !m_dragSent &&
             (mouse->buttons() & m_pressButton) &&
             (mouse->position().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
    // Set before the notification, because a handler that runs its own drag loop could let further
    // moves in here.
    m_dragSent = true;
    NMLISTVIEW nm;
    nm.hdr.code = m_pressButton == Qt::RightButton ? LVN_BEGINRDRAG : LVN_BEGINDRAG;
    nm.iItem = m_pressRow;
    // Reports where the button went down, not where the pointer is now, converted from the
    // viewport to this widget.
    const QPoint p = view->viewport()->mapTo(this, m_pressPos);
    nm.ptAction = POINT{p.x(), p.y()};
    nm.lParam = rows.At(m_pressRow) ? rows.At(m_pressRow)->data : 0;
    NotifyParent(this, nm.hdr);
  }
  // The event is not consumed, so the view goes on with its own selection handling.
  return false;
}

bool ListWidget::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
    if (watched == m_tree->viewport()) return TrackDrag(m_tree, event) || QWidget::eventFilter(watched, event);
    if (m_list && watched == m_list->viewport()) return TrackDrag(m_list, event) || QWidget::eventFilter(watched, event);
  }
  // m_list is null until an icon or list view is first shown, hence the test before each
  // comparison.
  if (event->type() == QEvent::KeyPress && (watched == m_tree || (m_list && watched == m_list))) {
    auto* key = static_cast<QKeyEvent*>(event);
    NMLVKEYDOWN nm;
    nm.hdr.code = LVN_KEYDOWN;
    const QKeyCombination pressed = PressedKeyCombination(*key);
    nm.wVKey = static_cast<WORD>(VirtualKeyFromQtKey(pressed.key(), pressed.keyboardModifiers()));
    // A key without a virtual key code is not reported. In either case the key goes on to the view
    // afterwards.
    if (nm.wVKey != 0) NotifyParent(this, nm.hdr);
  }
  return QWidget::eventFilter(watched, event);
}

QHeaderView* ListWidget::Header() const {
  m_model->Flush();
  return m_tree->header();
}

QItemSelectionModel* ListWidget::Selection() const {
  m_model->Flush();
  return m_tree->selectionModel();
}

// Flushes so that the view returned knows all stored rows. For views other than the report this is
// m_list, so SetView creates that before calling here.
QAbstractItemView* ListWidget::CurrentView() const {
  m_model->Flush();
  return view == LV_VIEW_DETAILS ? static_cast<QAbstractItemView*>(m_tree) : m_list;
}

// The icon and list views' view, made when one of them is first shown: most lists only ever
// show the report view, and a second item view would double what they cost to make.
void ListWidget::MakeListView() {
  if (m_list) return;
  m_list = new QListView(this);
  m_list->setModel(m_model);
  // Must follow setModel, which gives the view a selection model of its own. Sharing the tree's
  // keeps selection and focus the same in both views.
  m_list->setSelectionModel(m_tree->selectionModel());
  // One delegate per view: a view takes every commit and close of its delegate's editors as
  // its own, so a delegate shared with the other view would report the editor to both.
  m_list->setItemDelegate(new LabelDelegate(this));
  ConnectView(m_list);
  // Colours may have been set while only the tree existed.
  ApplyColours(m_list);
  // A screen reader names and describes it as it did the report view.
  m_list->setAccessibleName(m_tree->accessibleName());
  m_list->setAccessibleDescription(m_tree->accessibleDescription());
  m_stack->addWidget(m_list);
  // Tab goes where it went in the report view, not to the end of the window.
  QWidget::setTabOrder(m_tree, m_list);
}

void ListWidget::SetView(DWORD v) {
  // Win32 numbers the list styles and these view values alike (0 icon, 1 report, 2 small icon, 3
  // list), so the constructor's style bits and a view number go through the same mask.
  view = v & LVS_TYPEMASK;
  if (view != LV_VIEW_DETAILS) MakeListView();
  switch (view) {
    case LV_VIEW_ICON:
      m_list->setViewMode(QListView::IconMode);
      m_list->setFlow(QListView::LeftToRight);
      m_list->setIconSize(QSize(32, 32));
      break;
    case LV_VIEW_SMALLICON:
      m_list->setViewMode(QListView::ListMode);
      m_list->setFlow(QListView::LeftToRight);
      m_list->setIconSize(QSize(16, 16));
      break;
    case LV_VIEW_LIST:
      m_list->setViewMode(QListView::ListMode);
      m_list->setFlow(QListView::TopToBottom);
      m_list->setIconSize(QSize(16, 16));
      break;
    default:
      break;
  }
  // Applied after the view mode, which brings its own defaults: icon mode would let the user drag
  // items about, and Static prevents that.
  if (view != LV_VIEW_DETAILS) {
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
  }
  m_stack->setCurrentWidget(CurrentView());
  // The view shown takes the focus for the list (a label's mnemonic, SetFocus).
  setFocusProxy(CurrentView());
}

void ListWidget::ApplyExtendedStyle() {
  // Rows are always selected whole; grid lines and alternating colours are a look only.
  m_tree->setAlternatingRowColors(false);
  // QTreeView has no grid lines of its own, so item borders drawn by a style sheet stand in for
  // them.
  m_tree->setStyleSheet((exStyle & LVS_EX_GRIDLINES)
                            ? QStringLiteral("QTreeView::item { border-bottom: 1px solid palette(midlight); "
                                             "border-right: 1px solid palette(midlight); }")
                            : QString());
  m_tree->header()->setSectionsMovable((exStyle & LVS_EX_HEADERDRAGDROP) != 0);
}

void ListWidget::ApplyColours() {
  ApplyColours(m_tree);
  if (m_list) ApplyColours(m_list);
}

// Starts from the view's current palette; a colour that is not valid leaves its entry as it is.
void ListWidget::ApplyColours(QAbstractItemView* v) const {
  QPalette p = v->palette();
  if (background.isValid()) p.setColor(QPalette::Base, background);
  if (text.isValid()) p.setColor(QPalette::Text, text);
  v->setPalette(p);
}

UINT ListWidget::SelectionState(int row) const {
  // A row the views do not know of yet is neither selected nor focused.
  UINT state = 0;
  // Reads the selection model directly instead of through Selection(), so a mere query does not
  // force a flush.
  const QItemSelectionModel* selection = m_tree->selectionModel();
  if (row >= m_model->Shown()) return state;
  if (selection->isRowSelected(row, QModelIndex())) state |= LVIS_SELECTED;
  if (selection->currentIndex().isValid() && selection->currentIndex().row() == row) state |= LVIS_FOCUSED;
  return state;
}

// Changes only the bits named in `mask`: state 0 with mask LVIS_SELECTED deselects the row and
// leaves the focus alone.
void ListWidget::SetSelectionState(int row, UINT state, UINT mask) {
  m_model->Flush();
  const QModelIndex index = m_model->index(row, 0);
  if (!index.isValid()) return;
  if (mask & LVIS_SELECTED) {
    Selection()->select(index, ((state & LVIS_SELECTED) ? QItemSelectionModel::Select
                                                        : QItemSelectionModel::Deselect) |
                                   QItemSelectionModel::Rows);
  }
  // Focus is cleared only if this row has it, so clearing it on row 3 does not take it from row 5.
  // NoUpdate keeps a focus change from altering the selection.
  if (mask & LVIS_FOCUSED) {
    if (state & LVIS_FOCUSED)
      Selection()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    else if (Selection()->currentIndex().row() == row)
      Selection()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
}

// Runs `sort`, which reorders the row store, and puts selection and focus back on the same rows. A
// model reset clears the selection model, so the bits travel inside each ListRow: if selected row
// 2 moves to 0, index 0 is selected afterwards.
void ListWidget::SortRows(const std::function<void()>& sort) {
  // Carry selection and focus in the rows' own state while they move (rows not shown yet
  // have none).
  for (int i = 0; i < rows.Count(); ++i) {
    ListRow* row = rows.At(i);
    row->state = (row->state & ~(LVIS_SELECTED | LVIS_FOCUSED)) | SelectionState(i);
  }
  // Silences both change handlers, since to the parent the selection has not changed. It stays set
  // until the selection is restored.
  m_sorting = true;
  m_model->BeginReset();
  sort();
  m_model->EndReset();
  QItemSelection selection;
  for (int i = 0; i < rows.Count(); ++i) {
    ListRow* row = rows.At(i);
    if (row->state & LVIS_SELECTED) selection.select(m_model->index(i, 0), m_model->index(i, m_model->columnCount() - 1));
    if (row->state & LVIS_FOCUSED) Selection()->setCurrentIndex(m_model->index(i, 0), QItemSelectionModel::NoUpdate);
    // The selection model is the one place that holds these two bits; copies left in the rows
    // would go stale.
    row->state &= ~(LVIS_SELECTED | LVIS_FOCUSED);
  }
  // Selects all rows in one call, after the loop has gathered them, instead of one change per row.
  Selection()->select(selection, QItemSelectionModel::ClearAndSelect);
  m_sorting = false;
}

// Opens the label editor on a row. The parent is asked inside edit(), through the delegate's
// createEditor, so its answer is known when that call returns.
bool ListWidget::EditRow(int row) {
  m_model->Flush();
  const QModelIndex index = m_model->index(row, 0);
  if (!editLabels || !index.isValid()) return false;
  QAbstractItemView* v = CurrentView();
  v->setFocus();
  Selection()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  // A start of -1 means no selection was recorded; the view's own selection of the whole text then
  // stands.
  labelSelection = {-1, 0};
  v->edit(index);
  // The view selects the whole text when it opens the editor; the selection the dialog
  // chose while it was asked stands instead.
  if (labelEditor && labelSelection.first >= 0)
    labelEditor->setSelection(labelSelection.first, static_cast<int>(labelSelection.second));
  // The editor of this edit (an earlier one may still wait for its deletion).
  return labelEditor != nullptr;
}

// Both images are masked state bits, not image numbers: checking a box sends 0x1000 as the old
// state and 0x2000 as the new one.
void ListWidget::NotifyStateImageChanged(int row, UINT oldImage, UINT newImage) {
  NMLISTVIEW nm;
  nm.hdr.code = LVN_ITEMCHANGED;
  nm.iItem = row;
  nm.uChanged = LVIF_STATE;
  nm.uOldState = oldImage;
  nm.uNewState = newImage;
  nm.lParam = rows.At(row) ? rows.At(row)->data : 0;
  NotifyParent(this, nm.hdr);
}

// Gives the box in the coordinates of the current view's viewport, as the style would draw it. The
// result is empty for an unknown row or a list without check boxes.
QRect ListWidget::CheckBoxRect(int row) const {
  m_model->Flush();
  const QModelIndex index = m_model->index(row, 0);
  if (!index.isValid() || !(exStyle & LVS_EX_CHECKBOXES)) return {};
  QAbstractItemView* v = CurrentView();
  auto* delegate = dynamic_cast<LabelDelegate*>(v->itemDelegateForIndex(index));
  if (!delegate) return {};
  const QStyleOptionViewItem option = delegate->Option(v, index);
  return v->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, v);
}

// Reports each row once, the deselected ones first. A selection lists every cell, so two rows of
// three columns give six indexes but two notifications.
void ListWidget::OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  if (m_sorting) return;
  auto send = [this](const QItemSelection& range, bool now) {
    QList<int> done;
    for (const QModelIndex& i : range.indexes()) {
      if (done.contains(i.row())) continue;
      done.append(i.row());
      NMLISTVIEW nm;
      nm.hdr.code = LVN_ITEMCHANGED;
      nm.iItem = i.row();
      nm.uChanged = LVIF_STATE;
      nm.uOldState = now ? 0 : LVIS_SELECTED;
      nm.uNewState = now ? LVIS_SELECTED : 0;
      nm.lParam = rows.At(i.row()) ? rows.At(i.row())->data : 0;
      NotifyParent(this, nm.hdr);
    }
  };
  send(deselected, false);
  send(selected, true);
}

// Moving the focus from row 2 to row 5 sends two changes: row 2 loses LVIS_FOCUSED, then row 5
// gains it. An invalid index, as when nothing had the focus before, is skipped.
void ListWidget::OnCurrentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (m_sorting) return;
  for (const auto& [index, now] : {std::pair{previous, false}, std::pair{current, true}}) {
    if (!index.isValid()) continue;
    NMLISTVIEW nm;
    nm.hdr.code = LVN_ITEMCHANGED;
    nm.iItem = index.row();
    nm.uChanged = LVIF_STATE;
    nm.uOldState = now ? 0 : LVIS_FOCUSED;
    nm.uNewState = now ? LVIS_FOCUSED : 0;
    nm.lParam = rows.At(index.row()) ? rows.At(index.row())->data : 0;
    NotifyParent(this, nm.hdr);
  }
}

// Null when the widget is null or of another kind, so callers can use it as a test. The result is
// not const even for a const widget.
ListWidget* AsListWidget(const QWidget* widget) {
  return dynamic_cast<ListWidget*>(const_cast<QWidget*>(widget));
}

// The parent widget owns the new list and deletes it, as usual in Qt.
QWidget* CreateListWidget(QWidget* parent, DWORD style) { return new ListWidget(parent, style); }

}  // namespace pelorn::ui::detail
