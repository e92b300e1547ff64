/*
 * Turns the visible controls of a Qt window into a tree of plain records and builds standard
 * widgets from such a tree. Read walks a widget's children, and ReadWidget decides whether each
 * becomes an item, hands its own children up to the same list, or is dropped. Build makes one
 * widget for an item and goes back through BuildReplica for the inside of group boxes and tabs.
 * The records hold copies and no widget pointers, so the window may be gone before the replica is
 * built. The window must be on screen when it is read, since hidden widgets are skipped.
 */
#include "WindowReplica.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace pelorn::bench {
namespace {
// Declared ahead because Read and ReadWidget call each other.
void Read(const QWidget* parent, std::vector<ReplicaItem>& out);

// One visible widget: a control becomes an item, a container gives its own children.
void ReadWidget(const QWidget* w, std::vector<ReplicaItem>& out) {
  ReplicaItem item;
  // qobject_cast also accepts derived classes, so a subclass is read as its Qt base. A narrower
  // class must therefore be tested before its base, as QTreeView is before QAbstractItemView.
  if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
    item.kind = ReplicaItem::kTabs;
    for (int i = 0; i < tabs->count(); ++i) item.entries << tabs->tabText(i);
    // With three tabs and the second one current, entries holds three titles, rows is 1 and
    // children holds the second page's controls. Without tabs the index is -1.
    item.rows = tabs->currentIndex();
    if (tabs->currentWidget()) Read(tabs->currentWidget(), item.children);
  } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
    item.kind = ReplicaItem::kGroup;
    item.text = group->title();
    Read(group, item.children);
  } else if (auto* area = qobject_cast<const QScrollArea*>(w)) {
    // The contents go into the caller's list, as if the scroll area were not there. Starting at
    // its inner widget also leaves out the viewport and scroll bars.
    if (area->widget()) Read(area->widget(), out);
    return;
  } else if (qobject_cast<const QDialogButtonBox*>(w)) {
    return;
  } else if (auto* label = qobject_cast<const QLabel*>(w)) {
    item.text = label->text();
  } else if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
    item.kind = ReplicaItem::kEdit;
    item.text = edit->placeholderText();
    item.flag = edit->isClearButtonEnabled();
  } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
    item.kind = qobject_cast<const QCheckBox*>(w)      ? ReplicaItem::kCheck
                : qobject_cast<const QRadioButton*>(w) ? ReplicaItem::kRadio
                : qobject_cast<const QPushButton*>(w)  ? ReplicaItem::kButton
                                                       : ReplicaItem::kToolButton;
    item.text = button->text();
  } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
    // A combo's children are not visited: the line edit inside an editable one belongs to it and
    // comes back through setEditable.
    item.kind = ReplicaItem::kCombo;
    item.flag = combo->isEditable();
    for (int i = 0; i < combo->count(); ++i) item.entries << combo->itemText(i);
  } else if (auto* tree = qobject_cast<const QTreeView*>(w)) {
    item.kind = ReplicaItem::kTree;
    // A view may have no model; it then gives no columns and 0 rows. Only top-level rows are
    // counted.
    const QAbstractItemModel* model = tree->model();
    for (int c = 0; model && c < model->columnCount(); ++c)
      item.entries << model->headerData(c, Qt::Horizontal).toString();
    item.rows = model ? model->rowCount() : 0;
  } else if (qobject_cast<const QAbstractItemView*>(w)) {
    // Other item views, tables included, end up here as well, and nothing of their contents is
    // kept.
    item.kind = ReplicaItem::kList;
  } else {
    Read(w, out);  // a plain container: its controls stand for it
    return;
  }
  out.push_back(std::move(item));
}

void Read(const QWidget* parent, std::vector<ReplicaItem>& out) {
  for (const QObject* child : parent->children()) {
    auto* w = qobject_cast<const QWidget*>(child);
    // Dialogs and popups can be children too, but they are windows of their own and not part of
    // this one.
    if (w && !w->isWindow() && w->isVisible()) ReadWidget(w, out);
  }
}

// The new widget belongs to `parent`; placing it in a layout is left to the caller.
QWidget* Build(const ReplicaItem& item, QWidget* parent) {
  switch (item.kind) {
    case ReplicaItem::kLabel:
      return new QLabel(item.text, parent);
    case ReplicaItem::kEdit: {
      auto* edit = new QLineEdit(parent);
      edit->setPlaceholderText(item.text);
      edit->setClearButtonEnabled(item.flag);
      return edit;
    }
    case ReplicaItem::kCheck:
      return new QCheckBox(item.text, parent);
    case ReplicaItem::kRadio:
      return new QRadioButton(item.text, parent);
    case ReplicaItem::kButton:
      return new QPushButton(item.text, parent);
    case ReplicaItem::kToolButton: {
      auto* tool = new QToolButton(parent);
      tool->setText(item.text);
      return tool;
    }
    case ReplicaItem::kCombo: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(item.flag);
      combo->addItems(item.entries);
      return combo;
    }
    case ReplicaItem::kTree: {
      auto* tree = new QTreeView(parent);
      // The cells stay empty; only the row and column counts match. A view does not own its model,
      // so the tree is made its parent to have it deleted along.
      auto* model = new QStandardItemModel(item.rows, static_cast<int>(item.entries.size()), tree);
      model->setHorizontalHeaderLabels(item.entries);
      tree->setModel(model);
      tree->setRootIsDecorated(false);
      return tree;
    }
    case ReplicaItem::kList:
      return new QListView(parent);
    case ReplicaItem::kGroup: {
      auto* group = new QGroupBox(item.text, parent);
      // Constructing the layout on the group installs it there, which is how BuildReplica finds
      // the group as parent for the inner controls.
      BuildReplica(item.children, new QVBoxLayout(group));
      return group;
    }
    case ReplicaItem::kTabs: {
      auto* tabs = new QTabWidget(parent);
      for (int i = 0; i < item.entries.size(); ++i) {
        // Needs no parent here, as addTab hands the page to the tab widget.
        auto* page = new QWidget;
        if (i == item.rows) BuildReplica(item.children, new QVBoxLayout(page));
        tabs->addTab(page, item.entries[i]);
      }
      return tabs;
    }
  }
  return nullptr;
}
}  // namespace

std::vector<ReplicaItem> ReadReplica(const QWidget* window) {
  std::vector<ReplicaItem> items;
  Read(window, items);
  return items;
}

void BuildReplica(const std::vector<ReplicaItem>& items, QVBoxLayout* column) {
  // One column from top to bottom in item order, even for controls that stood side by side. The
  // layout must already be installed on a widget, or parentWidget() is null.
  for (const ReplicaItem& item : items) column->addWidget(Build(item, column->parentWidget()));
}
}  // namespace pelorn::bench
