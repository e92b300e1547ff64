/*
 * Shows the warning boxes and discard questions of dialogs through AfxMessageBox;
 * ConfirmDiscardItems only picks the wording and leaves the asking to ConfirmDiscard.
 */
#include <pelorn/platform/ui/StandardMessages.h>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/FrameworkStrings.h>

using namespace pelorn::ui;

void ShowInvalidFileNameMessage() {
  AfxMessageBox(AfxLoadString(IDS_INVALID_FILENAME), MB_OK | MB_ICONWARNING);
}

void ShowInvalidIntRangeMessage(int value, int minimum, int maximum) {
  AfxMessageBox(csFmt(AfxLoadString(IDS_INVALID_RANGE), value, minimum, maximum),
                MB_OK | MB_ICONWARNING);
}

void ShowEnterUIntMessage() { AfxMessageBox(AfxLoadString(IDS_ENTER_UINT), MB_OK | MB_ICONWARNING); }

bool ConfirmDiscard(const std::u16string& question, void* owner) {
  // Only IDYES counts as consent; another answer keeps the data.
  return AfxMessageBox(question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, owner) == IDYES;
}

bool ConfirmDiscardItems(UINT oneText, UINT severalText, const std::vector<std::u16string>& names, void* owner) {
  // Without this return an empty list would take the plural text and ask about 0 entries.
  if (names.empty()) return false;
  // One name is shown itself; three names put the number 3 into `severalText`.
  const std::u16string question = names.size() == 1
                                      ? csFmt(AfxLoadString(oneText), names.front())
                                      : csFmt(AfxLoadString(severalText), static_cast<int>(names.size()));
  return ConfirmDiscard(question, owner);
}
