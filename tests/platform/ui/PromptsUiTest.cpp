// The prompt service: the core's message boxes routed here, the file dialogs and browse
// edits through the script, and the real Qt message box answered as a person does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ui/BrowseEdit.h>
#include <pelorn/platform/ui/Dialog.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/FileDlg.h>
#include <pelorn/platform/ui/Prompts.h>
#include <pelorn/platform/ui/StandardMessages.h>
#include <pelorn/platform/ui/TemplateBuilder.h>

#include "support/ui/ScriptedPrompts.h"
#include "support/ui/UiDriver.h"

namespace {
using namespace pelorn::test;

TEST(Prompts, CoreMessageBoxesReachThePromptService) {
  ScriptedPrompts prompts;
  UINT typeSeen = 0;
  // The answer is set before the question is asked, and the callback sees the request, here to
  // check that the button and icon flags arrive unchanged.
  prompts.AnswerMessage(IDNO, [&](const AskedPrompt& asked) { typeSeen = asked.type; });
  EXPECT_EQ(AfxMessageBox(u"Delete it?", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(typeSeen, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(prompts.Messages(), std::vector<std::u16string>{u"Delete it?"});
}

// Loading the widgets library routes nothing: the host's explicit call does, and taking it
// back gives the core's messages to the handler the host had before.
TEST(Prompts, RoutingIsTheHostsExplicitCallAndCanBeTakenBack) {
  // The rest of the test depends on starting with the routing installed, as the first step is to
  // take it back.
  ASSERT_TRUE(pelorn::ui::IsPromptRoutingInstalled());  // the test main installed it
  pelorn::ui::RemovePromptRouting();
  std::vector<std::u16string> before;
  // Set while the routing is off, so this is the handler that has to come back after the later
  // removal. It refers to a local vector and must not stay installed past this test.
  pelorn::SetMessageBoxHandler([&](const std::u16string& text, unsigned, void*) {
    before.push_back(text);
    return IDYES;
  });
  ScriptedPrompts prompts;
  // IDYES comes from the host's own handler. The script has no answer yet and must not be asked.
  EXPECT_EQ(AfxMessageBox(u"Not routed", MB_YESNO), IDYES);

  pelorn::ui::InstallPromptRouting();
  pelorn::ui::InstallPromptRouting();  // a second call changes nothing
  prompts.AnswerMessage(IDNO);
  EXPECT_EQ(AfxMessageBox(u"Routed", MB_YESNO), IDNO);

  // One removal is enough after two installations, so they are not counted, and the second one did
  // not take the routing itself for the host's earlier handler.
  pelorn::ui::RemovePromptRouting();
  EXPECT_EQ(AfxMessageBox(u"Taken back", MB_YESNO), IDYES);
  EXPECT_EQ(before, (std::vector<std::u16string>{u"Not routed", u"Taken back"}));
  EXPECT_EQ(prompts.Messages(), std::vector<std::u16string>{u"Routed"});

  // Drops the handler that refers to the local vector, then installs the routing again, which is
  // the state the other tests expect.
  pelorn::SetMessageBoxHandler({});
  pelorn::ui::InstallPromptRouting();
}

TEST(Prompts, StandardMessagesFormatTheirValues) {
  ScriptedPrompts prompts;
  // One answer for each of the three messages shown below.
  for (int i = 0; i < 3; ++i) prompts.AnswerMessage(IDOK);
  ShowInvalidIntRangeMessage(99999, 1, 32767);
  ShowEnterUIntMessage();
  ShowInvalidFileNameMessage();
  // The messages are read by index next, so a wrong count has to end the test first.
  ASSERT_EQ(prompts.Messages().size(), 3u);
  EXPECT_EQ(prompts.Messages()[0],
            u"The value 99999 is out of range. Please enter an integer between 1 and 32767.");
  EXPECT_EQ(prompts.Messages()[1], u"Please enter an unsigned integer.");
  EXPECT_NE(prompts.Messages()[2].find(u"file name"), std::u16string::npos);
}

TEST(Prompts, RealMessageBoxIsAnsweredByClickingItsButton) {
  QString shownText;
  // Arranged before the call, because AfxMessageBox does not return until the box has been
  // answered.
  WhenModal([&](QWidget* window) {
    auto* box = qobject_cast<QMessageBox*>(window);
    ASSERT_NE(box, nullptr);
    // Copied while the box is open; the widget is not there to be asked once the call has
    // returned.
    shownText = box->text();
    QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
  });
  EXPECT_EQ(AfxMessageBox(u"Reconnect now?", MB_YESNO | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(shownText, QStringLiteral("Reconnect now?"));
}

TEST(Prompts, EnterInARealMessageBoxPressesItsDefaultButton) {
  struct Case {
    UINT type;
    int answer;
  };
  // The default button counts from the left of the type's own set: the third of yes, no and cancel
  // is cancel, the second of OK and cancel is cancel.
  const Case cases[] = {{MB_YESNO, IDYES},
                        {MB_YESNO | MB_DEFBUTTON2, IDNO},
                        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
                        {MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING, IDCANCEL},
                        {MB_OK | MB_DEFBUTTON3, IDOK}};  // no third button: the first
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Set up again in each pass, as each pass opens a box of its own.
    WhenModal([](QWidget* window) { QTest::keyClick(window, Qt::Key_Return); });
    EXPECT_EQ(AfxMessageBox(u"Trust this key?", c.type), c.answer);
  }
}

TEST(Prompts, RealTextPromptHidesASecretAndReturnsWhatWasTyped) {
  struct Case {
    bool secret;
    bool accept;
  };
  // A secret that is accepted, an open text that is accepted, and a secret that is cancelled after
  // typing.
  for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.secret);
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    QString label;
    // Starts at a value other than the expected PlainText, so the check fails if the label was not
    // found.
    Qt::TextFormat format = Qt::AutoText;
    WhenModal([&](QWidget* window) {
      auto* edit = window->findChild<QLineEdit*>();
      ASSERT_NE(edit, nullptr);
      echo = edit->echoMode();
      if (const QLabel* shown = window->findChild<QLabel*>()) {
        label = shown->text();
        format = shown->textFormat();
      }
      QTest::keyClicks(edit, QStringLiteral("s3cret word"));
      // Both cases type the same text first, so the cancelled one shows that typed words are not
      // handed back.
      QTest::keyClick(edit, c.accept ? Qt::Key_Return : Qt::Key_Escape);
    });
    std::u16string typed;
    // A server's question with markup in it is shown as the server wrote it.
    const bool answered = pelorn::ui::PromptText({nullptr, u"", u"<b>Passphrase</b> for key:", c.secret}, typed);
    EXPECT_EQ(answered, c.accept);
    // After Escape the result stays empty although the field held "s3cret word".
    EXPECT_EQ(typed, c.accept ? u"s3cret word" : u"");
    EXPECT_EQ(echo, c.secret ? QLineEdit::Password : QLineEdit::Normal);
    EXPECT_EQ(label, QStringLiteral("<b>Passphrase</b> for key:"));
    // With automatic detection Qt could take the tags for rich text and hide them; plain text
    // keeps them visible.
    EXPECT_EQ(format, Qt::PlainText);
  }
}

// A name from outside with markup in it is shown as the name it is, in either kind of box.
TEST(Prompts, RealMessageBoxesShowANameWithMarkupAsWritten) {
  const std::u16string name = u"\"<b>report</b>.txt\" exists already.";
  // False goes through AfxMessageBox, true through PromptChoice. Both have to show the name in the
  // same way.
  for (const bool choice : {false, true}) {
    SCOPED_TRACE(choice);
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    WhenModal([&](QWidget* window) {
      auto* box = qobject_cast<QMessageBox*>(window);
      ASSERT_NE(box, nullptr);
      shown = box->text();
      format = box->textFormat();
      // Escape closes either box: the plain one has a single button, and the choice names its
      // button 1 as the cancel button.
      QTest::keyClick(window, Qt::Key_Escape);
    });
    if (choice) {
      pelorn::ui::ChoiceRequest question;
      question.text = name;
      question.buttons = {u"&Replace", u"&Skip"};
      question.cancelButton = 1;
      pelorn::ui::PromptChoice(question);
    } else {
      AfxMessageBox(name, MB_OK);
    }
    EXPECT_EQ(shown, QStringLiteral("\"<b>report</b>.txt\" exists already."));
    EXPECT_EQ(format, Qt::PlainText);
  }
}

// The question of a copy meeting a taken name, as a person answers it: Enter takes the
// default button, Esc the cancel button, a click any other; the check box is read as left.
TEST(Prompts, RealChoiceBoxAnswersByEnterEscapeAndClickWithItsCheckBox) {
  enum class Press { Enter, Escape, ClickReplace };
  struct Case {
    Press press;
    bool tick;
    int button;
  };
  // Button numbers are positions in the question's list: Enter gives 1 (Skip), Escape gives 2
  // (Keep both), the click gives 0 (Replace).
  const Case cases[] = {{Press::Enter, false, 1}, {Press::Escape, true, 2}, {Press::ClickReplace, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.press));
    QStringList labels;
    QString checkLabel;
    WhenModal([&](QWidget* window) {
      auto* box = qobject_cast<QMessageBox*>(window);
      ASSERT_NE(box, nullptr);
      for (QAbstractButton* button : box->buttons()) labels << button->text();
      ASSERT_NE(box->checkBox(), nullptr);
      checkLabel = box->checkBox()->text();
      // Ticked before the answer, since the key or click closes the box. The tick is reported even
      // when the box is left by Escape.
      if (c.tick) box->checkBox()->setChecked(true);
      if (c.press == Press::Enter) QTest::keyClick(window, Qt::Key_Return);
      if (c.press == Press::Escape) QTest::keyClick(window, Qt::Key_Escape);
      if (c.press == Press::ClickReplace)
        for (QAbstractButton* button : box->buttons())
          if (button->text() == QStringLiteral("&Replace")) QTest::mouseClick(button, Qt::LeftButton);
    });
    pelorn::ui::ChoiceRequest question;
    question.text = u"\"a.txt\" exists in /srv already.";
    question.buttons = {u"&Replace", u"&Skip", u"&Keep both"};
    question.defaultButton = 1;
    question.cancelButton = 2;
    question.checkLabel = u"Do the &same for every other name";
    const pelorn::ui::ChoiceResult answer = pelorn::ui::PromptChoice(question);
    EXPECT_EQ(answer.button, c.button);
    EXPECT_EQ(answer.checked, c.tick);
    // Qt places buttons by platform style and not in the order given, so the labels are sorted
    // before they are compared.
    labels.sort();
    EXPECT_EQ(labels, (QStringList{QStringLiteral("&Keep both"), QStringLiteral("&Replace"), QStringLiteral("&Skip")}));
    EXPECT_EQ(checkLabel, QStringLiteral("Do the &same for every other name"));
  }
}

TEST(FileDialogs, OpenDialogReturnsOneAndEveryChosenFile) {
  ScriptedPrompts prompts;
  // The scripted answer stands in for a user choosing two files, so no real file dialog opens.
  prompts.AnswerFiles({u"/tmp/a.pln", u"/tmp/b.pln"});
  CFileOpenDlg dialog(nullptr, u"/tmp", u"pln", OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
  dialog.SetFilter(u"Sessions (*.pln)|*.pln|All Files (*.*)|*.*||");
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathNames(), (std::vector<std::u16string>{u"/tmp/a.pln", u"/tmp/b.pln"}));
  // With several files chosen, the single-name getter gives the first one, without its folder.
  EXPECT_EQ(dialog.GetFileName(), u"a.pln");
  ASSERT_EQ(prompts.Asked().size(), 1u);
  EXPECT_EQ(prompts.Asked()[0].file.defaultExt, u"pln");
  EXPECT_FALSE(prompts.Asked()[0].file.save);
  EXPECT_EQ(prompts.Asked()[0].file.title, u"Open File") << "a file dialog without a title of its own gets one";
}

TEST(FileDialogs, CancelledSaveDialogReturnsTwoAndNoPath) {
  ScriptedPrompts prompts;
  // An empty list of files is how the script says that the dialog was cancelled.
  prompts.AnswerFiles({});
  CFileSaveDlg dialog(nullptr, u"/tmp/Connection.log", u"log", 2052);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // The path suggested to the constructor must not come back as a result after cancelling.
  EXPECT_EQ(dialog.GetPathName(), u"");
  EXPECT_TRUE(prompts.Asked()[0].file.save);
  EXPECT_EQ(prompts.Asked()[0].file.title, u"Save File");
}

constexpr UINT kBrowseDialog = 9521;
constexpr int kIdFolder = 9522;
constexpr int kIdFile = 9523;
const pelorn::ui::DialogTemplate kTemplate{kBrowseDialog, u"Browse", [](CTemplateBuilder& b) {
  b.BrowseEdit(kIdFolder);
  b.BrowseEdit(kIdFile);
}};

TEST(BrowseEdits, FolderEditBrowsesThenNotifiesAndPlainEditLeavesBrowsingToTheDialog) {
  ScriptedPrompts prompts;
  // A single answer is enough, because just the folder edit asks a question.
  prompts.AnswerFolder(u"/srv/logs");
  CDialog dialog(kBrowseDialog);
  ASSERT_TRUE(dialog.Create(kBrowseDialog));
  CBrowseFolderEdit folder;
  CBrowseEdit file;
  ASSERT_TRUE(folder.SubclassDlgItem(kIdFolder, &dialog));
  ASSERT_TRUE(file.SubclassDlgItem(kIdFile, &dialog));
  std::vector<int> notified;
  // Handlers are connected before the clicks, and both record into one vector, so the order of the
  // notifications can be checked as well.
  dialog.OnControl(kIdFolder, BROWSE_EDIT_NOTIFICATION, [&] { notified.push_back(kIdFolder); });
  dialog.OnControl(kIdFile, BROWSE_EDIT_NOTIFICATION, [&] { notified.push_back(kIdFile); });
  for (int id : {kIdFolder, kIdFile}) {
    // Clicks the small button inside each edit, the way a user starts browsing.
    QTest::mouseClick(Control(dialog.GetSafeWidget(), id)->findChild<QToolButton*>(), Qt::LeftButton);
  }
  EXPECT_EQ(folder.GetWindowTextString(), u"/srv/logs");
  EXPECT_EQ(prompts.Asked()[0].folder.title, u"Choose a Folder");
  // Both edits notify the dialog after a click. The folder edit has then already put "/srv/logs"
  // in its field, while for the plain one the dialog does the browsing.
  EXPECT_EQ(notified, (std::vector<int>{kIdFolder, kIdFile}));
  EXPECT_EQ(prompts.Asked().size(), 1u) << "the plain browse edit asks nothing itself";
}
}  // namespace
