// The key customisation dialog in key mode, driven as a person uses it, and what its result
// stores in the key map file; the icon preview of quick button mode.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QTest>
#include <string>

#include <pelorn/keymap/ActionText.h>
#include <pelorn/keymap/CommandNames.h>
#include <pelorn/keymap/KeyBindingEdit.h>
#include <pelorn/keymap/KeymapFile.h>
#include <pelorn/options_dialog/AdvHelp.h>
#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>
#include <pelorn/quick_commands/CustomButton.h>
#include <pelorn/quick_commands/KeyCustomizeDialogIds.h>
#include <pelorn/quick_commands/KeyCustomizeDlg.h>
#include <pelorn/settings/DataFolder.h>

#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"
#include "support/ui/WindowAudit.h"

using namespace pelorn::test;

namespace {

constexpr unsigned kNoDefaults = 7001;  // a resource without entries: nothing is seeded

// Reads the Qt property by name, so labels and edit fields can share one helper. A widget without
// such a property gives an empty text.
std::u16string TextOf(QWidget* window, int id) {
  return Control(window, id)->property("text").toString().toStdU16String();
}
// Qt counts a widget as visible only while its parents are shown too, so this is meaningful only
// while the dialog is open.
bool Shown(QWidget* window, int id) { return Control(window, id)->isVisible(); }

// Reads the file anew from disk, so a test sees what was really written. The default "(none)"
// tells a missing key from one stored with an empty value.
std::u16string StoredValue(const std::u16string& key) {
  std::u16string path;
  AfxGetCustomKeyMapFilePath(path);
  CIniFile file;
  EXPECT_EQ(file.Read(path), 1);
  return file.GetValue(u"KeyMap", key, u"(none)");
}

// Stores the dialog's result the way a key map editor does.
pelorn::KeyBindingFault Store(const CKeyCustomizeDlg& dialog) {
  // The file is written even when the binding is refused, so callers must check the returned fault
  // as well as the stored value.
  CKeymapFile file(kNoDefaults, nullptr);
  std::u16string key = dialog.m_strLabel;
  const pelorn::KeyBindingFault fault =
      pelorn::SetKeyBinding(file, key, GetFunctionType(dialog.m_strFunction), dialog.m_strAction,
                            dialog.m_strParameter, dialog.m_strDescription);
  EXPECT_EQ(file.Write(), 1);
  return fault;
}

}  // namespace

