/*
 * Moves one option value between a page's member and its control by the rules of the option table.
 * DDX_Option finds the key's row, and for numbers the widget's class picks the path: fixed choices
 * replace a value outside the range with the default, while edit boxes refuse it.
 * m_bSaveAndValidate gives the direction, and a failure already marked on the exchange makes later
 * calls return at once. A number member changes only in a save that succeeded.
 */
#include <pelorn/options_dialog/OptionExchange.h>

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <climits>

#include <pelorn/options_dialog/AdvPropertyPage.h>
#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/ui/DataExchangeRules.h>
#include <pelorn/platform/ui/Wnd.h>
#include <pelorn/settings/OptionTable.h>

namespace pelorn {
// Replaces and does not clamp: with a range of 0 to 100 and a default of 50, a value of 130 gives
// 50, not 100.
int OptionValueShown(const OptionKey& row, int value) {
  return row.InRange(value) ? value : row.intDefault;
}
}  // namespace pelorn

namespace {
using pelorn::OptionKey;
using pelorn::OptionType;

// The row of `key` when it is of `type`; logs and returns null otherwise.
const OptionKey* RowOf(std::u16string_view key, OptionType type) {
  const OptionKey* row = pelorn::FindOption(key);
  if (row && row->type == type) return row;
  pelorn::WriteAppLogLine(1, u"DDX_Option: no " + std::u16string(pelorn::OptionTypeName(type)) +
                                 u" option named \"" + std::u16string(key) + u"\"");
  return nullptr;
}

bool HasRange(const OptionKey& row) { return row.minValue != INT_MIN || row.maxValue != INT_MAX; }

// A control that shows one of a fixed set of values: loading shows a value outside the range
// as the default, saving stores the default when the control shows none.
template <class Exchange>
void ExchangeChoice(CDataExchange* pDX, const OptionKey& row, int& value, Exchange exchange) {
  // The exchange works on a copy, so loading can show the default without altering the member.
  int shown = pelorn::OptionValueShown(row, value);
  exchange(shown);
  // A list without a selection gives -1; with a range of 0 to 2 that is stored as the default.
  if (pDX->m_bSaveAndValidate && !pDX->Failed()) value = pelorn::OptionValueShown(row, shown);
}

void ExchangeNumberEdit(CDataExchange* pDX, int nIDC, const OptionKey& row, int& value) {
  auto* page = dynamic_cast<CAdvPropertyPage*>(pDX->m_pDlgWnd);
  int typed = value;
  if (pDX->m_bSaveAndValidate && page) {
    // A refusal is shown on this page, as the sheet validates pages that are not in front.
    std::u16string text;
    page->GetDlgItemText(nIDC, text);
    // This parse only decides whether the page is brought up. DDX_Text reads the box again and
    // does the refusing.
    if (!pelorn::ui::ParseExchangeInt(text, typed)) page->PrepareThisPage();
  }
  DDX_Text(pDX, nIDC, typed);
  if (!pDX->m_bSaveAndValidate || pDX->Failed()) return;
  // A number outside the range leaves the member with its old value.
  if (!row.InRange(typed)) {
    if (page)
      page->DDV_MinMaxIntEx(pDX, nIDC, typed, row.minValue, row.maxValue);
    else
      DDV_MinMaxInt(pDX, typed, row.minValue, row.maxValue);
    return;
  }
  value = typed;
}
}  // namespace

void DDX_Option(CDataExchange* pDX, int nIDC, std::u16string_view key, int& value) {
  if (pDX->Failed() || !pDX->m_pDlgWnd) return;
  const OptionKey* row = RowOf(key, OptionType::Int);
  if (!row) return;
  QWidget* control = pDX->m_pDlgWnd->GetDlgItemWidget(nIDC);
  if (!control) return;
  if (qobject_cast<QRadioButton*>(control)) {
    ExchangeChoice(pDX, *row, value, [&](int& v) { DDX_Radio(pDX, nIDC, v); });
  } else if (qobject_cast<QCheckBox*>(control)) {
    ExchangeChoice(pDX, *row, value, [&](int& v) { DDX_Check(pDX, nIDC, v); });
  } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && !combo->isEditable()) {
    ExchangeChoice(pDX, *row, value, [&](int& v) { DDX_CBIndex(pDX, nIDC, v); });
  } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
    // Must come before DDX_Slider, because a Qt slider clamps its value to its range. With Qt's
    // default maximum of 99, a value of 200 would show as 99.
    if (!pDX->m_bSaveAndValidate && HasRange(*row)) slider->setRange(row->minValue, row->maxValue);
    ExchangeChoice(pDX, *row, value, [&](int& v) { DDX_Slider(pDX, nIDC, v); });
  } else {
    ExchangeNumberEdit(pDX, nIDC, *row, value);
  }
}

void DDX_Option(CDataExchange* pDX, int nIDC, std::u16string_view key, std::u16string& value) {
  if (pDX->Failed() || !pDX->m_pDlgWnd) return;
  if (!RowOf(key, OptionType::Text)) return;
  if (qobject_cast<QComboBox*>(pDX->m_pDlgWnd->GetDlgItemWidget(nIDC)))
    DDX_CBString(pDX, nIDC, value);
  else
    DDX_Text(pDX, nIDC, value);
}
