#pragma once
// A plain-Qt copy of what a window shows: the visible controls of a window, read once with
// their classes, texts, nesting in group boxes and tabs, and then built again directly with
// Qt's own widgets, with none of the library's framework around them. Beside the window it
// was read from, it tells what the framework costs over the controls a person sees.
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;
class QVBoxLayout;

namespace pelorn::bench {

struct ReplicaItem {
  enum Kind { kLabel, kEdit, kCheck, kRadio, kButton, kToolButton, kCombo, kTree, kList, kGroup, kTabs };
  Kind kind = kLabel;
  QString text;        // label, button or group text; an edit's placeholder
  QStringList entries; // a combo's items, a tree's column titles, the tabs' titles
  int rows = 0;        // a tree's rows; the tabs' current index
  bool flag = false;   // an editable combo, an edit with a clear button
  std::vector<ReplicaItem> children;  // a group's controls; the tabs' shown page
};

// The visible controls of `window` in creation order; a tab widget contributes its titles and
// its current page; the window's own button box is left out (the replica makes its own).
std::vector<ReplicaItem> ReadReplica(const QWidget* window);

// Builds `items` into `column` (their parent is column's widget).
void BuildReplica(const std::vector<ReplicaItem>& items, QVBoxLayout* column);
}  // namespace pelorn::bench
