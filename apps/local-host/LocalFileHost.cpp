#include "LocalFileHost.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include <pelorn/file_manager/FileItem.h>
#include <pelorn/file_manager/FileManagerRequests.h>
#include <pelorn/file_manager/LocalFolder.h>
#include <pelorn/platform/Atoms.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/SharedMemory.h>
#include <pelorn/platform/Text.h>

namespace pelorn::host {

namespace fs = std::filesystem;

LocalFileHost::LocalFileHost(CFileManagerWrapper& pane, std::string root)
    : m_pane(pane), m_root(std::move(root)) {
  m_pane.m_wndList.SetCoreFrameWnd(&m_core);
  m_pane.m_wndList.SetViewerFrameWnd(&m_viewer);
}

LocalFileHost::~LocalFileHost() {
  m_pane.m_wndList.SetCoreFrameWnd(nullptr);
  m_pane.m_wndList.SetViewerFrameWnd(nullptr);
}

std::string LocalFileHost::CurrentFolderPath() const {
  return m_current == u"/" ? m_root : m_root + ToUtf8(m_current);
}

std::string LocalFileHost::PathOf(const std::u16string& name) const {
  return CurrentFolderPath() + "/" + ToUtf8(name);
}

std::u16string LocalFileHost::RemotePathOf(const std::u16string& name) const {
  return (m_current == u"/" ? u"" : m_current) + u"/" + name;
}

void LocalFileHost::Fail(std::string what) { m_failures.push_back(std::move(what)); }

bool LocalFileHost::ListFolder() {
  CFileManagerListCtrl& list = m_pane.m_wndList;
  list.SetRedraw(FALSE);
  list.ClearList();
  std::vector<LocalEntry> entries;
  const bool read = ReadLocalFolder(CurrentFolderPath(), entries);
  if (read) {
    list.SetCurrentFolderTitle(m_current);
    if (m_current != u"/") list.AddFolderUpItem();
    // Each entry crosses as a server worker would hand it over: one shared block per entry.
    const std::u16string mapping = u"PelornLocalHost-" + FromUtf8(std::to_string(getpid())) + u"-";
    for (const LocalEntry& entry : entries) {
      if (entry.name.size() > kFileItemNameUnits) continue;  // a block would cut the name
      const std::u16string name = mapping + FromUtf8(std::to_string(++m_mappingSerial));
      HANDLE block = CopyFileItemToShMem(entry.name, entry.attrs, name);
      if (!block) continue;
      FMFileItem item;
      if (CopyFileItemFromShMem(item, name)) list.AddFileItem(item.name, item.attrs);
      CloseHandle(block);
    }
    list.Sort();
  } else {
    Fail("cannot list " + CurrentFolderPath() + ": " + std::strerror(errno));
  }
  list.SetRedraw(TRUE);
  return read;
}

std::u16string LocalFileHost::MakeFolder() {
  const std::u16string name = m_pane.m_wndList.QueryNewFolderName();
  std::error_code error;
  if (!IsValidFileName(name) || !fs::create_directory(PathOf(name), error)) {
    Fail("cannot make folder " + ToUtf8(name));
    return {};
  }
  ListFolder();
  return name;
}

LRESULT LocalFileHost::Frame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return m_host.OnMessage(m_viewer, message, wParam, lParam);
}

LRESULT LocalFileHost::OnMessage(bool viewer, UINT message, WPARAM wParam, LPARAM lParam) {
  ReceivedMessage received{viewer, message, wParam, lParam, {}, 0, {}, {}};
  const bool operation = message == FileManagerOpMessage();
  if (operation && (wParam == kOpOpenFolder || wParam == kOpCopyPath)) {
    // The atom is the host's to delete once it has read the name.
    const ATOM atom = static_cast<ATOM>(lParam);
    received.atomName = AtomName(atom);
    GlobalDeleteAtom(atom);
  }
  if (message == WM_COPYDATA) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    received.copyDataCode = data ? data->dwData : 0;
    received.copyDataText = ui::CopyDataText(data);
    if (data && data->lpData) received.copyDataBytes.assign(static_cast<const char*>(data->lpData), data->cbData);
  }
  m_received.push_back(received);

  if (viewer) {
    if (message == FileManagerAllRefreshMessage()) ListFolder();
    return 0;
  }
  if (operation) OnOperation(wParam, received.atomName);
  if (message == WM_COPYDATA) {
    OnRequest(received.copyDataCode, received.copyDataText);
    return TRUE;
  }
  return 0;
}

