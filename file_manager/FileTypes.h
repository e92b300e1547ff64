#pragma once
// File types by name from the shared MIME database (GIO): the description shown in the Type
// column and the icon name the list shows. Looked up by extension only (the file need not
// exist) and kept per extension, so a listing asks the database once per extension.
#include <string>
#include <unordered_map>

#include <pelorn/platform/Export.h>

namespace pelorn {

struct FileTypeInfo {
  std::u16string description;  // "plain text document"
  std::string iconName;        // icon theme name, "text-plain"
  std::string genericIconName; // "text-x-generic"
};

class PELORN_API FileTypeCache {
 public:
  // The type of an ordinary file of that name.
  const FileTypeInfo& ForFileName(const std::u16string& name);
  // The type of a folder.
  const FileTypeInfo& ForFolder();
  // The extension a name is looked up by: the text after its last "." when that is not its
  // first character; empty otherwise.
  static std::u16string ExtensionOf(const std::u16string& name);

 private:
  std::unordered_map<std::u16string, FileTypeInfo> m_byExtension;
  bool m_hasFolder = false;
  FileTypeInfo m_folder;
};

// The process-wide cache the list uses (user-interface thread only).
PELORN_API FileTypeCache& SharedFileTypes();

}  // namespace pelorn
