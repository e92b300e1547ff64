#pragma once
// The one read-modify-write of a settings file. Every change the library makes to a file it
// also reads (ini values and sections, the options merge, hives, lists) goes through
// UpdateFile: under the file's FileLock it reads the whole file, parses it, applies the
// change, formats and replaces the file atomically. The caller picks, in one place, what
// happens when the file is missing and when it is damaged.
//
//   auto r = pelorn::UpdateFile<IniDocument>(path,
//       [](const std::string& bytes, IniDocument& doc, std::string& why) { ... },
//       [&](IniDocument& doc) { doc.Set(...); return pelorn::FileChange::Write; },
//       [](const IniDocument& doc) { return doc.Format(); },
//       pelorn::OnMissing::Create, pelorn::OnDamaged::Refuse);
//   if (!r) report(r.reason);
#include <sys/types.h>

#include <functional>
#include <string>
#include <type_traits>

#include <pelorn/platform/Export.h>

namespace pelorn {

// A file that is not there.
enum class OnMissing {
  Create,  // the change starts from an empty document and the file is created
  Refuse,  // nothing is written; the update fails with FileUpdateStatus::Missing
};

// A file that was read in full but does not parse. A file that cannot be read at all (no
// permission, not a regular file, a read error) is never replaced, whatever the rule.
enum class OnDamaged {
  Refuse,           // left exactly as it is; the update fails with FileUpdateStatus::Damaged
  KeepCopyReplace,  // its bytes are kept beside it as "NAME.damaged" (an earlier copy is never
                    // replaced: "NAME.damaged.2", ".3", ...), the fact is logged, and the change
                    // starts from an empty document
};

// What a change asks for.
enum class FileChange {
  NoChange,  // nothing to write; the file stays as it is
  Write,     // write the changed document
  Upgrade,   // write it, first keeping the original once as "NAME.bak" (never overwritten)
};

enum class FileUpdateStatus {
  Written,      // the file was replaced
  Unchanged,    // the change asked for nothing, or the new text equals the old
  Missing,      // no file, and OnMissing::Refuse
  Damaged,      // it does not parse, and OnDamaged::Refuse
  Unreadable,   // it exists but could not be read in full (permission, not a regular file)
  NotLocked,    // the lock file could not be made or locked
  CopyFailed,   // the ".damaged" or ".bak" copy could not be made (the file is untouched)
  WriteFailed,  // the atomic replace failed (the file is untouched)
};

struct FileUpdateResult {
  FileUpdateStatus status = FileUpdateStatus::Unchanged;
  // Why the update failed, for a message ("it is a FIFO, not a regular file", "line 3: ...").
  std::string reason;
  // True for Written and Unchanged.
  bool ok() const {
    return status == FileUpdateStatus::Written || status == FileUpdateStatus::Unchanged;
  }
  explicit operator bool() const { return ok(); }
};

// The steps of one update, without the document type (UpdateFile below fills them in).
struct FileUpdateSteps {
  std::function<bool(const std::string& bytes, std::string& why)> parse;  // file -> document
  std::function<void()> reset;                                            // empty document
  std::function<FileChange()> change;
  std::function<std::string()> format;
  mode_t newFileMode = 0600;  // a file the update creates; an existing file keeps its mode
};

PELORN_API FileUpdateResult UpdateFileWith(const std::string& path, const FileUpdateSteps& steps,
                                           OnMissing onMissing, OnDamaged onDamaged);

// One locked read-modify-write of the file at `path` (UTF-8 path).
//   parse(bytes, doc, why) -> bool   false (with `why` set) when the bytes are damaged
//   change(doc) -> FileChange        or bool (true: Write, false: NoChange)
//   format(doc) -> std::string       the file's new bytes
template <class Doc, class Parse, class Change, class Format>
FileUpdateResult UpdateFile(const std::string& path, Parse&& parse, Change&& change,
                            Format&& format, OnMissing onMissing, OnDamaged onDamaged,
                            mode_t newFileMode = 0600) {
  Doc doc{};
  FileUpdateSteps steps;
  steps.parse = [&](const std::string& bytes, std::string& why) { return parse(bytes, doc, why); };
  steps.reset = [&] { doc = Doc{}; };
  steps.change = [&] {
    if constexpr (std::is_same_v<std::invoke_result_t<Change&, Doc&>, bool>)
      return change(doc) ? FileChange::Write : FileChange::NoChange;
    else
      return change(doc);
  };
  steps.format = [&] { return std::string(format(static_cast<const Doc&>(doc))); };
  steps.newFileMode = newFileMode;
  return UpdateFileWith(path, steps, onMissing, onDamaged);
}

// Keeps `bytes` beside `path` as "<path><suffix>" without ever replacing a file: the first
// free name of "<path><suffix>", "<path><suffix>.2", ... up to `maxCopies` names. The copy is
// complete or absent (written to a temporary file, then linked into place). Mode 0600. The
// name used is stored in `usedPath`. False when no copy could be made.
PELORN_API bool KeepCopyBeside(const std::string& path, const std::string& suffix,
                               const std::string& bytes, int maxCopies,
                               std::string* usedPath = nullptr);

}  // namespace pelorn
