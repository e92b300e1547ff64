/*
 * Gives a marked tree view an accessibility table whose checkable cells read as radio buttons.
 * ReadChecksAsOneChoice installs a factory and marks the view with a property; when Qt next needs
 * an interface for that view, the factory answers with the table. The table makes header and cell
 * interfaces on demand, registers them with Qt and keeps their ids by child index, while each
 * child reads its text, place and state live from the view. Child indexes depend on the row,
 * column and header counts, so the kept children are dropped whenever rows or columns change.
 */
#include <pelorn/platform/ui/detail/OneChoiceTable.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTreeView>
#include <algorithm>
#include <map>
#include <memory>

namespace pelorn::ui::detail {
namespace {
// Dynamic property that marks a view; the factory tests it on each request, so it must be set
// before the view's interface is asked for.
constexpr const char* kOneChoiceProperty = "pelornChecksAreOneChoice";

// Children look the table up through the view each time instead of holding a pointer to it, so
// they follow a table that has been replaced.
QAccessibleInterface* TableOf(QTreeView* view) { return view ? QAccessible::queryAccessibleInterface(view) : nullptr; }

// Asks isHidden(), not isVisible(): a header in a window not yet shown still counts, which keeps
// the child numbering the same before and after showing.
bool HeaderShown(const QTreeView* view) { return view->header() && !view->header()->isHidden(); }

// A child of the table: no object of its own, no children, its text not editable.
class TableChild : public QAccessibleInterface {
 public:
  // The view is held weakly: a child may outlive it, so methods that use m_view test it first.
  explicit TableChild(QTreeView* view) : m_view(view) {}
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return TableOf(m_view); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  QPointer<QTreeView> m_view;
};

// A column header of the table.
class HeaderCell : public TableChild {
 public:
  HeaderCell(QTreeView* view, int column) : TableChild(view), m_column(column) {}
  bool isValid() const override { return m_view && m_view->model() && m_column < m_view->model()->columnCount(); }
  QString text(QAccessible::Text t) const override {
    if (!isValid() || t != QAccessible::Name) return {};
    // The spoken text wins whenever the model returns a valid value, even an empty string; the
    // displayed title is used only when there is none.
    const QVariant spoken = m_view->model()->headerData(m_column, Qt::Horizontal, Qt::AccessibleTextRole);
    return spoken.isValid() ? spoken.toString()
                            : m_view->model()->headerData(m_column, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  QRect rect() const override {
    if (!isValid()) return {};
    QHeaderView* header = m_view->header();
    // sectionViewportPosition already allows for horizontal scrolling, so the rectangle follows
    // the header as the list scrolls sideways.
    const QPoint at = header->mapToGlobal(QPoint(header->sectionViewportPosition(m_column), 0));
    return {at, QSize(header->sectionSize(m_column), header->height())};
  }
  QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = !isValid() || m_view->header()->isSectionHidden(m_column);
    return s;
  }

 private:
  int m_column;
};

// A cell: a radio button where the row has its check box, else an ordinary cell.
class Cell : public TableChild, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
 public:
  Cell(QTreeView* view, int row, int column) : TableChild(view), m_row(row), m_column(column) {}
  // Looked up afresh on each call, because a QModelIndex must not be kept across model changes.
  // With the view or model gone the index is invalid, and its flags are then empty, so IsChoice()
  // is false.
  QModelIndex Index() const {
    return m_view && m_view->model() ? m_view->model()->index(m_row, m_column) : QModelIndex();
  }
  bool IsChoice() const { return Index().flags() & Qt::ItemIsUserCheckable; }

  bool isValid() const override { return Index().isValid(); }
  QString text(QAccessible::Text t) const override {
    const QModelIndex index = Index();
    if (!index.isValid() || t != QAccessible::Name) return {};
    const QVariant spoken = index.data(Qt::AccessibleTextRole);
    return spoken.isValid() ? spoken.toString() : index.data(Qt::DisplayRole).toString();
  }
  QRect rect() const override {
    const QModelIndex index = Index();
    if (!index.isValid()) return {};
    // visualRect is in viewport coordinates, so it is mapped through the viewport and not the
    // view, whose origin differs by the header and frame.
    const QRect r = m_view->visualRect(index);
    return {m_view->viewport()->mapToGlobal(r.topLeft()), r.size()};
  }
  QAccessible::Role role() const override { return IsChoice() ? QAccessible::RadioButton : QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    const QModelIndex index = Index();
    if (!index.isValid()) {
      s.invalid = true;
      return s;
    }
    s.focusable = true;
    s.selectable = true;
    s.selected = isSelected();
    // Focus is told by row, not by column: with row 3 current in a focused view, each cell of row
    // 3 reports itself focused.
    s.focused = m_view->hasFocus() && m_view->currentIndex().row() == m_row;
    // A cell scrolled wholly out of the viewport is reported invisible; one partly in view is not.
    s.invisible = !m_view->viewport()->rect().intersects(m_view->visualRect(index));
    if (IsChoice()) {
      s.checkable = true;
      s.checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    return s;
  }
  // The casts matter: the result is a void pointer, and each base sits at its own offset in the
  // object, so returning plain `this` would hand out the wrong address.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  bool isSelected() const override {
    return m_view && m_view->selectionModel() && m_view->selectionModel()->isSelected(Index());
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    QAccessibleInterface* table = TableOf(m_view);
    if (!table || !HeaderShown(m_view)) return {};
    // Headers are the first children, so the column number is itself the child index.
    return {table->child(m_column)};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return m_column; }
  int rowIndex() const override { return m_row; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return TableOf(m_view); }