void LocalFileHost::OnOperation(WPARAM operation, const std::u16string& name) {
  switch (operation) {
    case kOpRefresh: ListFolder(); break;
    case kOpOpenFolder: OpenFolder(name); break;
    case kOpCopyPath:
      m_copiedPath = RemotePathOf(name);
      break;
    default: break;  // stop and the pane's double-click: nothing runs here to stop or open
  }
}

void LocalFileHost::OnRequest(UINT_PTR code, const std::u16string& text) {
  switch (code) {
    case kRequestUpload: Upload(SplitRequestNames(text)); break;
    case kRequestDownload: Download(SplitRequestNames(text)); break;
    case kRequestRename: Rename(text); break;
    case kRequestDelete: Delete(text); break;
    default: Fail("unknown request " + std::to_string(code)); break;
  }
}

void LocalFileHost::OpenFolder(const std::u16string& name) {
  if (name == u"..") {
    if (m_current == u"/") return;
    const std::size_t slash = m_current.rfind(u'/');
    m_current = slash == 0 ? u"/" : m_current.substr(0, slash);
  } else {
    // A real folder only, never a link: the host stays inside its root.
    std::error_code error;
    if (!IsValidFileName(name) || fs::symlink_status(PathOf(name), error).type() != fs::file_type::directory) {
      Fail("no folder " + ToUtf8(name));
      return;
    }
    m_current = RemotePathOf(name);
  }
  ListFolder();
}

bool LocalFileHost::CopyWithProgress(const std::string& from, const std::string& to,
                                     const std::u16string& remotePath, bool fromServed) {
  // An entry of the served folder is copied only as the regular file it is: a link there is
  // not followed out of the root, and a FIFO would hold the copy forever.
  const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC | (fromServed ? O_NOFOLLOW | O_NONBLOCK : 0));
  if (in < 0) return false;
  struct stat st {};
  if (fromServed && (fstat(in, &st) != 0 || !S_ISREG(st.st_mode))) {
    close(in);
    return false;
  }
  // Never over an existing entry: a copy makes a new file or fails.
  const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (out < 0) {
    close(in);
    return false;
  }
  std::vector<char> buffer(m_blockSize);
  std::uint64_t done = 0;
  bool ok = true;
  for (;;) {
    const ssize_t n = read(in, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    if (write(out, buffer.data(), static_cast<std::size_t>(n)) != n) {
      ok = false;
      break;
    }
    done += static_cast<std::uint64_t>(n);
    m_pane.SetProgressBySize(remotePath, done);
  }
  close(in);
  if (close(out) != 0) ok = false;
  if (!ok) unlink(to.c_str());
  return ok;
}

void LocalFileHost::Upload(const std::vector<std::u16string>& paths) {
  for (const std::u16string& path : paths) {
    const std::u16string name = FromUtf8(fs::path(ToUtf8(path)).filename().string());
    if (!IsValidFileName(name) || !CopyWithProgress(ToUtf8(path), PathOf(name), RemotePathOf(name), false))
      Fail("cannot upload " + ToUtf8(path));
  }
  ListFolder();
}

void LocalFileHost::Download(const std::vector<std::u16string>& names) {
  if (m_downloadFolder.empty()) {
    Fail("no download folder");
    return;
  }
  for (const std::u16string& name : names) {
    if (!IsValidFileName(name) ||
        !CopyWithProgress(PathOf(name), m_downloadFolder + "/" + ToUtf8(name), RemotePathOf(name), true))
      Fail("cannot download " + ToUtf8(name));
  }
}

void LocalFileHost::Rename(const std::u16string& text) {
  const std::optional<RenameRequest> request = ParseRenameRequest(text);
  if (!request || !IsValidFileName(request->oldName) || !IsValidFileName(request->newName)) {
    Fail("bad rename request");
    return;
  }
  // An existing entry of the new name is never replaced.
  if (renameat2(AT_FDCWD, PathOf(request->oldName).c_str(), AT_FDCWD, PathOf(request->newName).c_str(),
                RENAME_NOREPLACE) != 0)
    Fail("cannot rename " + ToUtf8(request->oldName) + ": " + std::strerror(errno));
}

void LocalFileHost::Delete(const std::u16string& text) {
  const std::optional<DeleteRequest> request = ParseDeleteRequest(text);
  if (!request) {
    Fail("bad delete request");
    return;
  }
  std::error_code error;
  for (const std::u16string& name : request->files)
    if (!IsValidFileName(name) || !fs::remove(PathOf(name), error)) Fail("cannot delete " + ToUtf8(name));
  for (const std::u16string& name : request->folders)
    if (!IsValidFileName(name) || fs::remove_all(PathOf(name), error) == static_cast<std::uintmax_t>(-1) || error)
      Fail("cannot delete folder " + ToUtf8(name));
}

}  // namespace pelorn::host
