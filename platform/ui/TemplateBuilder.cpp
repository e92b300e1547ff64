/*
 * Builds a dialog's widget tree from a sequence of calls and works out from their order which text
 * names or describes which control. Methods that make a control create it under the innermost
 * parent and pass it to Place, which adds it to the innermost layout and decides what a waiting
 * static text belongs to; BeginGroup and OkCancel do their own registering. The stacks m_layouts
 * and m_parents hold the nesting, so Begin and End calls must pair up. The destructor settles the
 * last text and lines up the row labels, so the widgets must still exist when it runs.
 */
#include <pelorn/platform/ui/TemplateBuilder.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>
#include <map>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/FrameworkStrings.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/detail/ControlNames.h>
#include <pelorn/platform/ui/detail/ControlWidgets.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

using namespace pelorn::ui;
using namespace pelorn::ui::detail;

CTemplateBuilder::CTemplateBuilder(QWidget* root) : m_root(root) {
  auto* column = new QVBoxLayout(root);
  // The root's entries are the bottom of both stacks. With paired Begin and End calls they stay
  // there, so back() has an entry throughout.
  m_layouts.push_back(column);
  m_parents.push_back(root);
}

CTemplateBuilder::~CTemplateBuilder() {
  SettlePendingText();
  std::map<QBoxLayout*, int> widest;
  // A label that reserved room for a longer text it shows later keeps it.
  for (const auto& [column, label] : m_rowLabels)
    widest[column] = std::max({widest[column], label->sizeHint().width(), label->minimumWidth()});
  // This takes a second pass because a column's widest label is known only after the first. Labels
  // of 60 and 95 pixels in one column both get 95; rows held by another layout are measured apart.
  for (const auto& [column, label] : m_rowLabels) label->setMinimumWidth(widest[column]);
}

QWidget* CTemplateBuilder::Parent() const { return m_parents.back(); }

bool CTemplateBuilder::InRow() const {
  // Only the innermost layout counts: inside a column that was opened within a row this is false.
  return m_layouts.size() > 1 && m_layouts.back()->direction() == QBoxLayout::LeftToRight;
}

namespace {
// The one point where a template's inline texts meet the installed language.
QString TemplateText(const std::u16string& english) { return Translated(english); }

// A control that carries no text of its own, so a label names it.
bool HasOwnText(const QWidget* widget) {
  // Decided by type, not by the current text: push buttons, check boxes and radio buttons count
  // even when their text is empty, as an owner-drawn button's may be.
  return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QGroupBox*>(widget);
}
}  // namespace

void CTemplateBuilder::SettlePendingText() {
  QLabel* text = m_pendingLabel;
  m_pendingLabel = nullptr;
  // A text with a buddy is already a label and must not become a description as well.
  if (!text || text->buddy()) return;
  // A hint describes the control before it in its own group box only; the first text of a
  // group describes the group, one before any control the dialog.
  if (m_lastControl && m_lastControl->parentWidget() == text->parentWidget())
    DescribeWith(text, m_lastControl);
  else if (auto* group = qobject_cast<QGroupBox*>(text->parentWidget()))
    DescribeWith(text, group);
  else
    DescribeWith(text, m_root);
}

void CTemplateBuilder::Place(QWidget* widget, int id) {
  if (id != IDC_STATIC) SetControlId(widget, id);
  // Numbers start at 1 and rise with each call; group boxes and the OK/Cancel box draw from the
  // same counter.
  SetTemplateOrder(widget, ++m_order);
  ConnectStandardNotifications(widget);
  m_layouts.back()->addWidget(widget);
  // A label stops here, so it neither uses up the group's title nor settles a text. Static sets
  // the pending state itself once this returns.
  if (qobject_cast<QLabel*>(widget)) return;
  const bool ownText = HasOwnText(widget);
  // In a row the text labels whatever comes next, even a check box. Elsewhere it labels only a
  // control without its own text: a text above an edit box becomes its label, one above a check
  // box stays pending and is settled as a description below.
  if (m_pendingLabel && (m_pendingInRow || !ownText)) {
    LinkLabel(m_pendingLabel, widget, !ownText);
    m_pendingLabel = nullptr;
  } else if (!ownText && (qobject_cast<QRadioButton*>(m_lastPlaced) || qobject_cast<QCheckBox*>(m_lastPlaced))) {
    NameControl(widget, SpokenText(static_cast<QAbstractButton*>(m_lastPlaced)->text()));
  } else if (!ownText && m_unnamedGroup) {
    // A group box holding one unlabelled control (a list) names it.
    NameControl(widget, SpokenText(m_unnamedGroup->title()));
  }
  // The title can name only the first control of the group; a second one must not get the same
  // name.
  m_unnamedGroup = nullptr;
  // This has to run before m_lastControl changes, or a leftover text would describe the control
  // after it instead of the one before.
  SettlePendingText();
  m_lastPlaced = widget;
  // Push buttons are passed over, so in the order edit box, button, hint text, the hint describes
  // the edit box.
  if (!qobject_cast<QPushButton*>(widget)) m_lastControl = widget;
}

