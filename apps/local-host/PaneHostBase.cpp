#include "PaneHostBase.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <pelorn/file_manager/FileItem.h>
#include <pelorn/file_manager/FileManagerRequests.h>
#include <pelorn/platform/Atoms.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/SharedMemory.h>
#include <pelorn/platform/Text.h>

#include "LocalBackend.h"

namespace pelorn::host {

namespace {
std::string JoinPath(const std::string& folder, const std::string& name) {
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// True when a listed name is one entry of its folder: a server may list anything.
bool IsSingleComponent(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}
}  // namespace

PaneHostBase::PaneHostBase(CFileManagerWrapper& pane, std::unique_ptr<FileBackend> backend, std::string root,
                           std::u16string start)
    : m_pane(pane), m_backend(std::move(backend)), m_root(std::move(root)), m_current(std::move(start)) {
  m_pane.m_wndList.SetCoreFrameWnd(&m_core);
  m_pane.m_wndList.SetViewerFrameWnd(&m_viewer);
}

PaneHostBase::~PaneHostBase() {
  m_pane.m_wndList.SetCoreFrameWnd(nullptr);
  m_pane.m_wndList.SetViewerFrameWnd(nullptr);
  m_pane.m_wndList.SetRemoteHost(TRUE);  // the list's default again
}

std::string PaneHostBase::TreePath(const std::u16string& folder) const {
  if (folder != u"/") return m_root + ToUtf8(folder);
  return m_root.empty() ? "/" : m_root;
}

std::string PaneHostBase::PathOf(const std::u16string& name) const {
  return JoinPath(TreePath(m_current), ToUtf8(name));
}

std::u16string PaneHostBase::ShownPathOf(const std::u16string& name) const {
  return (m_current == u"/" ? u"" : m_current) + u"/" + name;
}

void PaneHostBase::Fail(std::string what) { m_failures.push_back(std::move(what)); }

void PaneHostBase::ReportFailuresSince(std::size_t count, bool asked) {
  if (count >= m_failures.size() || !m_failureListener) return;
  const std::vector<std::string> fresh(m_failures.begin() + static_cast<std::ptrdiff_t>(count), m_failures.end());
  m_failureListener(fresh, asked);
}

bool PaneHostBase::UsableName(const std::u16string& name, const char* doing) {
  const char* why = nullptr;
  if (!IsValidFileName(name))
    why = "not a single name";
  else if (m_unusableNames.count(name))
    why = "the name is not valid UTF-8, so it does not say which entry it is";
  if (!why) return true;
  Fail(std::string("cannot ") + doing + " " + ToUtf8(name) + ": " + why);
  return false;
}

bool PaneHostBase::ListFolder() {
  CFileManagerListCtrl& list = m_pane.m_wndList;
  list.SetRedraw(FALSE);
  list.ClearList();
  m_unusableNames.clear();
  std::vector<BackendEntry> entries;
  std::string why;
  const bool read = m_backend->List(TreePath(m_current), entries, why);
  if (read) {
    list.SetCurrentFolderTitle(m_current);
    if (m_current != u"/") list.AddFolderUpItem();
    // Each entry crosses as a server worker would hand it over: one shared block per entry,
    // under a name another user cannot foresee. Entries that cannot cross are reported once.
    std::size_t lost = 0;
    std::u16string firstError;
    for (const BackendEntry& entry : entries) {
      const std::u16string shown = FromUtf8(entry.name);
      if (shown.size() > kFileItemNameUnits) continue;  // a block would cut the name
      if (ToUtf8(shown) != entry.name) m_unusableNames.insert(shown);
      std::u16string name, error;
      HANDLE block = pelorn::CopyFileItemToNewShMem(shown, entry.attrs, u"PelornHost-", name, error);
      FMFileItem item;
      if (block && CopyFileItemFromShMem(item, name)) {
        list.AddFileItem(item.name, item.attrs);
      } else {
        if (!lost++) firstError = block ? u"the block could not be read back" : error;
      }
      CloseHandle(block);
    }
    if (const std::u16string notice = list.Model().IgnoreNotice(); !notice.empty()) Fail(ToUtf8(notice));
    if (lost)
      Fail("cannot list " + std::to_string(lost) + " of " + std::to_string(entries.size()) + " entries of " +
           ToUtf8(m_current) + ": " + ToUtf8(firstError));
    list.Sort();
  } else {
    Fail("cannot list " + ToUtf8(m_current) + ": " + why);
  }
  list.SetRedraw(TRUE);
  return read;
}

std::u16string PaneHostBase::MakeFolder() {
  const std::size_t failuresBefore = m_failures.size();
  const std::u16string name = m_pane.m_wndList.QueryNewFolderName();
  std::string why;
  if (!UsableName(name, "make folder") || !m_backend->MakeFolder(PathOf(name), why)) {
    if (!why.empty()) Fail("cannot make folder " + ToUtf8(name) + ": " + why);
    ReportFailuresSince(failuresBefore, true);
    return {};
  }
  ListFolder();
  return name;
}

LRESULT PaneHostBase::Frame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return m_host.OnMessage(m_viewer, message, wParam, lParam);
}

LRESULT PaneHostBase::OnMessage(bool viewer, UINT message, WPARAM wParam, LPARAM lParam) {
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
  const std::size_t failuresBefore = m_failures.size();

  if (viewer) {
    if (message == FileManagerAllRefreshMessage()) ListFolder();
    ReportFailuresSince(failuresBefore, false);
    return 0;
  }
  // While a transfer runs (and lets events through between its blocks), only a stop or a
  // new listing is taken; anything else would change the folder under the transfer.
  const bool takenNow = operation && (wParam == kOpStop || wParam == kOpRefresh);
  if (m_transferring && !takenNow && (operation || message == WM_COPYDATA)) {
    Fail("busy: a transfer is running");
    ReportFailuresSince(failuresBefore, false);
    return message == WM_COPYDATA ? TRUE : 0;
  }
  if (operation) OnOperation(wParam, received.atomName);
  if (message == WM_COPYDATA) OnRequest(received.copyDataCode, received.copyDataText);
  // A listing asked for by the pane (refresh, stop) is not the person's request.
  const bool asked = message == WM_COPYDATA || (operation && wParam == kOpOpenFolder);
  ReportFailuresSince(failuresBefore, asked);
  return message == WM_COPYDATA ? TRUE : 0;
}

void PaneHostBase::OnOperation(WPARAM operation, const std::u16string& name) {
  switch (operation) {
    case kOpRefresh: ListFolder(); break;
    case kOpOpenFolder: OpenFolder(name); break;
    case kOpCopyPath: m_copiedPath = ShownPathOf(name); break;
    case kOpStop: m_stopAsked = m_transferring; break;
    default: break;  // the pane's double-click: nothing here to open
  }
}

void PaneHostBase::OnRequest(UINT_PTR code, const std::u16string& text) {
  switch (code) {
    case kRequestUpload: Upload(SplitRequestNames(text)); break;
    case kRequestDownload: Download(SplitRequestNames(text)); break;
    case kRequestRename: Rename(text); break;
    case kRequestDelete: Delete(text); break;
    default: Fail("unknown request " + std::to_string(code)); break;
  }
}

void PaneHostBase::OpenFolder(const std::u16string& name) {
  if (name == u"..") {
    if (m_current == u"/") return;
    const std::size_t slash = m_current.rfind(u'/');
    m_current = slash == 0 ? u"/" : m_current.substr(0, slash);
  } else {
    // A real folder only, never a link: the host stays inside the tree it serves.
    if (!UsableName(name, "open folder")) return;
    std::string why;
    if (m_backend->KindOf(PathOf(name), why) != FileBackend::Kind::Folder) {
      Fail("no folder " + ToUtf8(name) + (why.empty() ? "" : ": " + why));
      return;
    }
    m_current = ShownPathOf(name);
  }
  ListFolder();
}

bool PaneHostBase::Copy(FileSource& source, FileSink& sink, const std::u16string& shownPath,
                        std::optional<std::uint64_t> size, std::string& why) {
  std::vector<char> buffer(m_blockSize);
  std::uint64_t done = 0;
  bool ok = true;
  m_transferring = true;
  m_stopAsked = false;  // stays set after a stopped copy, for the caller to skip the rest
  for (;;) {
    const long long n = source.Read(buffer.data(), buffer.size(), why);
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    if (!sink.Write(buffer.data(), static_cast<std::size_t>(n), why)) {
      ok = false;
      break;
    }
    done += static_cast<std::uint64_t>(n);
    if (!size)
      m_pane.SetProgressBySize(shownPath, done);
    else if (const int percent = *size == 0 || done >= *size ? 100 : static_cast<int>(done * 100 / *size); percent)
      m_pane.SetProgress(percent);
    BetweenBlocks();
    if (m_stopAsked) {
      why = "stopped";
      ok = false;
      break;
    }
  }
  m_transferring = false;
  std::string finishWhy;
  if (!sink.Finish(ok, finishWhy) && ok) {
    why = finishWhy;
    ok = false;
  }
  return ok;
}

void PaneHostBase::Upload(const std::vector<std::u16string>& paths) {
  m_stopAsked = false;
  for (const std::u16string& path : paths) {
    const std::u16string name = FromUtf8(std::filesystem::path(ToUtf8(path)).filename().string());
    if (!UsableName(name, "upload")) continue;
    std::string why;
    std::unique_ptr<FileSource> source = OpenLocalFile(ToUtf8(path), false, why);
    std::unique_ptr<FileSink> sink = source ? m_backend->CreateServedFile(PathOf(name), why) : nullptr;
    // The new file is not listed yet: the bar follows the local file's size.
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(ToUtf8(path), unknown);
    if (!sink || !Copy(*source, *sink, ShownPathOf(name), unknown ? 0 : size, why))
      Fail("cannot upload " + ToUtf8(path) + ": " + why);
    if (m_stopAsked) break;  // the rest is not wanted either
  }
  EndProgress();
  ListFolder();
}

void PaneHostBase::Download(const std::vector<std::u16string>& names) {
  if (m_downloadFolder.empty()) {
    Fail("no download folder");
    return;
  }
  m_stopAsked = false;
  for (const std::u16string& name : names) {
    if (!UsableName(name, "download")) continue;
    std::string why;
    std::unique_ptr<FileSource> source = m_backend->OpenServedFile(PathOf(name), why);
    std::unique_ptr<FileSink> sink = source ? CreateLocalFile(JoinPath(m_downloadFolder, ToUtf8(name)), why) : nullptr;
    if (!sink || !Copy(*source, *sink, ShownPathOf(name), std::nullopt, why))
      Fail("cannot download " + ToUtf8(name) + ": " + why);
    if (m_stopAsked) break;
  }
  EndProgress();
}

void PaneHostBase::EndProgress() {
  if (m_pane.IsShowProgressCtrl()) m_pane.ShowProgressCtrl(FALSE);
}

void PaneHostBase::Rename(const std::u16string& text) {
  const std::optional<RenameRequest> request = ParseRenameRequest(text);
  if (!request) {
    Fail("bad rename request");
    return;
  }
  std::string why;
  if (!UsableName(request->oldName, "rename") || !UsableName(request->newName, "rename to") ||
      !m_backend->Rename(PathOf(request->oldName), PathOf(request->newName), why)) {
    if (!why.empty()) Fail("cannot rename " + ToUtf8(request->oldName) + ": " + why);
    ListFolder();  // the pane shows the new name already
  }
}

bool PaneHostBase::RemoveTree(const std::string& path, std::string& why) {
  if (m_backend->KindOf(path, why) != FileBackend::Kind::Folder) return m_backend->RemoveFile(path, why);
  std::vector<BackendEntry> entries;
  if (!m_backend->List(path, entries, why)) return false;
  // The whole listing is checked before anything of it is removed.
  for (const BackendEntry& entry : entries)
    if (!IsSingleComponent(entry.name)) {
      why = "the listing holds \"" + entry.name + "\", not a single name";
      return false;
    }
  for (const BackendEntry& entry : entries) {
    const std::string child = JoinPath(path, entry.name);
    const bool removed = S_ISDIR(entry.attrs.permissions) ? RemoveTree(child, why) : m_backend->RemoveFile(child, why);
    if (!removed) return false;
  }
  return m_backend->RemoveFolder(path, why);
}

void PaneHostBase::Delete(const std::u16string& text) {
  const std::optional<DeleteRequest> request = ParseDeleteRequest(text);
  if (!request) {
    Fail("bad delete request");
    return;
  }
  const std::size_t failuresBefore = m_failures.size();
  std::string why;
  for (const std::u16string& name : request->files)
    if (UsableName(name, "delete") && !m_backend->RemoveFile(PathOf(name), why))
      Fail("cannot delete " + ToUtf8(name) + ": " + why);
  for (const std::u16string& name : request->folders)
    if (UsableName(name, "delete folder") && !RemoveTree(PathOf(name), why))
      Fail("cannot delete folder " + ToUtf8(name) + ": " + why);
  if (m_failures.size() > failuresBefore) ListFolder();  // the pane took the rows away already
}

}  // namespace pelorn::host
