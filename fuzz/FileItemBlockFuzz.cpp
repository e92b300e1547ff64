// A shared file-item block as another process may leave it: any bytes are read as a block
// and listed, and the block's name is carried through the shared-memory name escaping. The
// name must end within its field, a listed row must have a name a server may give, and every
// escaped name must be one name component that reads back as itself.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <pelorn/file_manager/FileItem.h>
#include <pelorn/file_manager/FileListModel.h>
#include <pelorn/platform/SharedMemory.h>

// GIO keeps a few blocks of its MIME database unreachable once it has loaded it (its own
// process-wide caches, freed by no call); they are not leaks of the code under test.
extern "C" const char* __lsan_default_suppressions() { return "leak:libgio-2.0.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FMFileItem item;
  if (!pelorn::ReadFileItemBlock(data, size, item)) return 0;
  const std::u16string name(item.name);
  if (name.size() > kFileItemNameUnits || item.name[kFileItemNameUnits] != 0) std::abort();

  static pelorn::FileListModel model;  // one listing (and date formatter) for every input
  if (model.Count() > 64) model.Clear();
  const int row = model.AddEntry(name, item.attrs);
  if (row >= 0) {
    if (!pelorn::IsListableName(model.Record(row)->m_strName)) std::abort();
    if (model.Record(row)->m_strOwner.size() > 260) std::abort();
    model.Sort(static_cast<int>(item.attrs.flags % 12));
  }

  const std::string posix = pelorn::SharedMemoryPosixName(name, 1000);
  if (!posix.empty()) {
    if (posix.find('/', 1) != std::string::npos) std::abort();
    const auto back = pelorn::SharedMemoryHostName(posix, 1000);
    // Ill-formed UTF-16 cannot travel (it becomes U+FFFD on the way); anything else must.
    if (back && pelorn::SharedMemoryPosixName(*back, 1000) != posix) std::abort();
  }
  const FMFileItem block = pelorn::MakeFileItemBlock(name, item.attrs);
  if (std::memcmp(&block.attrs, &item.attrs, sizeof item.attrs) != 0) std::abort();
  return 0;
}
