// The data exchange in both directions on real controls, and the rules' messages.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/ComboBox.h>
#include <pelorn/platform/ui/Dialog.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/TemplateBuilder.h>

#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"
#include "support/NamedCase.h"

namespace {
using namespace pelorn::test;
// Drives dialogs built from in-code templates through both directions of the data exchange, then
// through modal runs and accelerator keys. Creating an ExchangeDialog or RangeDialog loads its
// members into real Qt controls; the tests change the controls and call UpdateData(TRUE), which
// runs the same DoDataExchange to read them back or to stop at a rule that fails. ScriptedPrompts
// answers and records the message of a failing rule, so its answer has to be queued before that
// call.
constexpr UINT kExchangeDialog = 9511;
// Consecutive numbers from 9512 on. The three radio ids must stay adjacent and in this order,
// because the group is addressed as the range kRadioA to kRadioC (9516 to 9518).
enum : int { kText = 9512, kNumber, kUnsigned, kCheck, kRadioA, kRadioB, kRadioC, kCombo, kEditCombo };
// Nothing uses this object by name: the dialogs find the template through its number,
// kExchangeDialog.
const pelorn::ui::DialogTemplate kTemplate{kExchangeDialog, u"Exchange", [](CTemplateBuilder& b) {
  b.Edit(kText);
  b.Edit(kNumber);
  b.Edit(kUnsigned);
  b.Check(kCheck, u"Check");
  b.Radio(kRadioA, u"A", true);
  b.Radio(kRadioB, u"B");
  b.Radio(kRadioC, u"C");
  b.Combo(kCombo);
  b.Combo(kEditCombo, true);
  b.OkCancel();
}};

class ExchangeDialog : public CDialog {
 public:
  ExchangeDialog() : CDialog(kExchangeDialog) {}
  std::u16string text = u"hello";
  int number = -12;
  UINT unsignedNumber = 7;
  int check = BST_CHECKED;
  // An index into the group counted from 0, not a control id: 2 is the third button, kRadioC.
  int radio = 2;
  int comboIndex = 1;
  // Deliberately only the start of an entry: "Tw" fits "Two" (index 1) but not "Three".
  std::u16string comboText = u"Tw";
  // Runs for loading and for saving, with pDX carrying the direction. The order matters: the combo
  // boxes are attached first, then filled, and only then can an index or a text select an entry.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, kCombo, m_combo);
    DDX_Control(pDX, kEditCombo, m_editCombo);
    // Every UpdateData comes through here again, so the entries are added only while the list is
    // empty; otherwise each exchange would append another three.
    if (m_combo.GetCount() == 0) {
      for (const char16_t* t : {u"One", u"Two", u"Three"}) {
        m_combo.AddString(t);
        m_editCombo.AddString(t);
      }
    }
    DDX_Text(pDX, kText, text);
    // Directly follows the exchange of the text it limits. On loading it also sets the edit box's
    // maximum length, which the first test reads back as 8.
    DDV_MaxChars(pDX, text, 8);
    DDX_Text(pDX, kNumber, number);
    DDX_Text(pDX, kUnsigned, unsignedNumber);
    DDX_Check(pDX, kCheck, check);
    DDX_Radio(pDX, kRadioA, radio);
    DDX_CBIndex(pDX, kCombo, comboIndex);
    DDX_CBString(pDX, kEditCombo, comboText);
  }
  CComboBox m_combo;
  CComboBox m_editCombo;
};

