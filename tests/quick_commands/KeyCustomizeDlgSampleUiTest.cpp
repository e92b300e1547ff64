// The two samples of the key customisation dialog (for pictures): each shows its mode with
// its content, and whatever is done in it, no file of the user's settings changes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include <pelorn/platform/ui/DialogSample.h>
#include <pelorn/quick_commands/KeyCustomizeDialogIds.h>
#include <pelorn/quick_commands/KeyCustomizeDlg.h>

#include "support/TestEnvironment.h"
#include "support/ui/UiDriver.h"

using namespace pelorn::test;

namespace {

// Every file below the private home with its content.
std::map<std::string, std::string> Snapshot() {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TestRoot())) {
    if (entry.is_regular_file()) files[entry.path().string()] = ReadTextFile(entry.path().string());
  }
  return files;
}

}  // namespace

TEST(KeyCustomizeDlgSamples, ShowBothModesAndTouchNoFile) {
  EXPECT_EQ(pelorn::ui::DialogSampleVariants(IDD_KEY_CUSTOMIZE), (std::vector<std::string>{"", "key"}));
  const auto before = Snapshot();
  struct Case {
    const char* variant;
    int shownOnlyInThisMode;
    int hiddenInThisMode;
  } cases[] = {{"", IDC_KC_LABEL, IDC_KC_KEY}, {"key", IDC_KC_KEY, IDC_KC_ICON}};
  for (const Case& c : cases) {
    for (bool ok : {true, false}) {
      std::unique_ptr<CWnd> sample = pelorn::ui::MakeDialogSample(IDD_KEY_CUSTOMIZE, c.variant);
      auto* dialog = dynamic_cast<CKeyCustomizeDlg*>(sample.get());
      ASSERT_NE(dialog, nullptr) << c.variant;
      WhenModal([&c, ok](QWidget* w) {
        EXPECT_TRUE(Control(w, c.shownOnlyInThisMode)->isVisible()) << c.variant;
        EXPECT_FALSE(Control(w, c.hiddenInThisMode)->isVisible()) << c.variant;
        ok ? PressOk(w) : PressCancel(w);
      });
      EXPECT_EQ(dialog->DoModal(), ok ? IDOK : IDCANCEL) << c.variant;
    }
  }
  EXPECT_EQ(Snapshot(), before);
}
