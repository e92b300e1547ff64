// The default English template and texts of the Log options page.
#include <QWidget>

#include <pelorn/options_dialog/OptsLogPage.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/TemplateBuilder.h>

namespace {
const pelorn::DefaultStrings kStrings{
    {751, u"The folder \"%s\" does not exist. Do you want to create it?"},
    {64230, u"The connection log \"%s\" was not found."},
    {63933, u"Log Files (*.log)|*.log|All Files (*)|*||"},
    {177, u"Put the default log folder back into the box?"},
};

const pelorn::ui::DialogTemplate kTemplate{IDD_OPTS_LOG, u"Log", [](CTemplateBuilder& b) {
  b.BeginGroup(u"Session logs");
  b.BeginRow();
  b.Static(IDC_STATIC, u"Log fol&der:");
  b.BrowseEdit(IDC_LOG_FOLDER)->setMinimumWidth(300);
  b.EndRow();
  b.BeginRow();
  b.Stretch();
  b.Button(IDC_LOG_RESTORE_FOLDER, u"&Restore default");
  b.Button(IDC_LOG_OPEN_FOLDER, u"&Open folder");
  b.EndRow();
  b.EndGroup();

  b.BeginGroup(u"Connection log");
  b.Check(IDC_LOG_CONNECTION, u"Write the &connection log");
  b.BeginRow();
  b.Static(IDC_STATIC, u"Log &file:");
  b.BrowseEdit(IDC_LOG_FILE)->setMinimumWidth(300);
  b.EndRow();
  b.BeginRow();
  b.Stretch();
  b.Button(IDC_LOG_OPEN_FILE, u"Vie&w log");
  b.EndRow();
  b.EndGroup();
  b.Stretch();
}};
}  // namespace
