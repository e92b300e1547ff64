#include "support/ui/WindowAudit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

#include <pelorn/options_dialog/AdvDialog.h>
#include <pelorn/options_dialog/AdvPropertyPage.h>
#include <pelorn/options_dialog/AdvPropertySheet.h>
#include <pelorn/platform/ui/DialogSample.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/TemplateBuilder.h>
#include <pelorn/platform/ui/detail/ControlNames.h>
#include <pelorn/platform/ui/detail/DialogFocus.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

#include "support/ui/UiDriver.h"

namespace pelorn::test {
using namespace pelorn::ui::detail;

namespace {
// "control 1635 (QPushButton "&Add...")": the nearest identifier and the widget's text.
std::string Describe(const QWidget* widget) {
  int id = 0;
  for (const QWidget* w = widget; w && !id && !w->isWindow(); w = w->parentWidget()) id = ControlId(w);
  QString text;
  if (auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
  std::ostringstream out;
  out << "control " << (id == 0 ? std::string("without id") : std::to_string(id)) << " ("
      << widget->metaObject()->className();
  if (!text.isEmpty()) out << " \"" << text.toStdString() << "\"";
  out << ")";
  return out.str();
}

bool Shown(const QWidget* widget, const QWidget* window) {
  return widget->window() == window && widget->isVisibleTo(window);
}

// The texts whose mnemonic works in the window: button texts, group titles, tab texts and
// the texts of labels linked to a control.
std::vector<std::pair<QString, const QWidget*>> MnemonicTexts(QWidget* window) {
  std::vector<std::pair<QString, const QWidget*>> texts;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!Shown(w, window)) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts.emplace_back(button->text(), w);
    if (auto* group = qobject_cast<QGroupBox*>(w)) texts.emplace_back(group->title(), w);
    if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) texts.emplace_back(label->text(), w);
    if (auto* bar = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < bar->count(); ++i) texts.emplace_back(bar->tabText(i), w);
  }
  return texts;
}

void CheckMnemonics(QWidget* window, const std::string& where, std::vector<std::string>& faults) {
  std::map<QString, const QWidget*> seen;
  for (const auto& [text, widget] : MnemonicTexts(window)) {
    const QString key = QKeySequence::mnemonic(text).toString();
    if (key.isEmpty()) continue;
    auto [it, fresh] = seen.emplace(key, widget);
    if (!fresh)
      faults.push_back(where + ": mnemonic " + key.toStdString() + " of " + Describe(widget) + " is also the one of " +
                       Describe(it->second));
  }
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (Shown(label, window) && !label->buddy() && !QKeySequence::mnemonic(label->text()).isEmpty())
      faults.push_back(where + ": " + Describe(label) +
                       " has a mnemonic but labels no control (put the control right after it)");
  }
}

void CheckNames(QWidget* window, const std::string& where, std::vector<std::string>& faults) {
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    if (!Shown(w, window) || !TakesTabFocus(w)) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    const bool named = !w->accessibleName().isEmpty() || (iface && !iface->text(QAccessible::Name).isEmpty());
    if (!named)
      faults.push_back(where + ": " + Describe(w) +
                       " has no accessible name (give it a label right before it, or a text of its own)");
  }
}

// Where a control stands in the order a sheet or dialog should tab through: a sheet's search
// box, the sheet's tab bar, then the template's controls in template order, then the
// window's own button row.
std::pair<int, int> TabRank(const QWidget* widget, const QWidget* window) {
  for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
    if (w->objectName() == QStringLiteral("pelornSheetSearch") && w->parentWidget() == window) return {-1, 0};
    if (qobject_cast<const QTabBar*>(w) && w->parentWidget() && w->parentWidget()->parentWidget() == window)
      return {0, 0};
    if (const int order = TemplateOrder(w)) return {1, order};
    if (qobject_cast<const QDialogButtonBox*>(w)) return {2, 0};
  }
  return {1, 0};
}

void CheckTabOrder(QWidget* window, const std::string& where, std::vector<std::string>& faults) {
  std::pair<int, int> previousRank{-1, 0};
  const QWidget* previous = nullptr;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
    if (!Shown(w, window) || !TakesTabFocus(w)) continue;
    const auto rank = TabRank(w, window);
    if (rank < previousRank) {
      faults.push_back(where + ": the tab order leaves the template order: " + Describe(w) + " comes after " +
                       Describe(previous));
    }
    previousRank = std::max(previousRank, rank);
    previous = w;
  }
}

// A dialog template has a button row of its own; a page gets the sheet's.
bool IsPageTemplate(unsigned id) {
  QWidget probe;
  {
    CTemplateBuilder builder(&probe);
    if (const auto* info = ui::FindDialogTemplate(id); info && info->build) info->build(builder);
  }
  return probe.findChild<QDialogButtonBox*>() == nullptr;
}

void RunModal(const std::function<void(QWidget*)>& steps) {
  WhenModal([steps](QWidget* window) {
    ProcessEvents();
    steps(window);
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) PressCancel(window);
  });
}
}  // namespace

std::vector<std::string> AuditWindow(QWidget* window, const std::string& where) {
  std::vector<std::string> faults;
  CheckMnemonics(window, where, faults);
  CheckNames(window, where, faults);
  CheckTabOrder(window, where, faults);
  return faults;
}

void OpenTemplate(unsigned id, const std::function<void(QWidget*, const std::string&)>& steps) {
  const auto* info = ui::FindDialogTemplate(id);
  ASSERT_NE(info, nullptr) << "no template " << id;
  const std::string where =
      "template " + std::to_string(id) + " (" + ui::ToQString(info->caption).toStdString() + ")";
  std::unique_ptr<CWnd> sample = ui::MakeDialogSample(id);
  if (IsPageTemplate(id)) {
    std::unique_ptr<CPropertyPage> page(dynamic_cast<CPropertyPage*>(sample.get()));
    if (page) sample.release();
    if (!page) page = std::make_unique<CAdvPropertyPage>(id);
    CAdvPropertySheet sheet(u"Sheet");
    // The sheet's own Help button joins OK, Cancel and Apply; a page with help adds none.
    sheet.m_psh.dwFlags |= PSH_HASHELP;
    if (auto* adv = dynamic_cast<CAdvPropertyPage*>(page.get()); adv && adv->m_strHelpSection.empty())
      adv->m_strHelpSection = u"9";
    static_cast<CPropertySheet&>(sheet).AddPage(page.get());
    RunModal([&](QWidget* window) { steps(window, where); });
    sheet.DoModal();
    return;
  }
  std::unique_ptr<CDialog> dialog(dynamic_cast<CDialog*>(sample.get()));
  if (dialog) sample.release();
  if (!dialog) dialog = std::make_unique<CAdvDialog>(id);
  if (auto* adv = dynamic_cast<CAdvDialog*>(dialog.get()); adv && adv->m_strHelpSection.empty())
    adv->m_strHelpSection = u"9";
  RunModal([&](QWidget* window) { steps(window, where); });
  dialog->DoModal();
}
}  // namespace pelorn::test
