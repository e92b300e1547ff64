/*
 * Runs the modal dialog that sets or changes the master password. ZrRunSetMasterPw opens the store
 * on the data folder and lends it to the dialog. Whether a password is being changed is settled
 * once, in the constructor, and then governs the note, the visibility of the current-password box
 * and the check in OnOK. The dialog ends with IDOK only after the store has taken the new
 * password, so a refusal leaves it open for another try.
 */
#include <pelorn/options_dialog/MasterPasswordDlg.h>

#include <pelorn/options_dialog/OptionsDialogIds.h>
#include <pelorn/platform/MasterPasswordStore.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/SecretText.h>
#include <pelorn/platform/ui/Dialog.h>
#include <pelorn/platform/ui/Prompts.h>
#include <pelorn/settings/DataFolder.h>

namespace {
// Asks for the current master password (when one is set) and the new one twice; OK stores
// the new verifier. Every typed text is wiped when the dialog goes.
class CMasterPasswordDlg : public CDialog {
 public:
  // The store is held by reference and must outlive the dialog; the caller declares it first for
  // that reason.
  CMasterPasswordDlg(CWnd* parent, pelorn::MasterPasswordStore& store)
      : CDialog(IDD_MASTER_PASSWORD, parent), m_store(store), m_bChange(store.IsSet()) {}
  ~CMasterPasswordDlg() override {
    pelorn::WipeText(m_strCurrent);
    pelorn::WipeText(m_strNew);
    pelorn::WipeText(m_strConfirm);
  }

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_MASTER_NOTE, AfxLoadString(m_bChange ? IDS_MASTER_NOTE_CHANGE : IDS_MASTER_NOTE_SET));
    // Setting the first one asks for nothing else.
    for (int id : {IDC_MASTER_CURRENT_CAPTION, IDC_MASTER_CURRENT}) {
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(m_bChange ? SW_SHOW : SW_HIDE);
    }
    return TRUE;
  }

  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MASTER_CURRENT, m_strCurrent);
    DDX_Text(pDX, IDC_MASTER_NEW, m_strNew);
    DDX_Text(pDX, IDC_MASTER_CONFIRM, m_strConfirm);
  }

  void OnOK() override {
    if (!UpdateData(TRUE)) return;
    if (m_bChange) {
      switch (m_store.Check(m_strCurrent)) {
        case pelorn::MasterPasswordCheck::Mismatch:
          Refuse(IDS_MASTER_WRONG, IDC_MASTER_CURRENT);
          return;
        case pelorn::MasterPasswordCheck::Damaged:
          // It can be checked no more; only a new one can take its place.
          if (Ask(IDS_MASTER_DAMAGED, MB_OKCANCEL | MB_ICONWARNING) != IDOK) return;
          break;
        // A mismatch or a declined replacement has returned by now; other results go on to the
        // checks of the new password.
        default:
          break;
      }
    }
    // Tested before the comparison, because two empty boxes would match each other.
    if (m_strNew.empty()) return Refuse(IDS_MASTER_EMPTY, IDC_MASTER_NEW);
    if (m_strNew != m_strConfirm) return Refuse(IDS_MASTER_MISMATCH, IDC_MASTER_CONFIRM);
    // The dialog stays open after a failed store, so the user can try again or cancel.
    if (!m_store.Set(m_strNew)) {
      Ask(IDS_MASTER_NOT_SAVED, MB_OK | MB_ICONERROR);
      return;
    }
    EndDialog(IDOK);
  }

 private:
  int Ask(unsigned text, UINT type) {
    return pelorn::ui::PromptMessageBox(GetSafeHwnd(), AfxLoadString(text), AfxLoadString(IDS_MASTER_CAPTION), type);
  }
  // Returns void so that OnOK can leave with it in one statement. The focus moves after the
  // message box has closed.
  void Refuse(unsigned text, int focus) {
    Ask(text, MB_OK | MB_ICONWARNING);
    if (CWnd* box = GetDlgItem(focus)) GotoDlgCtrl(box);
  }

  pelorn::MasterPasswordStore& m_store;
  bool m_bChange;
  std::u16string m_strCurrent;
  std::u16string m_strNew;
  std::u16string m_strConfirm;
};
}  // namespace

int ZrRunSetMasterPw(CWnd* pParent) {
  pelorn::MasterPasswordStore store(AfxGetDataFolderPath());
  CMasterPasswordDlg dialog(pParent, store);
  return dialog.DoModal() == IDOK ? 1 : 0;
}
