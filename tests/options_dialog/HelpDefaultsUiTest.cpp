// Each options page's help states the default of each check box as the option declarations
// give it: the help table's row named by the check box's label says "on" for a default of 1
// and "off" for 0. A default changed in the declarations without its help fails here.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/options_dialog/OptsAdvancedPage.h>
#include <pelorn/options_dialog/OptsGeneralPage.h>
#include <pelorn/options_dialog/OptsKeyboardMousePage.h>
#include <pelorn/options_dialog/OptsLogPage.h>
#include <pelorn/options_dialog/OptsSecurityPage.h>
#include <pelorn/options_dialog/OptsUpdatePage.h>
#include <pelorn/options_dialog/OptsViewPage.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/TemplateBuilder.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>
#include <pelorn/settings/GlobalOption.h>

namespace {

// One check box option as the declarations give it.
struct FlagOption {
  const char* key;
  int byDefault;
  const char* page;
  int control;
};

// Where an option is shown, as the declarations' last column says; only check boxes on a page
// (a Flag with ShownOn) are collected.
struct Where {
  const char* page;
  int control;
};
#define ShownOn(page, member, control, ...) Where{#page, control}
#define KeptBy(page, member, control) Where{nullptr, 0}
#define OnPage(page) Where{nullptr, 0}
#define NotShown Where{nullptr, 0}

std::vector<FlagOption> FlagOptions() {
  std::vector<FlagOption> options;
  auto add = [&](const char* key, int byDefault, bool flag, Where where) {
    if (flag && where.page) options.push_back({key, byDefault, where.page, where.control});
  };
  auto text = [](Where) {};
#define PELORN_RECORD_MEMBER(type, member)
#define PELORN_OPTION_SPECIAL(type, member, kind, saveRank, page)
#define PELORN_OPTION_INT(key, def, load, save, values, rule, reset, saveRank, legacy, where) \
  add(#key, def, std::string(#values) == "Flag", where);
#define PELORN_OPTION_TEXT(key, def, load, save, rule, saveRank, legacy, where) text(where);
#include <pelorn/settings/OptionList.h>
#undef PELORN_RECORD_MEMBER
#undef PELORN_OPTION_SPECIAL
#undef PELORN_OPTION_INT
#undef PELORN_OPTION_TEXT
  return options;
}
#undef ShownOn
#undef KeptBy
#undef OnPage
#undef NotShown

struct Page {
  unsigned templateId;
  const char* help;  // below docs/help
};
const std::map<std::string, Page> kPages = {
    {"General", {IDD_OPTS_GENERAL, "9/1.html"}},       {"KeyboardMouse", {IDD_OPTS_KEYBOARD_MOUSE, "9/3.html"}},
    {"Log", {IDD_OPTS_LOG, "9/2.html"}},               {"View", {IDD_OPTS_VIEW, "9/5.html"}},
    {"Security", {IDD_OPTS_SECURITY, "9/7.html"}},     {"Update", {IDD_OPTS_UPDATE, "9/8.html"}},
    {"Advanced", {IDD_OPTS_ADVANCED, "9/9.html"}},
};

// The help page's table rows: first cell (the option's label) to last cell (its default).
std::map<QString, QString> HelpDefaults(const char* page) {
  QFile file(QStringLiteral(PELORN_TEST_DATA_DIR "/../../docs/help/") + QString::fromLatin1(page));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page;
  QTextDocument document;
  document.setHtml(QString::fromUtf8(file.readAll()));
  std::map<QString, QString> defaults;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextTable* table = QTextCursor(block).currentTable();
    if (!table || table->columns() < 3) continue;
    for (int row = 1; row < table->rows(); ++row) {
      auto cell = [&](int column) {
        QTextCursor from = table->cellAt(row, column).firstCursorPosition();
        from.setPosition(table->cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return from.selectedText().trimmed();
      };
      defaults[cell(0).toLower()] = cell(table->columns() - 1).toLower();
    }
  }
  return defaults;
}

QString CheckBoxLabel(unsigned templateId, int control) {
  const auto* info = pelorn::ui::FindDialogTemplate(templateId);
  if (!info) return {};
  QWidget probe;
  {
    CTemplateBuilder builder(&probe);
    info->build(builder);
  }
  for (auto* check : probe.findChildren<QCheckBox*>())
    if (pelorn::ui::detail::ControlId(check) == control) return check->text().remove(u'&');
  return {};
}

TEST(HelpDefaults, EveryCheckBoxOptionsDefaultIsTheOneItsHelpPageStates) {
  const std::vector<FlagOption> options = FlagOptions();
  ASSERT_GT(options.size(), 10u);  // the declarations were read
  int checked = 0;
  for (const FlagOption& option : options) {
    const auto page = kPages.find(option.page);
    ASSERT_NE(page, kPages.end()) << option.key << " on page " << option.page;
    const QString label = CheckBoxLabel(page->second.templateId, option.control);
    if (label.isEmpty()) continue;  // shown by another kind of control
    const std::map<QString, QString> defaults = HelpDefaults(page->second.help);
    const auto row = defaults.find(label.toLower());
    if (row == defaults.end()) {
      ADD_FAILURE() << option.key << ": " << page->second.help << " has no row \"" << label.toStdString() << "\"";
      continue;
    }
    EXPECT_EQ(row->second.toStdString(), option.byDefault ? "on" : "off")
        << option.key << " (\"" << label.toStdString() << "\") in " << page->second.help;
    ++checked;
  }
  EXPECT_GT(checked, 10);
}
}  // namespace
