// The default English template and texts of the General options page.
#include <QComboBox>
#include <QWidget>

#include <pelorn/options_dialog/OptsGeneralPage.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/ResourceImages.h>
#include <pelorn/platform/ui/TemplateBuilder.h>

namespace {
const pelorn::DefaultStrings kStrings{
    {63500, u"Dialog box"},
    {63501, u"Terminal window"},
    {63502, u"Dialog box and terminal"},
    {63535, u"Sessions"},  // the list's header, and the Advanced page's sessions group
    {63934, u"Session Files (*.pln)|*.pln|All Files (*)|*||"},
    {173, u"%s is already in the list."},
    {174, u"Put the default session folder back into the box?"},
    {175, u"Remove \"%s\" from the sessions opened at start?"},
    {176, u"Remove the %d selected entries from the sessions opened at start?"},
    {64401, u"\"%s\" does not exist or cannot be used. Please enter another path."},
};

// The auto-start list's icons: a session file that exists, and one that is missing.
const pelorn::ui::IconResource kFileIcon{249, "text-x-generic", QStyle::SP_FileIcon};
const pelorn::ui::IconResource kMissingIcon{250, "dialog-warning", QStyle::SP_MessageBoxWarning};

const pelorn::ui::DialogTemplate kTemplate{IDD_OPTS_GENERAL, u"General", [](CTemplateBuilder& b) {
  b.BeginRow();
  b.Static(IDC_STATIC, u"Session &folder:");
  b.BrowseEdit(IDC_GEN_SESSION_FOLDER)->setMinimumWidth(300);
  b.Button(IDC_GEN_RESTORE_FOLDER, u"&Restore default");
  b.EndRow();

  b.BeginGroup(u"At start, open");
  b.Radio(IDC_GEN_START_TYPE, u"&Nothing", true);
  b.Radio(IDC_GEN_START_TYPE_2, u"The session f&iles listed below");
  b.BeginRow();
  b.Radio(IDC_GEN_START_TYPE_3, u"The session &group");
  b.Combo(IDC_GEN_SESSION_GROUP, true)->setMinimumWidth(200);
  b.Stretch();
  b.EndRow();
  b.Static(IDC_STATIC, u"Session files opened at &start:");
  b.List(IDC_GEN_AUTOSTART_LIST, LVS_REPORT | LVS_SHOWSELALWAYS, 90);
  b.BeginRow();
  b.Button(IDC_GEN_AUTOSTART_ADD, u"Ad&d...");
  b.Button(IDC_GEN_AUTOSTART_DELETE, u"D&elete");
  b.Stretch();
  b.Button(IDC_GEN_AUTOSTART_UP, u"Move &up");
  b.Button(IDC_GEN_AUTOSTART_DOWN, u"Move do&wn");
  b.EndRow();
  b.EndGroup();

  b.BeginGroup(u"Connections");
  b.BeginRow();
  b.Static(IDC_STATIC, u"Default &protocol of the address bar:");
  b.Combo(IDC_GEN_DEFAULT_PROTOCOL);
  b.Stretch();
  b.EndRow();
  b.BeginRow();
  b.Static(IDC_STATIC, u"SSH au&thentication prompts:");
  b.Combo(IDC_GEN_AUTH_UI);
  b.Stretch();
  b.EndRow();
  b.EndGroup();
  b.Stretch();
}};
}  // namespace
