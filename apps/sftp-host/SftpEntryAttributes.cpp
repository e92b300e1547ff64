/*
 * Copies libssh's view of a directory entry into the pane's fixed-size record, dropping entries
 * the pane must not list.
 */
#include "SftpEntryAttributes.h"

#include <cstring>
#include <string>

namespace pelorn::host {
namespace {

void CopyName(char (&field)[260], const char* name, std::uint32_t id) {
  // A null or empty name becomes the number in decimal, so id 1000 gives "1000".
  const std::string text = name && *name ? name : std::to_string(id);
  // strncpy adds no terminator when the text fills the field, so a 300-byte name keeps 259 bytes
  // and the last is set by hand.
  std::strncpy(field, text.c_str(), sizeof field - 1);
  field[sizeof field - 1] = '\0';
}

}  // namespace

sfx_attrs SftpEntryAttributes(const sftp_attributes_struct& entry) {
  sfx_attrs attrs;
  std::memset(&attrs, 0, sizeof attrs);
  attrs.flags = entry.flags;
  attrs.size = entry.size;
  attrs.uid = entry.uid;
  attrs.gid = entry.gid;
  attrs.permissions = entry.permissions;
  attrs.atime = entry.atime;
  attrs.mtime = entry.mtime;
  CopyName(attrs.owner, entry.owner, entry.uid);
  CopyName(attrs.group, entry.group, entry.gid);
  return attrs;
}

std::optional<BackendEntry> ListedSftpEntry(const sftp_attributes_struct& entry) {
  if (!entry.name || std::strcmp(entry.name, ".") == 0 || std::strcmp(entry.name, "..") == 0)
    return std::nullopt;
  return BackendEntry{entry.name, SftpEntryAttributes(entry)};
}

}  // namespace pelorn::host
