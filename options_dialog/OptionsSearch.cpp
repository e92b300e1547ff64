/*
 * Adds a search box that lists matching options over the sheet's tabs and opens the one chosen.
 * Each change of the text runs Update, which indexes the controls of the pages on first need, asks
 * MatchOptionEntries for the hits and fills the list. Enter, a click or an activated row leads to
 * Open, which switches the page and looks up the live control by its id. Row n of the list stands
 * for m_matches[n], so the two must be rebuilt together.
 */
#include "OptionsSearch.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGraphicsColorizeEffect>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/options_dialog/OptionsSearchRules.h>
#include <pelorn/options_dialog/OptsAdvancedPage.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/PropertyPage.h>
#include <pelorn/platform/ui/PropertySheet.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/TemplateBuilder.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

#include "OptionBindings.h"

namespace pelorn {
namespace {
using ui::detail::ControlId;
using ui::detail::FindControl;

// The words a control is found by: a button's or group's own text, else the label that names it.
QString LabelOf(QWidget* w) {
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
  return w->accessibleName();
}

// Holds a plain reference to the sheet, so the sheet must outlive the box.
class SearchBox : public QWidget {
 public:
  SearchBox(CPropertySheet& sheet, QWidget* parent) : QWidget(parent), m_sheet(sheet) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_edit = new QLineEdit(this);
    m_edit->setPlaceholderText(ui::Translated(u"Search options (Ctrl+F)"));
    m_edit->setAccessibleName(ui::Translated(u"Search options"));
    m_edit->setClearButtonEnabled(true);
    column->addWidget(m_edit);
    connect(m_edit, &QLineEdit::textChanged, this, [this] { Update(); });
    // Keys go to the line edit while it has the focus; this filter lets the box see them first.
    m_edit->installEventFilter(this);
    auto* find = new QShortcut(QKeySequence::Find, parent);
    connect(find, &QShortcut::activated, this, [this] {
      m_edit->setFocus(Qt::ShortcutFocusReason);
      // Selected, so that typing replaces the old search.
      m_edit->selectAll();
    });
  }

  QLineEdit* Edit() const { return m_edit; }

