#pragma once
// The quick button bar: one button per command of the current quick button set, each with a
// context menu (Edit, Delete; Add), and an Add button at the end. The window owns the set and
// does the editing; the bar only shows it and reports what the person chose.
#include <QToolBar>
#include <functional>

class CQuickCommandList;
class QLabel;
class QToolButton;

namespace pelorn::demo {

class QuickBar : public QToolBar {
  Q_OBJECT
 public:
  struct Handlers {
    std::function<void(int index)> run;
    std::function<void(int index)> edit;
    std::function<void(int index)> remove;
    std::function<void()> add;
  };
  QuickBar(QWidget* parent, Handlers handlers);

  // Shows the buttons of `set`, named `setName`.
  void ShowSet(const CQuickCommandList& set, const QString& setName);
  // The button of command `index` (null when there is none), for tests.
  QToolButton* Button(int index) const;
  // The "Add button..." button at the end of the bar.
  QWidget* AddButton() const;
  int ButtonCount() const { return static_cast<int>(m_buttons.size()); }

 private:
  void OpenMenu(int index, const QPoint& globalPos);

  Handlers m_handlers;
  QLabel* m_setLabel = nullptr;
  std::vector<QToolButton*> m_buttons;
  QAction* m_addAction = nullptr;
};

}  // namespace pelorn::demo
