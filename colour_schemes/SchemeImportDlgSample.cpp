// Sample content of the scheme import dialog, for pictures of it: an import meeting a
// scheme the user already has, the first choice selected and the suggested new name in
// the box.
#include <memory>

#include <pelorn/colour_schemes/SchemeImportDlg.h>
#include <pelorn/colour_schemes/SchemeImportPrompt.h>
#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/platform/ui/DialogSample.h>

namespace {

// Asks its names of an empty list of its own, never read from or written to the scheme
// folder; the dialog itself changes no file, whatever is chosen.
class SchemeImportSample : public CSchemeImportDlg {
 public:
  SchemeImportSample() : CSchemeImportDlg(nullptr) {
    m_pList = &m_list;
    m_strName = u"Pastel on Black";
    m_nAction = pelorn::kImportUnderNewName;
  }

 private:
  CTermColorList m_list;
};

const pelorn::ui::DialogSample kSample{CSchemeImportDlg::IDD,
                                       [] { return std::make_unique<SchemeImportSample>(); }};

}  // namespace
