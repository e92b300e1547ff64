// The default English templates and texts of the two search engine dialogs.
#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/ListCtrl.h>
#include <pelorn/platform/ui/TemplateBuilder.h>
#include <pelorn/web_search/EngineColumns.h>
#include <pelorn/web_search/WebSearchDialogIds.h>

namespace {

const pelorn::DefaultStrings kStrings{
    {752, u"Add Search Engine"},
    {753, u"Default"},
    {754, u"Name"},
    {755, u"Query address"},
    {757, u"https://www.example.com/search?q=%s"},
    {758, u"The search engines could not be saved in %s. The file cannot be read as a "
          u"settings file or cannot be written; nothing in it was changed."},
    {759, u"Remove the search engine \"%s\"?"},
    {760, u"Remove the %d selected search engines?"},
    {65265, u"This name is already used by another search engine. Please choose another name."},
};

const pelorn::ui::DialogTemplate kManage{
    IDD_WEB_SEARCH_ENGINE_MANAGE, u"Search Engines", [](CTemplateBuilder& b) {
      b.Static(IDC_STATIC, u"Check the engine that searches by default:");
      QWidget* list = b.List(IDC_WSE_LIST, LVS_REPORT | LVS_SHOWSELALWAYS, 220);
      list->setMinimumWidth(440);
      // The column headers belong to the look of the dialog, also where no dialog class runs.
      CListCtrl columns;
      columns.Attach(list);
      pelorn::InsertEngineColumns(columns);
      columns.Detach();
      b.BeginRow();
      b.Button(IDC_WSE_ADD, u"&Add...");
      b.Button(IDC_WSE_EDIT, u"&Edit...");
      b.Button(IDC_WSE_REMOVE, u"&Remove");
      b.Stretch();
      b.Button(IDC_WSE_MOVE_UP, u"Move &up");
      b.Button(IDC_WSE_MOVE_DOWN, u"Move &down");
      b.EndRow();
      b.Space(6);
      b.OkCancel();
    }};

const pelorn::ui::DialogTemplate kEdit{
    IDD_WEB_SEARCH_ENGINE_EDIT, u"Edit Search Engine", [](CTemplateBuilder& b) {
      b.BeginRow();
      QLabel* name = b.Static(IDC_STATIC, u"&Name:");
      b.Edit(IDC_WSE_NAME);
      b.EndRow();
      b.BeginRow();
      QLabel* query = b.Static(IDC_STATIC, u"&Query address:");
      b.Edit(IDC_WSE_QUERY)->setMinimumWidth(340);
      b.Button(IDC_WSE_TEST, u"&Test");
      b.EndRow();
      // The hint right after the query address: a screen reader gives it with that box.
      b.Static(IDC_STATIC, u"Write %s where the search text goes.");
      // The two boxes start at the same place.
      const int labelWidth = std::max(name->sizeHint().width(), query->sizeHint().width());
      name->setMinimumWidth(labelWidth);
      query->setMinimumWidth(labelWidth);
      b.BeginRow();  // the box only as wide as its text, so clicks beside it do nothing
      b.Check(IDC_WSE_PERCENT_ENCODING, u"&Percent-encode the search text");
      b.Stretch();
      b.EndRow();
      b.Stretch();
      b.OkCancel();
    }};

}  // namespace
