#include <pelorn/platform/ui/Prompts.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ui/Wnd.h>
#include <pelorn/platform/ui/detail/ModalOwner.h>

namespace pelorn::ui {
namespace {
IPromptService* g_service = nullptr;

HWND OwnerHandle(HWND owner) {
  if (owner) return owner;
  return CWnd::FromWidget(detail::ModalOwnerWindow(static_cast<QWidget*>(nullptr)));
}
}  // namespace

IPromptService::~IPromptService() = default;

IPromptService* SetPromptService(IPromptService* service) {
  IPromptService* previous = g_service;
  g_service = service;
  return previous;
}

IPromptService& CurrentPromptService() { return g_service ? *g_service : QtPromptService(); }

std::u16string MessageBoxCaption() { return u"Pelorn"; }

int PromptMessageBox(HWND owner, const std::u16string& text, UINT type) {
  return PromptMessageBox(owner, text, std::u16string(), type);
}

int PromptMessageBox(HWND owner, const std::u16string& text, const std::u16string& caption, UINT type) {
  const HWND handle = OwnerHandle(owner);
  detail::ModalOwnerGuard guard(detail::ModalOwnerWindow(handle));
  return CurrentPromptService().MessageBox(handle, text, caption.empty() ? MessageBoxCaption() : caption, type);
}

FileDialogResult PromptFiles(const FileDialogRequest& request) {
  FileDialogRequest r = request;
  r.owner = OwnerHandle(request.owner);
  detail::ModalOwnerGuard guard(detail::ModalOwnerWindow(r.owner));
  return CurrentPromptService().ChooseFiles(r);
}

bool PromptFolder(const FolderRequest& request, std::u16string& folder) {
  FolderRequest r = request;
  r.owner = OwnerHandle(request.owner);
  detail::ModalOwnerGuard guard(detail::ModalOwnerWindow(r.owner));
  return CurrentPromptService().BrowseFolder(r, folder);
}

bool PromptColor(const ColorRequest& request, COLORREF& color) {
  ColorRequest r = request;
  r.owner = OwnerHandle(request.owner);
  detail::ModalOwnerGuard guard(detail::ModalOwnerWindow(r.owner));
  return CurrentPromptService().ChooseColor(r, color);
}

namespace {
// Routes the core's message boxes here while a QApplication exists.
struct MessageBoxRoute {
  MessageBoxRoute() {
    previous = pelorn::SetMessageBoxHandler([](const std::u16string& text, unsigned type, void* owner) {
      if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return Instance().previous ? Instance().previous(text, type, owner) : IDOK;
      }
      return PromptMessageBox(static_cast<HWND>(owner), text, type);
    });
  }
  static MessageBoxRoute& Instance();
  pelorn::MessageBoxHandler previous;
};
MessageBoxRoute& MessageBoxRoute::Instance() {
  static MessageBoxRoute route;
  return route;
}
// Installed when the library is loaded.
const bool kRouted = (MessageBoxRoute::Instance(), true);
}  // namespace
}  // namespace pelorn::ui