TEST(DataExchange, LoadFillsEveryControlAndSaveReadsThemBack) {
  ExchangeDialog dialog;
  // Create already performs the load, so the controls can be checked without a call to
  // UpdateData(FALSE).
  ASSERT_TRUE(dialog.Create(kExchangeDialog));
  std::u16string shown;
  dialog.GetDlgItemText(kNumber, shown);
  EXPECT_EQ(shown, u"-12");
  EXPECT_EQ(dialog.IsDlgButtonChecked(kCheck), BST_CHECKED);
  EXPECT_EQ(dialog.GetCheckedRadioButton(kRadioA, kRadioC), kRadioC);
  EXPECT_EQ(dialog.m_combo.GetCurSel(), 1);
  EXPECT_EQ(dialog.m_editCombo.GetCurSel(), 1) << "a text selects the first entry it begins";
  EXPECT_EQ(qobject_cast<QLineEdit*>(Control(dialog.GetSafeWidget(), kText))->maxLength(), 8)
      << "loading limits the box to the longest text allowed";

  dialog.SetDlgItemText(kText, u"world");
  // Surrounding blanks and a plus sign are accepted: this reads back as 42.
  dialog.SetDlgItemText(kNumber, u"  +42 ");
  // The largest 32-bit unsigned value, which would not survive a detour through a signed int.
  dialog.SetDlgItemText(kUnsigned, u"4294967295");
  dialog.CheckDlgButton(kCheck, BST_UNCHECKED);
  dialog.CheckRadioButton(kRadioA, kRadioC, kRadioA);
  dialog.m_combo.SetCurSel(2);
  // Matches none of the list entries, so the value read back must come from the box's edit part.
  dialog.SetDlgItemText(kEditCombo, u"typed");
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.text, u"world");
  EXPECT_EQ(dialog.number, 42);
  EXPECT_EQ(dialog.unsignedNumber, 4294967295u);
  EXPECT_EQ(dialog.check, BST_UNCHECKED);
  EXPECT_EQ(dialog.radio, 0);
  EXPECT_EQ(dialog.comboIndex, 2);
  EXPECT_EQ(dialog.comboText, u"typed");
}

struct BadInput {
  const char* name;
  int control;
  const char16_t* text;
  const char16_t* message;
};
PELORN_PRINT_CASE_BY_NAME(BadInput)
class DataExchangeFailure : public testing::TestWithParam<BadInput> {};

// UpdateData has to return false, show exactly one message, and leave the focus in the box at
// fault.
TEST_P(DataExchangeFailure, ShowsTheMessageKeepsTheFocusAndStopsTheExchange) {
  ScriptedPrompts prompts;
  prompts.AnswerMessage(IDOK);
  ExchangeDialog dialog;
  ASSERT_TRUE(dialog.Create(kExchangeDialog));
  // Qt reports a focus widget only for the active window, so the GetFocus check below depends on
  // this.
  QApplication::setActiveWindow(dialog.GetSafeWidget());
  dialog.SetDlgItemText(GetParam().control, GetParam().text);
  dialog.CheckDlgButton(kCheck, BST_UNCHECKED);  // exchanged after the failing box
  EXPECT_FALSE(dialog.UpdateData(TRUE));
  EXPECT_EQ(prompts.Messages(), std::vector<std::u16string>{GetParam().message});
  EXPECT_EQ(dialog.check, BST_CHECKED) << "nothing after the failure is exchanged";
  EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(GetParam().control));
}

// Every control used here must be exchanged before kCheck in DoDataExchange, or the check that
// nothing later is exchanged would fail. 2147483648 is one more than the largest 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Rules, DataExchangeFailure,
    testing::Values(BadInput{"NotANumber", kNumber, u"12abc", u"Please enter an integer."},
                    BadInput{"EmptyNumber", kNumber, u"", u"Please enter an integer."},
                    BadInput{"TooLarge", kNumber, u"2147483648", u"Please enter an integer."},
                    BadInput{"NegativeUnsigned", kUnsigned, u"-1", u"Please enter a positive integer."}),
    pelorn::test::CaseName());

// A number box and an unsigned box, each with a range rule.
constexpr UINT kRangeDialog = 9530;
enum : int { kRangedInt = 9531, kRangedUnsigned };
const pelorn::ui::DialogTemplate kRangeTemplate{kRangeDialog, u"Ranges", [](CTemplateBuilder& b) {
  b.Edit(kRangedInt);
  b.Edit(kRangedUnsigned);
  b.OkCancel();
}};