TEST(KeyCustomizeDlg, KeyModeShowsTheKeyAndStoresTheActionUnderItsCanonicalText) {
  // The key is given in lower case and with Shift first, to show that the dialog leaves the
  // spelling alone and that storing puts it in order. The fifth argument chooses the mode: 0 for a
  // key, 1 for a quick button.
  CKeyCustomizeDlg dialog(u"shift+ctrl+f5", CKeyCustomizeDlg::GetFunctionString(0), u"ID_EDIT_COPY", u"", 0,
                          0);
  // The steps must be registered before DoModal, which returns only when the dialog closes; so
  // they have to end with OK or Cancel.
  WhenModal([](QWidget* w) {
    EXPECT_EQ(w->windowTitle().toStdU16String(), u"Customise Key");
    EXPECT_EQ(TextOf(w, IDC_KC_KEY), u"shift+ctrl+f5");
    for (int id : {IDC_KC_LABEL, IDC_KC_ICON, IDC_KC_ICON_CAPTION, IDC_KC_ICON_PREVIEW, IDC_KC_DEST,
                   IDC_KC_DEST_CAPTION})
      EXPECT_FALSE(Shown(w, id)) << id;
    // The command stored by its identifier selects its entry of the list.
    EXPECT_EQ(Control(w, IDC_KC_COMMAND)->property("currentIndex").toInt(), 15);
    EXPECT_EQ(TextOf(w, IDC_KC_COMMAND_ID), u"ID_EDIT_COPY");
    EXPECT_TRUE(Control(w, IDOK)->isEnabled());
    // The kind comes first because it decides which action field is shown: the path field belongs
    // to kinds 2 to 4.
    ChooseEntry(w, IDC_KC_KIND, 3);
    TypeInto(w, IDC_KC_PATH, u"/usr/bin/htop");
    TypeInto(w, IDC_KC_PARAMETER, u"-d 5");
    TypeInto(w, IDC_KC_DESCRIPTION, u"Processes");
    PressOk(w);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_strLabel, u"shift+ctrl+f5");  // the key is not changed here
  EXPECT_EQ(dialog.m_strFunction, pelorn::ActionKindName(3));
  EXPECT_EQ(dialog.m_strAction, u"/usr/bin/htop");
  EXPECT_EQ(dialog.m_strParameter, u"-d 5");
  ASSERT_EQ(Store(dialog), pelorn::KeyBindingFault::kNone);
  // The stored value is the kind in brackets, the action, the parameter after "|" and the
  // description after ";".
  EXPECT_EQ(StoredValue(u"Ctrl+Shift+F5"), u"[3]/usr/bin/htop|-d 5;Processes");
  // The spelling given to the dialog must not remain as a second entry beside the canonical one.
  EXPECT_EQ(StoredValue(u"shift+ctrl+f5"), u"(none)");
}

TEST(KeyCustomizeDlg, KeyModeStoresAChosenMenuCommandByItsIdentifierName) {
  // Starts as another kind with a text of its own, so the test also shows that "uptime" does not
  // survive the change to a menu command.
  CKeyCustomizeDlg dialog(u"Alt+F2", CKeyCustomizeDlg::GetFunctionString(1), u"uptime", u"", 0, 0);
  WhenModal([](QWidget* w) {
    ChooseEntry(w, IDC_KC_KIND, 0);
    ChooseEntry(w, IDC_KC_COMMAND, 20);  // row 20: ID_EDIT_PASTE
    EXPECT_EQ(TextOf(w, IDC_KC_COMMAND_ID), u"ID_EDIT_PASTE");
    PressOk(w);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_strAction, GetCommandString(57637));
  EXPECT_EQ(dialog.m_strParameter, u"");
  ASSERT_EQ(Store(dialog), pelorn::KeyBindingFault::kNone);
  // With parameter and description both empty, neither separator is written.
  EXPECT_EQ(StoredValue(u"Alt+F2"), u"[0]ID_EDIT_PASTE");
}

TEST(KeyCustomizeDlg, KeyModeRefusesWhatTheKeyMapFileCouldNotGiveBack) {
  ScriptedPrompts prompts;
  // One answer for each refusal: the path is turned down first, then the description.
  prompts.AnswerMessage(IDOK);
  prompts.AnswerMessage(IDOK);
  // The first "|" of a stored value ends the action, so this path would come back as "/opt/a" with
  // a wrong parameter. A ";" in the description is refused in the same way.
  CKeyCustomizeDlg dialog(u"Alt+F3", CKeyCustomizeDlg::GetFunctionString(2), u"/opt/a|b.py", u"-v", 0, 0);
  // The constructor takes no description, so it is set on the member before the dialog opens.
  dialog.m_strDescription = u"one;two";
  WhenModal([](QWidget* w) {
    PressOk(w);
    // A refused OK must leave the dialog open; otherwise the steps that follow would have no
    // window to work on.
    ASSERT_TRUE(w->isVisible());
    // The path control is made of several widgets, and the focus is on the edit inside it, hence
    // the parent. The description below has the focus itself.
    EXPECT_EQ(QApplication::focusWidget()->parentWidget(), Control(w, IDC_KC_PATH));
    TypeInto(w, IDC_KC_PATH, u"/opt/b.py");
    PressOk(w);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Control(w, IDC_KC_DESCRIPTION));
    TypeInto(w, IDC_KC_DESCRIPTION, u"one, two");
    PressOk(w);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  // The count is asserted first because both messages are indexed next.
  ASSERT_EQ(prompts.Messages().size(), 2u);
  // The message must quote the character that is not allowed, so the user knows what to remove.
  EXPECT_NE(prompts.Messages()[0].find(u"\"|\""), std::u16string::npos);
  EXPECT_NE(prompts.Messages()[1].find(u"\";\""), std::u16string::npos);
  ASSERT_EQ(Store(dialog), pelorn::KeyBindingFault::kNone);
  EXPECT_EQ(StoredValue(u"Alt+F3"), u"[2]/opt/b.py|-v;one, two");
}

TEST(KeyCustomizeDlg, KeyModeCancelKeepsTheValuesGiven) {
  // The steps change both kind and text before Cancel. The members must still hold these
  // arguments, since edits reach them only through OK.
  CKeyCustomizeDlg dialog(u"Alt+F6", CKeyCustomizeDlg::GetFunctionString(4), u"/home/sam/notes.txt", u"", 0,
                          0);
  WhenModal([](QWidget* w) {
    ChooseEntry(w, IDC_KC_KIND, 1);
    TypeInto(w, IDC_KC_TEXT, u"other");
    PressCancel(w);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.m_strFunction, pelorn::ActionKindName(4));
  EXPECT_EQ(dialog.m_strAction, u"/home/sam/notes.txt");
}

TEST(KeyCustomizeDlg, ThePreviewFollowsTheKindAndTheIcon) {
  // Quick button mode, since key mode hides the icon list and its preview.
  CKeyCustomizeDlg dialog(u"Top", CKeyCustomizeDlg::GetFunctionString(3), u"/usr/bin/htop", u"", 1, 0);
  WhenModal([&dialog](QWidget* w) {
    // The image index belongs to the framework's button object, not to the Qt widget, so the
    // widget is mapped back to its object.
    auto* preview = dynamic_cast<CCustomButton*>(CWnd::FromWidget(Control(w, IDC_KC_ICON_PREVIEW)));
    ASSERT_NE(preview, nullptr);
    // Without a custom icon the image is the kind plus one: kind 3 shows 4, and kind 1 below shows
    // 2.
    EXPECT_EQ(preview->GetImageIndex(), 4);  // launch application's default image
    EXPECT_FALSE(preview->GetImage().isNull());
    ChooseEntry(w, IDC_KC_KIND, 1);
    EXPECT_EQ(preview->GetImageIndex(), 2);
    ChooseEntry(w, IDC_KC_ICON, 9);
    // A custom icon shows the image five places further on: entry 9 gives 14, and icon 2 set from
    // code below gives 7.
    EXPECT_EQ(preview->GetImageIndex(), 14);
    ChooseEntry(w, IDC_KC_KIND, 4);
    EXPECT_EQ(preview->GetImageIndex(), 14);  // a custom icon stays whatever the kind
    ChooseEntry(w, IDC_KC_ICON, 0);
    // Entry 0 takes the custom icon away, so the kind decides again: kind 4 shows image 5.
    EXPECT_EQ(preview->GetImageIndex(), 5);
    // An icon set from code must reach the preview at once, without a choice in the list.
    dialog.SetCustomIcon(0, 2);
    EXPECT_EQ(preview->GetImageIndex(), 7);
    // Clicking the preview opens the icon list.
    Click(w, IDC_KC_ICON_PREVIEW);
    EXPECT_TRUE(qobject_cast<QComboBox*>(Control(w, IDC_KC_ICON))->view()->isVisible());
    // The open list is a popup of its own; it is closed first so that Cancel is pressed with only
    // the dialog open.
    qobject_cast<QComboBox*>(Control(w, IDC_KC_ICON))->hidePopup();
    PressCancel(w);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(KeyCustomizeDlg, EveryKindInBothModesKeepsMnemonicsNamesAndTabOrder) {
  for (int quick : {1, 0}) {
    CKeyCustomizeDlg dialog(u"Ctrl+F9", CKeyCustomizeDlg::GetFunctionString(0), u"", u"", quick, 0);
    WhenModal([quick](QWidget* w) {
      for (int kind = 0; kind <= 4; ++kind) {
        ChooseEntry(w, IDC_KC_KIND, kind);
        const std::string where =
            (quick ? "quick button mode, kind " : "key mode, kind ") + std::to_string(kind);
        // Each fault is recorded without stopping, so one run reports the faults of every kind in
        // both modes.
        for (const std::string& fault : AuditWindow(w, where)) ADD_FAILURE() << fault;
        // The caption's mnemonic reaches the field shown.
        PressKey(
            w,
            QKeySequence::mnemonic(qobject_cast<QLabel*>(Control(w, IDC_KC_ACTION_CAPTION))->text())[0].key(),
            Qt::AltModifier);
        // Kinds 0 and 1 have a field of their own, while 2, 3 and 4 share the path field. The
        // mnemonic is read from the caption because the caption changes with the kind.
        const int field = kind == 0 ? IDC_KC_COMMAND : kind == 1 ? IDC_KC_TEXT : IDC_KC_PATH;
        EXPECT_EQ(FocusedControlId(w), field) << where;
      }
      PressCancel(w);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  }
}

// Whatever the kind, the action's field starts where the other fields of the form do (the
// caption changes with the kind: "Text to send:" is the longest).
TEST(KeyCustomizeDlg, TheActionFieldLinesUpWithTheOtherFieldsInEveryKind) {
  for (int quick : {1, 0}) {
    CKeyCustomizeDlg dialog(u"Ctrl+F9", CKeyCustomizeDlg::GetFunctionString(0), u"", u"", quick, 0);
    WhenModal([quick](QWidget* w) {
      // Positions are taken relative to the window, since x() alone counts from each field's own
      // parent and could not be compared.
      auto left = [w](int id) { return Control(w, id)->mapTo(w, QPoint(0, 0)).x(); };
      for (int kind = 0; kind <= 4; ++kind) {
        ChooseEntry(w, IDC_KC_KIND, kind);
        // Qt lays out again through posted events, so without this the positions could be those of
        // the previous kind.
        ProcessEvents();
        const int field = kind == 0 ? IDC_KC_COMMAND : kind == 1 ? IDC_KC_TEXT : IDC_KC_PATH;
        EXPECT_EQ(left(field), left(IDC_KC_KIND)) << (quick ? "quick button mode" : "key mode") << ", kind " << kind;
        EXPECT_EQ(left(IDC_KC_DESCRIPTION), left(IDC_KC_KIND)) << "kind " << kind;
        // The hint under the text box belongs to it: it starts where the box does.
        if (kind == 1) {
          EXPECT_EQ(left(IDC_KC_TEXT_HINT), left(IDC_KC_TEXT)) << (quick ? "quick button mode" : "key mode");
        }
      }
      PressCancel(w);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  }
}

TEST(KeyCustomizeDlg, ChoosingACommandWithALongIdentifierWidensTheWindowSoNothingIsCut) {
  // Row 214 has the longest identifier name of the command table.
  const std::u16string longest = GetAllowedTextAt(214);
  // Guards the premise: if the table changes and row 214 holds another command, the test stops
  // here instead of measuring a shorter name.
  ASSERT_EQ(GetCommandIDString(longest), u"ID_VIEW_SESSION_TAB_SETCOLOR_PURPLE");
  // Opens with a text to send, so the long identifier appears only after the window already has
  // its size and the window has to widen.
  CKeyCustomizeDlg dialog(u"Ctrl+F9", CKeyCustomizeDlg::GetFunctionString(1), u"", u"", 0, 0);
  WhenModal([&longest](QWidget* w) {
    ChooseEntry(w, IDC_KC_KIND, 0);
    auto* commands = qobject_cast<QComboBox*>(Control(w, IDC_KC_COMMAND));
    // The entry is found by its text, so the list need not have the same order as the command
    // table.
    ChooseEntry(w, IDC_KC_COMMAND, commands->findText(QString::fromStdU16String(longest)));
    ProcessEvents();
    auto* id = qobject_cast<QLabel*>(Control(w, IDC_KC_COMMAND_ID));
    EXPECT_EQ(id->text(), QStringLiteral("ID_VIEW_SESSION_TAB_SETCOLOR_PURPLE"));
    // The size hint of a label is the room its whole text needs; anything narrower would cut it.
    EXPECT_GE(id->width(), id->sizeHint().width());
    // Wide enough to show the chosen name whole: as wide as a list holding only that name.
    QComboBox alone;
    // The comparison holds only in the same font, because the hint is measured from the letters.
    alone.setFont(commands->font());
    alone.addItem(QString::fromStdU16String(longest));
    EXPECT_GE(commands->width(), alone.sizeHint().width());
    PressCancel(w);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(KeyCustomizeDlg, FunctionNamesCoverTheKindsAndTheKeySets) {
  for (int kind = 0; kind <= 4; ++kind)
    EXPECT_EQ(CKeyCustomizeDlg::GetFunctionString(kind), pelorn::ActionKindName(kind));
  // After the five kinds come the names of the three key sets; numbers on either side of the
  // range, 8 and -1, give an empty text.
  EXPECT_EQ(CKeyCustomizeDlg::GetFunctionString(5), u"SSH");
  EXPECT_EQ(CKeyCustomizeDlg::GetFunctionString(6), u"VT");
  EXPECT_EQ(CKeyCustomizeDlg::GetFunctionString(7), u"TELNET");
  EXPECT_EQ(CKeyCustomizeDlg::GetFunctionString(8), u"");
  EXPECT_EQ(CKeyCustomizeDlg::GetFunctionString(-1), u"");
}

// In both modes the Help button and F1 open the quick button and key help topic.
TEST(KeyCustomizeDlg, HelpButtonAndF1OpenTheQuickButtonAndKeyTopic) {
  for (int quickButtonMode : {0, 1}) {
    std::vector<std::u16string> opened;
    // The opener is shared by the whole program, and this one refers to a local list. The previous
    // one is kept and put back after the dialog closes, before that list goes away.
    auto previous = pelorn::SetHelpOpener(
        [&](const std::u16string& product, const std::u16string& section, const std::u16string& topic) {
          opened.push_back(product + u"/" + section + u"/" + topic);
          return 1;
        });
    CKeyCustomizeDlg dialog(u"ctrl+f5", CKeyCustomizeDlg::GetFunctionString(0), u"ID_EDIT_COPY", u"",
                            quickButtonMode, 0);
    bool hasButton = false;
    WhenModal([&](QWidget* w) {
      QWidget* button = HelpButton(w);
      hasButton = button != nullptr;
      // A missing button is only noted here and checked after the dialog: an assertion would leave
      // the steps before Cancel, and the dialog would stay open.
      if (button) QTest::mouseClick(button, Qt::LeftButton);
      PressKey(w, Qt::Key_F1);
      PressCancel(w);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    pelorn::SetHelpOpener(previous);
    EXPECT_TRUE(hasButton) << quickButtonMode;
    // Two equal entries are expected, one from the click and one from F1; a single entry would
    // mean that one of the two ways did nothing.
    EXPECT_EQ(opened, (std::vector<std::u16string>{u"Pelorn/9/quick-commands", u"Pelorn/9/quick-commands"}))
        << quickButtonMode;
  }
}
