// The prompt service of real people: Qt's message box, file, folder and colour dialogs.
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <algorithm>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/FileFilter.h>
#include <pelorn/platform/ui/FrameworkStrings.h>
#include <pelorn/platform/ui/Prompts.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/Wnd.h>
#include <pelorn/platform/ui/detail/ModalOwner.h>

namespace pelorn::ui {
namespace {
// The owner handle is read as a CWnd by dynamic_cast. A null handle, one that is no CWnd and a
// CWnd without a widget all give nullptr. Otherwise the result is the top-level window around the
// widget, so a prompt asked for by a single control is placed over its whole dialog.
QWidget* OwnerWidget(HWND owner) {
  auto* wnd = dynamic_cast<CWnd*>(owner);
  return wnd && wnd->GetSafeWidget() ? wnd->GetSafeWidget()->window() : nullptr;
}

// A message names what it is about (a file's name, a server's text) as written: its text is
// never read as markup, which would show another name or draw into the box.
void SetTitleAndText(QMessageBox& box, const std::u16string& title, const std::u16string& text) {
  box.setWindowTitle(ToQString(title));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQString(text));
}

// Each method builds its dialog on the stack, hands it to PlaceOver with the owner's window and
// blocks in exec() until the user answers. The class has no data members, so a prompt opened while
// another is up shares nothing with it.
class QtPrompts : public IPromptService {
 public:
  int MessageBox(HWND owner, const std::u16string& text, const std::u16string& caption,
                 UINT type) override {
    QMessageBox box;
    SetTitleAndText(box, caption, text);
    // `type` packs three choices: the low four bits pick the buttons, the next four the icon, and
    // MB_DEFMASK the default button. MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2 is 0x134: button
    // set 4, icon 0x30, second button.
    switch (type & 0xF0u) {
      case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
      case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
      case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
      case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
      default: break;
    }
    struct Choice {
      QMessageBox::StandardButton button;
      int answer;
    };
    // The order of the entries matters: the default button is picked by its position here. An
    // unlisted button set falls back to a lone OK, so the list is never empty.
    std::vector<Choice> choices;
    switch (type & 0x0Fu) {
      case MB_OKCANCEL: choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
      case MB_YESNO: choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
      case MB_YESNOCANCEL:
        choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
      default: choices = {{QMessageBox::Ok, IDOK}}; break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice& c : choices) buttons |= c.button;
    box.setStandardButtons(buttons);
    // MB_DEFBUTTON2 is 0x100, which shifts down to 1: No in a Yes/No box. A number past the last
    // button is cut to the last one, so a third default on an OK box gives index 0. The
    // subtraction cannot wrap because `choices` holds at least one entry.
    const size_t defaultAt = std::min<size_t>((type & MB_DEFMASK) >> 8, choices.size() - 1);
    box.setDefaultButton(choices[defaultAt].button);
    detail::PlaceOver(&box, OwnerWidget(owner));
    const int clicked = box.exec();
    for (const Choice& c : choices) {
      if (clicked == c.button) return c.answer;
    }
    // Closed without a button: Cancel where there is one, No for Yes/No, else OK.
    if ((type & 0x0Fu) == MB_YESNO) return IDNO;
    // Yes/No has returned above, so both remaining sets with more than one button contain Cancel.
    return choices.size() > 1 ? IDCANCEL : IDOK;
  }

  FileDialogResult ChooseFiles(const FileDialogRequest& request) override {
    QFileDialog dialog;
    dialog.setWindowTitle(ToQString(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (request.save) {
      dialog.setFileMode(QFileDialog::AnyFile);
      // The two flags have opposite senses: OFN_OVERWRITEPROMPT asks for the question, Qt's option
      // suppresses it. Without the flag an existing file is accepted with no question.
      dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & OFN_OVERWRITEPROMPT));
    } else {
      dialog.setFileMode((request.flags & OFN_ALLOWMULTISELECT) ? QFileDialog::ExistingFiles
                                                                : QFileDialog::ExistingFile);
    }
    QStringList filters;
    for (const FileFilter& f : ParseFileFilter(request.filter)) filters << ToQString(FormatNameFilter(f));
    // With no usable filter the list gets one "all files" entry, which then counts as filter 1 in
    // the result.
    if (filters.isEmpty()) filters << ToQString(AfxLoadString(IDS_ALL_FILES)) + QStringLiteral(" (*)");
    dialog.setNameFilters(filters);
    const std::u16string ext = CleanDefaultExtension(request.defaultExt);
    if (!ext.empty()) dialog.setDefaultSuffix(ToQString(ext));
    const QFileInfo initial(ToQString(request.initialPath));
    // An existing folder is opened as it is. Anything else, a file that does not exist yet
    // included, is split: "/data/a.txt" opens /data with a.txt filled in.
    if (!request.initialPath.empty()) {
      if (initial.isDir()) {
        dialog.setDirectory(initial.absoluteFilePath());
      } else {
        dialog.setDirectory(initial.absolutePath());
        dialog.selectFile(initial.fileName());
      }
    }
    detail::PlaceOver(&dialog, OwnerWidget(request.owner));
    FileDialogResult result;
    // Cancelling returns the result as it was constructed, with no paths added.
    if (dialog.exec() != QDialog::Accepted) return result;
    for (const QString& path : dialog.selectedFiles()) result.paths.push_back(FromQString(path));
    result.ok = !result.paths.empty();
    // Filters are numbered from 1 in the order of the request. The first gives 0 + 1 = 1, and a
    // selected filter that is not in the list gives -1 + 1 = 0.
    result.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return result;
  }