// The starting values satisfy both rules (0 lies in -5 to 10, and 3 is the lower unsigned bound),
// so a row that types into one box cannot fail because of the other.
class RangeDialog : public CDialog {
 public:
  RangeDialog() : CDialog(kRangeDialog) {}
  int number = 0;
  UINT unsignedNumber = 3;
  // A member rather than a constant so that a row can move the bound. 4000000000 is above the
  // largest int, which would expose a signed comparison.
  UINT unsignedMax = 4000000000u;
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, kRangedInt, number);
    DDV_MinMaxInt(pDX, number, -5, 10);
    DDX_Text(pDX, kRangedUnsigned, unsignedNumber);
    DDV_MinMaxUInt(pDX, unsignedNumber, 3, unsignedMax);
  }
};

// Both indexes lie past the last entry, which is 2 in each case, and are set before Create because
// that does the loading. Nothing gets selected, and saving then yields -1 instead of the 3 and 7
// that were put in.
TEST(DataExchange, AGroupOrListThatShowsNoEntryReadsBackAsMinusOne) {
  ExchangeDialog dialog;
  dialog.radio = 3;       // the group has three buttons
  dialog.comboIndex = 7;  // the list three entries
  ASSERT_TRUE(dialog.Create(kExchangeDialog));
  EXPECT_EQ(dialog.GetCheckedRadioButton(kRadioA, kRadioC), 0);
  EXPECT_EQ(dialog.m_combo.GetCurSel(), -1);
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.radio, -1);
  EXPECT_EQ(dialog.comboIndex, -1);
}

TEST(DataExchange, RangeRulesAcceptTheirBoundsAndRefuseOnePastThem) {
  struct Row {
    int control;
    const char16_t* typed;
    UINT unsignedMax;
    const char16_t* message;  // null: accepted
  } rows[] = {
      {kRangedInt, u"-5", 4000000000u, nullptr},
      {kRangedInt, u"10", 4000000000u, nullptr},
      {kRangedInt, u"-6", 4000000000u, u"Enter an integer between -5 and 10."},
      {kRangedInt, u"11", 4000000000u, u"Enter an integer between -5 and 10."},
      {kRangedUnsigned, u"3", 4000000000u, nullptr},
      {kRangedUnsigned, u"4000000000", 4000000000u, nullptr},
      {kRangedUnsigned, u"2", 4000000000u, u"Enter an integer between 3 and 4000000000."},
      {kRangedUnsigned, u"4000000001", 4000000000u, u"Enter an integer between 3 and 4000000000."},
      {kRangedUnsigned, u"4294967295", 4294967295u, nullptr},
  };
  // Each row gets fresh prompts and a fresh dialog, so no recorded message or changed member
  // carries over to the next.
  for (const Row& r : rows) {
    ScriptedPrompts prompts;
    if (r.message) prompts.AnswerMessage(IDOK);
    RangeDialog dialog;
    // Set before Create, whose load already runs DoDataExchange with this bound.
    dialog.unsignedMax = r.unsignedMax;
    ASSERT_TRUE(dialog.Create(kRangeDialog));
    QApplication::setActiveWindow(dialog.GetSafeWidget());
    dialog.SetDlgItemText(r.control, r.typed);
    const auto what = pelorn::ToUtf8(r.typed);
    if (!r.message) {
      EXPECT_TRUE(dialog.UpdateData(TRUE)) << what;
      EXPECT_TRUE(prompts.Messages().empty()) << what;
      continue;
    }
    EXPECT_FALSE(dialog.UpdateData(TRUE)) << what;
    EXPECT_EQ(prompts.Messages(), std::vector<std::u16string>{r.message}) << what;
    EXPECT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(r.control)) << what;
  }
}

