// The default English templates and texts of the Security, Update and Advanced pages, their
// dialogs and the options sheet's caption.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QWidget>

#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/TemplateBuilder.h>

namespace {

// Pairs string numbers with their default English texts. The bare numbers of the Advanced page
// have no constant in OptionsDialogIds.h, so a number changed here must be matched wherever it is
// used. Texts with %s or %d are formats: a new wording must keep the same placeholder, and the
// forms for one option or one history are separate entries because their wording differs.
const pelorn::DefaultStrings kStrings{
    {IDS_OPTIONS_CAPTION, u"Options"},
    {IDS_LOCK_TIME_INVALID, u"The lock time must be a whole number of at least 1."},
    {IDS_LOCK_TIME_CAPTION, u"Screen Lock"},
    {IDS_LOCK_PASSWORD_MISMATCH, u"The two passwords are not the same. Please type the password again."},
    {IDS_LOCK_PASSWORD_CAPTION, u"Screen Lock Password"},
    {IDS_LOCK_PASSWORD_NOT_SAVED,
     u"The screen lock password could not be protected, so the one stored before is kept. "
     u"Please set the password again."},
    {IDS_MASTER_WRONG, u"The current master password is not correct."},
    {IDS_MASTER_MISMATCH, u"The new password and its confirmation are not the same."},
    {IDS_MASTER_EMPTY, u"Please type the new master password."},
    {IDS_MASTER_NOT_SAVED, u"The master password could not be stored. The one stored before is kept."},
    {IDS_MASTER_DAMAGED,
     u"The stored master password cannot be read, so the current one cannot be checked. "
     u"Replace it with the new one?"},
    {IDS_MASTER_CAPTION, u"Master Password"},
    {IDS_MASTER_NOTE_SET, u"The master password protects the passwords saved with your sessions."},
    {IDS_MASTER_NOTE_CHANGE, u"Type the current master password, then the new one twice."},
    {IDS_EDITOR_NO_FILEPATH, u"The command-line options must contain %FILEPATH where the file name goes."},
    {IDS_EDITOR_NO_PATH, u"Please choose the program of the text editor."},
    {IDS_EDITOR_NO_NAME, u"Please enter the name of the text editor."},
    {IDS_SESSION_FOLDER_NOT_MOVED,
     u"The session folder could not be moved. The sessions stay in the folder used before."},
    // The groups and items of the Advanced page.
    {IDS_HISTORY_CLEAR_ONE, u"Clear the history \"%s\" now?"},
    {IDS_HISTORY_CLEAR_SEVERAL, u"Clear %d histories now?"},
    {IDS_ADV_RESET_QUESTION, u"Reset %d advanced options to their defaults?"},
    {IDS_ADV_RESET_QUESTION_ONE, u"Reset 1 advanced option to its default?"},
    {63536, u"Terminal"},
    {63537, u"Window"},
    // 63535, the sessions group, is the General page's list header too (its template gives it).
    {63539, u"Scripting"},
    {63538, u"Switch the input method to English on Esc"},
    {63553, u"Smart selection with the middle button"},
    {63566, u"Highlight found text in the scroll buffer"},
    {63567, u"True colour terminal"},
    {63570, u"Disable zoom with Ctrl and the wheel"},
    {63571, u"Print to the text editor"},
    {63526, u"New tab opens a local shell"},
    {63527, u"Minimise to the notification area"},
    {63528, u"Session tabs in full screen"},
    {63529, u"Scroll bar in full screen"},
    {63565, u"Title bar in full screen"},
    {63530, u"Cascade windows at the current size"},
    {63550, u"Start with the system"},
    {63551, u"Start minimised to the notification area"},
    {63525, u"Show the session list at start"},
    {63552, u"Alt opens the menu"},
    {63554, u"Show the session name when reconnecting"},
    {63540, u"Allow several sessions per tab"},
    {63531, u"Confirm before exiting"},
    {63532, u"Confirm before closing a connected session"},
    {63533, u"Return to a local shell when a session closes"},
    {63534, u"Clear the scroll buffer when a session closes"},
    {63556, u"Save sessions automatically"},
    {63557, u"Run as a single process"},
    {63558, u"Open SFTP in a tab"},
    {63559, u"Exit when every tab is closed"},
    {63563, u"Exit when the last tab is closed"},
    {63543, u"Double-click on a tab duplicates the SSH channel"},
    {63542, u"Use the installed Python for scripts"},
};

// Three groups, each closed before the next is opened, as is each row inside them. The numbers of
// the two check boxes and the lock time box come from the option list through OptionRowsOfPage.h;
// the buttons and the caption have theirs in OptionsDialogIds.h. The letters after "&" differ
// across the page, because Qt only moves the focus between controls that share one instead of
// pressing them.
const pelorn::ui::DialogTemplate kSecurity{IDD_OPTS_SECURITY, u"Security", [](CTemplateBuilder& b) {
  b.BeginGroup(u"Screen lock");
  b.Check(IDC_SEC_AUTO_LOCK, u"&Lock the terminal when it is idle");
  b.BeginRow();
  b.Static(IDC_SEC_LOCK_TIME_CAPTION, u"Idle &time before locking (minutes):");
  // The second argument limits the characters, as kEditorTextMaxChars does in the text editor
  // dialog, so 4 lets at most 9999 minutes be typed.
  b.Edit(IDC_SEC_LOCK_TIME, 4)->setMaximumWidth(80);
  b.Stretch();
  b.EndRow();
  b.BeginRow();
  b.Button(IDC_SEC_SET_PASSWORD, u"Set lock &password...");
  b.Stretch();
  b.EndRow();
  b.EndGroup();
  b.BeginGroup(u"Master password");
  // Labels that need not be found again share IDC_STATIC; a label with its own number, such as the
  // lock time caption, can be addressed.
  b.Static(IDC_STATIC, u"Protects the passwords saved with your sessions.");
  b.BeginRow();
  b.Button(IDC_SEC_MASTER_PASSWORD, u"&Master password...");
  b.Stretch();
  b.EndRow();
  b.EndGroup();
  b.BeginGroup(u"History");
  b.Check(IDC_SEC_CLEAR_ON_EXIT, u"Clear histories on e&xit");
  b.BeginRow();
  b.Button(IDC_SEC_CLEAR_HISTORY, u"&Clear histories now...");
  b.Stretch();
  b.EndRow();
  b.EndGroup();
  b.Stretch();
}};

// Both boxes take their limit from the same constant. With a shorter limit on the second box, a
// full-length password could not be confirmed.
const pelorn::ui::DialogTemplate kLockPassword{
    IDD_OPTS_SCREEN_LOCK_PASSWORD, u"Screen Lock Password", [](CTemplateBuilder& b) {
      b.BeginRow();
      b.Static(IDC_STATIC, u"&Password:");
      b.PasswordEdit(IDC_LOCK_PASSWORD)->setMaxLength(kLockPasswordMaxChars);
      b.EndRow();
      b.BeginRow();
      b.Static(IDC_STATIC, u"&Confirm password:");
      b.PasswordEdit(IDC_LOCK_PASSWORD_CONFIRM)->setMaxLength(kLockPasswordMaxChars);
      b.EndRow();
      // The 12 is written out in the text and must change together with kLockPasswordMaxChars.
      b.Static(IDC_STATIC, u"At most 12 characters.");
      b.OkCancel();
    }};

// Row i takes its check box and button numbers by adding i to the two first numbers: "Find" is row
// 2, so it has check box 4063, button 4073 and bit 4. The six bits add up to 63, which is
// kAllHistories.
const pelorn::ui::DialogTemplate kHistoryClear{IDD_OPTS_HISTORY_CLEAR, u"Clear Histories", [](CTemplateBuilder& b) {
  // The position of a name decides its bit, so reordering the names would label the boxes with the
  // wrong histories. A seventh row would need new numbers too: 4061 + 6 is 4067, already
  // IDC_HISTORY_ALL.
  static const char16_t* const kNames[kHistoryCount] = {
      u"&Address bar",  u"&Recent sessions", u"&Find",
      u"Compose &bar",  u"Compose &pane",    u"&Quick connect"};
  b.Static(IDC_STATIC, u"Choose the histories to clear:");
  for (int i = 0; i < kHistoryCount; ++i) {
    b.BeginRow();
    // The check box is kept for its text, which names the button below. The "&" is removed from a
    // copy, so the box keeps its access key while the button is announced as "Clear now: Find".
    QCheckBox* check = b.Check(IDC_HISTORY_CHECK_FIRST + i, kNames[i]);
    b.Stretch();
    // Six buttons of one text: a screen reader says which history each one clears.
    b.Button(IDC_HISTORY_CLEAR_FIRST + i, u"Clear now")
        ->setAccessibleName(pelorn::ui::Translated(u"Clear now: %1").arg(check->text().remove(QLatin1Char('&'))));
    b.EndRow();
  }
  b.Check(IDC_HISTORY_ALL, u"A&ll histories");
  b.OkCancel(u"Clear");
}};

// One template serves both setting and changing the password. The note, the current-password
// caption and its box have their own numbers so that they can be adapted to either case; the note
// starts with the wording of IDS_MASTER_NOTE_SET.
const pelorn::ui::DialogTemplate kMasterPassword{IDD_MASTER_PASSWORD, u"Master Password", [](CTemplateBuilder& b) {
  b.Static(IDC_MASTER_NOTE, u"The master password protects the passwords saved with your sessions.");
  b.BeginRow();
  b.Static(IDC_MASTER_CURRENT_CAPTION, u"C&urrent password:");
  b.PasswordEdit(IDC_MASTER_CURRENT);
  b.EndRow();
  b.BeginRow();
  b.Static(IDC_STATIC, u"&New password:");
  b.PasswordEdit(IDC_MASTER_NEW)->setMinimumWidth(220);
  b.EndRow();
  b.BeginRow();
  b.Static(IDC_STATIC, u"&Confirm new password:");
  b.PasswordEdit(IDC_MASTER_CONFIRM);
  b.EndRow();
  b.OkCancel();
}};

// The check box and interval have fixed numbers in OptionsDialogIds.h, while the number of the
// notices box comes from the option list.
const pelorn::ui::DialogTemplate kUpdate{IDD_OPTS_UPDATE, u"Update", [](CTemplateBuilder& b) {
  b.BeginGroup(u"Updates");
  b.Check(IDC_UPDATE_CHECK, u"&Check for a new version automatically");
  b.BeginRow();
  b.Static(IDC_UPDATE_INTERVAL_CAPTION, u"Check &every (days):");
  b.Edit(IDC_UPDATE_INTERVAL, 5)->setMaximumWidth(80);
  b.Stretch();
  b.EndRow();
  QLabel* note = b.Static(IDC_STATIC,
                          u"New versions are installed by your distribution's package manager; "
                          u"this check only tells you that one is out.");
  // Without wrapping, the label would ask for the width of its whole text on one line and stretch
  // the page.
  note->setWordWrap(true);
  b.EndGroup();
  b.BeginGroup(u"Notices");
  b.Check(IDC_UPDATE_NOTIFY, u"Show notices through the desktop's &notifications");
  b.EndGroup();
  b.Stretch();
}};

// The empty label only reserves the area for the option grid, which has a number of its own,
// IDC_ADV_GRID.
const pelorn::ui::DialogTemplate kAdvanced{IDD_OPTS_ADVANCED, u"Advanced", [](CTemplateBuilder& b) {
  QLabel* placeholder = b.Static(IDC_ADV_GRID_PLACEHOLDER, u"");
  placeholder->setAccessibleName(pelorn::ui::Translated(u"Options"));  // the grid's name
  placeholder->setMinimumSize(440, 320);
  // Expanding both ways gives the spare room to the grid area, so this page needs no closing
  // stretch as the Security and Update pages do.
  placeholder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  b.BeginRow();
  b.Button(IDC_ADV_RESET, u"&Reset to defaults");
  b.Stretch();
  b.Button(IDC_ADV_TEXT_EDITOR, u"&Text editor...");
  b.EndRow();
}};

// The program and name boxes are limited to kEditorTextMaxChars, while the options box is given no
// limit here.
const pelorn::ui::DialogTemplate kTextEditor{IDD_OPTS_TEXT_EDITOR, u"Text Editor", [](CTemplateBuilder& b) {
  b.Check(IDC_EDITOR_BUILT_IN, u"Use the &desktop's text editor");
  b.BeginGroup(u"Another program");
  b.BeginRow();
  b.Static(IDC_STATIC, u"&Program:");
  b.Edit(IDC_EDITOR_PATH, kEditorTextMaxChars)->setMinimumWidth(280);
  b.Button(IDC_EDITOR_BROWSE, u"&Browse...");
  b.EndRow();
  b.BeginRow();
  b.Static(IDC_STATIC, u"&Name:");
  b.Edit(IDC_EDITOR_NAME, kEditorTextMaxChars);
  b.EndRow();
  b.BeginRow();
  b.Static(IDC_STATIC, u"&Options:");
  b.Edit(IDC_EDITOR_OPTIONS);
  b.EndRow();
  // HasFilePathToken looks for this same token and the text of IDS_EDITOR_NO_FILEPATH names it, so
  // all three must change together.
  b.Static(IDC_STATIC, u"Write %FILEPATH where the file name goes.");
  b.EndGroup();
  b.OkCancel();
}};

}  // namespace