  QStringList actionNames() const override {
    if (IsChoice()) return {pressAction(), setFocusAction()};
    return {setFocusAction()};
  }
  // Both actions move the focus and the current row first; a press then also checks the row.
  // Pressing a row already chosen sets Checked again and does not clear it, as suits a radio
  // button. A press on a cell without a check box only moves the focus.
  void doAction(const QString& name) override {
    const QModelIndex index = Index();
    if (!index.isValid()) return;
    if (name == setFocusAction() || name == pressAction()) {
      m_view->setFocus();
      m_view->setCurrentIndex(index);
    }
    // Choosing a row checks it; the list unchecks the one chosen before.
    if (name == pressAction() && IsChoice()) m_view->model()->setData(index, Qt::Checked, Qt::CheckStateRole);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  int m_row;
  int m_column;
};

// The table: column headers first (when shown), then the cells row by row, as Qt numbers them.
class OneChoiceTable : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit OneChoiceTable(QTreeView* view) : QAccessibleWidget(view, QAccessible::Table), m_view(view) {
    // A cell stands for a row and a column: after any change of rows or columns they are made anew.
    if (QAbstractItemModel* model = view->model()) {
      auto forget = [this] { Forget(); };
      // This class is not a QObject and cannot be the context of a connection itself, so m_guard
      // stands in; without it the lambdas could run on a deleted table.
      QObject* guard = m_guard.get();  // the connections end with this interface
      QObject::connect(model, &QAbstractItemModel::modelReset, guard, forget);
      QObject::connect(model, &QAbstractItemModel::layoutChanged, guard, forget);
      QObject::connect(model, &QAbstractItemModel::rowsInserted, guard, forget);
      QObject::connect(model, &QAbstractItemModel::rowsRemoved, guard, forget);
      QObject::connect(model, &QAbstractItemModel::rowsMoved, guard, forget);
      QObject::connect(model, &QAbstractItemModel::columnsInserted, guard, forget);
      QObject::connect(model, &QAbstractItemModel::columnsRemoved, guard, forget);
    }
  }
  // The children have no QObject whose end would remove them from Qt's cache, so they are deleted
  // here.
  ~OneChoiceTable() override { Forget(); }

  int Columns() const { return m_view && m_view->model() ? m_view->model()->columnCount() : 0; }
  int Rows() const { return m_view && m_view->model() ? m_view->model()->rowCount() : 0; }
  int Headers() const { return m_view && HeaderShown(m_view) ? Columns() : 0; }

