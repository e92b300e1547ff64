#pragma once
// A language other than English: the library's texts from a translator's catalogue
// ("pelorn_<language>.qm", built by lrelease from translations/pelorn_<language>.ts) and Qt's
// own texts (standard buttons, context menus, file dialogs) from Qt's catalogue of the same
// language. Catalogue entries are looked up by the English text, in context "Strings" with
// the string number as disambiguation, or in context "Templates" for texts that dialog
// templates and menus carry inline; what a catalogue lacks stays English, text by text.
#include <QString>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ResourceModule.h>

class QTranslator;

namespace pelorn::ui {

class PELORN_API CCatalogueModule : public CResourceModule {
 public:
  CCatalogueModule();
  ~CCatalogueModule() override;
  // Reads the catalogue file; false (and the module stays empty) when it is missing, damaged
  // or of another language than `language`.
  bool Load(const QString& path, const std::string& language);
  const std::string& Language() const { return m_language; }

  // A module the host installed before the language keeps its entries: they come first.
  void SetHostModule(const CResourceModule* host) { m_host = host == this ? nullptr : host; }

  int LoadString(unsigned id, std::u16string& out) const override;
  int TranslateText(const std::u16string& english, std::u16string& out) const override;
  const std::vector<ACCEL>* FindAccelerators(unsigned id) const override;
  const std::vector<ResourceMenuItem>* FindMenu(unsigned id) const override;

  // What was asked for and the catalogue lacks (or holds with other placeholders than the
  // English text), for the check that every text a window shows is translated: the string
  // number (0 for a template's inline text) and the English text.
  struct Miss {
    unsigned id;
    std::u16string english;
    bool operator<(const Miss& other) const { return std::tie(id, english) < std::tie(other.id, other.english); }
  };
  std::vector<Miss> Untranslated() const;
  void ForgetUntranslated() const { m_untranslated.clear(); }

 private:
  std::unique_ptr<QTranslator> m_translator;
  std::string m_language;
  const CResourceModule* m_host = nullptr;
  mutable std::set<Miss> m_untranslated;
  // The texts LoadString gave: a template that shows one of them shows it as it is.
  mutable std::set<std::u16string> m_given;
};

// The folder of the installed catalogues: share/pelorn/translations beside the program's
// folder when there is one (an install under another prefix), else <datadir>/pelorn/translations.
PELORN_API QString CatalogueFolder();
// A host run from its build tree (and the tests) point the library at another folder; an
// empty text restores the installed one.
PELORN_API void SetCatalogueFolder(const QString& folder);

// Installs the first of `languages` ("de_AT", then "de") that has a catalogue, and Qt's own
// catalogue of that language; English (nothing installed) for an empty list, an English
// entry, or when no catalogue is found or it cannot be read (one log line says so). A module
// the host installed before keeps its own entries in front and is back after UninstallLanguage. A name
// that is no language tag (IsUiLanguageTag) is skipped with a log line. Returns
// the language installed, empty for English. Needs the application object.
PELORN_API std::string InstallLanguage(const std::vector<std::string>& languages);
// The same with the languages of the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
PELORN_API std::string InstallLanguageFromLocale();
// The installed catalogue module, or null for English.
PELORN_API const CCatalogueModule* InstalledCatalogue();
// Back to English (removes the modules and translators InstallLanguage installed).
PELORN_API void UninstallLanguage();

}  // namespace pelorn::ui
