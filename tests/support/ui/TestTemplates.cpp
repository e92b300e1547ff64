/*
 * Describes two pages and a dialog as static templates, each with an id, a caption and a function
 * that adds the controls through a builder. The functions run when a window is built from the
 * template, not at registration. Sample content for the pages is registered last.
 */
#include "support/ui/TestTemplates.h"

#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/TemplateBuilder.h>

namespace pelorn::test {
void RegisterTestTemplates() {
  static const pelorn::DefaultStrings kStrings{{kTestSheetCaption, u"Options"}};

  static const ui::DialogTemplate kGeneral{kGeneralPageTemplate, u"General", [](CTemplateBuilder& b) {
  b.BeginGroup(u"Terminal");
  b.BeginRow();
  // Each label with a mnemonic stands right before its control, the order that the window audit
  // asks for.
  b.Static(IDC_STATIC, u"&Buffer lines:");
  b.Edit(kIdBufferLines);
  b.EndRow();
  b.Check(kIdConfirmExit, u"&Confirm before closing a connected session");
  b.BeginRow();
  b.Static(IDC_STATIC, u"At &start:");
  b.Combo(kIdStartMode);
  b.EndRow();
  b.EndGroup();
  b.BeginGroup(u"Sessions opened at start");
  b.List(kIdSessions, LVS_REPORT | LVS_SHOWSELALWAYS, 90);
  b.BeginRow();
  b.Stretch();
  b.Button(kIdDetails, u"&Details...");
  b.EndRow();
  b.EndGroup();
  b.Stretch();
}};

static const ui::DialogTemplate kNetwork{kNetworkPageTemplate, u"Network", [](CTemplateBuilder& b) {
  b.BeginGroup(u"Connection");
  b.BeginRow();
  b.Static(IDC_STATIC, u"&Timeout (seconds):");
  b.Edit(kIdTimeout, 5);
  b.EndRow();
  b.Radio(kIdProtocolSsh, u"&SSH", true);
  // The mnemonic is E, as T already belongs to the Timeout label on this page and the audit
  // reports duplicates.
  b.Radio(kIdProtocolTelnet, u"T&ELNET");
  b.EndGroup();
  b.BeginGroup(u"Keep-alive interval");
  b.Slider(kIdKeepAlive);
  b.EndGroup();
  b.Stretch();
}};

static const ui::DialogTemplate kDetails{kDetailsDialogTemplate, u"Session Details", [](CTemplateBuilder& b) {
  b.BeginRow();
  b.Static(IDC_STATIC, u"&Name:");
  b.Edit(kIdDetailsName);
  b.EndRow();
  b.BeginRow();
  b.Static(IDC_STATIC, u"&Port:");
  b.Edit(kIdDetailsPort);
  b.EndRow();
  // This button row is what makes the template count as a dialog and not as a page in
  // OpenTemplate.
  b.OkCancel();
}};
  RegisterTestTemplateSamples();
}
}  // namespace pelorn::test
