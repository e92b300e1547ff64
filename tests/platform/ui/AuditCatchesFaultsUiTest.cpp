// The checks that every registered template goes through find the faults they are for: small
// templates that make each fault on purpose are audited here, in a program of their own, so
// the every-template check never sees them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPalette>
#include <QLineEdit>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <pelorn/options_dialog/AdvDialog.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/VirtualKeys.h>
#include <pelorn/platform/WindowMessages.h>
#include <pelorn/platform/ui/DialogSample.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/ListCtrl.h>
#include <pelorn/platform/ui/TemplateBuilder.h>

#include "support/ui/WindowAudit.h"

namespace {
using pelorn::test::AuditButtons;
using pelorn::test::AuditContrast;
using pelorn::test::AuditWindow;
using pelorn::test::OpenTemplate;

constexpr UINT kDiscardDialog = 9810;
constexpr int kResetButton = 9811;
constexpr int kNameEdit = 9812;
constexpr int kDeleteButton = 9813;
constexpr int kClearButton = 9814;
constexpr int kColourButton = 9815;
constexpr int kDefaultButton = 9816;

// Reset first in the tab order and focused at the start; Reset and Delete throw the name away
// without a word; Clear asks, but with Yes as the default; Default puts back the colour the
// swatch shows (its description) without a word.
const pelorn::ui::DialogTemplate kDiscard{kDiscardDialog, u"Discard", [](CTemplateBuilder& b) {
  b.Button(kResetButton, u"&Reset to defaults");
  b.BeginRow();
  b.Static(IDC_STATIC, u"&Name:");
  b.Edit(kNameEdit);
  b.EndRow();
  b.BeginRow();
  b.Button(kDeleteButton, u"&Delete");
  b.Button(kClearButton, u"C&lear");
  b.EndRow();
  b.BeginRow();
  b.Button(kColourButton, u"Colo&ur");
  b.Button(kDefaultButton, u"De&fault");
  b.EndRow();
  b.OkCancel();
}};

class CDiscardDlg : public CAdvDialog {
 public:
  CDiscardDlg() : CAdvDialog(kDiscardDialog) {
    OnControl(kResetButton, BN_CLICKED, [this] { SetDlgItemText(kNameEdit, u"default"); });
    OnControl(kDeleteButton, BN_CLICKED, [this] { SetDlgItemText(kNameEdit, u""); });
    OnControl(kClearButton, BN_CLICKED, [this] {
      if (AfxMessageBox(u"Clear the name?", MB_YESNO | MB_ICONWARNING, GetSafeHwnd()) == IDYES)
        SetDlgItemText(kNameEdit, u"");
    });
    OnControl(kDefaultButton, BN_CLICKED, [this] { ShowColour(QStringLiteral("#204080")); });
  }
  BOOL OnInitDialog() override {
    CAdvDialog::OnInitDialog();
    ShowColour(QStringLiteral("#ff0000"));
    SetDlgItemText(kNameEdit, u"build-server");
    GotoDlgCtrl(GetDlgItem(kResetButton));
    return FALSE;
  }

 private:
  void ShowColour(const QString& colour) {
    if (CWnd* swatch = GetDlgItem(kColourButton)) swatch->GetSafeWidget()->setAccessibleDescription(colour);
  }
};
const pelorn::ui::DialogSample kDiscardSample{kDiscardDialog, [] { return std::make_unique<CDiscardDlg>(); }};

constexpr UINT kEnterDialog = 9820;
constexpr int kFolderEdit = 9821;

// A dialog that takes Enter as OK wherever the focus is, the browse button's too.
const pelorn::ui::DialogTemplate kEnter{kEnterDialog, u"Enter", [](CTemplateBuilder& b) {
  b.BeginRow();
  b.Static(IDC_STATIC, u"&Folder:");
  b.BrowseEdit(kFolderEdit);
  b.EndRow();
  b.OkCancel();
}};

class CEnterIsOkDlg : public CAdvDialog {
 public:
  CEnterIsOkDlg() : CAdvDialog(kEnterDialog) {}
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
      OnOK();
      return TRUE;
    }
    return CAdvDialog::PreTranslateMessage(pMsg);
  }
};
const pelorn::ui::DialogSample kEnterSample{kEnterDialog, [] { return std::make_unique<CEnterIsOkDlg>(); }};

bool Has(const std::vector<std::string>& faults, const std::string& fault) {
  return std::find(faults.begin(), faults.end(), fault) != faults.end();
}

TEST(AuditCatchesFaults, ADestructiveButtonAtTheFirstFocusOrWithoutANoDefaultQuestion) {
  const std::vector<std::string> faults = AuditButtons(kDiscardDialog);
  const std::string where = "template 9810 (Discard): ";
  EXPECT_TRUE(Has(faults, where + "the first focus is on control 9811 (QPushButton \"&Reset to defaults\"), not on "
                                  "the first input control control 9812 (QLineEdit) (a stray Enter there acts at once)"));
  EXPECT_TRUE(Has(faults, where + "control 9811 (QPushButton \"&Reset to defaults\") throws data away without asking first"));
  EXPECT_TRUE(Has(faults, where + "control 9813 (QPushButton \"&Delete\") throws data away without asking first"));
  EXPECT_TRUE(Has(faults, where + "the question of control 9814 (QPushButton \"C&lear\") (\"Clear the name?\") has Yes, "
                                  "not No, as its default"));
  EXPECT_TRUE(Has(faults, where + "control 9816 (QPushButton \"De&fault\") throws data away without asking first"));
}

