// The Keyboard and mouse options page as a person uses it: the hyperlink rule, the word
// delimiters' reset, the lists stored as indexes, and the fourteen values after OK.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include <pelorn/options_dialog/OptsKeyboardMousePage.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/settings/OptionTable.h>

#include "OptionsPageTestSupport.h"
#include "support/ui/ScriptedPrompts.h"

namespace {
using namespace pelorn::test;

// The sheet's part: the fourteen values of the record into the page, and back after OK.
using P = COptsKeyboardMousePage;
using G = CGlobalOption;
// The twelve int options of the page. CopyIn and CopyBack both walk this one table, so a new
// option needs one row here and then travels both ways; an option left out would travel neither
// way.
const std::pair<int P::*, int G::*> kNumbers[] = {
    {&P::m_bShiftDblDelimiter, &G::ShiftDblDelimiter}, {&P::m_bCopyOnSelect, &G::CopyOnSelect},
    {&P::m_nMouseMiddleButton, &G::MouseMiddleButton}, {&P::m_nMouseRightButton, &G::MouseRightButton},
    {&P::m_bLeftClickMoveCursor, &G::LeftClickMoveCursor}, {&P::m_bUseHyperlink, &G::UseHyperlink},
    {&P::m_bCtrlHyperlink, &G::CtrlHyperlink}, {&P::m_bSoftTab, &G::SoftTab},
    {&P::m_bIncludeNewLineChar, &G::IncludeNewLineChar}, {&P::m_bRemoveWhiteSpace, &G::RemoveWhiteSpace},
    {&P::m_bShowCharacterSelect, &G::ShowCharacterSelect}, {&P::m_nPasteMultiLineCode, &G::PasteMultiLineCode},
};
// The two text options need a table of their own because a pointer to member carries the member's
// type, and a std::u16string member cannot stand in a table of int members.
const std::pair<std::u16string P::*, std::u16string G::*> kTexts[] = {
    {&P::m_strWordDelimiters, &G::WordDelimiters}, {&P::m_strUrlLinkType, &G::UrlLinkType}};

// Overwrites all the listed members of the page. Tests therefore change the record first, call
// this next and open the sheet last.
void CopyIn(P& page) {
  for (const auto& [member, option] : kNumbers) page.*member = Record().*option;
  for (const auto& [member, option] : kTexts) page.*member = Record().*option;
}
// Fills the record in memory only; the options file changes when Save is called afterwards.
void CopyBack(const P& page) {
  for (const auto& [member, option] : kNumbers) Record().*option = page.*member;
  for (const auto& [member, option] : kTexts) Record().*option = page.*member;
}

class KeyboardMousePageTest : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the general options are loaded before the
  // test body runs and the body's own changes to the record come on top of them.
  KeyboardMousePageTest() { Record().Load(pelorn::kOptionGroupGeneral); }
  COptsKeyboardMousePage page;
  ScriptedPrompts prompts;
};

TEST_F(KeyboardMousePageTest, HyperlinkBoxEnablesPrefixesAndCtrlClickWhoseValuesStillGoBack) {
  // Both options start on, so that the click below turns the rule off while the Ctrl option still
  // has a value that could get lost.
  Record().UseHyperlink = 1;
  Record().CtrlHyperlink = 1;
  CopyIn(page);
  std::vector<bool> enabled;
  // Notes three states per call in a fixed order. Two calls give six entries: the first three from
  // before the click, the last three from after it.
  const auto note = [&](QWidget* window) {
    for (int id : {IDC_KM_URL_PREFIXES, IDC_KM_URL_PREFIXES_LABEL, IDC_KM_CTRL_HYPERLINK})
      enabled.push_back(Control(window, id)->isEnabled());
  };
  ASSERT_EQ(RunSheet({&page}, [&](QWidget* window) {
              note(window);
              // Typed while the box is still enabled, since the next click disables it. The
              // capitals and the blank entry between the bars show that the text comes back
              // exactly as typed.
              TypeInto(window, IDC_KM_URL_PREFIXES, u"HTTPS:// | | Gopher://");
              Click(window, IDC_KM_USE_HYPERLINK);
              note(window);
              PressOk(window);
            }),
            IDOK);
  EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, false, false, false}));
  EXPECT_EQ(page.m_bUseHyperlink, 0);
  // The Ctrl box is disabled when OK is pressed, yet its value stays 1 and is not cleared.
  EXPECT_EQ(page.m_bCtrlHyperlink, 1);
  EXPECT_EQ(page.m_strUrlLinkType, u"HTTPS:// | | Gopher://");
}

