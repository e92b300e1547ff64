#pragma once
// What the file list asks of the host's windows: the registered messages with their
// operation codes, the copy-data request codes, and the texts of the copy-data requests.
// The texts join names with "|" (and split files from folders with "*") without escaping,
// so a name holding a separator of its request could not be told apart: such a request is
// refused here, never built. The Split/Parse functions are the host's side of the layouts.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <pelorn/platform/Export.h>
#include <pelorn/platform/WindowMessages.h>

namespace pelorn {

// Operation codes of the "VC_WM_FILE_MANAGER_OP" message (its wParam).
enum FileManagerOperation : unsigned {
  kOpRefresh = 0,          // list the current folder again; lParam 0
  kOpOpenFolder = 3,       // open a folder; lParam: an atom holding its name
  kOpCopyPath = 4,         // copy an entry's path; lParam: an atom holding its name
  kOpPaneDoubleClick = 9,  // the pane was double-clicked while its list was hidden
  kOpStop = 11,            // stop the running operation; lParam 0
};

// Copy-data request codes (the data word of the copy-data message).
enum FileManagerRequest : std::uintptr_t {
  kRequestUpload = 5203,    // local paths joined by "|"
  kRequestDownload = 5204,  // remote names joined by "|"
  kRequestRename = 5205,    // "old|new"
  kRequestDelete = 5206,    // "files*folders", each part joined by "|"
};

// The registered messages (registered when the library loads).
PELORN_API UINT FileManagerOpMessage();          // "VC_WM_FILE_MANAGER_OP"
PELORN_API UINT FileManagerUploadMessage();      // "VC_WM_FILE_MANAGER_UPLOAD"
// The upload message's wParam: 0 chooses files, this a folder.
inline constexpr WPARAM kUploadChoosesFolder = 1;
PELORN_API UINT FileManagerAllRefreshMessage();  // "VC_WM_FILE_MANAGER_ALL_REFRESH"
PELORN_API UINT FileShowHiddenFileMessage();     // "VC_WM_FILE_SHOW_HIDDEN_FILE" (not sent)

// The names joined by "|" (an upload's paths, a download's names); none when a name holds
// "|" or NUL.
PELORN_API std::optional<std::u16string> JoinRequestNames(const std::vector<std::u16string>& names);
// "old|new"; none when either name holds "|" or NUL.
PELORN_API std::optional<std::u16string> RenameRequestText(const std::u16string& oldName,
                                                           const std::u16string& newName);
// "files*folders"; none when a name holds "|", "*" or NUL.
PELORN_API std::optional<std::u16string> DeleteRequestText(const std::vector<std::u16string>& files,
                                                           const std::vector<std::u16string>& folders);

// The host's side: the names of a "|"-joined text (empty parts left out).
PELORN_API std::vector<std::u16string> SplitRequestNames(const std::u16string& text);
struct RenameRequest {
  std::u16string oldName;
  std::u16string newName;
};
// An "old|new" text; none unless it has exactly one "|" between two non-empty names.
PELORN_API std::optional<RenameRequest> ParseRenameRequest(const std::u16string& text);
struct DeleteRequest {
  std::vector<std::u16string> files;
  std::vector<std::u16string> folders;
};
// A "files*folders" text; none without exactly one "*".
PELORN_API std::optional<DeleteRequest> ParseDeleteRequest(const std::u16string& text);

}  // namespace pelorn
