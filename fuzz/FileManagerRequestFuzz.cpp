// The request texts a host reads from the file list, as any UTF-16 text: the names read back
// never hold a separator or are empty, and a text that reads as a request is built again from
// its parts into the same request.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <pelorn/file_manager/FileManagerRequests.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text(size / 2, u'\0');
  std::memcpy(text.data(), data, text.size() * 2);

  for (const std::u16string& name : pelorn::SplitRequestNames(text))
    if (name.empty() || name.find(u'|') != std::u16string::npos) std::abort();

  if (const auto rename = pelorn::ParseRenameRequest(text)) {
    const auto again = pelorn::RenameRequestText(rename->oldName, rename->newName);
    if (rename->oldName.find(u'\0') == std::u16string::npos && rename->newName.find(u'\0') == std::u16string::npos &&
        (!again || *again != text))
      std::abort();
  }

  if (const auto request = pelorn::ParseDeleteRequest(text)) {
    const auto again = pelorn::DeleteRequestText(request->files, request->folders);
    if (again) {
      const auto twice = pelorn::ParseDeleteRequest(*again);
      if (!twice || twice->files != request->files || twice->folders != request->folders) std::abort();
    } else if (text.find(u'\0') == std::u16string::npos) {
      std::abort();  // parts without NUL always build again
    }
  }
  return 0;
}
