#pragma once
// PaneHostBase: the two host windows of a file manager pane over a FileBackend. It performs
// what the pane asks: open a folder, list again, rename, delete (files, and folders with all
// they hold), copy files in (upload) and out (download) in blocks reported to the pane's
// progress bar, make a folder, copy a path. Every message it receives is kept, so tests can
// check what the pane sent, and every failed request is kept in words and handed to the
// failure listener. After a request that changed nothing or only part of what it asked (a
// refused rename, a delete that stopped), the folder is listed again: the pane had already
// shown the change, and must show what is really there.
//
// The messages are taken on the user-interface thread; the file work of each request runs on
// the host's worker (HostWorker), one request after the other in the order they came, and
// what it found comes back to the user-interface thread: a folder's entries (shown in the
// pane by ShowListing, handed to the list directly: the worker is in this process), the
// progress of a copy (only the newest, so a fast copy never floods the window), the failures. A stop ends
// the copy that runs after its current block, and every copy asked for before the stop.
//
// Names from the pane are single path components: "/", NUL, "." and ".." are refused, so a
// request never acts outside the current folder. An entry whose name is not valid UTF-8 is
// listed as the pane shows it (U+FFFD in place of the bad bytes), and every request that
// names it is refused: the shown name does not say which entry it is.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileManagerWrapper.h>
#include <pelorn/platform/ui/HostWindow.h>

#include "FileBackend.h"
#include "HostWorker.h"

namespace pelorn::host {

// One message as a host window received it, with what it carried.
struct ReceivedMessage {
  bool toViewer = false;  // the viewer frame's (else the core frame's)
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  std::u16string atomName;  // the name of the atom in lParam (operations 3 and 4)
  UINT_PTR copyDataCode = 0;
  std::u16string copyDataText;
  std::string copyDataBytes;  // the copy-data's bytes as they came, terminator included
};

// One entry of a listing as the pane shows it, kept compact while it waits for the pane: a
// backend's entry carries two 260-byte name fields, most of a large listing's memory.
struct ListedEntry {
  std::u16string name;     // as the pane shows it (U+FFFD for bytes that are not UTF-8)
  bool unusable = false;   // the name's bytes are not valid UTF-8: no request may name it
  std::uint64_t size = 0;
  std::uint32_t uid = 0, gid = 0, permissions = 0, atime = 0, mtime = 0;
  std::string owner, group;  // up to the fields' terminators
};

// A folder's entries as the worker read them, for the pane.
struct FolderListing {
  std::u16string folder;  // as the pane shows it
  bool read = false;      // false: the folder could not be read (`entries` is empty)
  std::vector<ListedEntry> entries;
};

class PaneHostBase {
 public:
  // Told the failures of one request in words; `asked` when the person asked for what
  // failed (a rename, delete, transfer, new folder, folder opened), not when a listing the
  // pane or the host started failed or a transfer ended because the person stopped it.
  using FailureListener = std::function<void(const std::vector<std::string>& failures, bool asked)>;

  // Serves `pane` (already created) from `backend`: `root` is the path of the served tree's
  // top ("" for a server's "/"), `start` the folder under it shown first ("/" for the top).
  // Sets the pane's host windows. The backend is used from the worker's thread only.
  PaneHostBase(CFileManagerWrapper& pane, std::unique_ptr<FileBackend> backend, std::string root,
               std::u16string start = u"/", HostWorker::Mode mode = HostWorker::Mode::Thread);
  virtual ~PaneHostBase();
  PaneHostBase(const PaneHostBase&) = delete;
  PaneHostBase& operator=(const PaneHostBase&) = delete;

