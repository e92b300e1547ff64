/*
 * Puts a translation catalogue in front of the library's English texts and takes it away again.
 * InstallLanguage walks the wanted languages, loads the first catalogue file it finds into a
 * CCatalogueModule, makes that the process's resource module and adds Qt's own translator beside
 * it. Text requests then reach LoadString or TranslateText, which look up the English text and
 * return 0 when they have no translation to give. The single Installed record owns the module and
 * the translator, so UninstallLanguage can undo both.
 */
#include <pelorn/platform/ui/Catalogue.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/Placeholders.h>
#include <pelorn/platform/SystemLanguage.h>
#include <pelorn/platform/ui/QtText.h>

#ifndef PELORN_CATALOGUE_DIR
#define PELORN_CATALOGUE_DIR "/usr/local/share/pelorn/translations"
#endif

namespace pelorn::ui {
namespace {

constexpr const char* kStringsContext = "Strings";
constexpr const char* kTemplatesContext = "Templates";

QString& FolderOverride() {
  static QString folder;
  return folder;
}

// What InstallLanguage put in place, kept until the next install or uninstall.
struct Installed {
  std::unique_ptr<CCatalogueModule> module;
  // Not owned: the host has to keep this module alive while the language is installed, since
  // lookups are passed on to it.
  const CResourceModule* hostModule = nullptr;  // installed before the language, back after it
  std::unique_ptr<QTranslator> qtTranslator;
  // Declaring a destructor suppresses the implicit moves, and UninstallLanguage needs move
  // assignment to clear the record.
  Installed() = default;
  Installed(Installed&&) = default;
  Installed& operator=(Installed&&) = default;
  // At the program's end the module goes, and so must the pointer to it.
  ~Installed() {
    if (module && &AfxGetResourceModule() == module.get()) AfxSetResourceModule(nullptr);
  }
};
Installed& Current() {
  static Installed installed;
  return installed;
}

bool IsEnglish(const std::string& language) { return language == "en" || language.rfind("en_", 0) == 0; }

}  // namespace

CCatalogueModule::CCatalogueModule() : m_translator(std::make_unique<QTranslator>()) {}
CCatalogueModule::~CCatalogueModule() = default;

// Reads into a local translator and replaces the members only after every check has passed, so a
// failed load leaves the module as it was.
bool CCatalogueModule::Load(const QString& path, const std::string& language) {
  auto translator = std::make_unique<QTranslator>();
  // QTranslator::load tries shortened names when a file is absent, so the isFile test makes sure
  // that exactly this path exists.
  if (!QFileInfo(path).isFile() || !translator->load(path)) return false;
  // The catalogue names its language; one of another language is the wrong file.
  const QString stated = translator->language().replace(u'-', u'_');
  const QString wanted = QString::fromStdString(language);
  // Either tag may be the more specific one: "de" and "de_AT" match both ways, while "de_AT" and
  // "de_CH" do not. A catalogue that states no language is accepted.
  if (!stated.isEmpty() && stated != wanted && !stated.startsWith(wanted + u'_') &&
      !wanted.startsWith(stated + u'_'))
    return false;
  m_translator = std::move(translator);
  m_language = language;
  pelorn::NotifyResourceStringsChanged();
  return true;
}

// The host's string wins. Otherwise the English text is fetched first, because it is the lookup
// key; a number without English text returns 0 and is not recorded as a miss.
int CCatalogueModule::LoadString(unsigned id, std::u16string& out) const {
  if (m_host && m_host->LoadString(id, out)) return 1;
  std::u16string english;
  if (!AfxGetDefaultResourceModule().LoadString(id, english) || english.empty()) return 0;
  const QByteArray number = QByteArray::number(id);
  const QString translated =
      m_translator->translate(kStringsContext, ToQString(english).toUtf8().constData(), number.constData());
  // The translation is used in place of the English text, so one whose placeholders differ is
  // treated as missing.
  if (translated.isEmpty() || !pelorn::KeepsPlaceholders(english, FromQString(translated))) {
    m_untranslated.insert({id, english});
    return 0;
  }
  out = FromQString(translated);
  m_given.insert(out);
  return 1;
}

int CCatalogueModule::TranslateText(const std::u16string& english, std::u16string& out) const {
  // A text that LoadString already translated is not an English key; looking it up again would
  // record a false miss.
  if (english.empty() || m_given.count(english)) return 0;
  const QString translated = m_translator->translate(kTemplatesContext, ToQString(english).toUtf8().constData());
  if (translated.isEmpty() || !pelorn::KeepsPlaceholders(english, FromQString(translated))) {
    if (m_host && m_host->TranslateText(english, out)) return 1;
    m_untranslated.insert({0, english});
    return 0;
  }
  out = FromQString(translated);
  return 1;
}

// A catalogue holds only texts, so accelerators, like menus below, can come only from the host's
// module.
const std::vector<ACCEL>* CCatalogueModule::FindAccelerators(unsigned id) const {
  return m_host ? m_host->FindAccelerators(id) : nullptr;
}

const std::vector<ResourceMenuItem>* CCatalogueModule::FindMenu(unsigned id) const {
  return m_host ? m_host->FindMenu(id) : nullptr;
}

std::vector<CCatalogueModule::Miss> CCatalogueModule::Untranslated() const {
  return {m_untranslated.begin(), m_untranslated.end()};
}

QString CatalogueFolder() {
  if (!FolderOverride().isEmpty()) return FolderOverride();
  // A program installed under another prefix than the library was built for finds the
  // catalogues beside its own folder (<prefix>/bin -> <prefix>/share/pelorn/translations).
  if (QCoreApplication::instance()) {
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/pelorn/translations");
    if (QFileInfo(beside).isDir()) return QFileInfo(beside).canonicalFilePath();
  }
  return QStringLiteral(PELORN_CATALOGUE_DIR);
}

void SetCatalogueFolder(const QString& folder) { FolderOverride() = folder; }

// Both pointers are withdrawn before the assignment at the end destroys the objects behind them.
// The host's module is put back only if ours is still the current one, so a module set later
// stays. A second call finds an empty record and changes nothing.
void UninstallLanguage() {
  Installed& installed = Current();
  if (installed.module && &AfxGetResourceModule() == installed.module.get()) AfxSetResourceModule(installed.hostModule);
  if (installed.qtTranslator) QCoreApplication::removeTranslator(installed.qtTranslator.get());
  installed = Installed{};
}

std::string InstallLanguage(const std::vector<std::string>& languages) {
  // This comes first so that the module saved below as the host's is never our own previous
  // catalogue, which would be destroyed.
  UninstallLanguage();
  for (const std::string& language : languages) {
    // The order of the list decides: {"en", "de"} stays English even if a German catalogue exists.
    if (IsEnglish(language)) return {};
    // Only a plain tag (letters and one "_") becomes part of a file name, so that a name a
    // host passes on (a setting, an argument) cannot lead the path out of the catalogue folder.
    if (!pelorn::IsUiLanguageTag(language)) {
      __WriteInfoAppLog(1, u"Language: \"%s\" is no language tag; it is skipped",
                        FromQString(QString::fromStdString(language)));
      continue;
    }
    const QString path = CatalogueFolder() + QStringLiteral("/pelorn_") + QString::fromStdString(language) + QStringLiteral(".qm");
    // A missing file moves on to the next language, so {"de_AT", "de"} can end at "de". A file
    // that exists but fails to load ends the search instead.
    if (!QFileInfo::exists(path)) continue;
    auto module = std::make_unique<CCatalogueModule>();
    if (!module->Load(path, language)) {
      __WriteInfoAppLog(1, u"Language: the catalogue %s cannot be read or is of another language; the texts stay English",
                        FromQString(path));
      return {};
    }
    Installed& installed = Current();
    installed.module = std::move(module);
    // The setter hands back the module it replaced, which is kept both for restoring later and for
    // lookups that go to the host first.
    installed.hostModule = AfxSetResourceModule(installed.module.get());
    installed.module->SetHostModule(installed.hostModule);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + QString::fromStdString(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt.get());
      // Qt does not take ownership of an installed translator, so the record keeps it alive until
      // it is removed.
      installed.qtTranslator = std::move(qt);
    } else {
      __WriteInfoAppLog(2, u"Language: Qt has no catalogue for %s; its own buttons stay English",
                        FromQString(QString::fromStdString(language)));
    }
    return language;
  }
  if (!languages.empty())
    __WriteInfoAppLog(2, u"Language: no catalogue for %s in %s; the texts stay English",
                      FromQString(QString::fromStdString(languages.front())), FromQString(CatalogueFolder()));
  return {};
}

std::string InstallLanguageFromLocale() { return InstallLanguage(PreferredUiLanguages()); }

// The pointer is good only until the next InstallLanguage or UninstallLanguage, as both destroy
// the module.
const CCatalogueModule* InstalledCatalogue() { return Current().module.get(); }

}  // namespace pelorn::ui
