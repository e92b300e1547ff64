#pragma once
// A server's directory entry as the SFTP host takes it: the name's bytes and the attributes
// the pane shows. Apart from the connection so that it is tested and fuzzed without one.
#include <libssh/sftp.h>

#include <optional>

#include "FileBackend.h"

namespace pelorn::host {

// The attributes of a listed entry as the pane takes them: owner and group by name when the
// server sent names, else by number.
sfx_attrs SftpEntryAttributes(const sftp_attributes_struct& entry);

// The entry of a listing, or none for one without a name and for "." and "..".
std::optional<BackendEntry> ListedSftpEntry(const sftp_attributes_struct& entry);

}  // namespace pelorn::host
