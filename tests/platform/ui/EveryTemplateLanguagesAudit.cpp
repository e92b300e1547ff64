// Every registered dialog template and page in German, in a pseudo-language 40 % longer than
// English and right to left: every text translated and shown whole, no control over another,
// no two controls with one mnemonic. The German catalogue covers every string and menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QString>
#include <functional>
#include <map>
#include <string>

#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/Catalogue.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/QtText.h>

#include "support/ui/LayoutAudit.h"
#include "support/ui/PseudoLocale.h"
#include "support/ui/TestTemplates.h"
#include "support/ui/WindowAudit.h"

namespace {
using namespace pelorn;
using namespace pelorn::test;

// One line per entry: line breaks as character references, as the XML file may hold them.
QString Xml(const std::u16string& text) {
  return ui::ToQString(text).toHtmlEscaped().replace(u'\n', QStringLiteral("&#10;"));
}

// A missing entry as the translator adds it to translations/pelorn_de.ts.
std::string TsEntry(const char* context, const std::u16string& english, const std::string& number = {}) {
  QString entry = QStringLiteral("<context><name>") + QString::fromLatin1(context) +
                  QStringLiteral("</name><message><source>") + Xml(english) + QStringLiteral("</source>");
  if (!number.empty()) entry += QStringLiteral("<comment>") + QString::fromStdString(number) + QStringLiteral("</comment>");
  entry += QStringLiteral("<translation></translation></message></context>");
  return entry.toStdString();
}

// The framework's own test templates are fixtures, not texts the library ships.
bool IsTestFixture(unsigned id) {
  return id == kGeneralPageTemplate || id == kNetworkPageTemplate || id == kDetailsDialogTemplate ||
         id == kTestSheetCaption;
}

void InstallGerman() {
  ui::SetCatalogueFolder(QStringLiteral(PELORN_BINARY_DIR "/translations"));
  ASSERT_EQ(ui::InstallLanguage({"de_DE", "de"}), "de") << "the German catalogue is not built";
}

// Opens every template and reports what the audits find; with a catalogue installed, also
// every text that a library window asked for and the catalogue lacks.
void AuditEveryTemplate(const std::string& language) {
  for (UINT id : ui::RegisteredDialogTemplateIds()) {
    OpenTemplate(id, [&](QWidget* window, const std::string& where) {
      for (const std::string& fault : AuditWindow(window, where + " " + language)) ADD_FAILURE() << fault;
      for (const std::string& fault : AuditLayout(window, where + " " + language)) ADD_FAILURE() << fault;
    });
    const ui::CCatalogueModule* catalogue = ui::InstalledCatalogue();
    if (!catalogue) continue;
    for (const auto& missing : catalogue->Untranslated()) {
      if (IsTestFixture(id) || IsTestFixture(missing.id)) continue;
      if (missing.id)
        ADD_FAILURE() << "template " << id << ": string " << missing.id << " not translated: "
                      << TsEntry("Strings", missing.english, std::to_string(missing.id));
      else
        ADD_FAILURE() << "template " << id << ": not translated: " << TsEntry("Templates", missing.english);
    }
    catalogue->ForgetUntranslated();
  }
}

TEST(EveryTemplateInOtherLanguages, GermanShowsEveryTextTranslatedWholeAndWithoutClashes) {
  InstallGerman();
  AuditEveryTemplate("in German");
  ui::UninstallLanguage();
}

TEST(EveryTemplateInOtherLanguages, TextsFortyPercentLongerStayWholeAndApart) {
  CPseudoLocaleModule pseudo;
  AfxSetResourceModule(&pseudo);
  AuditEveryTemplate("in the long pseudo-language");
  AfxSetResourceModule(nullptr);
}

TEST(EveryTemplateInOtherLanguages, RightToLeftLayoutsStayWholeAndApart) {
  QApplication::setLayoutDirection(Qt::RightToLeft);
  AuditEveryTemplate("right to left");
  InstallGerman();
  AuditEveryTemplate("right to left in German");
  ui::UninstallLanguage();
  QApplication::setLayoutDirection(Qt::LeftToRight);
}

// Every item translated, and no two items of one level with one mnemonic in German.
void CheckMenuItems(const ui::CCatalogueModule& german, const std::vector<ResourceMenuItem>& items, unsigned menu) {
  std::map<QString, QString> mnemonics;
  for (const ResourceMenuItem& item : items) {
    std::u16string text;
    if (item.kind != ResourceMenuItem::Separator && !item.text.empty() && !german.TranslateText(item.text, text))
      ADD_FAILURE() << "menu " << menu << " item not translated: " << TsEntry("Templates", item.text);
    const QString shown = ui::ToQString(text);
    const QString key = QKeySequence::mnemonic(shown).toString();
    if (!key.isEmpty() && !mnemonics.emplace(key, shown).second)
      ADD_FAILURE() << "menu " << menu << ": mnemonic " << key.toStdString() << " of \"" << shown.toStdString()
                    << "\" is also the one of \"" << mnemonics[key].toStdString() << "\"";
    CheckMenuItems(german, item.children, menu);
  }
}

// Also the strings and menus no window of the check shows (messages, column titles, menus).
TEST(EveryTemplateInOtherLanguages, TheGermanCatalogueHoldsEveryStringAndMenu) {
  InstallGerman();
  const ui::CCatalogueModule& german = *ui::InstalledCatalogue();
  const CResourceModule& english = AfxGetDefaultResourceModule();
  for (unsigned id : english.StringIds()) {
    std::u16string englishText, text;
    english.LoadString(id, englishText);
    if (englishText.empty() || IsTestFixture(id)) continue;
    if (!german.LoadString(id, text))
      ADD_FAILURE() << "string " << id << " not translated: " << TsEntry("Strings", englishText, std::to_string(id));
  }
  for (unsigned id : english.MenuIds()) CheckMenuItems(german, *english.FindMenu(id), id);
  for (UINT id : ui::RegisteredDialogTemplateIds()) {
    std::u16string text;
    if (IsTestFixture(id) || ui::FindDialogTemplate(id)->caption.empty()) continue;
    if (!german.TranslateText(ui::FindDialogTemplate(id)->caption, text))
      ADD_FAILURE() << "caption of template " << id << " not translated: "
                    << TsEntry("Templates", ui::FindDialogTemplate(id)->caption);
  }
  ui::UninstallLanguage();
}
}  // namespace
