/*
 * Passes each prompt to the current service after settling the owner window and, where the request
 * has one, an empty title. The Prompt* functions share one path: resolve the owner, hold a
 * ModalOwnerGuard, then call the service. A second part connects the core's message boxes and the
 * registered PromptRoute objects to these prompts. Its state lives in Routing(), and
 * InstallPromptRouting and RemovePromptRouting switch it on and off as a pair.
 */
#include <pelorn/platform/ui/Prompts.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/FrameworkStrings.h>
#include <pelorn/platform/ui/Wnd.h>
#include <pelorn/platform/ui/detail/ModalOwner.h>
#include <pelorn/platform/ui/detail/PromptRoute.h>

namespace pelorn::ui {
namespace {
// Null stands for the Qt dialogs. The pointer is not owned, so a service must stay alive until
// another is set in its place.
IPromptService* g_service = nullptr;

HWND OwnerHandle(HWND owner) {
  if (owner) return owner;
  return CWnd::FromWidget(detail::ModalOwnerWindow(static_cast<QWidget*>(nullptr)));
}
}  // namespace

IPromptService::~IPromptService() = default;

bool IPromptService::AskText(const TextRequest&, std::u16string&) { return false; }

// The default cancel button is -1, so callers must be ready for an index that names no button.
ChoiceResult IPromptService::AskChoice(const ChoiceRequest& request) { return {request.cancelButton, false}; }

IPromptService* SetPromptService(IPromptService* service) {
  // The result is null when the Qt dialogs were in use, so passing it back to SetPromptService
  // restores either case.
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
  // The guard lives until the service has returned its answer, so the owner stays blocked for the
  // whole prompt.
  detail::ModalOwnerGuard guard(detail::ModalOwnerWindow(handle));
  return CurrentPromptService().MessageBox(handle, text, caption.empty() ? MessageBoxCaption() : caption, type);
}

FileDialogResult PromptFiles(const FileDialogRequest& request) {
  // The request is const, so the owner and title are filled in on a copy that the service then
  // receives.
  FileDialogRequest r = request;
  r.owner = OwnerHandle(request.owner);
  // A file dialog always has a title: a screen reader announces the window by it.
  if (r.title.empty()) r.title = AfxLoadString(r.save ? IDS_SAVE_FILE : IDS_OPEN_FILE);
  detail::ModalOwnerGuard guard(detail::ModalOwnerWindow(r.owner));
  return CurrentPromptService().ChooseFiles(r);
}

bool PromptFolder(const FolderRequest& request, std::u16string& folder) {
  FolderRequest r = request;
  r.owner = OwnerHandle(request.owner);
  if (r.title.empty()) r.title = AfxLoadString(IDS_BROWSE_FOLDER);
  detail::ModalOwnerGuard guard(detail::ModalOwnerWindow(r.owner));
  return CurrentPromptService().BrowseFolder(r, folder);
}

bool PromptColor(const ColorRequest& request, COLORREF& color) {
  ColorRequest r = request;
  r.owner = OwnerHandle(request.owner);
  detail::ModalOwnerGuard guard(detail::ModalOwnerWindow(r.owner));
  return CurrentPromptService().ChooseColor(r, color);
}

bool PromptText(const TextRequest& request, std::u16string& text) {
  TextRequest r = request;
  r.owner = OwnerHandle(request.owner);
  if (r.title.empty()) r.title = MessageBoxCaption();
  detail::ModalOwnerGuard guard(detail::ModalOwnerWindow(r.owner));
  return CurrentPromptService().AskText(r, text);
}

ChoiceResult PromptChoice(const ChoiceRequest& request) {
  ChoiceRequest r = request;
  r.owner = OwnerHandle(request.owner);
  if (r.title.empty()) r.title = MessageBoxCaption();
  detail::ModalOwnerGuard guard(detail::ModalOwnerWindow(r.owner));
  return CurrentPromptService().AskChoice(r);
}

namespace {
// What InstallPromptRouting put in place and what it replaced.
struct PromptRouting {
  // Stops a second install, and tells a PromptRoute created later that it must install itself.
  bool installed = false;
  pelorn::MessageBoxHandler previous;
  std::vector<const detail::PromptRoute*> routes;  // the folders' prompts, in registration order
};
// Built on first use, so a PromptRoute with static storage can register before main. Being
// complete before that route's constructor ends, it is also destroyed after the route.
PromptRouting& Routing() {
  static PromptRouting routing;
  return routing;
}
}  // namespace

namespace detail {
PromptRoute::PromptRoute(std::function<void()> install, std::function<void()> remove)
    : m_install(std::move(install)), m_remove(std::move(remove)) {
  // The list keeps the object's address, which the destructor takes out again. A route registered
  // after InstallPromptRouting ran is installed at once.
  Routing().routes.push_back(this);
  if (Routing().installed) m_install();
}

PromptRoute::~PromptRoute() {
  if (Routing().installed) m_remove();
  std::vector<const PromptRoute*>& routes = Routing().routes;
  routes.erase(std::remove(routes.begin(), routes.end(), this), routes.end());
}
}  // namespace detail

void InstallPromptRouting() {
  PromptRouting& routing = Routing();
  if (routing.installed) return;
  routing.previous = pelorn::SetMessageBoxHandler([](const std::u16string& text, unsigned type, void* owner) {
    // Checked for each message, not once at install, since the application object may come or go
    // later. The cast also fails for a QCoreApplication that is not a QApplication, which cannot
    // show widgets. With no earlier handler the answer is IDOK.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
      const pelorn::MessageBoxHandler& previous = Routing().previous;
      return previous ? previous(text, type, owner) : IDOK;
    }
    return PromptMessageBox(static_cast<HWND>(owner), text, type);
  });
  for (const detail::PromptRoute* route : routing.routes) route->Install();
  routing.installed = true;
}

void RemovePromptRouting() {
  PromptRouting& routing = Routing();
  if (!routing.installed) return;
  // Routes are removed in the reverse of their registration order, so later ones are undone before
  // those they may have been placed over.
  for (auto it = routing.routes.rbegin(); it != routing.routes.rend(); ++it) (*it)->Remove();
  pelorn::SetMessageBoxHandler(std::move(routing.previous));
  // A moved-from handler has no dependable value, so it is reset to empty.
  routing.previous = {};
  routing.installed = false;
}

bool IsPromptRoutingInstalled() { return Routing().installed; }
}  // namespace pelorn::ui
