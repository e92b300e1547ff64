// A host's own dialog test outside the tree, on the installed testing library: a dialog of
// the host's template is driven as a person does, and its message answered from a script.
#include <gtest/gtest.h>

#include <QApplication>

#include <pelorn/PelornUi.h>
#include <pelorn/testing/ScriptedPrompts.h>
#include <pelorn/testing/UiDriver.h>

namespace {
constexpr UINT kHostDialog = 42000;
constexpr int kName = 42001;

const pelorn::ui::DialogTemplate kTemplate{kHostDialog, u"Host Dialog", [](CTemplateBuilder& b) {
  b.BeginRow();
  b.Static(IDC_STATIC, u"&Name:");
  b.Edit(kName);
  b.EndRow();
  b.OkCancel();
}};

class HostDialog : public CDialog {
 public:
  HostDialog() : CDialog(kHostDialog) {}
  std::u16string m_strName;
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, kName, m_strName);
    if (pDX->m_bSaveAndValidate && !pDX->Failed() && m_strName.empty()) {
      pDX->PrepareEditCtrl(kName);
      AfxMessageBox(u"A name is needed.", MB_OK);
      pDX->Fail();
    }
  }
};

TEST(HostDialog, EmptyNameIsRefusedThenTheTypedOneIsKept) {
  pelorn::test::ScriptedPrompts prompts;
  prompts.AnswerMessage(IDOK);
  HostDialog dialog;
  pelorn::test::WhenModal([](QWidget* window) {
    pelorn::test::PressOk(window);
    pelorn::test::TypeInto(window, kName, u"build-server");
    pelorn::test::PressOk(window);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_strName, u"build-server");
  EXPECT_EQ(prompts.Messages(), std::vector<std::u16string>{u"A name is needed."});
}
}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // A host routes the library's message boxes to its own dialogs (and to the script).
  pelorn::ui::InstallPromptRouting();
  return RUN_ALL_TESTS();
}
