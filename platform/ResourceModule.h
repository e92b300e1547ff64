#pragma once
// The resource module: user-visible strings, accelerator tables and menu templates by number.
// The library ships a default English module assembled from the tables each subsystem
// registers; a host may install its own module (another language or layout), whose entries
// take precedence, with the default English module behind it for anything it lacks.
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <pelorn/platform/Accel.h>
#include <pelorn/platform/Export.h>

// One item of a menu template.
struct ResourceMenuItem {
  enum Kind { Command, Separator, Popup };
  Kind kind = Command;
  unsigned id = 0;                        // command identifier (Command)
  std::u16string text;                    // with "&" before the mnemonic letter
  std::vector<ResourceMenuItem> children;  // Popup only
};

class PELORN_API CResourceModule {
 public:
  CResourceModule() = default;
  CResourceModule(const CResourceModule& other);
  // Takes over the other module's entries (its strings take effect at once when this module
  // is the installed one).
  CResourceModule& operator=(const CResourceModule& other);
  virtual ~CResourceModule();
  // 1 and `out` when the module holds string `id`.
  virtual int LoadString(unsigned id, std::u16string& out) const;
  // The accelerator table `id`, or null.
  virtual const std::vector<ACCEL>* FindAccelerators(unsigned id) const;
  // The menu template `id` (its top-level items), or null.
  virtual const std::vector<ResourceMenuItem>* FindMenu(unsigned id) const;
  // 1 and `out` when the module has its own wording for `english`, a text that a dialog
  // template carries inline (labels, buttons, captions). The English module has none.
  virtual int TranslateText(const std::u16string& english, std::u16string& out) const;

  // The numbers of the strings and menus the module holds, in increasing order (for the
  // catalogues of other languages and the check that they cover everything).
  std::vector<unsigned> StringIds() const;
  std::vector<unsigned> MenuIds() const;

  void AddString(unsigned id, std::u16string text);
  void AddStrings(std::initializer_list<std::pair<unsigned, const char16_t*>> strings);
  void AddAccelerators(unsigned id, std::vector<ACCEL> table);
  void AddMenu(unsigned id, std::vector<ResourceMenuItem> items);

 private:
  std::map<unsigned, std::u16string> m_strings;
  std::map<unsigned, std::vector<ACCEL>> m_accelerators;
  std::map<unsigned, std::vector<ResourceMenuItem>> m_menus;
};

// A host's few entries of its own in front of another module, for instance the language
// module installed before it: what this module lacks comes from `behind` (null: the
// default English module), so installing it keeps the language of every other text.
class PELORN_API CResourceModuleOverlay : public CResourceModule {
 public:
  explicit CResourceModuleOverlay(const CResourceModule* behind = nullptr) : m_behind(behind) {}
  void SetBehind(const CResourceModule* behind);
  int LoadString(unsigned id, std::u16string& out) const override;
  const std::vector<ACCEL>* FindAccelerators(unsigned id) const override;
  const std::vector<ResourceMenuItem>* FindMenu(unsigned id) const override;
  int TranslateText(const std::u16string& english, std::u16string& out) const override;

 private:
  const CResourceModule* m_behind;
};

// The default English module (always present).
PELORN_API CResourceModule& AfxGetDefaultResourceModule();
// The module the host installed, or the default English one.
PELORN_API const CResourceModule& AfxGetResourceModule();
// Installs a host module (not owned; null restores the default). Returns the previous one.
PELORN_API const CResourceModule* AfxSetResourceModule(const CResourceModule* module);
// String `id` from the installed module, then the default one; empty when neither has it.
PELORN_API std::u16string AfxLoadString(unsigned id);
PELORN_API const std::vector<ACCEL>* AfxFindAccelerators(unsigned id);
PELORN_API const std::vector<ResourceMenuItem>* AfxFindMenu(unsigned id);
// The installed module's wording of a template's inline text, or the text itself.
PELORN_API std::u16string AfxTranslateText(const std::u16string& english);

namespace pelorn {
// A number that changes whenever the strings AfxLoadString returns may have changed: a module
// installed or removed, or a string added to any module. Caches built from strings (name
// indexes) compare it to know when to rebuild.
PELORN_API unsigned long long ResourceStringsGeneration();
// For a host module whose strings change by other means (an overridden LoadString that now
// answers differently): makes every cache built from strings rebuild.
PELORN_API void NotifyResourceStringsChanged();

// Adds entries to the default English module at library load:
//   static const pelorn::DefaultStrings strings{{568, u"Menu command"}, ...};
// The texts must be string literals (or live as long): the module takes them in when it is
// first asked for a string, not at registration.
struct PELORN_API DefaultStrings {
  DefaultStrings(std::initializer_list<std::pair<unsigned, const char16_t*>> strings);
};
// The string numbers that two DefaultStrings registrations gave different texts (one of the
// two wins by load order, so a control shows another text than its template meant); empty
// when every number has one text.
PELORN_API std::vector<unsigned> ConflictingDefaultStrings();
}  // namespace pelorn