QLabel* CTemplateBuilder::Static(int id, const std::u16string& text) {
  // An earlier text that is still waiting becomes a description now, before the new one takes its
  // place.
  SettlePendingText();
  auto* label = new QLabel(TemplateText(text), Parent());
  // Must be read before Place, which adds the label and so makes the count at least 1.
  const bool opensRow = InRow() && m_layouts.back()->count() == 0;
  Place(label, id);
  if (opensRow) {
    // The label keeps its width; the control after it takes the rest of the row.
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The second layout from the top is the one that holds the row. Rows in the same column share
    // it as their key, which is how the destructor finds the labels to align.
    m_rowLabels.emplace_back(m_layouts[m_layouts.size() - 2], label);
  }
  // The text waits for what follows: a control it labels, or nothing (a hint or prompt).
  m_pendingLabel = label;
  m_pendingInRow = InRow();
  // Place returned early for the label, so this is set here. It keeps a check box before the text
  // from naming the control after it.
  m_lastPlaced = label;
  return label;
}

QLineEdit* CTemplateBuilder::Edit(int id, DWORD maxLength) {
  auto* edit = new QLineEdit(Parent());
  // 0 means no limit of the template's own: Qt's default stays.
  if (maxLength > 0) edit->setMaxLength(static_cast<int>(maxLength));
  Place(edit, id);
  return edit;
}

QLineEdit* CTemplateBuilder::PasswordEdit(int id) {
  QLineEdit* edit = Edit(id);
  edit->setEchoMode(QLineEdit::Password);
  return edit;
}

QPlainTextEdit* CTemplateBuilder::MultiLineEdit(int id) {
  auto* edit = new QPlainTextEdit(Parent());
  // Tab moves on to the next control instead of typing a tab character.
  edit->setTabChangesFocus(true);
  Place(edit, id);
  return edit;
}

QWidget* CTemplateBuilder::BrowseEdit(int id) {
  QWidget* browse = CreateBrowseEditWidget(Parent());
  Place(browse, id);
  return browse;
}

QCheckBox* CTemplateBuilder::Check(int id, const std::u16string& text) {
  auto* check = new QCheckBox(TemplateText(text), Parent());
  Place(check, id);
  return check;
}

QRadioButton* CTemplateBuilder::Radio(int id, const std::u16string& text, bool groupStart) {
  auto* radio = new QRadioButton(TemplateText(text), Parent());
  if (groupStart || !m_radioGroup) {
    // The first radio button opens a group even without `groupStart`. The group belongs to the
    // root and goes on across rows and group boxes until the next `groupStart`.
    m_radioGroup = new QButtonGroup(m_root);
    MarkRadioGroupStart(radio);
  }
  m_radioGroup->addButton(radio);
  Place(radio, id);
  return radio;
}

QComboBox* CTemplateBuilder::Combo(int id, bool editable) {
  auto* combo = new QComboBox(Parent());
  combo->setEditable(editable);
  // Pressing Enter in an editable box does not add the typed text to its list.
  combo->setInsertPolicy(QComboBox::NoInsert);
  Place(combo, id);
  return combo;
}

QPushButton* CTemplateBuilder::Button(int id, const std::u16string& text, bool isDefault) {
  auto* button = new QPushButton(TemplateText(text), Parent());
  // Qt would otherwise let a focused button in a dialog take over Enter from the default button.
  button->setAutoDefault(false);
  button->setDefault(isDefault);
  Place(button, id);
  return button;
}

