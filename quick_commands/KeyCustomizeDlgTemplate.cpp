// The default English template 404 of the quick command and key customisation dialog, and its
// texts.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSizePolicy>
#include <algorithm>

#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/AppScale.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/TemplateBuilder.h>
#include <pelorn/platform/ui/detail/ControlNames.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>
#include <pelorn/quick_commands/KeyCustomizeDialogIds.h>

namespace {

const pelorn::DefaultStrings kStrings{
    {IDS_KC_CAPTION_COMMAND, u"Co&mmand:"},
    {IDS_KC_CAPTION_TEXT, u"Te&xt to send:"},
    {IDS_KC_CAPTION_PATH, u"&Path:"},
    {IDS_KC_CHOOSE_COMMAND, u"Please choose the menu command to run."},
    {IDS_KC_BAR_IN_PATH, u"A key's script or program path cannot contain \"|\". Please choose another path."},
    {IDS_KC_SEMICOLON_IN_DESCRIPTION,
     u"A key's description cannot contain \";\". Please change the description."},
    {IDS_KC_SCRIPT_FILTER, u"Scripts (*.py;*.js;*.vbs;*.sh)|*.py;*.js;*.vbs;*.sh|All Files (*.*)|*.*||"},
    {IDS_KC_TEXT_FILE_FILTER, u"Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"},
    {IDS_KC_ICON_PREVIEW, u"Icon preview"},
    {IDS_KC_TITLE_KEY, u"Customise Key"},
    {IDS_KC_TITLE_ADD_BUTTON, u"Add Quick Button"},
    {IDS_KC_TITLE_EDIT_BUTTON, u"Edit Quick Button"},
    {IDS_KC_LABEL_CAPTION, u"&Label:"},
    {IDS_KC_FIRST_ICON + 0, u"Default icon of the action"},
    {IDS_KC_FIRST_ICON + 1, u"Star"},
    {IDS_KC_FIRST_ICON + 2, u"Heart"},
    {IDS_KC_FIRST_ICON + 3, u"Flag"},
    {IDS_KC_FIRST_ICON + 4, u"Lightning"},
    {IDS_KC_FIRST_ICON + 5, u"Diamond"},
    {IDS_KC_FIRST_ICON + 6, u"Circle"},
    {IDS_KC_FIRST_ICON + 7, u"Square"},
    {IDS_KC_FIRST_ICON + 8, u"Triangle"},
    {IDS_KC_FIRST_ICON + 9, u"Plus"},
    {IDS_KC_FIRST_DEST + 0, u"Current session"},
    {IDS_KC_FIRST_DEST + 1, u"Sessions of the current tab group"},
    {IDS_KC_FIRST_DEST + 2, u"Visible sessions"},
    {IDS_KC_FIRST_DEST + 3, u"All sessions of this window"},
    {IDS_KC_FIRST_DEST + 4, u"All sessions of every window"},
    {IDS_KC_FIRST_DEST + 5, u"Connected sessions"},
};

// A caption beside a tall control stands level with the control's first line.
void AlignWithFirstLine(QLabel* caption) {
  caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int lineBox = QLineEdit().sizeHint().height();
  caption->setContentsMargins(0, std::max(0, (lineBox - caption->sizeHint().height()) / 2), 0, 0);
}

// A caption as an accessible name: without its mnemonic mark and colon.
QString NameOf(unsigned caption) {
  QString name = QString::fromStdU16String(AfxLoadString(caption));
  name.remove(QLatin1Char('&'));
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  return name;
}

QPlainTextEdit* Lines(QPlainTextEdit* edit, int lines) {
  const QFontMetrics metrics(edit->font());
  edit->setMinimumHeight(metrics.lineSpacing() * lines + 2 * (edit->frameWidth() + 4));
  edit->setMinimumWidth(GetAppScaleSize(340));
  edit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  return edit;
}

const pelorn::ui::DialogTemplate kTemplate{
    IDD_KEY_CUSTOMIZE, u"Customise", [](CTemplateBuilder& b) {
      // The label of a quick button, or the key being customised.
      b.BeginRow();
      b.Static(IDC_KC_LABEL_CAPTION, u"Key:");
      b.Edit(IDC_KC_LABEL);
      b.Static(IDC_KC_KEY, u"")->setTextInteractionFlags(Qt::TextSelectableByMouse);
      b.EndRow();
      b.BeginRow();
      b.Static(IDC_STATIC, u"Action &kind:");
      b.Combo(IDC_KC_KIND);
      b.EndRow();

      // The action: one field at a time, by kind.
      b.BeginRow();
      QLabel* action = b.Static(IDC_KC_ACTION_CAPTION, u"Co&mmand:");
      // The caption changes with the kind: the row labels get room for the longest, so the
      // field lines up with the others in every kind.
      int widestCaption = 0;
      for (unsigned caption : {IDS_KC_CAPTION_COMMAND, IDS_KC_CAPTION_TEXT, IDS_KC_CAPTION_PATH}) {
        action->setText(QString::fromStdU16String(AfxLoadString(caption)));
        widestCaption = std::max(widestCaption, action->sizeHint().width());
      }
      action->setText(QString::fromStdU16String(AfxTranslateText(u"Co&mmand:")));
      action->setMinimumWidth(widestCaption);
      b.BeginColumn();
      b.BeginRow();
      QComboBox* commands = b.Combo(IDC_KC_COMMAND);
      // Never narrower than its longest name, which the identifier beside it must not cut.
      commands->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      commands->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      QLabel* commandId = b.Static(IDC_KC_COMMAND_ID, u"");
      commandId->setTextInteractionFlags(Qt::TextSelectableByMouse);
      commandId->setMinimumWidth(GetAppScaleSize(150));
      b.EndRow();
      // The path before the text, so that the text's hint line comes right after the text.
      QWidget* path = b.BrowseEdit(IDC_KC_PATH);
      pelorn::ui::detail::NameControl(path, NameOf(IDS_KC_CAPTION_PATH));
      QPlainTextEdit* text = Lines(b.MultiLineEdit(IDC_KC_TEXT), 4);
      pelorn::ui::detail::NameControl(text, NameOf(IDS_KC_CAPTION_TEXT));
      b.Static(IDC_KC_TEXT_HINT, u"%HOSTNAME in the text is sent as the session's host name.");
      b.EndColumn();
      b.EndRow();
      AlignWithFirstLine(action);
      b.BeginRow();
      b.Static(IDC_KC_PARAMETER_CAPTION, u"P&arameters:");
      b.Edit(IDC_KC_PARAMETER);
      b.EndRow();

      // How a quick button looks and where its action goes.
      b.BeginRow();
      b.Static(IDC_KC_ICON_CAPTION, u"&Icon:");
      QComboBox* icons = b.Combo(IDC_KC_ICON);
      icons->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      icons->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      QPushButton* preview = b.Button(IDC_KC_ICON_PREVIEW, u"");
      const int side = QLineEdit().sizeHint().height();
      preview->setFixedSize(side + GetAppScaleSize(6), side);
      preview->setFocusPolicy(Qt::NoFocus);
      pelorn::ui::detail::NameControl(preview, NameOf(IDS_KC_ICON_PREVIEW));
      b.Space(GetAppScaleSize(12));
      b.Static(IDC_KC_DEST_CAPTION, u"&Destination:");
      QComboBox* destinations = b.Combo(IDC_KC_DEST);
      destinations->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      destinations->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
      b.EndRow();

      b.BeginRow();
      QLabel* description = b.Static(IDC_STATIC, u"D&escription:");
      Lines(b.MultiLineEdit(IDC_KC_DESCRIPTION), 3);
      b.EndRow();
      AlignWithFirstLine(description);

      b.Space(GetAppScaleSize(4));
      b.BeginRow();
      b.Space(0);  // the warning is no row label: the labels above keep their own width
      QLabel* inUse = b.Static(IDC_KC_LABEL_IN_USE, u"This label is already used by another button.");
      b.OkCancel();
      b.EndRow();
      // The warning is about the label box (and describes it only while it shows).
      if (QWidget* label = pelorn::ui::detail::FindControl(b.Root(), IDC_KC_LABEL))
        pelorn::ui::detail::DescribeWith(inUse, label);
    }};

}  // namespace
