// The binding of page controls to option keys, driven as a person uses a page: what each
// kind of control shows for a stored value, what OK stores, and the refusals of a number box.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <pelorn/options_dialog/AdvPropertyPage.h>
#include <pelorn/options_dialog/AdvPropertySheet.h>
#include <pelorn/options_dialog/OptionExchange.h>
#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/TemplateBuilder.h>

#include "support/ui/ScriptedPrompts.h"
#include "support/ui/TestTemplates.h"
#include "support/ui/UiDriver.h"
#include "support/NamedCase.h"

namespace {
using namespace pelorn::test;

// This number is what joins the template to the page: kTemplate carries it and the BoundPage
// constructor names it, so the two have to change together.
constexpr UINT kBoundPage = 9060;
// The three start ids stand for the stored values 0, 1 and 2 in this order. The tests compare
// button positions with the member, so reordering them changes what a stored 2 means.
constexpr int kIdFlag = 9601, kIdStartFirst = 9602, kIdStartSecond = 9603, kIdStartThird = 9604;
constexpr int kIdWidth = 9605, kIdPercent = 9606, kIdColour = 9607, kIdText = 9608, kIdStray = 9609;

const pelorn::ui::DialogTemplate kTemplate{kBoundPage, u"Bound", [](CTemplateBuilder& b) {
  b.Check(kIdFlag, u"&Transparent");
  // DoDataExchange names just this first button. The two radios that follow belong to the same
  // choice, and nothing but another radio may come between them.
  b.Radio(kIdStartFirst, u"&Nothing", true);
  b.Radio(kIdStartSecond, u"&Sessions");
  b.Radio(kIdStartThird, u"&Group");
  b.Combo(kIdWidth);
  b.Slider(kIdPercent);
  b.Edit(kIdColour);
  b.Edit(kIdText);
  b.Edit(kIdStray);
}};

class BoundPage : public CAdvPropertyPage {
 public:
  BoundPage() : CAdvPropertyPage(kBoundPage) {}
  // m_stray starts at 5, a value that neither an empty box nor the 9 typed in the last test could
  // produce, so any write to it shows.
  int m_transparent = 0, m_start = 0, m_width = 0, m_percent = 0, m_colour = 0, m_stray = 5;
  std::u16string m_delimiters;
  // The list is filled before the base call, which in MFC-style dialogs moves the members into the
  // controls. A QComboBox can select an index only if that entry already exists.
  BOOL OnInitDialog() override {
    auto* width = qobject_cast<QComboBox*>(GetDlgItemWidget(kIdWidth));
    // Four entries cover the key's range 0..3, so a stored 3 selects "Unlimited".
    for (const char* entry : {"Narrow", "Normal", "Wide", "Unlimited"}) width->addItem(entry);
    return CAdvPropertyPage::OnInitDialog();
  }
  // One list of bindings serves both directions: pDX says whether members go to the controls or
  // controls to the members. The type of the member, int or string, picks the overload.
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Option(pDX, kIdFlag, u"Transparent", m_transparent);
    DDX_Option(pDX, kIdStartFirst, u"StartTabType", m_start);
    DDX_Option(pDX, kIdWidth, u"TabMaxWidth", m_width);
    DDX_Option(pDX, kIdPercent, u"TransPercent", m_percent);
    DDX_Option(pDX, kIdColour, u"TabDefaultColor", m_colour);
    DDX_Option(pDX, kIdText, u"WordDelimiters", m_delimiters);
    DDX_Option(pDX, kIdStray, u"NoSuchOption", m_stray);
  }
};

class OptionExchangeTest : public testing::Test {
 protected:
  // The page under test is added second, so its tab index is 1 in the tests below; tab 0 is there
  // to switch away to.
  OptionExchangeTest() : sheet(kTestSheetCaption) {
    sheet.AddPage(&other);
    sheet.AddPage(&page);
  }
  // The sheet is given pointers to the pages. Declared after them, it is destroyed before them and
  // never outlives a page it points to.
  CAdvPropertyPage other{kNetworkPageTemplate};
  BoundPage page;
  CAdvPropertySheet sheet;
  ScriptedPrompts prompts;
};

