#pragma once
// PaneHostBase: the two host windows of a file manager pane over a FileBackend. It lists the
// current folder into the pane entry by entry through the shared-memory handoff, and performs
// what the pane asks: open a folder, list again, rename, delete (files, and folders with all
// they hold), copy files in (upload) and out (download) in blocks reported to the pane's
// progress bar, make a folder, copy a path. Every message it receives is kept, so tests can
// check what the pane sent, and every failed request is kept in words and handed to the
// failure listener. After a request that changed nothing or only part of what it asked (a
// refused rename, a delete that stopped), the folder is listed again: the pane had already
// shown the change, and must show what is really there.
//
// Names from the pane are single path components: "/", NUL, "." and ".." are refused, so a
// request never acts outside the current folder. An entry whose name is not valid UTF-8 is
// listed as the pane shows it (U+FFFD in place of the bad bytes), and every request that
// names it is refused: the shown name does not say which entry it is.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileManagerWrapper.h>
#include <pelorn/platform/ui/HostWindow.h>

#include "FileBackend.h"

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

class PaneHostBase {
 public:
  // Told the failures of one request in words; `asked` when the person asked for what
  // failed (a rename, delete, transfer, new folder, folder opened), not when a listing the
  // pane or the host started failed or a request was refused while a transfer ran.
  using FailureListener = std::function<void(const std::vector<std::string>& failures, bool asked)>;

  // Serves `pane` (already created) from `backend`: `root` is the path of the served tree's
  // top ("" for a server's "/"), `start` the folder under it shown first ("/" for the top).
  // Sets the pane's host windows.
  PaneHostBase(CFileManagerWrapper& pane, std::unique_ptr<FileBackend> backend, std::string root,
               std::u16string start = u"/");
  virtual ~PaneHostBase();
  PaneHostBase(const PaneHostBase&) = delete;
  PaneHostBase& operator=(const PaneHostBase&) = delete;

  // Lists the current folder into the pane (the up entry below the top). False when it
  // cannot be read; the list is then empty.
  bool ListFolder();
  // Makes a new folder with the list's next free name ("New Folder", "New Folder (1)", ...)
  // and lists again; its name, or empty on failure.
  std::u16string MakeFolder();
  // Where downloads are copied to (none set: no download is done).
  void SetDownloadFolder(std::string folder) { m_downloadFolder = std::move(folder); }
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
  HWND CoreFrame() { return &m_core; }
  HWND ViewerFrame() { return &m_viewer; }

 protected:
  // Called after each block of a transfer has been reported: a host that transfers on the
  // user-interface thread lets the pane repaint there. A stop request that arrives meanwhile
  // ends the transfer after the block.
  virtual void BetweenBlocks() {}
  // The backend's path of a folder as the pane shows it ("/" for the top).
  std::string TreePath(const std::u16string& folder) const;
  FileBackend& Backend() { return *m_backend; }
  void Fail(std::string what);
  // Hands the failures kept since `count` to the listener, if there are any.
  void ReportFailuresSince(std::size_t count, bool asked);

 private:
  class Frame : public IHostWindow {
   public:
    Frame(PaneHostBase& host, bool viewer) : m_host(host), m_viewer(viewer) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

   private:
    PaneHostBase& m_host;
    bool m_viewer;
  };

  LRESULT OnMessage(bool viewer, UINT message, WPARAM wParam, LPARAM lParam);
  void OnOperation(WPARAM operation, const std::u16string& name);
  void OnRequest(UINT_PTR code, const std::u16string& text);
  void OpenFolder(const std::u16string& name);
  void Upload(const std::vector<std::u16string>& paths);
  void Download(const std::vector<std::u16string>& names);
  void Rename(const std::u16string& text);
  void Delete(const std::u16string& text);
  // Removes a folder and everything in it (links as themselves).
  bool RemoveTree(const std::string& path, std::string& why);
  // Copies `source` into `sink` block by block, reporting each block to the pane as the
  // transfer of `shownPath` (a share of `size` when given, else of the listed file's size);
  // the sink is removed unless the copy is complete.
  bool Copy(FileSource& source, FileSink& sink, const std::u16string& shownPath, std::optional<std::uint64_t> size,
            std::string& why);
  // Hides the progress bar once the transfers asked for have ended, however they ended.
  void EndProgress();
  // True when `name` may be acted on; else the failure "cannot `doing` NAME: why" is kept.
  bool UsableName(const std::u16string& name, const char* doing);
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
  bool m_transferring = false;
  bool m_stopAsked = false;
  std::u16string m_copiedPath;
  std::vector<ReceivedMessage> m_received;
  std::vector<std::string> m_failures;
  FailureListener m_failureListener;
  Frame m_core{*this, false};
  Frame m_viewer{*this, true};
};

}  // namespace pelorn::host