TEST(AuditCatchesFaults, EnterOnABrowseButtonThatClosesTheDialog) {
  const std::vector<std::string> faults = AuditButtons(kEnterDialog);
  EXPECT_TRUE(Has(faults, "template 9820 (Enter): Enter on control 9821 (QToolButton \"...\") closed the window "
                          "instead of pressing the button"));
}

constexpr UINT kNamesDialog = 9830;
constexpr int kDotsButton = 9831;
constexpr int kHostEdit = 9832;
constexpr int kTakenText = 9833;
constexpr int kPortEdit = 9834;
constexpr int kFilesList = 9836;

// A button read as "...", a box described by a warning that is hidden, a box described by
// the text of another group, a list with a column without a header and without text.
const pelorn::ui::DialogTemplate kNames{kNamesDialog, u"Names", [](CTemplateBuilder& b) {
  b.BeginRow();
  b.Static(IDC_STATIC, u"&Host:");
  b.Edit(kHostEdit);
  b.Button(kDotsButton, u"...");
  b.EndRow();
  b.Static(kTakenText, u"This host is already listed.");
  b.BeginGroup(u"Connection");
  b.BeginRow();
  b.Static(IDC_STATIC, u"&Port:");
  QWidget* port = b.Edit(kPortEdit);
  b.EndRow();
  b.EndGroup();
  b.BeginGroup(u"Files");
  QLabel* note = b.Static(IDC_STATIC, u"The files of the session.");
  b.List(kFilesList, LVS_REPORT);
  b.EndGroup();
  b.OkCancel();
  // A description as a framework without the rules would give it.
  port->setAccessibleDescription(note->text());
}};

class CNamesDlg : public CAdvDialog {
 public:
  CNamesDlg() : CAdvDialog(kNamesDialog) {}
  BOOL OnInitDialog() override {
    CAdvDialog::OnInitDialog();
    GetDlgItem(kTakenText)->ShowWindow(SW_HIDE);
    // The hidden warning still read with the box, as a framework without the rules reads it.
    GetDlgItemWidget(kHostEdit)->setAccessibleDescription(QStringLiteral("This host is already listed."));
    if (m_files.SubclassDlgItem(kFilesList, this)) {
      m_files.InsertColumn(0, u"File", LVCFMT_LEFT, 120);
      m_files.InsertColumn(1, u"", LVCFMT_LEFT, 60);
      m_files.InsertItem(0, u"notes.txt");
    }
    return TRUE;
  }
  CListCtrl m_files;
};
const pelorn::ui::DialogSample kNamesSample{kNamesDialog, [] { return std::make_unique<CNamesDlg>(); }};

TEST(AuditCatchesFaults, NamesOfNoWordAndDescriptionsFromHiddenTextsOrOtherGroups) {
  std::vector<std::string> faults;
  OpenTemplate(kNamesDialog, [&](QWidget* window, const std::string& where) { faults = AuditWindow(window, where); });
  const std::string where = "template 9830 (Names): ";
  EXPECT_TRUE(Has(faults, where + "control 9831 (QPushButton \"...\") is read as \"...\", which says nothing"));
  EXPECT_TRUE(Has(faults, where + "control 9832 (QLineEdit) is described by the hidden text \"This host is already listed.\""));
  EXPECT_TRUE(Has(faults, where + "control 9834 (QLineEdit) is described by \"The files of the session.\", a text of "
                                  "another group"));
  EXPECT_TRUE(Has(faults, where + "control 9836 (QTreeView) has a column header read as \"\""));
  EXPECT_TRUE(Has(faults, where + "control 9836 (QTreeView) reads column 2 as empty in every row"));
}

constexpr UINT kDimDialog = 9840;
constexpr int kDimText = 9841;
constexpr int kDimCheck = 9842;

// A text, and the box of a check box, drawn in colours close to what is behind them.
const pelorn::ui::DialogTemplate kDim{kDimDialog, u"Dim", [](CTemplateBuilder& b) {
  QLabel* text = b.Static(kDimText, u"Near-black text on dark grey");
  QCheckBox* check = b.Check(kDimCheck, u"&Keep");
  b.OkCancel();
  QPalette dim = text->palette();
  dim.setColor(QPalette::Window, QColor(0x28, 0x28, 0x28));
  dim.setColor(QPalette::WindowText, QColor(0x03, 0x03, 0x03));
  text->setPalette(dim);
  text->setAutoFillBackground(true);
  QPalette pale = check->palette();
  pale.setColor(QPalette::Base, QColor(0xff, 0xff, 0xff));
  pale.setColor(QPalette::Text, QColor(0xf4, 0xf4, 0xf4));
  check->setPalette(pale);
}};

bool HasStart(const std::vector<std::string>& faults, const std::string& start) {
  return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.rfind(start, 0) == 0; });
}

TEST(AuditCatchesFaults, TextsAndBoxesThatDoNotStandOutFromTheirBackground) {
  std::vector<std::string> faults;
  OpenTemplate(kDimDialog, [&](QWidget* window, const std::string& where) { faults = AuditContrast(window, where); });
  const std::string where = "template 9840 (Dim): ";
  EXPECT_TRUE(HasStart(faults, where + "the text of control 9841 (QLabel \"Near-black text on dark grey\") has a "
                                       "contrast of 1.4:1 (#030303 on #282828), below 4.5:1"));
  EXPECT_TRUE(HasStart(faults, where + "the box of control 9842 (QCheckBox \"&Keep\") has a contrast of"));
  EXPECT_FALSE(HasStart(faults, where + "the text of control 9842"));
}
}  // namespace
