// The import flow of the scheme dialogs as a person goes through it: the file dialog with the
// foreign formats, a taken name answered in the import dialog, and a file that is refused.
#include <gtest/gtest.h>

#include <QWidget>

#include <pelorn/colour_schemes/ColorText.h>
#include <pelorn/colour_schemes/SchemeFileImport.h>
#include <pelorn/colour_schemes/SchemeImportDlg.h>
#include <pelorn/colour_schemes/TermColorList.h>

#include "SchemeTestSupport.h"
#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"

using namespace pelorn::test;

namespace {
// SchemeFixture gives a UTF-8 path, while the scripted file answers are UTF-16.
std::u16string Fixture(const std::string& name) { return pelorn::FromUtf8(SchemeFixture(name)); }
}  // namespace

TEST(SchemeFileImport, FileDialogOffersTheForeignFormatsAndEachChosenFileIsImported) {
  ScriptedPrompts prompts;
  // The answer is queued first because the import asks for its files while the call below is still
  // running.
  prompts.AnswerFiles({Fixture("harbour.json"), Fixture("harbour.yaml")});
  CTermColorList list;
  std::u16string name;
  // The result counts imported schemes, and the name is that of the last one read, here from the
  // YAML file.
  EXPECT_EQ(pelorn::ImportSchemeFilesWithDialog(nullptr, list, name), 2);
  EXPECT_EQ(name, u"Harbour Base");
  EXPECT_EQ(Names(list), (std::vector<std::u16string>{u"Harbour Night", u"Harbour Base"}));

  // A single entry shows that both files came from one file dialog and that no message was asked
  // on the way.
  ASSERT_EQ(prompts.Asked().size(), 1u);
  const auto& request = prompts.Asked()[0].file;
  EXPECT_FALSE(request.save);
  EXPECT_TRUE(request.flags & OFN_ALLOWMULTISELECT);
  // The first filter, shown at first, offers every format the import reads.
  const std::u16string first = request.filter.substr(0, request.filter.find(u'|', request.filter.find(u'|') + 1));
  // A filter string alternates description and patterns, separated by bars. Cutting it at the
  // second bar leaves just the first pair, so a pattern offered only by a later filter would fail
  // here.
  for (const char16_t* pattern : {u"*.scs", u"*.pcs", u"*.itermcolors", u"*.json", u"*.colorscheme",
                                  u"*.Xresources", u"*.Xdefaults", u"*.yaml", u"*.yml"}) {
    EXPECT_NE(first.find(pattern), std::u16string::npos) << pelorn::ToUtf8(pattern);
  }
}

TEST(SchemeFileImport, TakenNameIsAskedInTheImportDialog) {
  CTermColorList list;
  {
    // The inner scope ends these prompts before the next ones are made, while the list lives on,
    // so that Harbour Night is a taken name in the second import.
    ScriptedPrompts prompts;
    prompts.AnswerFiles({Fixture("harbour.json")});
    std::u16string name;
    ASSERT_EQ(pelorn::ImportSchemeFilesWithDialog(nullptr, list, name), 1);
  }
  ScriptedPrompts prompts;
  prompts.AnswerFiles({Fixture("harbour.colorscheme")});
  int asked = 0;
  // The handler has to be in place before the import, which does not return while its dialog is
  // open. The counter proves that the handler ran; without it the checks inside could be passed
  // over unnoticed.
  WhenModal([&asked](QWidget* dialog) {
    ++asked;
    EXPECT_NE(Control(dialog, CSchemeImportDlg::IDC_IMPORT_PROMPT)
                  ->property("text").toString().toStdString().find("\"Harbour Night\""),
              std::string::npos);
    Click(dialog, CSchemeImportDlg::IDC_IMPORT_OVERWRITE);
    PressOk(dialog);
  });
  std::u16string name;
  // An overwritten scheme counts as imported, yet the list stays at one entry.
  EXPECT_EQ(pelorn::ImportSchemeFilesWithDialog(nullptr, list, name), 1);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(list.GetCount(), 1u);
  // The .colorscheme file's bold colour replaced the JSON scheme's (which had none).
  EXPECT_EQ(pelorn::ToUtf8(pelorn::ColorToText(list.GetColors(u"Harbour Night").ForegroundBold())),
            "ffffff");
}

TEST(SchemeFileImport, RefusedFileIsNamedWithItsReasonAndCancelImportsNothing) {
  const std::string notes = WriteTextFile(TestRoot() + "/notes.txt", "shopping: milk\n");
  ScriptedPrompts prompts;
  prompts.AnswerFiles({pelorn::FromUtf8(notes), Fixture("harbour.yaml")});
  prompts.AnswerMessage(IDOK, [](const AskedPrompt& message) {
    const std::string text = pelorn::ToUtf8(message.text);
    EXPECT_NE(text.find("\"notes.txt\" cannot be imported: not a colour scheme of a known format"),
              std::string::npos) << text;
  });
  CTermColorList list;
  std::u16string name = u"before";
  // A refused file does not end the import: the YAML file after it is still read, which gives 1
  // and its name.
  EXPECT_EQ(pelorn::ImportSchemeFilesWithDialog(nullptr, list, name), 1);
  EXPECT_EQ(name, u"Harbour Base");

  prompts.AnswerFiles({});
  // The name is reset so that a cancelled file dialog, scripted as an empty answer, can be seen to
  // leave the caller's string alone.
  name = u"before";
  EXPECT_EQ(pelorn::ImportSchemeFilesWithDialog(nullptr, list, name), 0);
  EXPECT_EQ(name, u"before");
  EXPECT_EQ(list.GetCount(), 1u);
}