  // `folder` is written only when the result is true, so the caller's value survives a cancelled
  // dialog.
  bool BrowseFolder(const FolderRequest& request, std::u16string& folder) override {
    QFileDialog dialog;
    dialog.setWindowTitle(ToQString(request.title));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (!request.initialFolder.empty()) dialog.setDirectory(ToQString(request.initialFolder));
    detail::PlaceOver(&dialog, OwnerWidget(request.owner));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    folder = FromQString(dialog.selectedFiles().front());
    return true;
  }

  bool ChooseColor(const ColorRequest& request, COLORREF& color) override {
    // The colour goes across channel by channel because the layouts differ: a COLORREF keeps red
    // in its lowest byte, so RGB(255, 128, 0) is 0x000080FF, while Qt's packed colours keep blue
    // there.
    QColorDialog dialog(QColor(GetRValue(request.initial), GetGValue(request.initial),
                               GetBValue(request.initial)));
    detail::PlaceOver(&dialog, OwnerWidget(request.owner));
    if (dialog.exec() != QDialog::Accepted) return false;
    const QColor c = dialog.selectedColor();
    color = RGB(static_cast<unsigned>(c.red()), static_cast<unsigned>(c.green()),
                static_cast<unsigned>(c.blue()));
    return true;
  }

  bool AskText(const TextRequest& request, std::u16string& text) override {
    QInputDialog dialog;
    dialog.setWindowTitle(ToQString(request.title));
    // The label text has to be set before the loop below, which reaches only the labels that exist
    // by then.
    dialog.setLabelText(ToQString(request.label));
    // The question may come from outside (a server's login question): shown as written, never
    // read as markup that could draw a dialog of its own inside this one.
    for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
    dialog.setInputMode(QInputDialog::TextInput);
    if (request.secret) dialog.setTextEchoMode(QLineEdit::Password);
    detail::PlaceOver(&dialog, OwnerWidget(request.owner));
    const bool answered = dialog.exec() == QDialog::Accepted;
    // The answer is copied out before the next line empties the dialog. An empty answer confirmed
    // with OK still returns true; after a cancel `text` is unchanged.
    if (answered) text = FromQString(dialog.textValue());
    dialog.setTextValue(QString());  // the dialog keeps no copy of a secret
    return answered;
  }

  ChoiceResult AskChoice(const ChoiceRequest& request) override {
    QMessageBox box;
    SetTitleAndText(box, request.title, request.text);
    box.setIcon(QMessageBox::Question);
    // Kept in the order of the request. The box may arrange its buttons by role and platform, so
    // the answer is found by comparing pointers with this list, not by position on screen.
    std::vector<QPushButton*> buttons;
    for (std::size_t i = 0; i < request.buttons.size(); ++i) {
      const bool cancel = static_cast<int>(i) == request.cancelButton;
      buttons.push_back(box.addButton(ToQString(request.buttons[i]), cancel ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    }
    // An index outside the list, such as -1, sets no default button and leaves the choice to Qt.
    // The escape button below follows the same rule.
    if (request.defaultButton >= 0 && request.defaultButton < static_cast<int>(buttons.size()))
      box.setDefaultButton(buttons[static_cast<std::size_t>(request.defaultButton)]);
    if (request.cancelButton >= 0 && request.cancelButton < static_cast<int>(buttons.size()))
      box.setEscapeButton(buttons[static_cast<std::size_t>(request.cancelButton)]);
    if (!request.checkLabel.empty()) box.setCheckBox(new QCheckBox(ToQString(request.checkLabel), &box));
    detail::PlaceOver(&box, OwnerWidget(request.owner));
    box.exec();
    // The answer starts as the cancel index and is replaced only when a listed button was clicked,
    // so a box closed in another way reports cancel. The check box state is returned whichever
    // button was used; without a check label it is false.
    ChoiceResult result{request.cancelButton, box.checkBox() && box.checkBox()->isChecked()};
    for (std::size_t i = 0; i < buttons.size(); ++i)
      if (box.clickedButton() == buttons[i]) result.button = static_cast<int>(i);
    return result;
  }
};
}  // namespace

// The service is made on the first call and lives until the program ends. Callers share this one
// object and must not delete it.
IPromptService& QtPromptService() {
  static QtPrompts prompts;
  return prompts;
}
}  // namespace pelorn::ui
