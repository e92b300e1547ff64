/*
 * Moves values between dialog members and Qt controls, in the direction given by
 * m_bSaveAndValidate. A DDX function prepares its control through CDataExchange, which remembers
 * it. The DDV functions take no control number and act on the control prepared last, so each must
 * directly follow the DDX call for its value. The first failure shows a message, and the functions
 * called after it return at once.
 */
#include <pelorn/platform/ui/DataExchange.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/DataExchangeRules.h>
#include <pelorn/platform/ui/FrameworkStrings.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/Wnd.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

using namespace pelorn::ui;
using namespace pelorn::ui::detail;

// The number is recorded even when the control is not found. Clearing the edit flag keeps Fail
// from treating a check box as an edit box after an earlier text exchange.
QWidget* CDataExchange::PrepareCtrl(int nIDC) {
  m_idLastControl = nIDC;
  m_bEditLastControl = FALSE;
  return m_pDlgWnd ? m_pDlgWnd->GetDlgItemWidget(nIDC) : nullptr;
}

QWidget* CDataExchange::PrepareEditCtrl(int nIDC) {
  QWidget* w = PrepareCtrl(nIDC);
  // Must come after PrepareCtrl, which clears the flag.
  m_bEditLastControl = TRUE;
  return w;
}

void CDataExchange::Fail() {
  // Set first, so the failure counts even without a dialog or a prepared control (number 0).
  m_bFailed = TRUE;
  if (!m_pDlgWnd || m_idLastControl == 0) return;
  if (CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
    control->SetFocus();
    if (m_bEditLastControl) {
      // With the whole text selected, typing replaces the rejected entry.
      if (QLineEdit* edit = TextEditOf(control->GetSafeWidget())) edit->selectAll();
    }
  }
}

namespace {
void FailWith(CDataExchange* pDX, const std::u16string& message) {
  // The message comes before Fail, so the focus is set after the box has been answered.
  AfxMessageBox(message, MB_OK | MB_ICONWARNING, static_cast<HWND>(pDX->m_pDlgWnd));
  pDX->Fail();
}

template <class Number, class Parse>
void ExchangeNumber(CDataExchange* pDX, int nIDC, Number& value, const char16_t* format,
                    UINT messageId, Parse parse) {
  if (pDX->Failed()) return;
  QWidget* w = pDX->PrepareEditCtrl(nIDC);
  if (!w) return;
  if (pDX->m_bSaveAndValidate) {
    // Parsing goes into a local, so a rejected text leaves the member as it was: with 5 stored,
    // "12x" shows the message and 5 remains.
    Number parsed{};
    if (!parse(FromQString(ControlText(w)), parsed)) return FailWith(pDX, AfxLoadString(messageId));
    value = parsed;
  } else {
    SetControlText(w, ToQString(csFmt(format, value)));
  }
}
}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, std::u16string& value) {
  if (pDX->Failed()) return;
  QWidget* w = pDX->PrepareEditCtrl(nIDC);
  if (!w) return;
  if (pDX->m_bSaveAndValidate)
    value = FromQString(ControlText(w));
  else
    SetControlText(w, ToQString(value));
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
  ExchangeNumber(pDX, nIDC, value, u"%d", IDS_PARSE_INT,
                 [](std::u16string_view t, int& v) { return ParseExchangeInt(t, v); });
}

// A minus sign is refused here, so "-1" shows the IDS_PARSE_UINT message.
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
  ExchangeNumber(pDX, nIDC, value, u"%u", IDS_PARSE_UINT,
                 [](std::u16string_view t, UINT& v) { return ParseExchangeUInt(t, v); });
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  if (pDX->Failed()) return;
  QWidget* w = pDX->PrepareCtrl(nIDC);
  if (!w) return;
  if (pDX->m_bSaveAndValidate)
    value = static_cast<int>(ControlCheck(w));
  else
    SetControlCheck(w, static_cast<UINT>(value));
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  if (pDX->Failed()) return;
  auto* first = qobject_cast<QAbstractButton*>(pDX->PrepareCtrl(nIDC));
  if (!first) return;
  QList<QAbstractButton*> buttons;
  // The value is a position in the group's own list, so the order in which buttons joined the
  // group decides its meaning. A button without a group is a list of one.
  if (QButtonGroup* group = first->group())
    buttons = group->buttons();
  else
    buttons.append(first);
  if (pDX->m_bSaveAndValidate) {
    // Stays -1 when no button is checked; with the second of three checked the result is 1.
    value = -1;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
      if (buttons[i]->isChecked()) value = static_cast<int>(i);
    }
  } else {
    for (qsizetype i = 0; i < buttons.size(); ++i) {
      SetControlCheck(buttons[i], i == value ? BST_CHECKED : BST_UNCHECKED);
    }
  }
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
  if (pDX->Failed()) return;
  auto* combo = qobject_cast<QComboBox*>(pDX->PrepareCtrl(nIDC));
  if (!combo) return;
  // On loading, an index outside the list clears the selection: 5 with 3 entries becomes -1.
  if (pDX->m_bSaveAndValidate)
    index = combo->currentIndex();
  else
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

