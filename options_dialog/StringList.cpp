#include "StringList.h"

#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/ComboBox.h>

namespace pelorn::ui {
void FillWithStrings(CWnd& page, int id, UINT first, int count) {
  QWidget* widget = page.GetDlgItemWidget(id);
  if (!widget) return;
  // A wrapper of the page's own (a member bound by DDX_Control) may hold the list already.
  CComboBox temporary;
  auto* box = dynamic_cast<CComboBox*>(CWnd::FromWidget(widget));
  if (!box) {
    if (!temporary.Attach(widget)) return;
    box = &temporary;
  }
  if (box->GetCount() == 0)
    for (UINT s = first; s < first + static_cast<UINT>(count); ++s) box->AddString(AfxLoadString(s));
  if (box == &temporary) temporary.Detach();
}
}  // namespace pelorn::ui