struct Shown {
  bool flag;
  int radio;  // index of the checked start button, -1 for none
  int width;
  int percent;
};

// Has to run while the sheet is open, since it reads the live widgets. The result is a plain copy
// that can be checked after DoModal has returned.
Shown WhatThePageShows(QWidget* window) {
  Shown s{};
  s.flag = qobject_cast<QCheckBox*>(Control(window, kIdFlag))->isChecked();
  // Zero is a real button index, so "none checked" needs its own value before the loop looks for a
  // checked button.
  s.radio = -1;
  const int radios[] = {kIdStartFirst, kIdStartSecond, kIdStartThird};
  for (int i = 0; i < 3; ++i)
    if (qobject_cast<QRadioButton*>(Control(window, radios[i]))->isChecked()) s.radio = i;
  s.width = qobject_cast<QComboBox*>(Control(window, kIdWidth))->currentIndex();
  s.percent = qobject_cast<QAbstractSlider*>(Control(window, kIdPercent))->value();
  return s;
}

TEST_F(OptionExchangeTest, StoredValuesInRangeAreShownAndKeptByOk) {
  // None of these equals its key's default (0, 0, 1 and 60), so a page that fell back to the
  // defaults could not pass.
  page.m_transparent = 1, page.m_start = 2, page.m_width = 3, page.m_percent = 75;
  page.m_colour = 0x0000FF, page.m_delimiters = u" ,;";
  Shown shown{};
  int sliderMin = 0, sliderMax = 0;
  // The steps are handed over before DoModal, because DoModal does not return until the sheet
  // closes. They must therefore end by closing it themselves.
  WhenModal([&](QWidget* window) {
    ClickTab(window, 1);
    shown = WhatThePageShows(window);
    auto* slider = qobject_cast<QAbstractSlider*>(Control(window, kIdPercent));
    sliderMin = slider->minimum(), sliderMax = slider->maximum();
    PressOk(window);
  });
  ASSERT_EQ(sheet.DoModal(), IDOK);
  EXPECT_TRUE(shown.flag);
  EXPECT_EQ(shown.radio, 2);
  EXPECT_EQ(shown.width, 3);
  EXPECT_EQ(shown.percent, 75);
  EXPECT_EQ(sliderMin, 10) << "the slider takes the key's range";
  EXPECT_EQ(sliderMax, 90);
  EXPECT_EQ(page.m_transparent, 1);
  EXPECT_EQ(page.m_start, 2);
  EXPECT_EQ(page.m_width, 3);
  EXPECT_EQ(page.m_percent, 75);
  EXPECT_EQ(page.m_colour, 0x0000FF);
  EXPECT_EQ(page.m_delimiters, u" ,;");
  // Values in range raise no question and no message on the way in or out.
  EXPECT_TRUE(prompts.Asked().empty());
}

TEST_F(OptionExchangeTest, ValuesOutsideTheirRangeShowTheDefaultAndOkStoresIt) {
  // Defaults: Transparent 0, StartTabType 0, TabMaxWidth 1, TransPercent 60.
  page.m_transparent = 7, page.m_start = 9, page.m_width = -1, page.m_percent = 5;
  // Each member now lies outside its range: 7 for a flag, 9 for three start choices, -1 for 0..3,
  // and 5 for 10..90.
  Shown shown{};
  WhenModal([&](QWidget* window) {
    ClickTab(window, 1);
    shown = WhatThePageShows(window);
    PressOk(window);
  });
  ASSERT_EQ(sheet.DoModal(), IDOK);
  EXPECT_FALSE(shown.flag);
  EXPECT_EQ(shown.radio, 0);
  EXPECT_EQ(shown.width, 1);
  // A slider given 5 would clamp it to its minimum of 10. Seeing 60 proves that the default was
  // chosen before the value reached the slider.
  EXPECT_EQ(shown.percent, 60);
  // OK reads the controls back, so the bad values are replaced although nobody touched the page.
  EXPECT_EQ(page.m_transparent, 0);
  EXPECT_EQ(page.m_start, 0);
  EXPECT_EQ(page.m_width, 1);
  EXPECT_EQ(page.m_percent, 60);
}

