#pragma once
// The temporary names of copies: a copy is written as ".NAME.pelorn-part" beside where NAME
// goes, and takes NAME only once it is complete, so no file under a real name is ever cut
// short. A part file that a killed program left is known by its name and its age, and removed
// when its folder is met again. Pure.
#include <cstdint>
#include <string>

#include "FileBackend.h"

namespace pelorn::host {

// A part file older than this (by its modification time, seconds) belongs to no copy that
// still runs: a running copy writes its file at least once per inactivity limit.
inline constexpr std::int64_t kStalePartSeconds = 60 * 60;

// ".NAME.pelorn-part".
std::string PartFileName(const std::string& name);
// The part file's path for the file at `path` (the same folder).
std::string PartFilePath(const std::string& path);
// Where a file that a finished copy replaces on a server is kept while the copy takes its name
// (".NAME.pelorn-replaced" in the same folder): the server's rename never replaces an entry.
std::string ReplacedFilePath(const std::string& path);
// True for a name of the part file form (never a name that is only the suffix).
bool IsPartFileName(const std::string& name);
// Why a copy cannot start when its part file at `partPath` exists already.
std::string PartCopyRunsReason(const std::string& partPath);
// True for a regular file of the part file form last written before `now` - kStalePartSeconds.
bool IsStalePartFile(const BackendEntry& entry, std::int64_t now);

}  // namespace pelorn::host