 protected:
  // Up and Down walk the matches, Enter opens the one chosen (the first when none is), Escape
  // clears a search before it closes the sheet.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != m_edit || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Matches exist only after Update has made the list, so m_results is not null here. The clamp
    // stops at the ends: with 3 matches, Down on row 2 gives 3, cut back to 2.
    if ((key == Qt::Key_Down || key == Qt::Key_Up) && !m_matches.empty()) {
      const int row = std::clamp(m_results->currentRow() + (key == Qt::Key_Down ? 1 : -1), 0,
                                 static_cast<int>(m_matches.size()) - 1);
      m_results->setCurrentRow(row);
      return true;
    }
    // In an empty box Enter and Escape are passed on, so they keep their usual effect in the
    // sheet.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_edit->text().isEmpty()) {
      if (!m_matches.empty() && m_results) Open(std::max(0, m_results->currentRow()));
      return true;  // never OK by accident from the search box
    }
    if (key == Qt::Key_Escape && !m_edit->text().isEmpty()) {
      // Clearing emits textChanged, so Update empties the matches and hides the list.
      m_edit->clear();
      return true;
    }
    return QWidget::eventFilter(watched, event);
  }

 private:
  // Every page's controls, from their templates: pages never shown are found as well.
  void Index() {
    // The index is built once; a page added to the sheet after the first search would not be in
    // it.
    if (m_indexed) return;
    m_indexed = true;
    for (int i = 0; i < m_sheet.GetPageCount(); ++i) {
      CPropertyPage* page = m_sheet.GetPage(i);
      const ui::DialogTemplateInfo* info = ui::FindDialogTemplate(page->GetTemplateId());
      if (!info || !info->build) continue;
      // The template is built into a throwaway widget that dies at the end of this turn, so an
      // entry keeps the page index and control id, not a widget pointer.
      QWidget probe;
      CTemplateBuilder builder(&probe);
      info->build(builder);
      for (QWidget* w : probe.findChildren<QWidget*>()) {
        const int id = ControlId(w);
        // Open finds a control by its id, so one without an id of its own could not be reached.
        if (id == 0 || id == IDC_STATIC) continue;
        const char16_t* key = OptionKeyOfControl(id);
        const std::u16string label = LabelWithoutMnemonic(ui::FromQString(LabelOf(w)));
        // A control without a label still counts when it edits a key: the key is then searched,
        // and shown in the label's place.
        if (label.empty() && !key) continue;
        m_entries.push_back({i, id, label, key ? key : u"", page->GetTitle()});
      }
      // The Advanced page's grid: one control, each of its items an option of its own.
      if (dynamic_cast<COptsAdvancedPage*>(page))
        for (const COptsAdvancedPage::GridItem& item : COptsAdvancedPage::GridItems())
          m_entries.push_back({i, IDC_ADV_GRID, item.name, item.key, page->GetTitle()});
    }
  }

  // The list of matches, made at the first search: most sheets are closed without one.
  QListWidget* Results() {
    if (m_results) return m_results;
    // The matches lie over the tabs, under the box, so that the sheet keeps its size.
    m_results = new QListWidget(parentWidget());
    m_results->setAccessibleName(ui::Translated(u"Matching options"));
    m_results->hide();
    // Tab goes from the box to its matches, as if the list had been there from the start.
    QWidget::setTabOrder(m_edit, m_results);
    connect(m_results, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Open(m_results->row(item)); });
    connect(m_results, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Open(m_results->row(item)); });
    return m_results;
  }

  void Update() {
    const QString text = m_edit->text();
    m_matches.clear();
    if (text.trimmed().isEmpty()) {
      // No list exists before the first search, and an empty box does not make one.
      if (m_results) {
        m_results->clear();
        m_results->hide();
      }
      return;
    }
    // Results() has to come first: it makes the list that the lines below reach through m_results.
    Results()->clear();
    Index();
    m_matches = MatchOptionEntries(m_entries, ui::FromQString(text));
    for (const OptionSearchEntry& entry : m_matches) {
      auto* item = new QListWidgetItem(ui::ToQString(entry.label.empty() ? entry.key : entry.label) +
                                       QStringLiteral(" \u2014 ") + ui::ToQString(entry.pageName));
      if (!entry.key.empty()) item->setToolTip(ui::ToQString(entry.key));
      m_results->addItem(item);
    }
    if (m_matches.empty()) {
      auto* none = new QListWidgetItem(ui::Translated(u"No option matches \u201C%1\u201D").arg(text.trimmed()));
      // Without flags the message cannot be chosen, and Open would refuse its row anyway, since
      // m_matches is empty.
      none->setFlags(Qt::NoItemFlags);
      m_results->addItem(none);
    } else {
      m_results->setCurrentRow(0);
    }
    m_edit->setAccessibleDescription(m_matches.empty() ? ui::Translated(u"No option matches")
                                                       : ui::Translated(u"%1 matching options").arg(m_matches.size()));
    // At most 8 rows show and the rest scroll. With 20 matches, rows 18 pixels high and a frame of
    // 1, the height is 8 * 18 + 2 = 146.
    const int rows = std::min(8, m_results->count());
    const QPoint below = m_edit->mapTo(parentWidget(), QPoint(0, m_edit->height()));
    m_results->setGeometry(below.x(), below.y(), m_edit->width(),
                           rows * m_results->sizeHintForRow(0) + 2 * m_results->frameWidth());
    m_results->show();
    // The list is a sibling of the tabs, not their child, so it has to be raised to lie over them.
    m_results->raise();
  }

  void Open(int row) {
    if (row < 0 || row >= static_cast<int>(m_matches.size())) return;
    // A copy, so that it stays valid should the matches be rebuilt while the page changes.
    const OptionSearchEntry entry = m_matches[static_cast<size_t>(row)];
    if (!m_sheet.SetActivePage(entry.page)) return;  // the page left refused
    CPropertyPage* page = m_sheet.GetPage(entry.page);
    QWidget* control = page ? FindControl(page->GetSafeWidget(), entry.control) : nullptr;
    if (m_results) m_results->hide();
    if (!control) return;
    // The id names the whole grid, so the item is picked by its label, which Index stored exactly
    // as the grid shows it.
    if (auto* advanced = dynamic_cast<COptsAdvancedPage*>(page); advanced && entry.control == IDC_ADV_GRID)
      advanced->SelectGridItem(entry.label);
    control->setFocus(Qt::OtherFocusReason);
    Highlight(control);
  }

  // A short tint, so that the eye finds the control.
  static void Highlight(QWidget* control) {
    auto* tint = new QGraphicsColorizeEffect;
    tint->setColor(control->palette().color(QPalette::Highlight));
    tint->setStrength(0.6);
    // The control takes ownership of the tint and deletes the one it had before.
    control->setGraphicsEffect(tint);
    QPointer<QGraphicsColorizeEffect> effect(tint);
    // The control is the timer's context, so nothing runs once it is gone. A second highlight
    // within 1500 ms deletes the first tint and thereby nulls its QPointer, so the first timer
    // leaves the new tint alone.
    QTimer::singleShot(1500, control, [control, effect] {
      if (effect && control->graphicsEffect() == effect) control->setGraphicsEffect(nullptr);
    });
  }

  CPropertySheet& m_sheet;
  QLineEdit* m_edit;
  QListWidget* m_results = nullptr;
  bool m_indexed = false;
  std::vector<OptionSearchEntry> m_entries;
  std::vector<OptionSearchEntry> m_matches;
};
}  // namespace

void AddOptionsSearch(CPropertySheet& sheet, QWidget* window, QVBoxLayout* column) {
  auto* box = new SearchBox(sheet, window);
  box->setObjectName(QStringLiteral("pelornSheetSearch"));
  column->addWidget(box);
}
}  // namespace pelorn
