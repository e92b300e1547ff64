// The import dialog as a person meets it during an import: the prompt and the suggested name,
// the three choices with the name box, the two refusals, Cancel, and the remembered choice.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QTimer>
#include <QLabel>
#include <QWidget>

#include <pelorn/colour_schemes/SchemeImportDlgTestHooks.h>
#include <pelorn/colour_schemes/ColorText.h>
#include <pelorn/colour_schemes/SchemeImportDlg.h>
#include <pelorn/colour_schemes/SchemeImportPrompt.h>
#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/Prompts.h>

#include "SchemeTestSupport.h"
#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"

using namespace pelorn::test;

namespace {

constexpr int kNew = CSchemeImportDlg::IDC_IMPORT_AS_NEW;
constexpr int kOverwrite = CSchemeImportDlg::IDC_IMPORT_OVERWRITE;
constexpr int kSkip = CSchemeImportDlg::IDC_IMPORT_SKIP;
constexpr int kName = CSchemeImportDlg::IDC_IMPORT_NAME;

bool Checked(QWidget* window, int id) { return Control(window, id)->property("checked").toBool(); }
bool Enabled(QWidget* window, int id) { return Control(window, id)->isEnabled(); }
// Reading the property by its name serves labels and edit boxes alike, with no cast to a widget
// class.
std::u16string Text(QWidget* window, int id) {
  return Control(window, id)->property("text").toString().toStdU16String();
}

// A scheme folder holding A, "A (2)", B and C, and an export file of A, B and C.
class SchemeImportDialog : public testing::Test {
 protected:
  void SetUp() override {
    pelorn::ForgetLastSchemeImportChoiceForTesting();  // a choice of an earlier test in this process
    WriteFolderVersion("6.0");
    for (const char* name : {"A", "A (2)", "B", "C"}) {
      WriteTextFile(SchemeFile(name), "[Color Scheme]\ntext=aaaaaa\n");
    }
    list.Refresh();
    WriteTextFile(TestRoot() + "/abc.pcs",
                  "[Names]\ncount=3\nname0=A\nname1=B\nname2=C\n[A]\ntext=010101\n"
                  "[B]\ntext=020202\n[C]\ntext=030303\n");
  }
  int Import(std::u16string& name) {
    return list.Import(pelorn::FromUtf8(TestRoot() + "/abc.pcs"), name);
  }
  std::string Foreground(const std::u16string& name) {
    return pelorn::ToUtf8(pelorn::ColorToText(list.GetColors(name).Foreground()));
  }
  CTermColorList list;
  ScriptedPrompts prompts;
};

}  // namespace

TEST_F(SchemeImportDialog, CancelOnTheSecondOfThreeConflictsKeepsTheFirstAndLeavesTheThird) {
  int shown = 0;
  // Each handler arms the next one before it presses OK, because OK lets the import run on to the
  // next conflict and open its dialog. Armed afterwards, the handler could come too late for B.
  WhenModal([&shown](QWidget* first) {
    ++shown;
    Click(first, kOverwrite);
    WhenModal([&shown](QWidget* second) {
      ++shown;
      EXPECT_NE(Text(second, CSchemeImportDlg::IDC_IMPORT_PROMPT).find(u"\"B\""),
                std::u16string::npos);
      PressCancel(second);
    });
    PressOk(first);
  });
  std::u16string name;
  // Cancel ends the whole import instead of skipping one scheme: A, already overwritten, stays
  // replaced, B keeps its colours, and C is never asked about, so two dialogs were shown and not
  // three.
  EXPECT_EQ(Import(name), 1);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(Foreground(u"A"), "010101");
  EXPECT_EQ(Foreground(u"B"), "aaaaaa");
  EXPECT_EQ(Foreground(u"C"), "aaaaaa");
  EXPECT_EQ(list.GetCount(), 4u);
}

TEST_F(SchemeImportDialog, PromptNamesTheSchemeAndTheNameBoxFollowsTheFirstChoice) {
  WhenModal([](QWidget* window) {
    const std::u16string prompt = Text(window, CSchemeImportDlg::IDC_IMPORT_PROMPT);
    EXPECT_NE(prompt.find(u"\"A\""), std::u16string::npos);
    EXPECT_EQ(prompt.find(u"XXX"), std::u16string::npos);
    EXPECT_EQ(Text(window, kName), u"A (3)");  // "A (2)" is taken
    EXPECT_TRUE(Checked(window, kNew));
    EXPECT_TRUE(Enabled(window, kName));
    // The steps start with Skip because the first choice is already checked. Coming back to it in
    // the third step shows that the name box is enabled again, and the last step that it is
    // disabled once more.
    const struct {
      int click;
      bool nameEnabled;
    } steps[] = {{kSkip, false}, {kOverwrite, false}, {kNew, true}, {kOverwrite, false}};
    for (const auto& step : steps) {
      Click(window, step.click);
      // All three buttons are read after each click, which proves that the choices exclude each
      // other.
      for (int radio : {kNew, kOverwrite, kSkip}) {
        EXPECT_EQ(Checked(window, radio), radio == step.click) << step.click << " " << radio;
      }
      EXPECT_EQ(Enabled(window, kName), step.nameEnabled) << step.click;
    }
    PressCancel(window);
  });
  std::u16string name;
  EXPECT_EQ(Import(name), 0);
  EXPECT_EQ(list.GetCount(), 4u);
}

