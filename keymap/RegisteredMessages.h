#pragma once
// The window messages the library registers by name when it is loaded, and the numbers it
// keeps for the parts that send or receive them.
#include <pelorn/platform/Export.h>
#include <pelorn/platform/WindowMessages.h>

namespace pelorn {

struct LibraryMessages {
  UINT fileManagerOp;          // "VC_WM_FILE_MANAGER_OP"
  UINT fileManagerUpload;      // "VC_WM_FILE_MANAGER_UPLOAD"
  UINT fileManagerAllRefresh;  // "VC_WM_FILE_MANAGER_ALL_REFRESH"
  UINT clearHistory;           // "VC_WM_CLEAR_HISTORY"
  UINT propertyChanged;        // "AFX_WM_PROPERTYCHANGED"
};

// The kept numbers (registered at library load; the same for the whole process).
PELORN_API const LibraryMessages& GetLibraryMessages();

}  // namespace pelorn
