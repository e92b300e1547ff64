#pragma once
// LocalFileHost: the two host windows of a file manager pane, served from a folder on this
// machine instead of an SFTP session. It lists the folder into the pane entry by entry
// through the shared-memory handoff, and performs what the pane asks: open a folder, list
// again, rename, delete, copy files in (upload) and out (download) with progress, make a
// folder. Every message it receives is kept, so tests can check what the pane sent. It
// never leaves its root folder: names from the pane are single path components.
#include <cstdint>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileManagerWrapper.h>
#include <pelorn/platform/ui/HostWindow.h>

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

class LocalFileHost {
 public:
  // Serves `pane` (already created) from the folder `root`; sets the pane's host windows.
  LocalFileHost(CFileManagerWrapper& pane, std::string root);
  ~LocalFileHost();
  LocalFileHost(const LocalFileHost&) = delete;
  LocalFileHost& operator=(const LocalFileHost&) = delete;

  // Lists the current folder into the pane (the up entry below the root). False when it
  // cannot be read; the list is then empty.
  bool ListFolder();
  // Makes a new folder with the list's next free name ("New Folder", "New Folder (2)", ...)
  // and lists again; its name, or empty on failure.
  std::u16string MakeFolder();
  // Where downloads are copied to (default: the root's parent is never used; none set: no
  // download is done).
  void SetDownloadFolder(std::string folder) { m_downloadFolder = std::move(folder); }
  // Bytes per block of a copy, each block reported to the pane's progress bar.
  void SetCopyBlockSize(std::size_t bytes) { m_blockSize = bytes ? bytes : 1; }

  // The current folder as a path under the root ("/" for the root itself).
  const std::u16string& CurrentFolder() const { return m_current; }
  std::string CurrentFolderPath() const;
  const std::vector<ReceivedMessage>& Received() const { return m_received; }
  void ClearReceived() { m_received.clear(); }
  // The path last asked for by Copy Path, and the failures of requests (in words).
  const std::u16string& CopiedPath() const { return m_copiedPath; }
  const std::vector<std::string>& Failures() const { return m_failures; }
  HWND CoreFrame() { return &m_core; }
  HWND ViewerFrame() { return &m_viewer; }

 private:
  class Frame : public IHostWindow {
   public:
    Frame(LocalFileHost& host, bool viewer) : m_host(host), m_viewer(viewer) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

   private:
    LocalFileHost& m_host;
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
  // Copies `from` to the new file `to` in blocks, reporting each to the pane as the transfer
  // of `remotePath`; `fromServed` when the source is an entry of the served folder.
  bool CopyWithProgress(const std::string& from, const std::string& to, const std::u16string& remotePath,
                        bool fromServed);
  std::string PathOf(const std::u16string& name) const;
  // The entry's path as the pane shows it ("/" is the served folder).
  std::u16string RemotePathOf(const std::u16string& name) const;
  void Fail(std::string what);

  CFileManagerWrapper& m_pane;
  std::string m_root;
  std::u16string m_current = u"/";
  std::string m_downloadFolder;
  std::size_t m_blockSize = 64 * 1024;
  std::u16string m_copiedPath;
  std::vector<ReceivedMessage> m_received;
  std::vector<std::string> m_failures;
  unsigned m_mappingSerial = 0;
  Frame m_core{*this, false};
  Frame m_viewer{*this, true};
};

}  // namespace pelorn::host
