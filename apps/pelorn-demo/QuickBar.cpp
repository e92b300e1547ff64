#include "QuickBar.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <pelorn/platform/ui/QtText.h>
#include <pelorn/quick_commands/QuickCommand.h>
#include <pelorn/quick_commands/QuickCommandList.h>

#include "QuickCommandActions.h"

namespace pelorn::demo {

QuickBar::QuickBar(QWidget* parent, Handlers handlers)
    : QToolBar(pelorn::ui::Translated(u"Quick Buttons"), parent), m_handlers(std::move(handlers)) {
  setObjectName(QStringLiteral("quickBar"));
  setAccessibleName(pelorn::ui::Translated(u"Quick buttons"));
  setMovable(false);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { OpenMenu(-1, mapToGlobal(at)); });
}

void QuickBar::ShowSet(const CQuickCommandList& set, const QString& setName) {
  // Every action and widget of the bar goes; the bar is built again.
  for (QAction* action : actions()) {
    removeAction(action);
    action->deleteLater();
  }
  m_buttons.clear();
  m_setLabel = new QLabel(this);
  m_setLabel->setContentsMargins(6, 0, 8, 0);
  addWidget(m_setLabel);
  m_setLabel->setText(setName + u':');
  m_setLabel->setAccessibleName(pelorn::ui::Translated(u"Quick button set ") + setName);
  auto pos = set.GetHeadPosition();
  int index = 0;
  while (pos) {
    const CQuickCommand* command = set.GetNext(pos);
    auto* button = new QToolButton(this);
    QString label = ui::ToQString(command->m_strLabel);
    label.replace(u'&', QStringLiteral("&&"));
    button->setText(label);
    const QString what = DescribeQuickCommand(*command);
    const QString description = ui::ToQString(command->m_strDescription).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    button->setToolTip(description.isEmpty() ? what : description + u'\n' + what);
    button->setAccessibleName(ui::ToQString(command->m_strLabel));
    button->setAccessibleDescription(what);
    button->setFocusPolicy(Qt::TabFocus);
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    const int at = index;
    connect(button, &QToolButton::clicked, this, [this, at] {
      if (m_handlers.run) m_handlers.run(at);
    });
    connect(button, &QWidget::customContextMenuRequested, this,
            [this, at, button](const QPoint& p) { OpenMenu(at, button->mapToGlobal(p)); });
    addWidget(button);
    m_buttons.push_back(button);
    ++index;
  }
  addSeparator();
  m_addAction = addAction(pelorn::ui::Translated(u"&Add button..."), this, [this] {
    if (m_handlers.add) m_handlers.add();
  });
  m_addAction->setToolTip(pelorn::ui::Translated(u"Add a quick button to this set"));
  // Reached with Tab like the quick buttons: a set without buttons yet gets one by keyboard.
  if (QWidget* add = widgetForAction(m_addAction)) add->setFocusPolicy(Qt::TabFocus);
}

QWidget* QuickBar::AddButton() const { return widgetForAction(m_addAction); }

QToolButton* QuickBar::Button(int index) const {
  // The range is tested before the cast, since -1 would turn into a huge unsigned subscript.
  return index >= 0 && index < static_cast<int>(m_buttons.size()) ? m_buttons[static_cast<std::size_t>(index)] : nullptr;
}

void QuickBar::OpenMenu(int index, const QPoint& globalPos) {
  QMenu menu(this);
  if (index >= 0) {
    menu.addAction(pelorn::ui::Translated(u"&Edit..."), this, [this, index] { m_handlers.edit(index); });
    menu.addAction(pelorn::ui::Translated(u"&Delete"), this, [this, index] { m_handlers.remove(index); });
    menu.addSeparator();
  }
  menu.addAction(pelorn::ui::Translated(u"&Add button..."), this, [this] { m_handlers.add(); });
  menu.exec(globalPos);
}

}  // namespace pelorn::demo
