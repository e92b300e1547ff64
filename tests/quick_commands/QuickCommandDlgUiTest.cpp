// The quick command dialog driven as a person uses it: each kind chosen and filled, OK with
// good and bad labels, Cancel; the record it gives and what the set file then holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <string>

#include <pelorn/keymap/CommandNames.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>
#include <pelorn/quick_commands/KeyCustomizeDialogIds.h>
#include <pelorn/quick_commands/QuickCommandDlg.h>
#include <pelorn/quick_commands/QuickCommandList.h>
#include <pelorn/settings/DataFolder.h>

#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"

using namespace pelorn::test;

namespace {

// Looks in three places, as no single property holds the text of each kind of control: a plain
// text edit gives its content with "\n" for line breaks, a composite box gives that of the line
// edit inside it, and a line edit or label has a "text" property. A control with none of these
// reads as an empty string.
std::u16string TextOf(QWidget* window, int id) {
  QWidget* control = Control(window, id);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) return plain->toPlainText().toStdU16String();
  // The path box is an edit with a browse button beside it.
  if (!qobject_cast<QLineEdit*>(control))
    if (auto* edit = control->findChild<QLineEdit*>()) return edit->text().toStdU16String();
  return control->property("text").toString().toStdU16String();
}
// isVisible is true only while the window itself is on screen, so ask this inside the WhenModal
// function; once the dialog is closed it is false for any field.
bool Shown(QWidget* window, int id) { return Control(window, id)->isVisible(); }

// Fills m_strText whatever the type is. The path of a program or text file has its own field
// (m_strCommand, m_strTextFile), which a test of those kinds sets itself.
CQuickCommand Button(const char16_t* label, int type = 1) {
  CQuickCommand command;
  command.m_strLabel = label;
  command.m_nType = type;
  command.m_strText = u"text";
  return command;
}

// The set saved to a file of the private data folder, read back as ini keys.
CIniFile SavedSet(CQuickCommandList& set) {
  // The path is the same on each call. In the loop over the kinds, kind 4 expects an empty
  // "Button_0_Param" just after kind 3 wrote "-d 5" there, so a key left over from the last save
  // would fail the test.
  std::u16string path;
  AfxGetQuickButtonPath(path, u"Test");
  EXPECT_NE(set.Save(path), 0);
  CIniFile file;
  EXPECT_EQ(file.Read(path), 1);
  return file;
}

}  // namespace

