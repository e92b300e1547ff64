// The dialogs' sample content (for pictures): shown with engines of its own, and saving in
// the sample never reaches the user's options file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/DialogSample.h>
#include <pelorn/platform/ui/ListCtrl.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/web_search/WebSearchDialogIds.h>
#include <pelorn/web_search/WebSearchEngineEditDlg.h>
#include <pelorn/web_search/WebSearchEngineManageDlg.h>

#include "support/ui/UiDriver.h"

using pelorn::test::Control;
using pelorn::test::PressOk;
using pelorn::test::WhenModal;

TEST(WebSearchDialogSamples, ManageSampleShowsItsEnginesAndLeavesTheUsersFileAlone) {
  const std::filesystem::path options(pelorn::ToUtf8(CGlobalOption::GetInstance().m_strPath));
  std::unique_ptr<CWnd> sample = pelorn::ui::MakeDialogSample(IDD_WEB_SEARCH_ENGINE_MANAGE);
  // The cast of a null pointer is null too, so the assertion below covers both a missing sample
  // and one of another type.
  auto* dialog = dynamic_cast<CWebSearchEngineManageDlg*>(sample.get());
  ASSERT_NE(dialog, nullptr);
  // A path of its own is what lets OK run for real below without touching the user's options.
  EXPECT_NE(dialog->m_strConfigPath, CGlobalOption::GetInstance().m_strPath);
  WhenModal([](QWidget* window) {
    auto* list = dynamic_cast<CListCtrl*>(CWnd::FromWidget(Control(window, IDC_WSE_LIST)));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetItemCount(), 3);
    EXPECT_TRUE(list->GetCheck(1));
    // The search from -1 begins before the first row, so 2 means that no earlier row is selected.
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 2);
    PressOk(window);
  });
  EXPECT_EQ(dialog->DoModal(), IDOK);
  // This relies on the options file being absent when the test starts; nothing in this test
  // creates it.
  EXPECT_FALSE(std::filesystem::exists(options));
}

TEST(WebSearchDialogSamples, EditSampleAndUnknownTemplates) {
  std::unique_ptr<CWnd> sample = pelorn::ui::MakeDialogSample(IDD_WEB_SEARCH_ENGINE_EDIT);
  auto* edit = dynamic_cast<CWebSearchEngineEditDlg*>(sample.get());
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(edit->m_strName.empty());
  // An id without a sample gives null, so callers have to test the result.
  EXPECT_EQ(pelorn::ui::MakeDialogSample(1), nullptr);
}
