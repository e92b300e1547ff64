#pragma once
// The binding of a page control to an option key: the page names the key, and the option
// table supplies what the key is (number or text), the values it may hold and its default,
// so a page does not restate them. The member stays the page's own copy of the value.
//
//   DDX_Option(pDX, IDC_TRANS_SLIDER, u"TransPercent", m_nTransPercent);
//
// Numbers, by the kind of control:
// - check box, radio group, drop-down list, slider: loading shows a value outside the key's
//   range as the key's default (a slider also takes the key's range); saving stores what the
//   control shows (a list or radio group with nothing chosen stores the default);
// - edit box: loading shows the value as it is; saving refuses text that is not a number
//   (the standard message) and a number outside the range (the range message, on this page
//   when the window is an options page), the focus left in the box.
// Text: the text of an edit box or combo box.
// A key the table does not know, or of the other type, is a programming error: it is logged
// and the control and member are left alone.
#include <string>
#include <string_view>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/DataExchange.h>

PELORN_API void DDX_Option(CDataExchange* pDX, int nIDC, std::u16string_view key, int& value);
PELORN_API void DDX_Option(CDataExchange* pDX, int nIDC, std::u16string_view key,
                           std::u16string& value);

namespace pelorn {
struct OptionKey;
// The value a control shows for `value` of `row`: the value itself when it lies in the key's
// range, else the key's default (pure).
PELORN_API int OptionValueShown(const OptionKey& row, int value);
}  // namespace pelorn