// The members start at 0, so the click on the flag turns it on. The percentage 0 is below the
// range and shows as 60 until the slider is moved to 33.
TEST_F(OptionExchangeTest, WhatAPersonChangesIsStoredOnOk) {
  WhenModal([&](QWidget* window) {
    ClickTab(window, 1);
    Click(window, kIdFlag);
    Click(window, kIdStartSecond);
    ChooseEntry(window, kIdWidth, 2);
    qobject_cast<QAbstractSlider*>(Control(window, kIdPercent))->setValue(33);
    // The box is read as a decimal number, so this text is stored as 255, the same value as
    // 0x0000FF.
    TypeInto(window, kIdColour, u"255");
    TypeInto(window, kIdText, u"|/");
    PressOk(window);
  });
  ASSERT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(page.m_transparent, 1);
  EXPECT_EQ(page.m_start, 1);
  EXPECT_EQ(page.m_width, 2);
  EXPECT_EQ(page.m_percent, 33);
  EXPECT_EQ(page.m_colour, 255);
  EXPECT_EQ(page.m_delimiters, u"|/");
}

// One text typed into the colour box and the exact message expected for it; the name labels the
// case in the test output.
struct RefusedCase {
  const char* name;
  std::u16string typed;
  std::u16string message;
};
PELORN_PRINT_CASE_BY_NAME(RefusedCase)

class OptionExchangeRefusalTest : public OptionExchangeTest,
                                  public testing::WithParamInterface<RefusedCase> {};

// The bad text is left behind on a page that is no longer showing when OK is pressed. Leaving the
// page raises nothing; OK finds the fault, returns to the page and puts the focus in the box.
TEST_P(OptionExchangeRefusalTest, NumberBoxRefusesOnItsPageWithTheFocusInTheBox) {
  // A value that no case types, so that the last check can tell a refused text from a stored one.
  page.m_colour = 0x123456;
  prompts.AnswerMessage(IDOK);
  int activeWhenDone = -1;
  bool focusInBox = false;
  WhenModal([&](QWidget* window) {
    ClickTab(window, 1);
    TypeInto(window, kIdColour, GetParam().typed);
    // With tab 0 active before OK, an active index of 1 afterwards can only come from the refusal
    // switching back.
    ClickTab(window, 0);
    PressOk(window);
    activeWhenDone = sheet.GetActiveIndex();
    focusInBox = Control(window, kIdColour)->hasFocus();
    // The refused OK leaves the sheet open, so the steps must cancel it or DoModal would not
    // return.
    PressCancel(window);
  });
  EXPECT_EQ(sheet.DoModal(), IDCANCEL);
  EXPECT_EQ(prompts.Messages(), std::vector<std::u16string>{GetParam().message});
  EXPECT_EQ(activeWhenDone, 1);
  EXPECT_TRUE(focusInBox);
  EXPECT_EQ(page.m_colour, 0x123456);
}

// The limit is 0xFFFFFF, or 16777215, so 16777216 is the first value too large and -1 the first
// too small. Text that is no number gets a message without the range.
INSTANTIATE_TEST_SUITE_P(
    Boxes, OptionExchangeRefusalTest,
    testing::Values(
        RefusedCase{"AboveTheRange", u"16777216",
                    u"The value 16777216 is out of range. Please enter an integer between 0 and "
                    u"16777215."},
        RefusedCase{"BelowTheRange", u"-1",
                    u"The value -1 is out of range. Please enter an integer between 0 and "
                    u"16777215."},
        RefusedCase{"NotANumber", u"red", u"Please enter an integer."}),
    pelorn::test::CaseName());

// A page whose controls offer fewer entries than their keys' ranges hold: MouseMiddleButton
// (0..5, default 2) in three buttons, TabMaxWidth (0..3, default 1) in a list of two.
constexpr UINT kShortChoicesPage = 9061;
constexpr int kIdButtonFirst = 9611, kIdButtonSecond = 9612, kIdButtonThird = 9613, kIdShortList = 9614;

