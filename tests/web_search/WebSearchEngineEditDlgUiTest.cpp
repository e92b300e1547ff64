/*
 * Drives the engine edit dialog through its widgets and reads the results from its members. Each
 * script is handed to WhenModal before DoModal, since DoModal returns only once the dialog has
 * closed; for the same reason each script ends with OK or Cancel. The checks cover when OK and
 * Test are enabled, what OK hands back, and which address Test would open, caught by a launch
 * handler instead of a browser.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pelorn/platform/Launcher.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/web_search/WebSearchDialogIds.h>
#include <pelorn/web_search/WebSearchEngineEditDlg.h>

#include "support/ui/UiDriver.h"

using pelorn::test::Click;
using pelorn::test::Control;
using pelorn::test::PressCancel;
using pelorn::test::PressOk;
using pelorn::test::TypeInto;
using pelorn::test::WhenModal;

TEST(WebSearchEngineEditDlg, OkAndTestFollowTheNameAndTheQueryFormat) {
  // The name matters to OK alone: three spaces disable OK but leave Test usable. The format
  // decides both buttons: a second %s, a space inside or an upper-case %S disables them, while
  // spaces around the format do no harm.
  struct Case {
    const char16_t* name;
    const char16_t* query;
    bool ok, test;
  } cases[] = {
      {u"Find", u"https://find.example/?q=%s", true, true},
      {u"Find", u"  find.example/?q=%s  ", true, true},
      {u"   ", u"https://find.example/?q=%s", false, true},
      {u"Find", u"https://find.example/?q=%s&again=%s", false, false},
      {u"Find", u"https://find.example/?q=%s and", false, false},
      {u"Find", u"https://find.example/?q=%S", false, false},
      {u"Find", u"", false, false},
  };
  for (const Case& c : cases) {
    // Each char16_t is narrowed to one char for the label, which works because these formats are
    // plain ASCII.
    SCOPED_TRACE(std::string(c.query, c.query + std::char_traits<char16_t>::length(c.query)));
    CWebSearchEngineEditDlg dlg;
    WhenModal([&c](QWidget* window) {
      TypeInto(window, IDC_WSE_NAME, c.name);
      TypeInto(window, IDC_WSE_QUERY, c.query);
      EXPECT_EQ(Control(window, IDOK)->isEnabled(), c.ok);
      EXPECT_EQ(Control(window, IDC_WSE_TEST)->isEnabled(), c.test);
      PressCancel(window);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
}

TEST(WebSearchEngineEditDlg, OpensWithTheRulesAppliedAndReturnsTheTrimmedName) {
  CWebSearchEngineEditDlg dlg;
  dlg.m_strName = u"Find";
  // Two marks make the format invalid before anything is typed, so the buttons must already be
  // disabled when the dialog opens.
  dlg.m_strQuery = u"https://find.example/?q=%s%s";
  WhenModal([](QWidget* window) {
    EXPECT_FALSE(Control(window, IDOK)->isEnabled());
    EXPECT_FALSE(Control(window, IDC_WSE_TEST)->isEnabled());
    TypeInto(window, IDC_WSE_NAME, u"  Find it  ");
    TypeInto(window, IDC_WSE_QUERY, u"https://find.example/?q=%s");
    // The box starts checked, so a single click clears it and 0 is read back after OK.
    Click(window, IDC_WSE_PERCENT_ENCODING);
    PressOk(window);
  });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_strName, u"Find it");
  EXPECT_EQ(dlg.m_strQuery, u"https://find.example/?q=%s");
  EXPECT_EQ(dlg.m_bPercentEncoding, 0);
}

TEST(WebSearchEngineEditDlg, AddModeHasItsTitleAndTheQueryBoxItsHint) {
  CWebSearchEngineEditDlg dlg;
  dlg.m_bAddMode = 1;
  WhenModal([](QWidget* window) {
    EXPECT_EQ(window->windowTitle().toStdU16String(), AfxLoadString(752));
    EXPECT_EQ(Control(window, IDC_WSE_QUERY)->property("placeholderText").toString().toStdU16String(),
              AfxLoadString(757));
    EXPECT_TRUE(Control(window, IDC_WSE_PERCENT_ENCODING)->property("checked").toBool());
    PressCancel(window);
  });
  dlg.DoModal();
}

TEST(WebSearchEngineEditDlg, TestOpensTheAddressWithTheProductNameAsSearchText) {
  std::vector<std::vector<std::u16string>> opened;
  pelorn::SetLaunchHandler([&opened](const std::vector<std::u16string>& argv, const std::u16string&) {
    opened.push_back(argv);
    return 1;
  });
  CWebSearchEngineEditDlg dlg;
  WhenModal([](QWidget* window) {
    TypeInto(window, IDC_WSE_NAME, u"Find");
    // Without a scheme the address gets "https://" in front, as a search with it would.
    TypeInto(window, IDC_WSE_QUERY, u" find.example/?q=%s");
    Click(window, IDC_WSE_TEST);
    // An upper-case scheme also counts as one: the address is kept as written and gets nothing in
    // front.
    TypeInto(window, IDC_WSE_QUERY, u"HTTP://plain.example/%s");
    Click(window, IDC_WSE_TEST);
    PressCancel(window);
  });
  dlg.DoModal();
  // Removed before the assertion below, which may leave the test early. The handler refers to the
  // local vector and must not outlive it.
  pelorn::SetLaunchHandler({});
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], (std::vector<std::u16string>{u"xdg-open", u"https://find.example/?q=Pelorn"}));
  EXPECT_EQ(opened[1], (std::vector<std::u16string>{u"xdg-open", u"HTTP://plain.example/Pelorn"}));
}
