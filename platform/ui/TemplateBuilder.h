#pragma once
// What a dialog template builder uses: each call creates one control with its identifier,
// connects its notifications and places it in the current layout (a column by default;
// rows and group boxes nest). The tab order is the order of the calls. What a screen reader
// says comes from the texts around a control:
// - a static text followed by a control in the same row, or by a control without a text of
//   its own (edit, combo, list, slider) anywhere, is that control's label: its mnemonic
//   moves the focus there and its text is the control's accessible name;
// - a box right after a radio button or check box is named by that button's text, an
//   unlabelled control that opens a group box by the group's title;
// - a static text after a control of the same group box that labels nothing is that
//   control's description (a hint line); as the first text of a group box it describes the
//   group, before any control the dialog (its prompt). A hidden or disabled text describes
//   nothing while it is so.
#include <QBoxLayout>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/WinTypes.h>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QCheckBox;
class QRadioButton;
class QComboBox;
class QPushButton;
class QSlider;
class QProgressBar;
class QGroupBox;

// The identifier of static texts that nothing addresses.
inline constexpr int IDC_STATIC = -1;

// List control styles (view styles and options of a list control in a template).
inline constexpr DWORD LVS_ICON = 0x0000;
inline constexpr DWORD LVS_REPORT = 0x0001;
inline constexpr DWORD LVS_SMALLICON = 0x0002;
inline constexpr DWORD LVS_LIST = 0x0003;
inline constexpr DWORD LVS_TYPEMASK = 0x0003;
inline constexpr DWORD LVS_SINGLESEL = 0x0004;
inline constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
inline constexpr DWORD LVS_EDITLABELS = 0x0200;
inline constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;

class PELORN_API CTemplateBuilder {
 public:
  // Builds into `root` (which gets a column layout).
  explicit CTemplateBuilder(QWidget* root);
  // Gives the labels that open the rows of one column the same width, so that their
  // controls line up.
  ~CTemplateBuilder();
  CTemplateBuilder(const CTemplateBuilder&) = delete;
  CTemplateBuilder& operator=(const CTemplateBuilder&) = delete;
  QWidget* Root() const { return m_root; }

  QLabel* Static(int id, const std::u16string& text);
  QLineEdit* Edit(int id, DWORD maxLength = 0);
  QLineEdit* PasswordEdit(int id);
  QPlainTextEdit* MultiLineEdit(int id);
  // An edit box with a browse button ("...") at its right.
  QWidget* BrowseEdit(int id);
  QCheckBox* Check(int id, const std::u16string& text);
  // `groupStart` begins a new radio group; the following radios belong to it.
  QRadioButton* Radio(int id, const std::u16string& text, bool groupStart = false);
  // A drop-down list (`editable` false) or a combo box with an edit field.
  QComboBox* Combo(int id, bool editable = false);
  QPushButton* Button(int id, const std::u16string& text, bool isDefault = false);
  // A push button whose face the dialog draws (OnDrawItem) or its wrapper (DrawItem).
  QPushButton* OwnerDrawButton(int id, int width = 40, int height = 22);
  QSlider* Slider(int id, bool vertical = false);
  QProgressBar* Progress(int id);
  // A list control with LVS_* styles.
  QWidget* List(int id, DWORD style = LVS_REPORT, int minHeight = 120);
  // Any widget made elsewhere, given an identifier and placed.
  QWidget* Control(int id, QWidget* widget);

  void BeginRow();
  void EndRow();
  // A column inside a row: the controls of one field stacked under each other (a field whose
  // controls the dialog shows one at a time, with what belongs under them). A row label
  // before it names the column's first control.
  void BeginColumn();
  void EndColumn();
  void BeginGroup(const std::u16string& title, int id = IDC_STATIC);
  void EndGroup();
  void Stretch();
  void Space(int pixels);
  // The button row of a dialog: OK (IDOK, default) and Cancel (IDCANCEL) at the right; empty
  // texts take the framework's strings.
  void OkCancel(const std::u16string& ok = u"", const std::u16string& cancel = u"");

 private:
  void Place(QWidget* widget, int id);
  QWidget* Parent() const;
  bool InRow() const;
  // A static text that labels nothing describes the control before it, or the dialog.
  void SettlePendingText();

  QWidget* m_root;
  std::vector<QBoxLayout*> m_layouts;
  std::vector<QWidget*> m_parents;
  QLabel* m_pendingLabel = nullptr;
  bool m_pendingInRow = false;
  // The last control placed that is no push button (a hint line describes it), and the
  // last widget placed (a radio button or check box names the box after it).
  QWidget* m_lastControl = nullptr;
  QWidget* m_lastPlaced = nullptr;
  int m_order = 0;
  // A group box whose first control is still to come.
  QGroupBox* m_unnamedGroup = nullptr;
  // The label that opens each row, with the layout holding the row.
  std::vector<std::pair<QBoxLayout*, QLabel*>> m_rowLabels;
  class QButtonGroup* m_radioGroup = nullptr;
};