// Three buttons stand for 0, 1 and 2, which leaves the values 3 to 5 of the key without a button.
const pelorn::ui::DialogTemplate kShortChoicesTemplate{kShortChoicesPage, u"Short", [](CTemplateBuilder& b) {
  b.Radio(kIdButtonFirst, u"&Paste", true);
  b.Radio(kIdButtonSecond, u"&Menu");
  b.Radio(kIdButtonThird, u"&Nothing");
  b.Static(-1, u"&Width:");
  b.Combo(kIdShortList);
}};

class ShortChoicesPage : public CAdvPropertyPage {
 public:
  ShortChoicesPage() : CAdvPropertyPage(kShortChoicesPage) {}
  int m_button = 0, m_width = 0;
  BOOL OnInitDialog() override {
    auto* width = qobject_cast<QComboBox*>(GetDlgItemWidget(kIdShortList));
    // Two entries give the indexes 0 and 1; a stored 3 is valid for the key but selects nothing
    // here.
    for (const char* entry : {"Narrow", "Normal"}) width->addItem(entry);
    return CAdvPropertyPage::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Option(pDX, kIdButtonFirst, u"MouseMiddleButton", m_button);
    DDX_Option(pDX, kIdShortList, u"TabMaxWidth", m_width);
  }
};

// This is the sheet's single page, so it shows at once and no tab is clicked. Being in range, 4
// and 3 are not replaced when the page is shown; they are replaced at OK, when the controls have
// no choice to read.
TEST(OptionExchangeChoices, AGroupOrListShowingNoEntryAtOkStoresTheDefault) {
  ScriptedPrompts prompts;
  ShortChoicesPage page;
  CAdvPropertySheet sheet(kTestSheetCaption);
  sheet.AddPage(&page);
  page.m_button = 4;  // in range, but no button stands for it
  page.m_width = 3;   // in range, but the list has no such entry
  int checked = 0, listIndex = 0;
  WhenModal([&](QWidget* window) {
    for (int id : {kIdButtonFirst, kIdButtonSecond, kIdButtonThird})
      checked += qobject_cast<QRadioButton*>(Control(window, id))->isChecked() ? 1 : 0;
    listIndex = qobject_cast<QComboBox*>(Control(window, kIdShortList))->currentIndex();
    PressOk(window);
  });
  ASSERT_EQ(sheet.DoModal(), IDOK);
  EXPECT_EQ(checked, 0);
  EXPECT_EQ(listIndex, -1);
  // The key's own default is stored: neither the old 4 nor a -1 for "no button".
  EXPECT_EQ(page.m_button, 2);
  EXPECT_EQ(page.m_width, 1);
  EXPECT_TRUE(prompts.Asked().empty());
}

// The binding for NoSuchOption is run with the others, on showing and on OK, and must neither fill
// the box nor read it.
TEST_F(OptionExchangeTest, UnknownKeyIsLoggedAndLeavesControlAndMemberAlone) {
  std::vector<std::u16string> logged;
  // The sink holds a reference to the local vector, so it has to be replaced before this test
  // returns.
  pelorn::SetAppLogSink([&](int, const std::u16string& text) { logged.push_back(text); });
  // Starts as a text the box would not show, so the empty string checked later must have been read
  // from the control.
  std::u16string strayText = u"unchanged";
  WhenModal([&](QWidget* window) {
    ClickTab(window, 1);
    strayText = qobject_cast<QLineEdit*>(Control(window, kIdStray))->text().toStdU16String();
    TypeInto(window, kIdStray, u"9");
    PressOk(window);
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  pelorn::SetAppLogSink({});
  EXPECT_EQ(strayText, u"");
  EXPECT_EQ(page.m_stray, 5);
  // An assertion rather than an expectation, because front() on an empty vector is undefined.
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged.front().find(u"NoSuchOption"), std::u16string::npos);
}
}  // namespace
