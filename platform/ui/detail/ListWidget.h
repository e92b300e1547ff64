#pragma once
// Internal: the widget behind CListCtrl. One model over ListRows, shown by a tree view
// (report view) or a list view (icon, small-icon and list views), sharing one selection.
#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QColor>
#include <QLineEdit>
#include <QPointer>
#include <QRect>
#include <QStackedLayout>
#include <QWidget>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/ImageList.h>
#include <pelorn/platform/ui/ListRows.h>
#include <pelorn/platform/ui/WinTypes.h>

class QTreeView;
class QListView;
class QItemSelectionModel;
class QAbstractItemView;
class QHeaderView;
class QItemSelection;

namespace pelorn::ui::detail {
class ListWidget;

class PELORN_API ListModel : public QAbstractTableModel {
 public:
  explicit ListModel(ListWidget* owner);
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Public forms of the protected change notifications. Rows appended at the end are told to
  // the views together (Appended): once the event loop turns, or before any other change or
  // any use of a view, so that filling a list of many rows costs one notice, not one a row.
  void BeginInsert(int row) {
    Flush();
    beginInsertRows(QModelIndex(), row, row);
  }
  void EndInsert() {
    endInsertRows();
    ++m_shown;
  }
  void Appended();
  void Flush();
  // The rows the views know of.
  int Shown() const { return m_shown; }
  void BeginRemove(int first, int last) {
    Flush();
    beginRemoveRows(QModelIndex(), first, last);
  }
  void EndRemove();
  void BeginReset() { beginResetModel(); }
  void EndReset();
  void BeginColumns(int first, int last, bool insert);
  void EndColumns(bool insert);
  void RowChanged(int row);
  void HeaderChanged() { emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); }

 private:
  ListWidget* m_owner;
  int m_shown = 0;
  bool m_flushPosted = false;
};

class PELORN_API ListWidget : public QWidget {
 public:
  ListWidget(QWidget* parent, DWORD style);

  struct Column {
    QString title;
    QString spokenTitle;  // what a screen reader reads instead, when set
    int format = 0;
  };
  ListRows rows;
  std::vector<Column> columns;
  CImageList* images[2] = {nullptr, nullptr};  // LVSIL_NORMAL, LVSIL_SMALL
  DWORD exStyle = 0;
  DWORD view = 1;
  bool editLabels = false;
  QColor background;
  QColor text;
  // The edit box of the label being edited (null when none), and the selection to give it
  // once the view has opened it (start -1: the view's own).
  QPointer<QLineEdit> labelEditor;
  std::pair<int, qsizetype> labelSelection{-1, 0};

  ListModel* Model() const { return m_model; }
  // The views and their selection, with every row appended so far.
  QTreeView* Tree() const {
    m_model->Flush();
    return m_tree;
  }
  // The icon and list views' view: null until one of those views is first set.
  QListView* ListView() const {
    m_model->Flush();
    return m_list;
  }
  QHeaderView* Header() const;
  QItemSelectionModel* Selection() const;
  QAbstractItemView* CurrentView() const;
  void SetView(DWORD v);
  void ApplyExtendedStyle();
  void ApplyColours();
  // Selected / focused bits of a row, from the shared selection.
  UINT SelectionState(int row) const;
  void SetSelectionState(int row, UINT state, UINT mask);
  // Sorts by a row order function, keeping each row's selection and focus.
  void SortRows(const std::function<void()>& sort);
  bool EditRow(int row);
  // Sends LVN_ITEMCHANGED for a change of a row's state image (its check box).
  void NotifyStateImageChanged(int row, UINT oldImage, UINT newImage);
  // Where the check box of `row` is drawn in the current view's viewport; empty without
  // check boxes or for a row that does not exist.
  QRect CheckBoxRect(int row) const;

 private:
  void ConnectView(QAbstractItemView* view);
  void MakeListView();
  void ApplyColours(QAbstractItemView* view) const;
  void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
  void OnCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
  void SendItemNotify(UINT code, int row, int column);
  bool eventFilter(QObject* watched, QEvent* event) override;

  // A press on a row that moves far enough starts a drag (LVN_BEGINDRAG / LVN_BEGINRDRAG).
  bool TrackDrag(QAbstractItemView* view, QEvent* event);

  ListModel* m_model;
  QTreeView* m_tree;
  QListView* m_list = nullptr;
  QAbstractItemView::SelectionMode m_selectionMode = QAbstractItemView::ExtendedSelection;
  QStackedLayout* m_stack;
  bool m_sorting = false;
  int m_pressRow = -1;
  QPoint m_pressPos;
  Qt::MouseButton m_pressButton = Qt::NoButton;
  bool m_dragSent = false;
};

PELORN_API ListWidget* AsListWidget(const QWidget* widget);
}  // namespace pelorn::ui::detail
