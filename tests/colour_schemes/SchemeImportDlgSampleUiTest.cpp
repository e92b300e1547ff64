// The import dialog's sample content (for pictures): a taken scheme name in the prompt, the
// first choice selected with the suggested name, and whatever is chosen in it, the user's
// scheme folder stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include <pelorn/colour_schemes/SchemeImportDlg.h>
#include <pelorn/platform/ui/DialogSample.h>

#include "SchemeTestSupport.h"
#include "support/ui/UiDriver.h"

using namespace pelorn::test;

namespace {

// Every file of the folder with its content.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files[entry.path().string()] = ReadTextFile(entry.path().string());
  }
  return files;
}

std::u16string Text(QWidget* window, int id) {
  return Control(window, id)->property("text").toString().toStdU16String();
}

}  // namespace

TEST(SchemeImportDlgSample, ShowsAConflictAndNoChoiceTouchesTheSchemeFolder) {
  WriteFolderVersion("6.0");
  WriteTextFile(SchemeFile("Pastel on Black"), "[Color Scheme]\ntext=aaaaaa\n");
  const auto before = Snapshot(SchemeFolder());

  for (int choice : {CSchemeImportDlg::IDC_IMPORT_AS_NEW, CSchemeImportDlg::IDC_IMPORT_OVERWRITE,
                     CSchemeImportDlg::IDC_IMPORT_SKIP}) {
    std::unique_ptr<CWnd> sample = pelorn::ui::MakeDialogSample(CSchemeImportDlg::IDD);
    auto* dialog = dynamic_cast<CSchemeImportDlg*>(sample.get());
    ASSERT_NE(dialog, nullptr);
    WhenModal([choice](QWidget* window) {
      EXPECT_NE(Text(window, CSchemeImportDlg::IDC_IMPORT_PROMPT).find(u"\"Pastel on Black\""),
                std::u16string::npos);
      EXPECT_TRUE(Control(window, CSchemeImportDlg::IDC_IMPORT_AS_NEW)->property("checked").toBool());
      EXPECT_EQ(Text(window, CSchemeImportDlg::IDC_IMPORT_NAME), u"Pastel on Black (2)");
      EXPECT_TRUE(Control(window, CSchemeImportDlg::IDC_IMPORT_NAME)->isEnabled());
      Click(window, choice);
      PressOk(window);
    });
    EXPECT_EQ(dialog->DoModal(), IDOK) << choice;
  }
  EXPECT_EQ(Snapshot(SchemeFolder()), before);
}
