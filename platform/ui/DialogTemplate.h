#pragma once
// Dialog templates by number: each is a builder that creates the controls of a dialog or
// page with their identifiers and lays them out. A folder registers its own templates with
// one line at namespace scope:
//   static const pelorn::ui::DialogTemplate t{1414, u"Import", [](CTemplateBuilder& b) {...}};
#include <functional>
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/WinTypes.h>

class CTemplateBuilder;

namespace pelorn::ui {
using DialogBuilder = std::function<void(CTemplateBuilder&)>;

struct DialogTemplateInfo {
  std::u16string caption;  // title of a dialog, tab text of a page
  DialogBuilder build;
};

// Registers (or replaces) template `id`.
PELORN_API void RegisterDialogTemplate(UINT id, std::u16string caption, DialogBuilder build);
// Template `id`, or null when none is registered. Valid until it is replaced.
PELORN_API const DialogTemplateInfo* FindDialogTemplate(UINT id);
// The numbers of every registered template, in increasing order (for checks that must
// cover every dialog and page, also the ones added later).
PELORN_API std::vector<UINT> RegisteredDialogTemplateIds();

// Registration at library or program load.
struct PELORN_API DialogTemplate {
  DialogTemplate(UINT id, const char16_t* caption, DialogBuilder build);
};
}  // namespace pelorn::ui
