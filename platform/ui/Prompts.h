#pragma once
// The prompt service: message boxes, file open/save, folder browse and colour choose. Real
// Qt dialogs by default; tests install a scripted service. Every prompt goes through the
// Prompt* functions below, under which the owner's window takes no input while the prompt
// runs (keeping its normal look) and gets its focus back afterwards.
//
// The core's AfxMessageBox, and the questions of the data classes that this library has a
// dialog for (a scheme import meeting a taken name), reach these prompts once the host has
// called InstallPromptRouting (after creating its QApplication). Loading the library changes
// nothing by itself: a program that only links it keeps the core's answers.
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/ui/WinTypes.h>

// File dialog options (their documented values).
inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_EXPLORER = 0x00080000;

namespace pelorn::ui {

struct FileDialogRequest {
  bool save = false;
  HWND owner = nullptr;
  std::u16string title;
  std::u16string filter;  // "Name|*.ext|...||"
  std::u16string defaultExt;
  std::u16string initialPath;  // a folder, or a file (its folder and name)
  DWORD flags = 0;             // OFN_*
};
struct FileDialogResult {
  bool ok = false;
  std::vector<std::u16string> paths;  // several with OFN_ALLOWMULTISELECT
  int filterIndex = 0;                // 1-based, as chosen
};
struct FolderRequest {
  HWND owner = nullptr;
  std::u16string title;
  std::u16string initialFolder;
};
struct ColorRequest {
  HWND owner = nullptr;
  COLORREF initial = 0;
};
struct TextRequest {
  HWND owner = nullptr;
  std::u16string title;  // empty: the standard caption
  std::u16string label;  // the question above the box
  bool secret = false;   // a passphrase or password: what is typed is not shown
};

// A question answered with one of the caller's buttons, and a check box where a label is
// given ("Do this for the rest", say).
struct ChoiceRequest {
  HWND owner = nullptr;
  std::u16string title;  // empty: the standard caption
  std::u16string text;
  std::vector<std::u16string> buttons;  // in order, with "&" before an access key
  int defaultButton = 0;                // what Enter answers
  int cancelButton = -1;                // what Esc and closing the box answer
  std::u16string checkLabel;            // empty: no check box
};
struct ChoiceResult {
  int button = -1;  // the index of the button, or the cancel button's
  bool checked = false;
};

class PELORN_API IPromptService {
 public:
  virtual ~IPromptService();
  // Returns IDOK, IDCANCEL, IDYES or IDNO.
  virtual int MessageBox(HWND owner, const std::u16string& text, const std::u16string& caption,
                         UINT type) = 0;
  virtual FileDialogResult ChooseFiles(const FileDialogRequest& request) = 0;
  // TRUE and `folder` when one was chosen.
  virtual bool BrowseFolder(const FolderRequest& request, std::u16string& folder) = 0;
  virtual bool ChooseColor(const ColorRequest& request, COLORREF& color) = 0;
  // TRUE and `text` when the user answered. A service without text prompts answers nothing.
  virtual bool AskText(const TextRequest& request, std::u16string& text);
  // The button chosen. A service without such questions answers the cancel button.
  virtual ChoiceResult AskChoice(const ChoiceRequest& request);
};

// The Qt dialogs.
PELORN_API IPromptService& QtPromptService();
// Installs a service (not owned; null restores the Qt dialogs); returns the previous one.
PELORN_API IPromptService* SetPromptService(IPromptService* service);
PELORN_API IPromptService& CurrentPromptService();

// The prompts. `owner` null means the active window.
PELORN_API int PromptMessageBox(HWND owner, const std::u16string& text, UINT type);
// The same with a caption of the caller's (an empty one: the standard caption).
PELORN_API int PromptMessageBox(HWND owner, const std::u16string& text, const std::u16string& caption,
                                UINT type);
PELORN_API FileDialogResult PromptFiles(const FileDialogRequest& request);
PELORN_API bool PromptFolder(const FolderRequest& request, std::u16string& folder);
PELORN_API bool PromptColor(const ColorRequest& request, COLORREF& color);
// A line of text asked for; FALSE when cancelled. The answer to a secret request is the
// caller's to wipe once used.
PELORN_API bool PromptText(const TextRequest& request, std::u16string& text);
PELORN_API ChoiceResult PromptChoice(const ChoiceRequest& request);

// The caption of message boxes.
PELORN_API std::u16string MessageBoxCaption();

// Routes the core's message boxes (AfxMessageBox) to PromptMessageBox, so they show as the
// application's own dialogs and a scripted prompt service answers them, and installs this
// library's dialogs as the data classes' prompts (the scheme import dialog). The host calls it
// once its QApplication exists; a second call changes nothing. While no QApplication exists a
// message goes to the handler that was in place before.
PELORN_API void InstallPromptRouting();
// Puts back the message-box handler and the prompts that were in place before.
PELORN_API void RemovePromptRouting();
// Whether the routing is installed now.
PELORN_API bool IsPromptRoutingInstalled();
}  // namespace pelorn::ui