// Takes one record the whole way for each kind: typed into the controls, read from m_command,
// added to a set, saved, and read back as raw keys. Kind 1 shows the escaping: a backslash and an
// n are typed, not a line break, and the file has two backslashes before the n so that the pair is
// not taken for one.
TEST(QuickCommandDlg, EachKindFilledReachesTheRecordAndTheSetFile) {
  struct Case {
    int kind;
    std::function<void(QWidget*)> fill;
    const char16_t* action;  // "Button_0_Action" in the file
    const char16_t* param;   // "Button_0_Param"
  } cases[] = {
      {0, [](QWidget* w) { ChooseEntry(w, IDC_KC_COMMAND, 15); }, u"ID_EDIT_COPY", u""},
      {1, [](QWidget* w) { TypeInto(w, IDC_KC_TEXT, u"ls -l\\n"); }, u"ls -l\\\\n", u""},
      {2,
       [](QWidget* w) {
         TypeInto(w, IDC_KC_PATH, u"/home/sam/s.py");
         TypeInto(w, IDC_KC_PARAMETER, u"--fast");
       },
       u"/home/sam/s.py", u"--fast"},
      {3,
       [](QWidget* w) {
         TypeInto(w, IDC_KC_PATH, u"/usr/bin/htop");
         TypeInto(w, IDC_KC_PARAMETER, u"-d 5");
       },
       u"/usr/bin/htop", u"-d 5"},
      {4, [](QWidget* w) { TypeInto(w, IDC_KC_PATH, u"/home/sam/notes.txt"); }, u"/home/sam/notes.txt", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    CQuickCommandList set;
    CQuickCommandDlg dialog(nullptr, &set, 0);
    // WhenModal has to come before DoModal, which does not return until the dialog is closed; the
    // function given here runs in between and ends by closing it. Capturing c by reference works
    // because the function is done before this pass of the loop ends.
    WhenModal([&c](QWidget* w) {
      EXPECT_EQ(w->windowTitle().toStdU16String(), u"Add Quick Button");
      EXPECT_FALSE(Control(w, IDOK)->isEnabled());  // no label yet
      TypeInto(w, IDC_KC_LABEL, u"  Mine  ");
      // The kind comes before its fields, because changing the kind empties the path and the
      // parameters; filled first, they would be lost.
      ChooseEntry(w, IDC_KC_KIND, c.kind);
      c.fill(w);
      ChooseEntry(w, IDC_KC_ICON, 3);
      ChooseEntry(w, IDC_KC_DEST, 2);
      TypeInto(w, IDC_KC_DESCRIPTION, u"first");
      PressKey(w, Qt::Key_Return);  // a line break in the description, not OK
      TypeInto(w, IDC_KC_DESCRIPTION, u"second");
      PressOk(w);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const CQuickCommand& record = dialog.m_command;
    EXPECT_EQ(record.m_strLabel, u"Mine");
    EXPECT_EQ(record.m_nType, c.kind);
    EXPECT_EQ(record.m_nIcon, 3);
    EXPECT_EQ(record.m_nExecDest, 2);
    EXPECT_EQ(record.m_strDescription, u"second");  // TypeInto replaces the whole text
    set.Add(record);
    CIniFile file = SavedSet(set);
    EXPECT_EQ(file.GetValue(u"QuickButton", u"Button_0_Name", u""), u"Mine");
    // One digit is enough for the kinds 0 to 4: for kind 3, u'0' + 3 is u'3'.
    EXPECT_EQ(file.GetValue(u"QuickButton", u"Button_0_Type", u""), std::u16string(1, u'0' + c.kind));
    EXPECT_EQ(file.GetValue(u"QuickButton", u"Button_0_Action", u""), c.action);
    EXPECT_EQ(file.GetValue(u"QuickButton", u"Button_0_Param", u""), c.param);
    EXPECT_EQ(file.GetValue(u"QuickButton", u"Button_0_Icon", u""), u"3");
    EXPECT_EQ(file.GetValue(u"QuickButton", u"Button_0_Dest", u""), u"2");
  }
}

// A line break has three forms on its way: "\n" in the edit, CR LF in the record, and the four
// characters \r\n in the file, where a real break would end the ini line.
TEST(QuickCommandDlg, ALineBreakTypedInTheTextAndDescriptionIsStoredAsCrLf) {
  CQuickCommandList set;
  CQuickCommandDlg dialog(nullptr, &set, 0);
  WhenModal([](QWidget* w) {
    TypeInto(w, IDC_KC_LABEL, u"Two lines");
    ChooseEntry(w, IDC_KC_KIND, 1);
    TypeInto(w, IDC_KC_TEXT, u"cd /tmp");
    PressKey(w, Qt::Key_Return);
    // Sent as plain keys to the focused box, because TypeInto would replace the first line.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ls"));
    TypeInto(w, IDC_KC_DESCRIPTION, u"a");
    PressKey(w, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("b"));
    // Ctrl+A in the text selects all of it.
    Control(w, IDC_KC_TEXT)->setFocus();
    PressKey(w, Qt::Key_A, Qt::ControlModifier);
    // Seven characters of "cd /tmp", one for the line break and two of "ls" make 10. Qt counts a
    // break in a selection as one character, not as CR LF.
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(Control(w, IDC_KC_TEXT))->textCursor().selectedText().size(), 10);
    PressOk(w);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_command.m_strText, u"cd /tmp\r\nls");
  EXPECT_EQ(dialog.m_command.m_strDescription, u"a\r\nb");
  set.Add(dialog.m_command);
  CIniFile file = SavedSet(set);
  EXPECT_EQ(file.GetValue(u"QuickButton", u"Button_0_Action", u""), u"cd /tmp\\r\\nls");
  EXPECT_EQ(file.GetValue(u"QuickButton", u"Button_0_Desc", u""), u"a\\r\\nb");
}

// Enter in the text is a new line, so Ctrl+Enter is the key that presses OK from there.
TEST(QuickCommandDlg, CtrlEnterInTheTextPressesOkWhileEnterIsANewLineAndAltTypesNothing) {
  CQuickCommandList set;
  CQuickCommandDlg dialog(nullptr, &set, 0);
  bool stillOpen = false;
  WhenModal([&](QWidget* w) {
    TypeInto(w, IDC_KC_LABEL, u"Keys");
    ChooseEntry(w, IDC_KC_KIND, 1);
    TypeInto(w, IDC_KC_TEXT, u"who");
    PressKey(w, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("uptime"));
    // OK has no mnemonic: Alt+O presses nothing and types nothing.
    PressKey(w, Qt::Key_O, Qt::AltModifier);
    // IDOK alone does not tell which key closed the dialog: had Alt+O pressed OK, result and text
    // would be the same. This records that it was still open just before Ctrl+Enter.
    stillOpen = w->isVisible();
    PressKey(w, Qt::Key_Return, Qt::ControlModifier);
    // Gives DoModal a way to return if Ctrl+Enter does not close the dialog, so the test fails
    // with IDCANCEL instead of waiting for ever.
    if (w->isVisible()) PressCancel(w);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(dialog.m_command.m_strText, u"who\r\nuptime");
}

// A label counts as empty when nothing is left after the blanks at its ends and the two typed
// characters \n are taken away. So " \n " is refused just as three blanks are, while one letter is
// enough.
TEST(QuickCommandDlg, TheLabelEnablesOkOnlyWhenSomethingIsLeftOfIt) {
  struct Case {
    const char16_t* typed;
    bool ok;
  } cases[] = {{u"", false}, {u"   ", false}, {u"\\n", false}, {u" \\n ", false}, {u"x", true}};
  for (const Case& c : cases) {
    // Without a set there are no labels to clash with, so the label's own text decides alone.
    CQuickCommandDlg dialog(nullptr, nullptr, 0);
    WhenModal([&c](QWidget* w) {
      TypeInto(w, IDC_KC_LABEL, c.typed);
      EXPECT_EQ(Control(w, IDOK)->isEnabled(), c.ok) << pelorn::ToUtf8(c.typed);
      PressKey(w, Qt::Key_Return);  // Enter does nothing while OK is disabled
      // For "x" the Enter above has already closed the dialog with IDOK. The other cases need
      // Cancel, and their IDCANCEL shows that Enter did not close them.
      if (!c.ok) PressCancel(w);
    });
    EXPECT_EQ(dialog.DoModal(), c.ok ? IDOK : IDCANCEL);
  }
  CQuickCommandDlg dialog(nullptr, nullptr, 0);
  WhenModal([](QWidget* w) {
    // The typed \n is taken out of the middle as well, and the halves join without a blank.
    TypeInto(w, IDC_KC_LABEL, u" Dep\\nloy ");
    PressOk(w);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_command.m_strLabel, u"Deploy");
}

// One dialog goes through the whole refusal: OK on a taken label leaves it open with the warning,
// a free label takes the warning away, and OK then closes it. Each step starts from the state the
// last one left, so their order matters.
TEST(QuickCommandDlg, AddingRefusesALabelOfTheSetInExactCaseWithTheWarning) {
  CQuickCommandList set;
  set.Add(Button(u"Deploy"));
  CQuickCommandDlg dialog(nullptr, &set, 0);
  WhenModal([](QWidget* w) {
    // A screen reader hears the warning with the label box while it shows, and never with
    // another box.
    const QString warning = QStringLiteral("This label is already used by another button.");
    EXPECT_FALSE(Shown(w, IDC_KC_LABEL_IN_USE));
    EXPECT_EQ(Control(w, IDC_KC_LABEL)->accessibleDescription(), QString());
    TypeInto(w, IDC_KC_LABEL, u"Deploy");
    PressOk(w);
    // ASSERT leaves this function, not the test. If the dialog has closed, there is nothing left
    // to drive here, and the checks after DoModal still run.
    ASSERT_TRUE(w->isVisible());  // still open
    EXPECT_TRUE(Shown(w, IDC_KC_LABEL_IN_USE));
    EXPECT_EQ(Control(w, IDC_KC_LABEL)->accessibleDescription(), warning);
    EXPECT_EQ(Control(w, IDC_KC_DESCRIPTION)->accessibleDescription(), QString());
    // Focus and selection together let the next keys typed replace the refused label.
    EXPECT_EQ(QApplication::focusWidget(), Control(w, IDC_KC_LABEL));
    EXPECT_EQ(Control(w, IDC_KC_LABEL)->property("selectedText").toString(), QStringLiteral("Deploy"));
    const QColor red =
        qobject_cast<QLabel*>(Control(w, IDC_KC_LABEL_IN_USE))->palette().color(QPalette::WindowText);
    EXPECT_EQ(red, QColor(255, 0, 0));
    TypeInto(w, IDC_KC_LABEL, u"deploy");  // differs in case only
    // The warning goes as soon as the label is free, before OK is pressed again.
    EXPECT_FALSE(Shown(w, IDC_KC_LABEL_IN_USE));
    EXPECT_EQ(Control(w, IDC_KC_LABEL)->accessibleDescription(), QString());
    PressOk(w);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_command.m_strLabel, u"deploy");
}

// The 1 means editing and is no place in the set, where "Deploy" stands at 0. The record is handed
// over in m_command before DoModal, and its label has to be left out of the search for duplicates;
// otherwise no button could be edited without renaming it.
TEST(QuickCommandDlg, EditingKeepsItsOwnLabelButNotAnotherButtonsOne) {
  CQuickCommandList set;
  set.Add(Button(u"Deploy"));
  set.Add(Button(u"Logs"));
  CQuickCommandDlg dialog(nullptr, &set, 1);
  dialog.m_command = Button(u"Deploy");
  WhenModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle().toStdU16String(), u"Edit Quick Button");
    EXPECT_EQ(TextOf(w, IDC_KC_LABEL), u"Deploy");
    TypeInto(w, IDC_KC_LABEL, u"Logs");
    PressOk(w);
    ASSERT_TRUE(w->isVisible());
    EXPECT_TRUE(Shown(w, IDC_KC_LABEL_IN_USE));
    // "Deploy" is still in the set, yet it is accepted as the label the record came with.
    TypeInto(w, IDC_KC_LABEL, u"Deploy");
    PressOk(w);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_command.m_strLabel, u"Deploy");
}

TEST(QuickCommandDlg, AMenuCommandThatIsNotChosenRefusesOkWithAMessage) {
  ScriptedPrompts prompts;
  prompts.AnswerMessage(IDOK);
  CQuickCommandDlg dialog(nullptr, nullptr, 1);
  // A command name that is not in the list selects no entry, which shows as index -1 and an empty
  // id. OK is then refused until an entry is chosen.
  dialog.m_command = Button(u"Old", 0);
  dialog.m_command.m_strText = u"A command no longer known";
  WhenModal([](QWidget* w) {
    EXPECT_EQ(Control(w, IDC_KC_COMMAND)->property("currentIndex").toInt(), -1);
    EXPECT_EQ(TextOf(w, IDC_KC_COMMAND_ID), u"");
    PressOk(w);  // the script answers the message
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Control(w, IDC_KC_COMMAND));
    ChooseEntry(w, IDC_KC_COMMAND, 0);
    EXPECT_EQ(TextOf(w, IDC_KC_COMMAND_ID), u"ID_FILE_NEW");
    PressOk(w);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  // One message for two presses of OK: the second goes through without asking.
  EXPECT_EQ(prompts.Messages(), (std::vector<std::u16string>{u"Please choose the menu command to run."}));
  // Choosing an entry replaces both halves of the action, the id and the name, so the unknown name
  // does not survive.
  EXPECT_EQ(dialog.m_command.m_nID, 57600u);
  EXPECT_EQ(dialog.m_command.m_strText, GetCommandString(57600));
}

// The controls must not reach m_command before OK, or Cancel could not drop the changes. Label and
// kind both differ from the record when Cancel is pressed, and Serialize lets the record be
// compared as one string.
TEST(QuickCommandDlg, CancelReturnsTwoAndLeavesTheRecord) {
  CQuickCommandDlg dialog(nullptr, nullptr, 1);
  dialog.m_command = Button(u"Deploy", 3);
  dialog.m_command.m_strCommand = u"/usr/bin/htop";
  const std::u16string before = dialog.m_command.Serialize();
  WhenModal([](QWidget* w) {
    TypeInto(w, IDC_KC_LABEL, u"Other");
    ChooseEntry(w, IDC_KC_KIND, 1);
    PressCancel(w);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.m_command.Serialize(), before);
}

// One dialog is taken through the kinds 3, 0, 1, 2 and 4, so each switch starts with the fields as
// the kind before it left them.
TEST(QuickCommandDlg, OpensEachKindWithItsFieldsAndSwitchingClearsThem) {
  CQuickCommandDlg dialog(nullptr, nullptr, 1);
  dialog.m_command = Button(u"Top", 3);
  dialog.m_command.m_strCommand = u"/usr/bin/htop";
  dialog.m_command.m_strParameter = u"-d 5";
  dialog.m_command.m_nIcon = 0;
  WhenModal([](QWidget* w) {
    EXPECT_EQ(TextOf(w, IDC_KC_PATH), u"/usr/bin/htop");
    EXPECT_EQ(TextOf(w, IDC_KC_PARAMETER), u"-d 5");
    EXPECT_EQ(TextOf(w, IDC_KC_ACTION_CAPTION), u"&Path:");
    for (int id : {IDC_KC_PATH, IDC_KC_PARAMETER, IDC_KC_PARAMETER_CAPTION}) EXPECT_TRUE(Shown(w, id)) << id;
    for (int id : {IDC_KC_COMMAND, IDC_KC_COMMAND_ID, IDC_KC_TEXT, IDC_KC_TEXT_HINT, IDC_KC_KEY})
      EXPECT_FALSE(Shown(w, id)) << id;

    // To a menu command: path and parameters go, the list shows with its first entry.
    ChooseEntry(w, IDC_KC_KIND, 0);
    for (int id : {IDC_KC_PATH, IDC_KC_PARAMETER, IDC_KC_PARAMETER_CAPTION}) EXPECT_FALSE(Shown(w, id)) << id;
    EXPECT_TRUE(Shown(w, IDC_KC_COMMAND));
    // A switch by hand selects the first entry, unlike a record with an unknown command, which
    // opens with none (-1).
    EXPECT_EQ(Control(w, IDC_KC_COMMAND)->property("currentIndex").toInt(), 0);
    EXPECT_EQ(TextOf(w, IDC_KC_COMMAND_ID), u"ID_FILE_NEW");
    EXPECT_EQ(TextOf(w, IDC_KC_ACTION_CAPTION), u"Co&mmand:");
    // One caption serves all the kinds. Its mnemonic moves the focus to its buddy, so the buddy
    // has to change with the kind, or Alt+M would lead to the wrong box.
    EXPECT_EQ(qobject_cast<QLabel*>(Control(w, IDC_KC_ACTION_CAPTION))->buddy(), Control(w, IDC_KC_COMMAND));
    EXPECT_EQ(Control(w, IDC_KC_COMMAND)->accessibleName(), QStringLiteral("Command"));

    // To send text: only the text box and its hint, empty.
    ChooseEntry(w, IDC_KC_KIND, 1);
    EXPECT_TRUE(Shown(w, IDC_KC_TEXT));
    EXPECT_TRUE(Shown(w, IDC_KC_TEXT_HINT));
    EXPECT_FALSE(Shown(w, IDC_KC_PARAMETER));
    EXPECT_EQ(qobject_cast<QLabel*>(Control(w, IDC_KC_ACTION_CAPTION))->buddy(), Control(w, IDC_KC_TEXT));
    EXPECT_EQ(Control(w, IDC_KC_TEXT)->accessibleName(), QStringLiteral("Text to send"));
    EXPECT_EQ(Control(w, IDC_KC_COMMAND)->accessibleName(), QStringLiteral("Command"));  // hidden, unchanged

    // To a script and on to a text file: path and parameters cleared, parameters for scripts only.
    ChooseEntry(w, IDC_KC_KIND, 2);
    TypeInto(w, IDC_KC_PATH, u"/s.py");
    TypeInto(w, IDC_KC_PARAMETER, u"-v");
    // Kinds 2 and 4 share the path box. If "/s.py" stayed, the script would be taken for the text
    // file.
    ChooseEntry(w, IDC_KC_KIND, 4);
    EXPECT_EQ(TextOf(w, IDC_KC_PATH), u"");
    EXPECT_FALSE(Shown(w, IDC_KC_PARAMETER));
    TypeInto(w, IDC_KC_PATH, u"/notes.txt");
    PressOk(w);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_command.m_nType, 4);
  // The kind decides which field the shared path box ends in: m_strTextFile here, m_strCommand for
  // kind 3.
  EXPECT_EQ(dialog.m_command.m_strTextFile, u"/notes.txt");
}

// Type -1 matches no entry, so the dialog falls back to kind 1, without showing the "text" that
// Button put in m_strText. OK then stores the kind shown, and -1 is gone from the record.
TEST(QuickCommandDlg, ARecordOfNoKindOpensAsSendTextAndTheListsShowItsNumbers) {
  CQuickCommandDlg dialog(nullptr, nullptr, 1);
  dialog.m_command = Button(u"Broken", -1);
  dialog.m_command.m_nIcon = 7;
  dialog.m_command.m_nExecDest = 5;
  dialog.m_command.m_strDescription = u"one\r\ntwo";
  WhenModal([](QWidget* w) {
    EXPECT_EQ(Control(w, IDC_KC_KIND)->property("currentIndex").toInt(), 1);
    EXPECT_EQ(TextOf(w, IDC_KC_TEXT), u"");
    EXPECT_EQ(Control(w, IDC_KC_ICON)->property("currentIndex").toInt(), 7);
    EXPECT_EQ(Control(w, IDC_KC_DEST)->property("currentIndex").toInt(), 5);
    // CR LF becomes "\n" in the edit and CR LF again on OK, so opening and accepting a record
    // leaves its description as it was.
    EXPECT_EQ(TextOf(w, IDC_KC_DESCRIPTION), u"one\ntwo");
    PressOk(w);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_command.m_nType, 1);
  EXPECT_EQ(dialog.m_command.m_strDescription, u"one\r\ntwo");
}

// 42 has no entry in the icon list, so nothing is selected there. On OK an empty selection has to
// mean "keep the number"; storing the index would turn 42 into -1.
TEST(QuickCommandDlg, AnIconOrDestinationOutsideTheListsIsKept) {
  CQuickCommandDlg dialog(nullptr, nullptr, 1);
  dialog.m_command = Button(u"Odd", 1);
  dialog.m_command.m_nIcon = 42;
  dialog.m_command.m_nExecDest = 9;
  WhenModal([](QWidget* w) {
    EXPECT_EQ(Control(w, IDC_KC_ICON)->property("currentIndex").toInt(), -1);
    PressOk(w);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_command.m_nIcon, 42);
  EXPECT_EQ(dialog.m_command.m_nExecDest, 9);
}