// WhenModal must come before DoModal, which returns only once the window has closed. OK saves the
// typed text into the member; Escape leaves the member at "hello".
TEST(Dialog, OkEndsWithOneAndCancelWithTwoWhenDrivenByAPerson) {
  ExchangeDialog ok;
  WhenModal([](QWidget* window) {
    TypeInto(window, kText, u"typed");
    PressOk(window);
  });
  EXPECT_EQ(ok.DoModal(), IDOK);
  EXPECT_EQ(ok.text, u"typed");
  ExchangeDialog cancel;
  WhenModal([](QWidget* window) {
    TypeInto(window, kText, u"dropped");
    PressKey(window, Qt::Key_Escape);
  });
  EXPECT_EQ(cancel.DoModal(), IDCANCEL);
  EXPECT_EQ(cancel.text, u"hello");
}

TEST(Dialog, MissingTemplateFailsTheModalRun) {
  CDialog dialog(424242);
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_FALSE(dialog.Create(424242));
}

// Each key is pressed once with its modifier and once without, and the counter must stay at 1, so
// the modifier is shown to be part of the match.
TEST(Dialog, AcceleratorKeysBecomeCommands) {
  ExchangeDialog dialog;
  ASSERT_TRUE(dialog.Create(kExchangeDialog));
  // Ctrl+K, Ctrl+, (the comma key, 0xBC) and the number pad's 5 (0x65).
  dialog.SetAccelerators({ACCEL{FVIRTKEY | FCONTROL, 'K', 40001}, ACCEL{FVIRTKEY | FCONTROL, 0xBC, 40002},
                          ACCEL{FVIRTKEY, 0x65, 40003}});
  int fired = 0;
  int comma = 0;
  int pad5 = 0;
  // The 1 is the notification code that a command from an accelerator carries.
  dialog.OnControl(40001, 1, [&] { ++fired; });
  dialog.OnControl(40002, 1, [&] { ++comma; });
  dialog.OnControl(40003, 1, [&] { ++pad5; });
  Control(dialog.GetSafeWidget(), kText)->setFocus();
  QApplication::setActiveWindow(dialog.GetSafeWidget());
  PressKey(dialog.GetSafeWidget(), Qt::Key_K, Qt::ControlModifier);
  PressKey(dialog.GetSafeWidget(), Qt::Key_K);
  EXPECT_EQ(fired, 1);
  PressKey(dialog.GetSafeWidget(), Qt::Key_Comma, Qt::ControlModifier);
  PressKey(dialog.GetSafeWidget(), Qt::Key_Comma);
  EXPECT_EQ(comma, 1);
  PressKey(dialog.GetSafeWidget(), Qt::Key_5, Qt::KeypadModifier);
  PressKey(dialog.GetSafeWidget(), Qt::Key_5);  // the main row's 5 is another key
  EXPECT_EQ(pad5, 1);
}

TEST(Dialog, CtrlBreakAsX11ReportsItBecomesItsCommand) {
  ExchangeDialog dialog;
  ASSERT_TRUE(dialog.Create(kExchangeDialog));
  dialog.SetAccelerators({ACCEL{FVIRTKEY | FCONTROL, 0x03, 40004}});  // Ctrl+Break
  int fired = 0;
  dialog.OnControl(40004, 1, [&] { ++fired; });
  QWidget* text = Control(dialog.GetSafeWidget(), kText);
  text->setFocus();
  QApplication::setActiveWindow(dialog.GetSafeWidget());
  // Ctrl+Pause on X11: the key symbol Break (0xFF6B), to which Qt gives no key code.
  QKeyEvent press(QEvent::KeyPress, 0, Qt::ControlModifier, 127, 0xFF6B, 0);
  // Sent to the focus widget, which is why the text box was focused and its window activated
  // first. The Qt key is 0, so only the native key symbol can identify the press.
  QApplication::sendEvent(QApplication::focusWidget(), &press);
  EXPECT_EQ(fired, 1);
  // Another key without a Qt code is no key.
  QKeyEvent other(QEvent::KeyPress, 0, Qt::ControlModifier, 200, 0x1008FF2F, 0);
  // Also has Qt key 0 but a different symbol; the counter staying at 1 shows that a zero key alone
  // does not match.
  QApplication::sendEvent(QApplication::focusWidget(), &other);
  EXPECT_EQ(fired, 1);
}
}  // namespace