  // With 3 columns, 2 rows and the header shown this is 3 + 2 * 3 = 9: children 0 to 2 are
  // headers, 3 to 8 cells. With the header hidden the cells start at 0.
  int childCount() const override { return Headers() + Rows() * Columns(); }
  QAccessibleInterface* child(int index) const override {
    const int columns = Columns();
    if (index < 0 || index >= childCount() || columns == 0) return nullptr;
    // The id is kept, not the pointer: if Qt has deleted the interface meanwhile, the look-up
    // gives null and a new one is made below.
    if (auto found = m_children.find(index); found != m_children.end())
      if (QAccessibleInterface* known = QAccessible::accessibleInterface(found->second)) return known;
    QAccessibleInterface* made = nullptr;
    if (index < Headers()) {
      made = new HeaderCell(m_view, index);
    } else {
      // With 3 columns and headers shown, child 7 is cell 4: row 4 / 3 = 1, column 4 % 3 = 1.
      const int cell = index - Headers();
      made = new Cell(m_view, cell / columns, cell % columns);
    }
    // Registering hands the interface to Qt's cache, which owns it from here until Forget()
    // deletes it through its id.
    m_children[index] = QAccessible::registerAccessibleInterface(made);
    return made;
  }
  // The inverse of child(): a cell's index is worked out from its row and column (row 1, column 1
  // of 3 gives 3 + 3 + 1 = 7), while a header is searched for among the children made so far.
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (const auto* cell = dynamic_cast<const Cell*>(child)) return Headers() + cell->rowIndex() * Columns() + cell->columnIndex();
    for (const auto& [index, id] : m_children)
      if (QAccessible::accessibleInterface(id) == child) return index;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (!m_view) return nullptr;
    const QPoint global(x, y);
    if (Headers() > 0) {
      QHeaderView* header = m_view->header();
      const QPoint inHeader = header->mapFromGlobal(global);
      // Past the last section logicalIndexAt gives -1, for which child() returns null. The logical
      // index is the model's column, even if the user has moved sections about.
      if (header->rect().contains(inHeader)) return child(header->logicalIndexAt(inHeader));
    }
    const QModelIndex index = m_view->indexAt(m_view->viewport()->mapFromGlobal(global));
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    // The column needs its own check: with 3 columns, column 3 of row 0 would otherwise land on
    // the first cell of row 1.
    if (row < 0 || column < 0 || row >= Rows() || column >= Columns()) return nullptr;
    return child(Headers() + row * Columns() + column);
  }
  // Selection is counted in whole rows: 2 selected rows of 3 columns make 6 cells.
  int selectedCellCount() const override { return selectedRowCount() * Columns(); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    for (int row : selectedRows())
      for (int column = 0; column < Columns(); ++column) cells << cellAt(row, column);
    return cells;
  }
  QString columnDescription(int column) const override {
    QAccessibleInterface* header = Headers() > 0 ? child(column) : nullptr;
    return header ? header->text(QAccessible::Name) : QString();
  }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  int columnCount() const override { return Columns(); }
  int rowCount() const override { return Rows(); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override {
    QList<int> rows;
    if (!m_view || !m_view->selectionModel()) return rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows()) rows << index.row();
    // The selection model lists rows in the order of its ranges, so they are sorted to read from
    // top to bottom.
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override {
    return m_view && m_view->selectionModel() && m_view->selectionModel()->isRowSelected(row, QModelIndex());
  }
  bool selectRow(int row) override { return ChangeRow(row, QItemSelectionModel::Select); }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int row) override { return ChangeRow(row, QItemSelectionModel::Deselect); }
  bool unselectColumn(int) override { return false; }
  // A change of texts or states (the focus or selection moving) keeps the cells: a screen
  // reader was just told about one of them. Rows and columns that come or go renumber them.
  void modelChange(QAccessibleTableModelChangeEvent* event) override {
    if (!event || event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) Forget();
  }

 private:
  // Column 0 stands for the row, and the Rows flag widens the change to all its columns. Other
  // selected rows stay as they are, and the current row does not move. True means the row exists,
  // not that its selection changed.
  bool ChangeRow(int row, QItemSelectionModel::SelectionFlag how) {
    if (!m_view || !m_view->selectionModel() || row < 0 || row >= Rows()) return false;
    m_view->selectionModel()->select(m_view->model()->index(row, 0), how | QItemSelectionModel::Rows);
    return true;
  }
  // Pointers to children got earlier are dead after this. Calling it twice for one change, from a
  // model signal and from modelChange, does no harm: the second finds the map empty. It is const,
  // with m_children mutable, to match the const child() that fills the map.
  void Forget() const {
    for (const auto& [index, id] : m_children)
      if (QAccessible::accessibleInterface(id)) QAccessible::deleteAccessibleInterface(id);
    m_children.clear();
  }

  QPointer<QTreeView> m_view;
  std::unique_ptr<QObject> m_guard = std::make_unique<QObject>();
  mutable std::map<int, QAccessible::Id> m_children;  // child index -> the interface made for it
};

// The class name Qt passes is ignored; the mark on the view decides. Null for other objects lets
// Qt go on to its other factories.
QAccessibleInterface* MakeOneChoiceTable(const QString&, QObject* object) {
  auto* view = qobject_cast<QTreeView*>(object);
  if (view && view->property(kOneChoiceProperty).toBool()) return new OneChoiceTable(view);
  return nullptr;
}
}  // namespace

// `view` must not be null. The mark is set before the interface is queried, because the query
// makes one if none exists: it is then already a OneChoiceTable and stays. Later calls for the
// same view return early.
void ReadChecksAsOneChoice(QTreeView* view) {
  // A static initializer runs once per process, so the factory is installed a single time however
  // many views are marked.
  static const bool installed = (QAccessible::installFactory(MakeOneChoiceTable), true);
  (void)installed;
  if (view->property(kOneChoiceProperty).toBool()) return;
  view->setProperty(kOneChoiceProperty, true);
  // Qt's own table, when one was made already, makes way for this one.
  QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(view);
  // Only the old interface is deleted here; the next query for the view goes through the factory
  // and makes the new table.
  if (existing && !dynamic_cast<OneChoiceTable*>(existing))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}
}  // namespace pelorn::ui::detail