namespace {
void ExchangeComboString(CDataExchange* pDX, int nIDC, std::u16string& value, bool exact) {
  if (pDX->Failed()) return;
  // Prepared as an edit control, so that a failing rule after it can select the text.
  auto* combo = qobject_cast<QComboBox*>(pDX->PrepareEditCtrl(nIDC));
  if (!combo) return;
  if (pDX->m_bSaveAndValidate) {
    value = FromQString(combo->currentText());
    return;
  }
  const QString text = ToQString(value);
  // Both flags ignore case. "re" finds "Red" by prefix but not as an exact match; without a match
  // the index is -1, which clears the selection.
  const int index = combo->findText(text, exact ? Qt::MatchFixedString : Qt::MatchStartsWith);
  combo->setCurrentIndex(index);
  // Must follow setCurrentIndex, which puts the entry's full text into the edit field: a value
  // "Re" would otherwise show as "Red".
  if (combo->isEditable()) combo->setEditText(text);
}
}  // namespace

void DDX_CBString(CDataExchange* pDX, int nIDC, std::u16string& value) {
  ExchangeComboString(pDX, nIDC, value, false);
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, std::u16string& value) {
  ExchangeComboString(pDX, nIDC, value, true);
}

void DDX_Slider(CDataExchange* pDX, int nIDC, int& value) {
  if (pDX->Failed()) return;
  auto* slider = qobject_cast<QAbstractSlider*>(pDX->PrepareCtrl(nIDC));
  if (!slider) return;
  if (pDX->m_bSaveAndValidate)
    value = slider->value();
  else
    slider->setValue(value);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& control) {
  // Does not go through PrepareCtrl, so a DDV rule placed after this call still concerns the
  // control prepared before it.
  if (pDX->Failed() || control.GetSafeWidget() || !pDX->m_pDlgWnd) return;
  control.SubclassDlgItem(static_cast<UINT>(nIDC), pDX->m_pDlgWnd);
}

void DDV_MaxChars(CDataExchange* pDX, const std::u16string& value, int nChars) {
  if (pDX->Failed() || !pDX->m_pDlgWnd) return;
  if (!pDX->m_bSaveAndValidate) {
    // QLineEdit also cuts text it already holds: a limit of 4 turns "abcdef", loaded just before,
    // into "abcd".
    if (QLineEdit* edit = TextEditOf(pDX->m_pDlgWnd->GetDlgItemWidget(pDX->m_idLastControl)))
      edit->setMaxLength(nChars);
    return;
  }
  // Counts UTF-16 units, so a character outside the basic plane counts as two. A text of exactly
  // `nChars` passes.
  if (static_cast<int>(value.size()) > nChars)
    FailWith(pDX, csFmt(AfxLoadString(IDS_MAX_CHARS), nChars));
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  if (pDX->Failed() || !pDX->m_bSaveAndValidate) return;
  // Both ends are allowed: 1..10 refuses 0 and 11. The DDX call before has already stored the
  // value, so a range failure, unlike a parse failure, does not keep the old one.
  if (value < minVal || value > maxVal)
    FailWith(pDX, csFmt(AfxLoadString(IDS_INT_RANGE), minVal, maxVal));
}

// Compares as unsigned, so limits above 2147483647 work.
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
  if (pDX->Failed() || !pDX->m_bSaveAndValidate) return;
  if (value < minVal || value > maxVal)
    FailWith(pDX, csFmt(AfxLoadString(IDS_INT_RANGE), minVal, maxVal));
}
