#pragma once
// The import a person starts from the scheme dialogs: a file dialog offering the scheme
// list's own files (.scs, .pcs) and the schemes of other terminals (.itermcolors, JSON,
// .colorscheme, X resources, base16 YAML), then the import of each file chosen, names that
// are taken being asked through the import dialog (CSchemeImportDlg).
#include <string>

#include <pelorn/platform/Export.h>

class CTermColorList;
class CWnd;

namespace pelorn {

// Texts of the flow in the resource module.
enum : unsigned {
  IDS_SCHEME_IMPORT_TITLE = 14141,
  IDS_SCHEME_IMPORT_FILTER = 14142,
  IDS_SCHEME_IMPORT_REFUSED = 14143,      // "%s": file name, "%s": the reason
  IDS_SCHEME_IMPORT_NOT_COPIED = 14144,   // "%s": file name of a .scs that was not imported
};

// Asks for scheme files and imports them into `list`. The number of schemes imported (0 also
// when the file dialog was cancelled); `name` receives the last scheme imported, unchanged
// when none was. A file that cannot be imported is named in a message with the reason, and
// the next file is imported.
PELORN_API int ImportSchemeFilesWithDialog(CWnd* parent, CTermColorList& list, std::u16string& name);

}  // namespace pelorn
