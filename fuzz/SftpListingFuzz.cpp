// A server's directory listing as the SFTP host takes it (a hostile or broken server): up to
// sixteen entries with any name, owner and group bytes (or none) and any attribute numbers,
// turned into listing entries, handed over in a file-item block and listed. Nothing crashes;
// "." and ".." and nameless entries never reach the listing; owner and group always end
// within their fields and are the server's text or the number; a listed row has a name a
// server may give.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include <pelorn/file_manager/FileItem.h>
#include <pelorn/file_manager/FileListModel.h>
#include <pelorn/platform/Text.h>

#include "SftpEntryAttributes.h"

// GIO keeps a few blocks of its MIME database unreachable once it has loaded it (its own
// process-wide caches, freed by no call); they are not leaks of the code under test.
extern "C" const char* __lsan_default_suppressions() { return "leak:libgio-2.0.so\n"; }

namespace {

// The server's text of a name field, or none.
const char* Field(FuzzedDataProvider& input, std::string& text, std::size_t most) {
  if (!input.ConsumeBool()) return nullptr;
  text = input.ConsumeRandomLengthString(most);
  return text.c_str();
}

void CheckName(const char (&field)[260], const char* sent, std::uint32_t id) {
  const std::size_t length = strnlen(field, sizeof field);
  if (length == sizeof field) std::abort();
  const std::string expected = sent && *sent ? sent : std::to_string(id);
  if (expected.compare(0, length, field, length) != 0) std::abort();
  if (length < sizeof field - 1 && length != expected.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  static pelorn::FileListModel model;  // one listing (and date formatter) for every input
  model.Clear();
  for (int count = input.ConsumeIntegralInRange(1, 16); count > 0 && input.remaining_bytes() > 0; --count) {
    std::string name, longname, owner, group;
    sftp_attributes_struct entry{};
    entry.name = const_cast<char*>(Field(input, name, 600));
    entry.longname = const_cast<char*>(Field(input, longname, 300));
    entry.owner = const_cast<char*>(Field(input, owner, 600));
    entry.group = const_cast<char*>(Field(input, group, 600));
    entry.flags = input.ConsumeIntegral<std::uint32_t>();
    entry.type = input.ConsumeIntegral<std::uint8_t>();
    entry.size = input.ConsumeIntegral<std::uint64_t>();
    entry.uid = input.ConsumeIntegral<std::uint32_t>();
    entry.gid = input.ConsumeIntegral<std::uint32_t>();
    entry.permissions = input.ConsumeIntegral<std::uint32_t>();
    entry.atime = input.ConsumeIntegral<std::uint32_t>();
    entry.mtime = input.ConsumeIntegral<std::uint32_t>();

    const auto listed = pelorn::host::ListedSftpEntry(entry);
    const std::string sent = entry.name ? entry.name : "";
    const bool nameless = !entry.name || sent == "." || sent == "..";
    if (listed.has_value() == nameless) std::abort();
    if (!listed) continue;
    if (listed->name != sent) std::abort();
    CheckName(listed->attrs.owner, entry.owner, entry.uid);
    CheckName(listed->attrs.group, entry.group, entry.gid);
    if (listed->attrs.permissions != entry.permissions || listed->attrs.size != entry.size) std::abort();

    // As the host lists it: the name as UTF-16, no name cut to fit a block.
    const std::u16string shown = pelorn::FromUtf8(listed->name);
    if (shown.size() > kFileItemNameUnits) continue;
    const FMFileItem block = pelorn::MakeFileItemBlock(shown, listed->attrs);
    const int row = model.AddEntry(block.name, block.attrs);
    if (row >= 0 && !pelorn::IsListableName(model.Record(row)->m_strName)) std::abort();
  }
  model.Sort(input.ConsumeIntegralInRange(0, 11));
  return 0;
}
