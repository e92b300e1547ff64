// The View options page as a person uses it: the live transparency preview as a recording
// host sees it, the tab colour swatch with the colour prompt, the tab width list, and the
// path check the page exports.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QComboBox>
#include <QImage>
#include <QLabel>

#include <pelorn/options_dialog/OptsViewPage.h>
#include <pelorn/platform/Folders.h>

#include "OptionsPageTestSupport.h"
#include "support/ui/ScriptedPrompts.h"

namespace {
using namespace pelorn::test;

// The pages are made in the test bodies, since one test passes no listener. The host belongs to
// the fixture and so outlives each page that points to it.
class ViewPageTest : public testing::Test {
 protected:
  // Starts with transparency on, so the slider is enabled, and at 60, which leaves room for it to
  // move. Tests change the record after this and before CopyIn.
  ViewPageTest() {
    Record().TransPercent = 60;
    Record().Transparent = 1;
  }
  // The sheet's part: the record into the page, and back after OK.
  static void CopyIn(COptsViewPage& page) {
    page.m_bTransparent = Record().Transparent;
    page.m_nTransPercent = Record().TransPercent;
    page.m_bTransTopMost = Record().TransTopMost;
    page.m_bTransOpaqueOnMouseOver = Record().TransOpaqueOnMouseOver;
    page.m_nTabDefaultColor = Record().TabDefaultColor;
    page.m_nTabMaxWidth = Record().TabMaxWidth;
  }
  // PressKey goes to the window, so the slider needs the focus first for the arrow keys to move
  // it.
  static void FocusSlider(QWidget* window) { Control(window, IDC_VIEW_PERCENT)->setFocus(); }
  static std::u16string PercentLabel(QWidget* window) {
    return qobject_cast<QLabel*>(Control(window, IDC_VIEW_PERCENT_LABEL))->text().toStdU16String();
  }
  // Reads the pixel in the middle of the painted widget, away from its border, so the tests
  // compare the colour a person sees and not a stored value.
  static QColor Swatch(QWidget* window) {
    QWidget* swatch = Control(window, IDC_VIEW_TAB_COLOR);
    return swatch->grab().toImage().pixelColor(swatch->width() / 2, swatch->height() / 2);
  }