// What a screen reader says: the prompt, as filled in for this scheme, describes the dialog;
// the name box is named by the choice it belongs to.
TEST_F(SchemeImportDialog, ScreenReaderHearsThePromptAndTheNameBoxByItsChoice) {
  WhenModal([](QWidget* window) {
    auto spoken = [](QWidget* w, QAccessible::Text what) {
      return QAccessible::queryAccessibleInterface(w)->text(what).toStdString();
    };
    EXPECT_EQ(spoken(window, QAccessible::Description),
              "A colour scheme named \"A\" already exists. What do you want to do with the scheme being imported?");
    EXPECT_EQ(spoken(Control(window, kName), QAccessible::Name), "Import it under this name");
    PressCancel(window);
  });
  std::u16string name;
  EXPECT_EQ(Import(name), 0);
}

TEST_F(SchemeImportDialog, AnEmptyOrTakenNameIsRefusedAndTheDialogStaysOpen) {
  // The three answers are used up in the order of the refusals below: a blank name, a taken one,
  // and one that would leave the scheme folder.
  prompts.AnswerMessage(IDOK, [](const AskedPrompt& asked) {
    EXPECT_EQ(asked.text, AfxLoadString(CSchemeImportDlg::IDS_NAME_NEEDED));
  });
  prompts.AnswerMessage(IDOK, [](const AskedPrompt& asked) {
    EXPECT_EQ(asked.text, AfxLoadString(CSchemeImportDlg::IDS_NAME_IN_USE));
  });
  prompts.AnswerMessage(IDOK);  // a name that cannot be a file name
  WhenModal([this](QWidget* window) {
    // The message counts are running totals, so 1, 2, 3 means exactly one message per refused
    // name. Three spaces count as no name at all.
    const struct {
      const char16_t* typed;
      size_t messages;
    } refused[] = {{u"   ", 1}, {u"B", 2}, {u"../Outside", 3}};
    for (const auto& r : refused) {
      TypeInto(window, kName, r.typed);
      PressOk(window);
      EXPECT_EQ(prompts.Asked().size(), r.messages);
      EXPECT_TRUE(window->isVisible());
      // The focus returns to the name box, so the person can type another name at once.
      EXPECT_TRUE(Control(window, kName)->hasFocus());
    }
    // Armed before the accepted name is confirmed, since that OK leads straight to the question
    // about B.
    WhenModal([](QWidget* second) { PressCancel(second); });
    // The spaces around the name are dropped: the scheme is found below as "Fresh".
    TypeInto(window, kName, u"  Fresh  ");
    PressOk(window);
  });
  std::u16string name;
  // Only A's colours came in, under the new name; the scheme A in the folder is untouched.
  EXPECT_EQ(Import(name), 1);
  EXPECT_EQ(name, u"B");  // the last scheme read, cancelled at its question
  EXPECT_EQ(Foreground(u"Fresh"), "010101");
  EXPECT_EQ(Foreground(u"A"), "aaaaaa");
}

TEST_F(SchemeImportDialog, TheLastChoiceIsTheNextDialogsFirst) {
  WhenModal([](QWidget* first) {
    Click(first, kSkip);
    WhenModal([](QWidget* second) {
      EXPECT_TRUE(Checked(second, kSkip));
      EXPECT_FALSE(Enabled(second, kName));
      // The third dialog gets a bare OK with no choice clicked. It skips C only because the choice
      // was remembered; a fall back to the first choice would import C and make the result 1.
      WhenModal([](QWidget* third) { PressOk(third); });
      PressOk(second);
    });
    PressOk(first);
  });
  std::u16string name;
  EXPECT_EQ(Import(name), 0);
  // The last choice is read without a dialog object, as it outlives the dialogs that set it.
  EXPECT_EQ(CSchemeImportDlg::GetLastAction(), pelorn::kImportSkip);
  EXPECT_EQ(list.GetCount(), 4u);
  EXPECT_EQ(Foreground(u"A"), "aaaaaa");
}

// The dialog answers an import only while the host routes the library's prompts: taken
// back, the import skips every taken name without asking anybody.
TEST_F(SchemeImportDialog, WithoutTheHostsRoutingNoDialogIsAsked) {
  pelorn::ui::RemovePromptRouting();
  bool asked = false;
  // If a dialog did open, its event loop would run this timer, which notes the dialog and cancels
  // it so that the test cannot hang.
  QTimer::singleShot(0, [&asked] {
    if (QWidget* window = QApplication::activeModalWidget()) {
      asked = true;
      PressCancel(window);
    }
  });
  std::u16string name;
  Import(name);
  // With no dialog there was no event loop to run the timer, so it is run here, while the flag it
  // refers to still exists.
  QCoreApplication::processEvents();
  // The routing is put back before the checks, so that whatever needs prompts after this test has
  // them again.
  pelorn::ui::InstallPromptRouting();
  EXPECT_FALSE(asked);
  EXPECT_EQ(list.GetCount(), 4u);
  EXPECT_EQ(Foreground(u"A"), "aaaaaa");
  EXPECT_EQ(Foreground(u"B"), "aaaaaa");
}
