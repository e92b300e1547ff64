#include <pelorn/keymap/RegisteredMessages.h>

namespace pelorn {
namespace {

LibraryMessages RegisterAll() {
  LibraryMessages kept{
      RegisterWindowMessageW(u"VC_WM_FILE_MANAGER_OP"),
      RegisterWindowMessageW(u"VC_WM_FILE_MANAGER_UPLOAD"),
      RegisterWindowMessageW(u"VC_WM_FILE_MANAGER_ALL_REFRESH"),
      RegisterWindowMessageW(u"VC_WM_CLEAR_HISTORY"),
      RegisterWindowMessageW(u"AFX_WM_PROPERTYCHANGED"),
  };
  // Registered for the host, which uses them by name.
  RegisterWindowMessageW(u"VC_WM_FILE_SHOW_HIDDEN_FILE");
  RegisterWindowMessageW(u"VC_WM_KEYMAP_EDIT");
  RegisterWindowMessageW(u"VC_WM_CHANGE_SESSION_MASTER");
  return kept;
}

// Registered when the library is loaded.
const LibraryMessages& g_registeredAtLoad = GetLibraryMessages();

}  // namespace

const LibraryMessages& GetLibraryMessages() {
  static const LibraryMessages messages = RegisterAll();
  return messages;
}

}  // namespace pelorn