  RecordingListener host;
  ScriptedPrompts prompts;
};

TEST_F(ViewPageTest, OpeningSendsNoPreviewAndTheSliderPreviewsEachNewPercent) {
  COptsViewPage page(&host);
  CopyIn(page);
  int slider = 0, recordBeforeOk = 0;
  std::u16string shown, afterMove;
  std::vector<std::string> atStart;
  ASSERT_EQ(RunSheet({&page}, [&](QWidget* window) {
              // A copy taken before any key is pressed; host.calls itself grows as the slider
              // moves.
              atStart = host.calls;
              slider = qobject_cast<QAbstractSlider*>(Control(window, IDC_VIEW_PERCENT))->value();
              shown = PercentLabel(window);
              FocusSlider(window);
              // Each press moves the slider by one, from 60 to 61 and then to 62, and each step
              // must reach the host as a call of its own.
              PressKey(window, Qt::Key_Right);
              PressKey(window, Qt::Key_Right);
              afterMove = PercentLabel(window);
              // Has to be read before OK, as it shows that the preview alone already changed the
              // record.
              recordBeforeOk = Record().TransPercent;
              PressOk(window);
            }),
            IDOK);
  // GoogleTest evaluates the streamed text only when the check fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(atStart.empty()) << atStart.front();
  EXPECT_EQ(slider, 60);
  EXPECT_EQ(shown, u"60%");
  EXPECT_EQ(afterMove, u"62%");
  EXPECT_EQ(host.calls, (std::vector<std::string>{"percent 61", "percent 62"}));
  EXPECT_EQ(recordBeforeOk, 62) << "the preview writes the record before OK";
  EXPECT_EQ(page.m_nTransPercent, 62);
}

TEST_F(ViewPageTest, TheCheckBoxTellsTheHostAndEnablesTheSlider) {
  COptsViewPage page(&host);
  CopyIn(page);
  std::vector<bool> sliderEnabled;
  RunSheet({&page}, [&](QWidget* window) {
    // Turns transparency off, and the second click turns it on again. The host gets the percent
    // and the new state each time: "changed 60 0", then "changed 60 1".
    Click(window, IDC_VIEW_TRANSPARENT);
    sliderEnabled.push_back(Control(window, IDC_VIEW_PERCENT)->isEnabled());
    sliderEnabled.push_back(Control(window, IDC_VIEW_PERCENT_LABEL)->isEnabled());
    Click(window, IDC_VIEW_TRANSPARENT);
    sliderEnabled.push_back(Control(window, IDC_VIEW_PERCENT)->isEnabled());
    PressCancel(window);
  });
  EXPECT_EQ(host.calls, (std::vector<std::string>{"changed 60 0", "changed 60 1"}));
  EXPECT_EQ(sliderEnabled, (std::vector<bool>{false, false, true}));
}

TEST_F(ViewPageTest, ThePairToRestoreOnCancelIsTakenWhenTheSheetOpensNotWhenThePageShows) {
  // Clears the saved pair, so the 40 and the 1 expected below can only have been stored by this
  // sheet.
  Record().m_nSavedTransPercent = 0;
  Record().m_nSavedTransparent = 0;
  Record().TransPercent = 40;
  // Stands first in the sheet and is the page on view, so the View page takes part without being
  // shown.
  CAdvPropertyPage first(kGeneralPageTemplate);
  COptsViewPage page(&host);  // made with the sheet, never shown
  CopyIn(page);
  EXPECT_EQ(RunSheet({&first, &page}, [](QWidget* window) { PressCancel(window); }), IDCANCEL);
  EXPECT_EQ(Record().m_nSavedTransPercent, 40);
  EXPECT_EQ(Record().m_nSavedTransparent, 1);
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(ViewPageTest, SwatchShowsTheHostDefaultAndChooseAndDefaultSetTheColour) {
  host.defaultTabColor = 0x00804020;  // red 0x20, green 0x40, blue 0x80
  COptsViewPage page(&host);
  CopyIn(page);
  // The answers are used in this order: three for the colour chooser and one for the question that
  // Default asks, which makes the four prompts counted at the end.
  prompts.AnswerColour(0x00804020);  // confirming the colour shown changes nothing
  prompts.AnswerColour(0x000000FF);  // red
  prompts.AnswerColour(0x000000FF, false);  // Enter on the swatch opens the chooser too
  prompts.AnswerMessage(IDYES);              // Default: red goes
  QColor atStart, afterRed;
  QString spokenAtStart, spokenRed;
  // Starts at -1 because 0 is a real result here, meaning that the default colour is in use.
  int afterSame = -1, afterChoose = -1;
  ASSERT_EQ(RunSheet({&page}, [&](QWidget* window) {
              atStart = Swatch(window);
              spokenAtStart = Control(window, IDC_VIEW_TAB_COLOR)->accessibleDescription();
              Click(window, IDC_VIEW_TAB_COLOR_CHOOSE);
              // Choosing the very colour the host gives as its default leaves the value at 0, so
              // the page keeps following the default and does not store 0x00804020.
              afterSame = page.m_nTabDefaultColor;
              Click(window, IDC_VIEW_TAB_COLOR_CHOOSE);
              // The value holds red in its lowest byte, so 0x0000FF is red, while the spoken text
              // gives red first, as "#ff0000".
              afterChoose = page.m_nTabDefaultColor;
              afterRed = Swatch(window);
              spokenRed = Control(window, IDC_VIEW_TAB_COLOR)->accessibleDescription();
              FocusControl(window, IDC_VIEW_TAB_COLOR);
              PressKey(window, Qt::Key_Return);
              Click(window, IDC_VIEW_TAB_COLOR_DEFAULT);
              PressOk(window);
            }),
            IDOK);
  EXPECT_EQ(atStart, QColor(0x20, 0x40, 0x80));
  EXPECT_EQ(afterSame, 0);
  EXPECT_EQ(afterChoose, 0x0000FF);
  EXPECT_EQ(afterRed, QColor(0xFF, 0, 0));
  EXPECT_EQ(spokenAtStart, QStringLiteral("#204080"));
  EXPECT_EQ(spokenRed, QStringLiteral("#ff0000"));
  // Default stores 0 and not the host's present colour.
  EXPECT_EQ(page.m_nTabDefaultColor, 0);
  ASSERT_EQ(prompts.Asked().size(), 4u);
}

TEST_F(ViewPageTest, DefaultAsksBeforeAChosenColourGoesAndNothingWhenItChangesNothing) {
  host.defaultTabColor = 0x00804020;  // shown as #204080
  // One press of Default on a page that opens with the chosen colour. The answer also tells
  // whether a question is expected at all.
  struct Case {
    int chosen;          // the page's colour as it opens
    int answer;          // the answer to the question, 0: none may be asked
    int afterFirst;      // the colour after one press of Default
  };
  const Case cases[] = {
      {0x000000FF, IDNO, 0x000000FF},   // No keeps red
      {0x000000FF, IDYES, 0},           // Yes puts the default back
      {0, 0, 0},                        // already the default: nothing to throw away
      {0x00804020, 0, 0},               // the default's own colour: nothing visible goes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    // The prompts are shared by all rounds, so each round counts only what was asked since this
    // point.
    const size_t askedBefore = prompts.Asked().size();
    if (c.answer != 0)
      prompts.AnswerMessage(c.answer, [](const AskedPrompt& asked) {
        // The text can be fixed because both rows that lead to a question start with red.
        EXPECT_EQ(asked.text, u"Replace the tab colour #ff0000 with the default colour #204080?");
        // The low four bits of the type hold the set of buttons; the default button has bits of
        // its own and is checked next.
        EXPECT_EQ(asked.type & 0x0Fu, static_cast<unsigned>(MB_YESNO));
        EXPECT_EQ(asked.type & MB_DEFMASK, static_cast<unsigned>(MB_DEFBUTTON2)) << "No is the default";
      });
    COptsViewPage page(&host);
    CopyIn(page);
    // Set after CopyIn, which would otherwise overwrite it with the record's colour.
    page.m_nTabDefaultColor = c.chosen;
    int afterFirst = -1;
    QColor shown;
    RunSheet({&page}, [&](QWidget* window) {
      FocusControl(window, IDC_VIEW_TAB_COLOR_DEFAULT);
      // Works the button by keyboard, Space on the focused button, where the test before this one
      // clicks it.
      PressKey(window, Qt::Key_Space);
      afterFirst = page.m_nTabDefaultColor;
      shown = Swatch(window);
      PressCancel(window);
    });
    EXPECT_EQ(afterFirst, c.afterFirst);
    // A value of 0 is painted in the host's default colour. The only other value a row ends with
    // is red, in the row answered No.
    EXPECT_EQ(shown, afterFirst == 0 ? QColor(0x20, 0x40, 0x80) : QColor(0xFF, 0, 0));
    EXPECT_EQ(prompts.Asked().size() - askedBefore, c.answer != 0 ? 1u : 0u);
  }
}

TEST_F(ViewPageTest, WithoutAListenerTheColourPromptIsNotOfferedAndThePreviewIsSkipped) {
  // With no listener the chooser button must ask nothing, and the check box must still work
  // without a host to tell: its value goes from 1 to 0 and is kept on OK.
  COptsViewPage page(nullptr);
  CopyIn(page);
  RunSheet({&page}, [&](QWidget* window) {
    Click(window, IDC_VIEW_TAB_COLOR_CHOOSE);
    Click(window, IDC_VIEW_TRANSPARENT);
    PressOk(window);
  });
  EXPECT_TRUE(prompts.Asked().empty());
  EXPECT_EQ(page.m_bTransparent, 0);
}

TEST_F(ViewPageTest, TabWidthIsTheIndexOfTheEntry) {
  // Set before CopyIn so that the list opens on its third entry; choosing the first one then has
  // to give 0.
  Record().TabMaxWidth = 2;
  COptsViewPage page(&host);
  CopyIn(page);
  int shown = -1;
  RunSheet({&page}, [&](QWidget* window) {
    shown = qobject_cast<QComboBox*>(Control(window, IDC_VIEW_TAB_WIDTH))->currentIndex();
    ChooseEntry(window, IDC_VIEW_TAB_WIDTH, 0);
    PressOk(window);
  });
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(page.m_nTabMaxWidth, 0);
}

TEST_F(ViewPageTest, ValidPathRefusesEmptyAlwaysAndAMissingFileWhenSaving) {
  const std::u16string existing = pelorn::FromUtf8(WriteTextFile(TestRoot() + "/editor", ""));
  // Built from the existing path plus a suffix, so it lies in the same folder and only the file
  // itself is missing.
  const std::u16string missing = existing + u".missing";
  struct Case { std::u16string path; BOOL saving; bool refused; };
  const Case cases[] = {{u"", FALSE, true}, {u"", TRUE, true}, {missing, FALSE, false},
                        {missing, TRUE, true}, {existing, TRUE, false}};
  for (const Case& c : cases) {
    // Queues three answers before the sheet opens, for the two empty paths and for the missing
    // file when saving. The other two rows must pass without a message.
    if (c.refused) prompts.AnswerMessage(IDOK);
  }
  COptsViewPage page(&host);
  std::vector<bool> failed;
  RunSheet({&page}, [&](QWidget* window) {
    for (const Case& c : cases) {
      // A new exchange for each row, so that a failure in one row cannot show up in the next. TRUE
      // stands for saving from the controls, FALSE for loading them.
      CDataExchange dx(&page, c.saving);
      page.DDV_ValidPath(&dx, IDC_VIEW_TAB_WIDTH, c.path);
      failed.push_back(dx.Failed() != FALSE);
    }
    PressCancel(window);
  });
  // The third row is the exception to note: a missing file passes while loading and is refused
  // only when saving, whereas an empty path is refused both times.
  EXPECT_EQ(failed, (std::vector<bool>{true, true, false, true, false}));
  EXPECT_EQ(prompts.Messages(),
            (std::vector<std::u16string>{
                u"\"\" does not exist or cannot be used. Please enter another path.",
                u"\"\" does not exist or cannot be used. Please enter another path.",
                u"\"" + missing + u"\" does not exist or cannot be used. Please enter another path."}));
}
}  // namespace
