// The default English templates and texts of the two ignore list dialogs.
#include <QLineEdit>
#include <QWidget>

#include <pelorn/file_manager/FileManagerIgnoreIds.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/ListCtrl.h>
#include <pelorn/platform/ui/TemplateBuilder.h>

namespace {

// The texts with %s or %d are formats, so a replacement must keep a placeholder of the same kind.
const pelorn::DefaultStrings kStrings{
    {51000, u"Pattern"},
    {51001, u"Regex"},
    {51002, u"Case sensitive"},
    {51003, u"Edit Ignore Entry"},
    {51004, u"The ignore list could not be saved to %s."},
    {51005, u"Delete the pattern \"%s\" from the ignore list?"},
    {51006, u"Delete the %d selected patterns from the ignore list?"},
};

// Controls stack in the order of these calls, and those between BeginRow and EndRow share one
// line.
const pelorn::ui::DialogTemplate kIgnoreList{
    IDD_FILE_MANAGER_IGNORE, u"File Manager Ignore List", [](CTemplateBuilder& b) {
      b.Static(IDC_STATIC, u"Names that match one of these patterns are not listed:");
      // LVS_SHOWSELALWAYS keeps the chosen patterns marked while the focus is on a button.
      QWidget* list = b.List(IDC_IGNORE_LIST, LVS_REPORT | LVS_SHOWSELALWAYS, 200);
      list->setMinimumWidth(360);
      b.BeginRow();
      b.Button(IDC_IGNORE_ADD, u"&Add...");
      b.Button(IDC_IGNORE_EDIT, u"&Edit...");
      b.Button(IDC_IGNORE_DELETE, u"&Delete");
      b.Stretch();
      b.EndRow();
      b.Space(6);
      b.OkCancel();
    }};

const pelorn::ui::DialogTemplate kIgnoreEntry{
    IDD_FILE_MANAGER_IGNORE_ADD, u"Add Ignore Entry", [](CTemplateBuilder& b) {
      b.BeginRow();
      // The label comes directly before the edit field, because by dialog convention its mnemonic
      // moves the focus to the next control.
      b.Static(IDC_STATIC, u"&Pattern:");
      b.Edit(IDC_IGNORE_PATTERN)->setMinimumWidth(280);
      b.EndRow();
      b.BeginRow();
      b.Check(IDC_IGNORE_REGULAR, u"&Regular expression");
      b.Stretch();
      b.EndRow();
      b.BeginRow();
      b.Check(IDC_IGNORE_SENSITIVE, u"&Case sensitive");
      b.Stretch();
      b.EndRow();
      // The pattern is searched for inside the name: "log" also hides "catalog", while ^log$ as a
      // regular expression hides just "log".
      b.Static(IDC_STATIC, u"A pattern hides every name it matches anywhere; write ^name$ for whole names.");
      b.Stretch();
      b.OkCancel();
    }};

}  // namespace