QPushButton* CTemplateBuilder::OwnerDrawButton(int id, int width, int height) {
  QPushButton* button = CreateOwnerDrawButton(Parent());
  button->setFixedSize(width, height);
  Place(button, id);
  return button;
}

QSlider* CTemplateBuilder::Slider(int id, bool vertical) {
  auto* slider = new QSlider(vertical ? Qt::Vertical : Qt::Horizontal, Parent());
  slider->setTickPosition(QSlider::TicksBelow);
  Place(slider, id);
  return slider;
}

QProgressBar* CTemplateBuilder::Progress(int id) {
  auto* progress = new QProgressBar(Parent());
  progress->setTextVisible(false);
  progress->setRange(0, 100);
  progress->setValue(0);
  Place(progress, id);
  return progress;
}

QWidget* CTemplateBuilder::List(int id, DWORD style, int minHeight) {
  QWidget* list = CreateListWidget(Parent(), style);
  list->setMinimumHeight(minHeight);
  Place(list, id);
  return list;
}

QWidget* CTemplateBuilder::Control(int id, QWidget* widget) {
  // The new parent takes ownership and deletes the widget with itself.
  widget->setParent(Parent());
  Place(widget, id);
  return widget;
}

void CTemplateBuilder::BeginRow() {
  auto* row = new QHBoxLayout();
  // A row adds a layout but no parent widget. A text waiting from before the row is not settled
  // here, so it can still label the row's first control.
  m_layouts.back()->addLayout(row);
  m_layouts.push_back(row);
}

void CTemplateBuilder::EndRow() {
  if (m_layouts.size() > 1) m_layouts.pop_back();
  SettlePendingText();
}

void CTemplateBuilder::BeginColumn() {
  // A row label before the column stays pending: it names the column's first control.
  auto* column = new QVBoxLayout();
  column->setContentsMargins(0, 0, 0, 0);
  m_layouts.back()->addLayout(column);
  m_layouts.push_back(column);
}

void CTemplateBuilder::EndColumn() {
  // A hint line that ends the column describes the column's last control.
  SettlePendingText();
  if (m_layouts.size() > 1) m_layouts.pop_back();
}

void CTemplateBuilder::BeginGroup(const std::u16string& title, int id) {
  // A text in front of the group is settled first, so it cannot become the label of a control
  // inside.
  SettlePendingText();
  auto* group = new QGroupBox(TemplateText(title), Parent());
  if (id != IDC_STATIC) SetControlId(group, id);
  SetTemplateOrder(group, ++m_order);
  m_layouts.back()->addWidget(group);
  auto* column = new QVBoxLayout(group);
  m_layouts.push_back(column);
  m_parents.push_back(group);
  m_unnamedGroup = group;
}

void CTemplateBuilder::EndGroup() {
  SettlePendingText();
  // BeginGroup pushed onto both stacks, so both are popped. Only one layout goes, so rows and
  // columns opened inside must be ended before this call.
  if (m_parents.size() > 1) {
    m_parents.pop_back();
    m_layouts.pop_back();
  }
}

void CTemplateBuilder::Stretch() { m_layouts.back()->addStretch(1); }

void CTemplateBuilder::Space(int pixels) { m_layouts.back()->addSpacing(pixels); }

void CTemplateBuilder::OkCancel(const std::u16string& ok, const std::u16string& cancel) {
  // The buttons do not go through Place, so a text still waiting has to be settled here.
  SettlePendingText();
  auto* box = new QDialogButtonBox(Parent());
  SetTemplateOrder(box, ++m_order);
  QPushButton* okButton = box->addButton(
      ok.empty() ? ToQString(AfxLoadString(IDS_OK_BUTTON)) : TemplateText(ok), QDialogButtonBox::AcceptRole);
  QPushButton* cancelButton = box->addButton(
      cancel.empty() ? ToQString(AfxLoadString(IDS_CANCEL_BUTTON)) : TemplateText(cancel), QDialogButtonBox::RejectRole);
  // The identifiers go on the buttons, not on the box around them, because the buttons are what
  // send the commands.
  SetControlId(okButton, IDOK);
  SetControlId(cancelButton, IDCANCEL);
  okButton->setDefault(true);
  // The buttons send their commands; the box's own accept/reject signals are not used.
  ConnectStandardNotifications(okButton);
  ConnectStandardNotifications(cancelButton);
  m_layouts.back()->addWidget(box);
}
