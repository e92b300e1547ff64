/*
 * Builds an edit box with a browse button and handles the click. A click goes to OnBrowse when a
 * CBrowseEdit is attached to the box; its file and folder versions prompt, store the choice as the
 * text and then notify. With no such wrapper the click sends the notification directly.
 */
#include <pelorn/platform/ui/BrowseEdit.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include <pelorn/platform/ui/FileDlg.h>
#include <pelorn/platform/ui/detail/ControlWidgets.h>
#include <pelorn/platform/ui/detail/WidgetBridge.h>

using namespace pelorn::ui;
using namespace pelorn::ui::detail;

void CBrowseEdit::OnBrowse() { NotifyBrowsed(); }

void CBrowseEdit::NotifyBrowsed() {
  if (QWidget* w = GetSafeWidget()) NotifyCommand(w, BROWSE_EDIT_NOTIFICATION);
}

void CBrowseFileEdit::OnBrowse() {
  FileDialogRequest request;
  request.save = m_bSave;
  request.owner = GetParent();
  request.filter = m_strFilter;
  request.defaultExt = m_strDefExt;
  request.initialPath = GetWindowTextString();
  // Only the first path goes into the box, so choosing several files is masked out whatever
  // SetFlags was given.
  request.flags = m_dwFlags & ~OFN_ALLOWMULTISELECT;
  FileDialogResult result = PromptFiles(request);
  if (!result.ok) return;
  // The text is set before the notification, so a handler that reads the box finds the new path. A
  // cancelled prompt has already returned, with neither step done.
  SetWindowText(result.paths.front());
  NotifyBrowsed();
}

void CBrowseFolderEdit::OnBrowse() {
  FolderRequest request;
  request.owner = GetParent();
  request.title = m_strTitle;
  request.initialFolder = GetWindowTextString();
  std::u16string folder;
  if (!PromptFolder(request, folder)) return;
  SetWindowText(folder);
  NotifyBrowsed();
}

namespace pelorn::ui::detail {
QWidget* CreateBrowseEditWidget(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  auto* edit = new QLineEdit(box);
  edit->setObjectName(QStringLiteral("pelornEdit"));
  auto* button = new QToolButton(box);
  button->setObjectName(QStringLiteral("pelornBrowse"));
  button->setText(QStringLiteral("..."));
  // The button takes focus by the Tab key only; a mouse click leaves the focus where it was.
  button->setFocusPolicy(Qt::TabFocus);
  row->addWidget(edit, 1);
  row->addWidget(button);
  box->setFocusProxy(edit);
  // Qt emits textChanged for text set by code as well, so EN_CHANGE is not limited to typing.
  QObject::connect(edit, &QLineEdit::textChanged, box, [box] { NotifyCommand(box, EN_CHANGE); });
  QObject::connect(button, &QToolButton::clicked, box, [box] {
    // The wrapper is looked up at each click, so one attached after the widget was built is found
    // too.
    if (auto* browse = dynamic_cast<CBrowseEdit*>(Wrapper(box)))
      browse->OnBrowse();
    else
      NotifyCommand(box, BROWSE_EDIT_NOTIFICATION);
  });
  return box;
}
}  // namespace pelorn::ui::detail
