/*
 * Lets a person pick several scheme files and imports them one after another into the same list.
 * Each path goes either to the list's own import or to the one for foreign formats, and the
 * results are added up. A file that fails counts as 0 and does not stop the loop.
 */
#include <pelorn/colour_schemes/SchemeFileImport.h>

#include <pelorn/colour_schemes/ForeignSchemeImport.h>
#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/FileDlg.h>
#include <pelorn/platform/ui/Wnd.h>

namespace pelorn {
namespace {

// In the filter, labels and pattern lists alternate between bars, and a double bar ends it. The
// first entry gathers the patterns of the specific ones below it, so a new file type belongs in
// both places.
const DefaultStrings kStrings{
    {IDS_SCHEME_IMPORT_TITLE, u"Import Colour Schemes"},
    {IDS_SCHEME_IMPORT_FILTER,
     u"Colour Schemes|*.scs;*.pcs;*.itermcolors;*.json;*.colorscheme;*.Xresources;*.xresources;*.Xdefaults;"
     u"*.yaml;*.yml|"
     u"Pelorn Colour Schemes (*.scs, *.pcs)|*.scs;*.pcs|"
     u"Property Lists (*.itermcolors)|*.itermcolors|"
     u"JSON Schemes (*.json)|*.json|"
     u"Colour Scheme Files (*.colorscheme)|*.colorscheme|"
     u"X Resources|*.Xresources;*.xresources;*.Xdefaults|"
     u"base16 Schemes (*.yaml, *.yml)|*.yaml;*.yml|"
     u"All Files (*.*)|*.*||"},
    {IDS_SCHEME_IMPORT_REFUSED, u"The file \"%s\" cannot be imported: %s."},
    {IDS_SCHEME_IMPORT_NOT_COPIED,
     u"The file \"%s\" was not imported: it cannot be read, or a color scheme of its name "
     u"already exists."},
};

// Shortens a path for the messages: "/a/Dark.scs" becomes "Dark.scs", and a path without a slash
// is returned whole.
std::u16string FileName(const std::u16string& path) {
  const size_t slash = path.rfind(u'/');
  return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

void Tell(CWnd* parent, const std::u16string& text) {
  AfxMessageBox(text, MB_OK | MB_ICONWARNING, parent ? parent->GetSafeHwnd() : nullptr);
}

// One file: the list's own forms by its extension, any other by its content.
int ImportOne(CWnd* parent, CTermColorList& list, const std::u16string& path, std::u16string& name) {
  // The import calls write to this copy, so the caller's name changes only after a count above 0.
  std::u16string last = name;
  if (IsOwnSchemeFilePath(path)) {
    const int imported = list.Import(path, last);
    // The message is limited to paths ending in "scs"; for another of the list's own files a count
    // of 0 is returned without one.
    if (imported == 0 && path.ends_with(u"scs"))
      Tell(parent, csFmt(AfxLoadString(IDS_SCHEME_IMPORT_NOT_COPIED), FileName(path)));
    if (imported > 0) name = last;
    return imported;
  }
  std::string error;
  const int imported =
      ImportForeignSchemeFile(list, path, SchemeFormat::Detect, last, GetSchemeImportPrompt(), error);
  // A negative count means the file was refused, with the reason in `error`. It becomes 0 so that
  // it cannot lower the caller's total: results of 3, -1 and 2 add up to 5.
  if (imported < 0) {
    Tell(parent, csFmt(AfxLoadString(IDS_SCHEME_IMPORT_REFUSED), FileName(path), FromUtf8(error)));
    return 0;
  }
  if (imported > 0) name = last;
  return imported;
}

}  // namespace

int ImportSchemeFilesWithDialog(CWnd* parent, CTermColorList& list, std::u16string& name) {
  CFileOpenDlg dialog(parent, u"", u"",
                      OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_ALLOWMULTISELECT,
                      IDS_SCHEME_IMPORT_FILTER);
  dialog.SetTitle(AfxLoadString(IDS_SCHEME_IMPORT_TITLE));
  if (dialog.DoModal() != IDOK) return 0;
  int imported = 0;
  for (const std::u16string& path : dialog.GetPathNames()) imported += ImportOne(parent, list, path, name);
  return imported;
}

}  // namespace pelorn
