#pragma once
// Parsed hive files kept for reading while each file stays as it is on disk, so that the
// many single-value reads of a Load do not read and parse the same file again and again.
#include <functional>
#include <memory>
#include <string>

#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/RegistryText.h>

namespace pelorn {

using HiveText = std::shared_ptr<const RegistryText>;
// Turns the bytes of a hive file (and how reading it went) into its content; null for a
// damaged file.
// `why` says why a read Failed.
using HiveParser = std::function<HiveText(FileReadResult, const std::string& bytes, const std::string& why)>;

// The content of the hive file, parsed by `parse`, for reading. A content is handed out again
// without reading the file while the file keeps its device, inode, size and time stamps and
// was last changed long enough ago that any later change must move its time stamps; a file
// changed lately is read again and parsed again only when its bytes differ from those parsed.
// A damaged or missing file is never kept. Safe to call from several threads.
HiveText CachedHive(const std::string& file, const HiveParser& parse);

// Drops the kept content of the file (this process is rewriting it).
void ForgetHive(const std::string& file);

// Inside a read pass (see HiveReadPass): the text `compute` gave for `name` earlier in the
// pass on this thread; outside a pass, or the first time in it, `compute` itself.
std::u16string PassMemo(const std::string& name, const std::function<std::u16string()>& compute);

}  // namespace pelorn
