#pragma once
// The question an import asks when a scheme's name is already taken: import it under a new
// name, overwrite the existing scheme, or skip it; or cancel the rest of the import. The
// import dialog answers it for a person; pelornctl and tests answer it without a window.
#include <string>

#include <pelorn/platform/Export.h>

class CTermColorList;

namespace pelorn {

// The three choices, in the order the dialog shows them.
enum SchemeImportAction : int {
  kImportUnderNewName = 0,
  kImportOverwrite = 1,
  kImportSkip = 2,
};

class PELORN_API SchemeImportPrompt {
 public:
  virtual ~SchemeImportPrompt();
  // Asks what to do with an imported scheme named `name`, which `list` holds already.
  // 1 when answered: `action` is the choice and, for kImportUnderNewName, `name` the new
  // name. 0 for Cancel, which ends the whole import.
  virtual int Ask(const CTermColorList& list, std::u16string& name, int& action) = 0;
};

// A prompt that gives the same choice every time; a new name is SuggestImportName's.
class PELORN_API FixedSchemeImportAnswer : public SchemeImportPrompt {
 public:
  explicit FixedSchemeImportAnswer(int action) : m_nAction(action) {}
  int Ask(const CTermColorList& list, std::u16string& name, int& action) override;

 private:
  int m_nAction;
};

// Installs the prompt that CTermColorList::Import(path, name) asks (not owned; null restores
// the default, which skips every taken name). Returns the previous one (null for the default).
PELORN_API SchemeImportPrompt* SetSchemeImportPrompt(SchemeImportPrompt* prompt);
// The installed prompt, or the default.
PELORN_API SchemeImportPrompt& GetSchemeImportPrompt();

// A free name for an import of the taken name `taken`: "taken (2)", else "taken (3)", ...
PELORN_API std::u16string SuggestImportName(const CTermColorList& list,
                                            const std::u16string& taken);

}  // namespace pelorn