  // Lists the current folder into the pane (the up entry below the top) once the requests
  // before it are done; a folder that cannot be read leaves the list empty and a failure.
  void ListFolder();
  // Makes a new folder with the list's next free name ("New Folder", "New Folder (1)", ...)
  // and lists again; then `made` is told its name (empty on failure).
  using MadeFolder = std::function<void(const std::u16string& name)>;
  void MakeFolder(MadeFolder made = {});
  // Ends the copy that runs after its current block, and every copy asked for before.
  void Stop() { ++m_stops; }
  // True while a request is queued or runs, or its result has not been shown yet.
  bool Busy() const { return m_worker->Busy(); }
  // True while an upload or download is queued or runs.
  bool Transferring() const { return m_transfers > 0; }
  // Where downloads are copied to (none set: no download is done). The part files that killed
  // downloads left there are removed (PartFiles.h); so are those of a served folder when it
  // is listed.
  void SetDownloadFolder(std::string folder);
  // Bytes per block of a copy, each block reported to the pane's progress bar.
  void SetCopyBlockSize(std::size_t bytes) { m_blockSize = bytes ? bytes : 1; }

  // The current folder as the pane shows it ("/" for the top).
  const std::u16string& CurrentFolder() const { return m_current; }
  const std::vector<ReceivedMessage>& Received() const { return m_received; }
  void ClearReceived() { m_received.clear(); }
  // The path last asked for by Copy Path, and the failures of requests (in words).
  const std::u16string& CopiedPath() const { return m_copiedPath; }
  const std::vector<std::string>& Failures() const { return m_failures; }
  void SetFailureListener(FailureListener listener) { m_failureListener = std::move(listener); }
  // Told, once a download request is done, the names copied whole and the folder they went to.
  using DownloadedListener = std::function<void(const std::vector<std::u16string>& names, const std::string& folder)>;
  void SetDownloadedListener(DownloadedListener listener) { m_downloadedListener = std::move(listener); }
  HWND CoreFrame() { return &m_core; }
  HWND ViewerFrame() { return &m_viewer; }

 protected:
  // False once the tree can no longer be reached (a lost connection): a listing then keeps
  // what the pane shows and reports "not connected" instead of emptying it.
  virtual bool Connected() const { return true; }
  // The backend's path of a folder as the pane shows it ("/" for the top).
  std::string TreePath(const std::u16string& folder) const;
  // Only before the first request, or from the worker's thread.
  FileBackend& Backend() { return *m_backend; }
  // Stops the copies, drops the requests not begun and waits for the one that runs; `hurry`
  // is called when it has not ended within `patience` (a server that does not answer). No
  // request runs afterwards: for a host whose backend must not be used once it goes.
  void EndRequests(std::chrono::milliseconds patience, const std::function<void()>& hurry);
  // Queues `work` on the worker's thread after the requests before it: a host's own upkeep of
  // its connection, which shows nothing.
  void RunOnWorker(std::function<void()> work) { m_worker->Run(std::move(work)); }
  // Shows a folder's entries in the pane (its title, the up entry below the top, one row per
  // entry, sorted), and makes it the current folder; the failures of showing it (the ignore
  // list's notice).
  std::vector<std::string> ShowListing(const FolderListing& listing);

 private:
  class Frame : public IHostWindow {
   public:
    Frame(PaneHostBase& host, bool viewer) : m_host(host), m_viewer(viewer) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

   private:
    PaneHostBase& m_host;
    bool m_viewer;
  };

  // What one request found, handed from the worker back to the user-interface thread.
  struct Outcome {
    std::vector<std::string> failures;
    std::optional<FolderListing> listing;  // shown in the pane
    // A stop ended it: what it says is news for the status bar, not a question for the person.
    bool stopped = false;
  };
  using Work = std::function<void(Outcome&)>;
  using Then = std::function<void(const Outcome&)>;

