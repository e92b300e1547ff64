// The default English template and texts of the View options page.
#include <pelorn/options_dialog/OptsViewPage.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/TemplateBuilder.h>

#include <QLabel>
#include <QSlider>

namespace {
const pelorn::DefaultStrings kStrings{
    {1310, u"Narrow"},
    {1311, u"Normal"},
    {1312, u"Wide"},
    {1313, u"No limit"},
    {IDS_VIEW_RESET_TAB_COLOR_QUESTION, u"Replace the tab colour %s with the default colour %s?"},
};

// The access keys T, M, Q, P, C, O, D and W are all different; a new caption needs another letter.
const pelorn::ui::DialogTemplate kTemplate{IDD_OPTS_VIEW, u"View", [](CTemplateBuilder& b) {
  b.BeginGroup(u"Transparency");
  b.Check(IDC_VIEW_TRANSPARENT, u"Make the window &transparent");
  b.BeginRow();
  b.Static(IDC_VIEW_PERCENT_CAPTION, u"A&mount:");
  b.Slider(IDC_VIEW_PERCENT)->setMinimumWidth(220);
  QLabel* percent = b.Static(IDC_VIEW_PERCENT_LABEL, u"60%");
  // Reserves room for "100%", wider than the initial "60%", so the row keeps its layout as the
  // number changes.
  percent->setMinimumWidth(percent->fontMetrics().horizontalAdvance(QStringLiteral("100%")));
  b.EndRow();
  b.Check(IDC_VIEW_OPAQUE_ON_MOUSE, u"Opa&que while the pointer is over the window");
  b.Check(IDC_VIEW_TOPMOST, u"Keep the window on to&p while it is transparent");
  b.EndGroup();

  b.BeginGroup(u"Tabs");
  b.BeginRow();
  b.Static(IDC_STATIC, u"Tab &colour:");
  // Has no face of its own: the page paints it in OnDrawItem.
  b.OwnerDrawButton(IDC_VIEW_TAB_COLOR, 48, 22);
  b.Button(IDC_VIEW_TAB_COLOR_CHOOSE, u"Ch&oose...");
  b.Button(IDC_VIEW_TAB_COLOR_DEFAULT, u"&Default");
  b.Stretch();
  b.EndRow();
  b.BeginRow();
  b.Static(IDC_STATIC, u"Maximum tab &width:");
  // Left empty here; the page adds the four entries as it opens.
  b.Combo(IDC_VIEW_TAB_WIDTH);
  b.Stretch();
  b.EndRow();
  b.EndGroup();
  b.Stretch();
}};
}  // namespace
