#pragma once
// What the demo window asks of whatever serves its file manager pane: a local folder now, an
// SFTP session in a build with SFTP mode.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CFileManagerWrapper;
class QWidget;

namespace pelorn::demo {

struct SftpTarget;

class PaneHost {
 public:
  virtual ~PaneHost();
  // Lists the current folder into the pane again (a failure goes to the failure listener).
  virtual void Refresh() = 0;
  // Where the pane is, as the status bar and the About box show it ("/home/u",
  // "sftp://u@h:22/").
  virtual std::string Describe() const = 0;
  // Told each request's failures in words; `asked` when the person asked for what failed.
  using FailureListener = std::function<void(const std::vector<std::string>& failures, bool asked)>;
  virtual void SetFailureListener(FailureListener listener) = 0;
  // Told the names a download copied whole and the folder they went to.
  using DownloadedListener = std::function<void(const std::vector<std::u16string>& names, const std::string& folder)>;
  virtual void SetDownloadedListener(DownloadedListener listener) = 0;
  // Makes a new folder in the current folder and lists again; `made` is then told its name,
  // or empty when the host cannot (or does not offer it).
  using MadeFolder = std::function<void(const std::u16string& name)>;
  virtual void MakeFolder(MadeFolder made) {
    if (made) made({});
  }
  // True while a request is queued or runs, or its result has not been shown yet.
  virtual bool Busy() const = 0;
  // True while an upload or download is queued or runs; Stop ends them.
  virtual bool Transferring() const = 0;
  virtual void Stop() = 0;
  // True once the pane's connection is gone (an SFTP server that stopped answering or closed it).
  virtual bool ConnectionLost() const { return false; }
  // Where downloads go from now on; false when the host does not download.
  virtual bool SetDownloadFolder(const std::string& folder) {
    (void)folder;
    return false;
  }
};

// The pane served from the local folder `folder`; downloads are copied into `downloadFolder`
// (none when empty).
std::unique_ptr<PaneHost> MakeLocalPaneHost(CFileManagerWrapper& pane, std::string folder,
                                            std::string downloadFolder);

// An SFTP connection being made for the pane, off the window's thread; destroying it ends the
// attempt promptly (nothing is told then).
class PaneConnection {
 public:
  virtual ~PaneConnection() = default;
};

// Told, on the window's thread, the pane's host once connected, or null and the reason in words.
using PaneConnected = std::function<void(std::unique_ptr<PaneHost> host, const std::string& error)>;

// Starts connecting the pane to the SFTP server `target`; `done` is told how it ended (it may
// destroy the attempt). `owner` is the window of the questions asked while connecting;
// `inactivitySeconds` how long a request waits on a server that sends nothing.
std::unique_ptr<PaneConnection> ConnectSftpPaneHost(CFileManagerWrapper& pane, const SftpTarget& target,
                                                    long inactivitySeconds, QWidget* owner, PaneConnected done);

}  // namespace pelorn::demo