  LRESULT OnMessage(bool viewer, UINT message, WPARAM wParam, LPARAM lParam);
  // Queues `work` with the failures found before it (`failures`); back on the user-interface
  // thread its listing is shown, its failures kept and reported (`asked`: as the person's),
  // then `then` runs. A transfer's bar is hidden once no transfer is left.
  void Submit(bool asked, bool transfer, std::vector<std::string> failures, Work work, Then then = {});
  void Finish(const Outcome& outcome, bool asked, bool transfer);
  // On the worker: the entries of `folder` (as the pane shows it) into the outcome's listing;
  // a folder that cannot be read adds its failure.
  void ReadListing(const std::u16string& folder, Outcome& outcome);
  // On the worker: the newest progress of a copy, shown once the window takes it.
  void ReportProgress(const std::u16string& shownPath, std::uint64_t done, std::optional<std::uint64_t> size);
  void ShowProgress();
  // The Upload command: a file chooser (several files), then an upload of those chosen; with
  // `folder` (Upload Folder), a folder chooser, then an upload of that folder.
  void ChooseUploads(bool folder);
  void OnOperation(WPARAM operation, const std::u16string& name);
  void OnRequest(UINT_PTR code, const std::u16string& text);
  void OpenFolder(const std::u16string& name);
  // What a copy does with a name that is `taken` where it goes (`where`, as the person knows
  // it): the person is asked Replace, Skip or Keep both, unless `forAll` holds the answer
  // they gave for every other name; the name to copy to (`replace`: over the file there),
  // or none to skip it.
  enum class OnExisting { Replace, Skip, KeepBoth };
  std::optional<std::string> NameForCopy(const std::string& name, const std::u16string& where,
                                         const std::function<bool(const std::string&)>& taken,
                                         std::optional<OnExisting>& forAll, bool& replace);
  void Upload(const std::vector<std::u16string>& paths);
  void Download(const std::vector<std::u16string>& names);
  void Rename(const std::u16string& text);
  void Delete(const std::u16string& text);
  // On the worker: removes a folder and everything in it (links as themselves).
  bool RemoveTree(const std::string& path, std::string& why);
  // On the worker: copies `source` into `sink` in blocks of `blockSize`, reporting each block
  // as the transfer of `shownPath` (a share of `size` when given, else of the listed file's
  // size); the sink is removed unless the copy is complete. Stopped when a stop came after
  // `stopsBefore` stops.
  // `before`: bytes of the same transfer copied already (a tree's earlier files).
  bool Copy(FileSource& source, FileSink& sink, const std::u16string& shownPath, std::optional<std::uint64_t> size,
            std::size_t blockSize, unsigned stopsBefore, std::string& why, std::uint64_t before = 0);
  // On the worker: copies the folder at `fromPath` of `from`, with all it holds, to the new
  // folder `toPath` of `to`: the whole tree is listed first (every name checked to be one),
  // then its folders are made and its files copied in blocks, as one transfer of `shown` on
  // the progress bar. What is neither a folder nor a regular file (a link, a FIFO) is not
  // copied, each a failure; the copy ends at the first failure of a folder or file.
  bool CopyTree(FileBackend& from, const std::string& fromPath, FileBackend& to, const std::string& toPath,
                const std::u16string& shown, std::size_t blockSize, unsigned stopsBefore,
                std::vector<std::string>& failures);
  // Hides the progress bar once the transfers asked for have ended, however they ended.
  void EndProgress();
  // True when `name` may be acted on; else "cannot `doing` NAME: why" joins `failures`.
  bool UsableName(const std::u16string& name, const char* doing, std::vector<std::string>& failures) const;
  std::string PathOf(const std::u16string& name) const;
  // The entry's path as the pane shows it.
  std::u16string ShownPathOf(const std::u16string& name) const;

  CFileManagerWrapper& m_pane;
  std::unique_ptr<FileBackend> m_backend;
  std::string m_root;
  std::u16string m_current;
  // Names of the listing that stand for entries whose names are not valid UTF-8.
  std::set<std::u16string> m_unusableNames;
  std::string m_downloadFolder;
  std::size_t m_blockSize = 64 * 1024;
  int m_transfers = 0;  // transfer requests queued or running
  std::atomic<unsigned> m_stops{0};
  // The newest progress of the copy that runs, and whether the window has it yet.
  struct Progress {
    std::mutex mutex;
    std::u16string shownPath;
    std::uint64_t done = 0;
    std::optional<std::uint64_t> size;
    bool posted = false;
  } m_progress;
  std::u16string m_copiedPath;
  std::vector<ReceivedMessage> m_received;
  std::vector<std::string> m_failures;
  FailureListener m_failureListener;
  DownloadedListener m_downloadedListener;
  Frame m_core{*this, false};
  Frame m_viewer{*this, true};
  // Last, so that it goes first: its work uses everything above.
  std::unique_ptr<HostWorker> m_worker;
};

}  // namespace pelorn::host