TEST_F(KeyboardMousePageTest, ResetPutsBackTheDefaultDelimitersOnly) {
  // A single space differs from the default delimiters, so the first Reset has something to ask
  // about.
  Record().WordDelimiters = u" ";
  Record().CopyOnSelect = 1;
  CopyIn(page);
  // The typed delimiters go: Reset asks (No the default, No keeps them); on the default it
  // asks nothing.
  const std::u16string question = u"Replace the word delimiters with the default ones?";
  prompts.AnswerMessage(IDNO, [&](const AskedPrompt& asked) {
    EXPECT_EQ(asked.text, question);
    EXPECT_EQ(asked.type & MB_DEFMASK, MB_DEFBUTTON2);
  });
  prompts.AnswerMessage(IDYES, [&](const AskedPrompt& asked) { EXPECT_EQ(asked.text, question); });
  std::u16string afterNo;
  ASSERT_EQ(RunSheet({&page}, [&](QWidget* window) {
              Click(window, IDC_KM_COPY_ON_SELECT);
              Click(window, IDC_KM_DEFAULT_DELIMITERS);
              afterNo = pelorn::ui::FromQString(qobject_cast<QLineEdit*>(Control(window, IDC_KM_WORD_DELIMITERS))->text());
              // Three presses in all: the first is answered No and keeps the space, this one is
              // answered Yes, and the third finds the default already there. That is why two
              // answers are queued and two messages are expected.
              Click(window, IDC_KM_DEFAULT_DELIMITERS);
              Click(window, IDC_KM_DEFAULT_DELIMITERS);
              PressOk(window);
            }),
            IDOK);
  EXPECT_EQ(afterNo, u" ");
  EXPECT_EQ(prompts.Messages().size(), 2u);
  EXPECT_EQ(page.m_strWordDelimiters, pelorn::kDefaultWordDelimiters);
  EXPECT_EQ(page.m_bCopyOnSelect, 0) << "the click before the reset stays";
}

TEST_F(KeyboardMousePageTest, ListsShowAndStoreIndexesAndOkReachesTheOptionsFile) {
  CopyIn(page);  // defaults: middle 2, right 1, paste 0
  std::vector<int> shown;
  std::u16string hint;
  ASSERT_EQ(RunSheet({&page}, [&](QWidget* window) {
              for (int id : {IDC_KM_MOUSE_MIDDLE, IDC_KM_MOUSE_RIGHT, IDC_KM_PASTE_MULTILINE}) {
                auto* box = qobject_cast<QComboBox*>(Control(window, id));
                // Each list adds its index and then its entry count, so the expected {2, 6, 1, 6,
                // 0, 3} reads as entry 2 of 6, 1 of 6 and 0 of 3.
                shown.push_back(box->currentIndex());
                shown.push_back(box->count());
              }
              hint = qobject_cast<QLineEdit*>(Control(window, IDC_KM_URL_PREFIXES))->placeholderText().toStdU16String();
              // Indexes count from 0, so 5 is the last of the six entries. The next two choices
              // take the first entry of the right button list and the last of the three paste
              // entries.
              ChooseEntry(window, IDC_KM_MOUSE_MIDDLE, 5);
              ChooseEntry(window, IDC_KM_MOUSE_RIGHT, 0);
              ChooseEntry(window, IDC_KM_PASTE_MULTILINE, 2);
              Click(window, IDC_KM_SOFT_TAB);
              Click(window, IDC_KM_INCLUDE_NEWLINE);
              Click(window, IDC_KM_SHIFT_DBL_DELIMITER);
              PressOk(window);
            }),
            IDOK);
  EXPECT_EQ(shown, (std::vector<int>{2, 6, 1, 6, 0, 3}));
  EXPECT_EQ(hint, pelorn::kDefaultUrlLinkType) << "an emptied box hints at the list it opened with";
  // Needed before Save, which writes the record and knows nothing of the page; without it the file
  // would hold the values loaded at the start.
  CopyBack(page);
  Record().Save(pelorn::kOptionGroupGeneral);
  const std::string file = OptionsFileText();
  // The line break at the end makes the whole value count: "MouseMiddleButton=5" alone would also
  // be found in a line ending in 52. The last two options were not clicked and must keep their
  // values.
  for (const char* line : {"MouseMiddleButton=5\n", "MouseRightButton=0\n", "PasteMultiLineCode=2\n",
                           "SoftTab=1\n", "IncludeNewLineChar=0\n", "ShiftDblDelimiter=1\n",
                           "CopyOnSelect=0\n", "LeftClickMoveCursor=1\n"})
    EXPECT_NE(file.find(line), std::string::npos) << line;
}
}  // namespace
