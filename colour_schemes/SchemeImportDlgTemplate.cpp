// The default English template 1414 of the scheme import dialog and its texts.
#include <QLabel>

#include <pelorn/colour_schemes/SchemeImportDlg.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/TemplateBuilder.h>

namespace {

// A changed or translated prompt must keep the letters XXX exactly, because OnInitDialog searches
// for them to insert the taken name.
const pelorn::DefaultStrings kStrings{
    {CSchemeImportDlg::IDS_PROMPT, u"A colour scheme named \"XXX\" already exists. What do you want to do with "
                    u"the scheme being imported?"},
    {CSchemeImportDlg::IDS_NAME_NEEDED, u"Please enter a name for the colour scheme."},
    {CSchemeImportDlg::IDS_NAME_IN_USE, u"A colour scheme of that name already exists. Please enter another name."},
};

const pelorn::ui::DialogTemplate kTemplate{
    CSchemeImportDlg::IDD, u"Import Colour Scheme", [](CTemplateBuilder& b) {
      QLabel* prompt =
          b.Static(CSchemeImportDlg::IDC_IMPORT_PROMPT, AfxLoadString(CSchemeImportDlg::IDS_PROMPT));
      // The taken name can make the prompt long, so it wraps; the minimum width keeps the wrapped
      // text from becoming a narrow column.
      prompt->setWordWrap(true);
      prompt->setMinimumWidth(360);
      b.Space(6);
      // Each choice only as wide as its text, so clicks beside it do nothing.
      b.BeginRow();
      // The three radio buttons must stay in this order: their positions 0, 1 and 2 are what
      // DDX_Radio stores in m_nAction.
      b.Radio(CSchemeImportDlg::IDC_IMPORT_AS_NEW, u"&Import it under this name:", true);
      b.Stretch();
      b.EndRow();
      b.BeginRow();
      // The indent shows that the name box belongs to the choice above it.
      b.Space(18);
      b.Edit(CSchemeImportDlg::IDC_IMPORT_NAME, 255);
      b.EndRow();
      b.BeginRow();
      b.Radio(CSchemeImportDlg::IDC_IMPORT_OVERWRITE, u"&Overwrite the existing scheme");
      b.Stretch();
      b.EndRow();
      b.BeginRow();
      b.Radio(CSchemeImportDlg::IDC_IMPORT_SKIP, u"&Skip this scheme");
      b.Stretch();
      b.EndRow();
      // Takes up spare height, so the buttons stay at the bottom.
      b.Stretch();
      b.OkCancel();
    }};

}  // namespace
