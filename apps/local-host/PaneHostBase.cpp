/*
 * Answers a file manager pane's messages by doing the file work on a worker and showing what came
 * of it. Messages reach OnMessage through two Frame windows, and requests gather their names,
 * paths and current folder on the interface thread before they go to Submit. The work part then
 * runs on the worker, uses the backend and fills an Outcome; Finish reads that Outcome back on the
 * interface thread, shows its listing and reports its failures. Work parts use captured copies,
 * because m_current and the pane's list belong to the interface thread. Running copies watch
 * m_stops, so a stop need not wait in the queue.
 */
#include "PaneHostBase.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <pelorn/file_manager/FileItem.h>
#include <pelorn/file_manager/FileManagerRequests.h>
#include <pelorn/platform/Atoms.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/Prompts.h>

#include "KeepBothName.h"
#include "LocalBackend.h"
#include "PartFiles.h"

namespace pelorn::host {

namespace {
// Adds a slash only where the folder does not end in one: / and a give /a, while /srv and a give
// /srv/a.
std::string JoinPath(const std::string& folder, const std::string& name) {
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// Removes the part files that killed copies of this user left in the folder at `path` (its
// `entries`), and takes them out of the entries; another user's are theirs to keep.
void RemoveStalePartFiles(FileBackend& backend, const std::string& path, std::vector<BackendEntry>& entries) {
  const std::int64_t now = std::time(nullptr);
  std::erase_if(entries, [&](const BackendEntry& entry) {
    std::string ignored;
    // The order of the tests matters: the removal comes last, so it is tried only on a stale part
    // file of this user. An entry whose removal fails stays in the listing.
    return IsStalePartFile(entry, now) && backend.OwnsEntry(entry) && backend.RemoveFile(JoinPath(path, entry.name), ignored);
  });
}

// A name back into a 260-byte field of the attributes as it came: terminated when it is
// shorter than the field.
void CopyNameField(char (&field)[260], const std::string& text) {
  // Text longer than the field is cut. Text of 260 bytes or more fills it with no terminator, so a
  // reader has to bound its search by the field's size, as ReadListing does with strnlen.
  const std::size_t n = std::min(text.size(), sizeof field);
  std::memcpy(field, text.data(), n);
  if (n < sizeof field) field[n] = '\0';
}

// True when a listed name is one entry of its folder: a server may list anything.
bool IsSingleComponent(const std::string& name) {
  // The length 2 is given so that the zero byte is part of the set; from the bare literal the
  // string would end after the slash.
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}
}  // namespace

PaneHostBase::PaneHostBase(CFileManagerWrapper& pane, std::unique_ptr<FileBackend> backend, std::string root,
                           std::u16string start, HostWorker::Mode mode)
    : m_pane(pane),
      m_backend(std::move(backend)),
      m_root(std::move(root)),
      m_current(std::move(start)),
      m_worker(std::make_unique<HostWorker>(mode)) {
  m_pane.m_wndList.SetCoreFrameWnd(&m_core);
  m_pane.m_wndList.SetViewerFrameWnd(&m_viewer);
}

PaneHostBase::~PaneHostBase() {
  Stop();  // a copy that runs ends after its block, so the worker is not waited on long
  // The worker has to be done before anything else goes, since its pieces use the backend and this
  // object's members.
  m_worker->Quit();
  // The list must not keep pointers to m_core and m_viewer, which end with this host while the
  // pane lives on.
  m_pane.m_wndList.SetCoreFrameWnd(nullptr);
  m_pane.m_wndList.SetViewerFrameWnd(nullptr);
  m_pane.m_wndList.SetRemoteHost(TRUE);  // the list's default again
}

// The stop goes first, so that a running copy can end by itself within patience; hurry is for a
// piece that is stuck inside a call and does not get to look. In Thread mode, work submitted after
// this does not run.
void PaneHostBase::EndRequests(std::chrono::milliseconds patience, const std::function<void()>& hurry) {
  Stop();
  m_worker->Quit(patience, hurry);
}

// Maps a folder as the pane shows it to the backend's path. With root /srv, / gives /srv and /docs
// gives /srv/docs; with an empty root they give / and /docs.
std::string PaneHostBase::TreePath(const std::u16string& folder) const {
  if (folder != u"/") return m_root + ToUtf8(folder);
  return m_root.empty() ? "/" : m_root;
}

std::string PaneHostBase::PathOf(const std::u16string& name) const {
  return JoinPath(TreePath(m_current), ToUtf8(name));
}

// The top folder is left out before the slash is added, so a in / is shown as /a and not //a, and
// a in /docs as /docs/a.
std::u16string PaneHostBase::ShownPathOf(const std::u16string& name) const {
  return (m_current == u"/" ? u"" : m_current) + u"/" + name;
}

// Adds its reason to failures instead of ending the request, so an upload, download or deletion of
// several names can go on with the others.
bool PaneHostBase::UsableName(const std::u16string& name, const char* doing, std::vector<std::string>& failures) const {
  const char* why = nullptr;
  if (!IsValidFileName(name))
    why = "not a single name";
  else if (m_unusableNames.count(name))
    why = "the name is not valid UTF-8, so it does not say which entry it is";
  if (!why) return true;
  failures.push_back(std::string("cannot ") + doing + " " + ToUtf8(name) + ": " + why);
  return false;
}

// Work runs on the worker, then Finish and after it then run on the interface thread. The Outcome
// is shared by both halves but not used by both at once, as the second is posted only when work
// has returned. Failures found before the request was queued go in first, so they are reported
// together with those of the work. m_transfers is changed here and in Finish, both on the
// interface thread, and so needs no lock.
void PaneHostBase::Submit(bool asked, bool transfer, std::vector<std::string> failures, Work work, Then then) {
  if (transfer) ++m_transfers;
  auto outcome = std::make_shared<Outcome>();
  outcome->failures = std::move(failures);
  m_worker->Run([this, outcome, asked, transfer, work = std::move(work), then = std::move(then)] {
    work(*outcome);
    m_worker->Post([this, outcome, asked, transfer, then] {
      Finish(*outcome, asked, transfer);
      if (then) then(*outcome);
    });
  });
}

void PaneHostBase::Finish(const Outcome& outcome, bool asked, bool transfer) {
  std::vector<std::string> failures = outcome.failures;
  if (outcome.listing) {
    std::vector<std::string> shown = ShowListing(*outcome.listing);
    failures.insert(failures.end(), shown.begin(), shown.end());
  }
  // The bar goes away with the last transfer only: with two queued, the count falls from 2 to 1
  // after the first and the bar stays for the second.
  if (transfer && --m_transfers == 0) EndProgress();
  if (failures.empty()) return;
  m_failures.insert(m_failures.end(), failures.begin(), failures.end());
  // The second argument is false for work nobody asked for directly, such as a refresh, and for a
  // transfer that was stopped.
  if (m_failureListener) m_failureListener(failures, asked && !outcome.stopped);
}

// Runs on the worker. The listing is set before the folder is read, so a failed read still reaches
// ShowListing, with read false and no entries.
void PaneHostBase::ReadListing(const std::u16string& folder, Outcome& outcome) {
  FolderListing& listing = outcome.listing.emplace();
  listing.folder = folder;
  std::string why;
  std::vector<BackendEntry> entries;
  listing.read = m_backend->List(TreePath(folder), entries, why);
  if (!listing.read) {
    outcome.failures.push_back("cannot list " + ToUtf8(folder) + ": " + why);
    return;
  }
  RemoveStalePartFiles(*m_backend, TreePath(folder), entries);
  // Made compact here, on the worker, and the backend's large entries let go at once.
  listing.entries.reserve(entries.size());
  for (const BackendEntry& entry : entries) {
    ListedEntry& listed = listing.entries.emplace_back();
    listed.name = FromUtf8(entry.name);
    // A name whose bytes do not survive the way to UTF-16 and back cannot lead back to its entry.
    // It is still listed, but marked so that UsableName refuses requests on it.
    listed.unusable = ToUtf8(listed.name) != entry.name;
    listed.size = entry.attrs.size;
    listed.uid = entry.attrs.uid;
    listed.gid = entry.attrs.gid;
    listed.permissions = entry.attrs.permissions;
    listed.atime = entry.attrs.atime;
    listed.mtime = entry.attrs.mtime;
    // The owner and group fields may be full to the last byte with no terminator, so the search
    // for their end stops at the field's size.
    listed.owner.assign(entry.attrs.owner, strnlen(entry.attrs.owner, sizeof entry.attrs.owner));
    listed.group.assign(entry.attrs.group, strnlen(entry.attrs.group, sizeof entry.attrs.group));
  }
}

// Runs on the interface thread and moves m_current to the folder that was read. After a failed
// read the pane moves there too, with an empty list and no row for going up. The set of unusable
// names is rebuilt with the rows, so it matches the folder shown.
std::vector<std::string> PaneHostBase::ShowListing(const FolderListing& listing) {
  std::vector<std::string> failures;
  m_current = listing.folder;
  CFileManagerListCtrl& list = m_pane.m_wndList;
  list.SetRedraw(FALSE);
  list.ClearList();
  m_unusableNames.clear();
  if (listing.read) {
    list.SetCurrentFolderTitle(m_current);
    if (m_current != u"/") list.AddFolderUpItem();
    // The worker runs in this process: its entries go to the list as they are, with no
    // shared block between (a worker in another process hands over one block per listing,
    // CopyFileItemsToNewShMem).
    sfx_attrs attrs;
    // One attrs is used again for each row. Clearing it once is enough, because the loop writes
    // the same fields every time and the others stay zero.
    std::memset(&attrs, 0, sizeof attrs);
    for (const ListedEntry& entry : listing.entries) {
      if (entry.name.size() > kFileItemNameUnits) continue;  // no host of the pane can carry it
      if (entry.unusable) m_unusableNames.insert(entry.name);
      attrs.size = entry.size;
      attrs.uid = entry.uid;
      attrs.gid = entry.gid;
      attrs.permissions = entry.permissions;
      attrs.atime = entry.atime;
      attrs.mtime = entry.mtime;
      CopyNameField(attrs.owner, entry.owner);
      CopyNameField(attrs.group, entry.group);
      list.AddFileItem(entry.name, attrs);
    }
    if (const std::u16string notice = list.Model().IgnoreNotice(); !notice.empty()) failures.push_back(ToUtf8(notice));
    list.Sort();
  }
  list.SetRedraw(TRUE);
  return failures;
}

void PaneHostBase::SetDownloadFolder(std::string folder) {
  m_downloadFolder = std::move(folder);
  // The cleanup is queued like a request, so it runs on the worker and ahead of downloads asked
  // for later. It works on a copy of the folder's name, as the member may change before its turn.
  Submit(false, false, {}, [folder = m_downloadFolder](Outcome&) {
    LocalBackend local(folder);
    std::vector<BackendEntry> entries;
    std::string ignored;
    if (!folder.empty() && local.List(folder, entries, ignored)) RemoveStalePartFiles(local, folder, entries);
  });
}

void PaneHostBase::ListFolder() {
  if (!Connected()) {
    // The failure takes the same way as a real request, with work that does nothing, so it is
    // reported in its turn and through Finish.
    Submit(false, false, {"not connected: the connection is lost"}, [](Outcome&) {});
    return;
  }
  // The folder is fixed when the listing is asked for; by the time the work runs, an earlier
  // request may have moved m_current.
  const std::u16string folder = m_current;
  Submit(false, false, {}, [this, folder](Outcome& outcome) { ReadListing(folder, outcome); });
}

// Calls made once the request is done, if it is set: with the name when the folder was made, with
// an empty one when the name was refused or the backend failed.
void PaneHostBase::MakeFolder(MadeFolder made) {
  const std::u16string name = m_pane.m_wndList.QueryNewFolderName();
  std::vector<std::string> failures;
  if (!UsableName(name, "make folder", failures)) {
    Submit(true, false, std::move(failures), [](Outcome&) {}, [made](const Outcome&) {
      if (made) made({});
    });
    return;
  }
  const std::string path = PathOf(name);
  const std::u16string folder = m_current;
  // Shared because the work sets it on the worker and the last part reads it later on the
  // interface thread; the Outcome has no field for it.
  auto ok = std::make_shared<bool>(false);
  Submit(
      true, false, {},
      [this, path, name, folder, ok](Outcome& outcome) {
        std::string why;
        *ok = m_backend->MakeFolder(path, why);
        if (!*ok) {
          outcome.failures.push_back("cannot make folder " + ToUtf8(name) + ": " + why);
          return;
        }
        ReadListing(folder, outcome);
      },
      [made, name, ok](const Outcome&) {
        if (made) made(*ok ? name : std::u16string());
      });
}

LRESULT PaneHostBase::Frame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return m_host.OnMessage(m_viewer, message, wParam, lParam);
}

// Takes messages for both windows and keeps a record of each in m_received. The viewer window acts
// on the refresh message alone; uploads, operations and copied data are handled for the other one.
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
    // The bytes are copied because the sender's block is valid only while this message is handled,
    // and the record outlives it.
    if (data && data->lpData) received.copyDataBytes.assign(static_cast<const char*>(data->lpData), data->cbData);
  }
  m_received.push_back(received);

  if (viewer) {
    if (message == FileManagerAllRefreshMessage()) ListFolder();
    return 0;
  }
  if (message == FileManagerUploadMessage()) {
    ChooseUploads(wParam == kUploadChoosesFolder);
    return 0;
  }
  // Every request waits its turn behind the ones before it (a rename asked during a copy is
  // done after it, in the folder shown when it was asked); a stop is taken at once.
  if (operation) OnOperation(wParam, received.atomName);
  if (message == WM_COPYDATA) OnRequest(received.copyDataCode, received.copyDataText);
  // TRUE tells the sender that the data was taken, not that the request worked: its work may still
  // be waiting, and failures come later through the listener.
  return message == WM_COPYDATA ? TRUE : 0;
}

void PaneHostBase::ChooseUploads(bool folder) {
  if (folder) {
    ui::FolderRequest request;
    request.owner = &m_pane;
    request.title = u"Upload Folder";
    std::u16string chosen;
    if (ui::PromptFolder(request, chosen)) m_pane.m_wndList.UploadFolders({chosen});
    return;
  }
  ui::FileDialogRequest request;
  request.owner = &m_pane;
  request.title = u"Upload";
  request.flags = OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  const ui::FileDialogResult chosen = ui::PromptFiles(request);
  // As dropped files go: the list keeps the existing ones and sends them.
  if (chosen.ok) m_pane.m_wndList.UploadFiles(chosen.paths);
}

void PaneHostBase::OnOperation(WPARAM operation, const std::u16string& name) {
  switch (operation) {
    case kOpRefresh: ListFolder(); break;
    case kOpOpenFolder: OpenFolder(name); break;
    case kOpCopyPath: m_copiedPath = ShownPathOf(name); break;
    // Called directly and not through Submit, where it would wait behind the very copy it is meant
    // to end.
    case kOpStop: Stop(); break;
    default: break;  // the pane's double-click: nothing here to open
  }
}

void PaneHostBase::OnRequest(UINT_PTR code, const std::u16string& text) {
  switch (code) {
    case kRequestUpload: Upload(SplitRequestNames(text)); break;
    case kRequestDownload: Download(SplitRequestNames(text)); break;
    case kRequestRename: Rename(text); break;
    case kRequestDelete: Delete(text); break;
    default: Submit(true, false, {"unknown request " + std::to_string(code)}, [](Outcome&) {}); break;
  }
}

void PaneHostBase::OpenFolder(const std::u16string& name) {
  if (name == u"..") {
    if (m_current == u"/") return;
    // Cuts the last component off: /a/b has its last slash at 2 and gives /a; /a has it at 0,
    // where the cut would leave nothing, so the parent is / itself.
    const std::size_t slash = m_current.rfind(u'/');
    const std::u16string parent = slash == 0 ? u"/" : m_current.substr(0, slash);
    Submit(true, false, {}, [this, parent](Outcome& outcome) { ReadListing(parent, outcome); });
    return;
  }
  // A real folder only, never a link: the host stays inside the tree it serves.
  std::vector<std::string> failures;
  if (!UsableName(name, "open folder", failures)) {
    Submit(true, false, std::move(failures), [](Outcome&) {});
    return;
  }
  const std::string path = PathOf(name);
  const std::u16string folder = ShownPathOf(name);
  Submit(true, false, {}, [this, path, name, folder](Outcome& outcome) {
    std::string why;
    // Asked on the worker just before the listing, since the entry may have changed since it was
    // shown. An empty why means that the entry is there but is not a folder.
    if (m_backend->KindOf(path, why) != FileBackend::Kind::Folder) {
      outcome.failures.push_back("no folder " + ToUtf8(name) + (why.empty() ? "" : ": " + why));
      return;
    }
    ReadListing(folder, outcome);
  });
}

// Called on the worker after each block. At most one call to ShowProgress is on its way at a time;
// blocks copied meanwhile only change the stored values, so a fast copy does not flood the event
// loop. The lock is let go before Post because in Inline mode ShowProgress runs inside that call
// and takes the same mutex.
void PaneHostBase::ReportProgress(const std::u16string& shownPath, std::uint64_t done,
                                  std::optional<std::uint64_t> size) {
  {
    std::lock_guard<std::mutex> lock(m_progress.mutex);
    m_progress.shownPath = shownPath;
    m_progress.done = done;
    m_progress.size = size;
    if (m_progress.posted) return;  // the call on its way shows this one too
    m_progress.posted = true;
  }
  m_worker->Post([this] { ShowProgress(); });
}

void PaneHostBase::ShowProgress() {
  std::u16string shownPath;
  std::uint64_t done = 0;
  std::optional<std::uint64_t> size;
  {
    std::lock_guard<std::mutex> lock(m_progress.mutex);
    shownPath = m_progress.shownPath;
    done = m_progress.done;
    size = m_progress.size;
    // Cleared under the lock that covers the reading, so a value stored after this point finds
    // posted false and sends a call of its own.
    m_progress.posted = false;
  }
  // Without a known size the bar shows the bytes done. With one it shows a percentage: 50 of 200
  // gives 25. A size of 0, or more bytes than expected, gives 100, which also avoids a division by
  // zero; 0 percent is not sent.
  if (!size)
    m_pane.SetProgressBySize(shownPath, done);
  else if (const int percent = *size == 0 || done >= *size ? 100 : static_cast<int>(done * 100 / *size); percent)
    m_pane.SetProgress(percent);
}

// Copies source to sink block by block and looks at m_stops before each block, so a stop waits for
// one block at most. Finish is called on every way out of the loop, with ok telling whether to
// keep the file or remove it. The count of bytes starts at before, which lets the files of a tree
// share one bar.
bool PaneHostBase::Copy(FileSource& source, FileSink& sink, const std::u16string& shownPath,
                        std::optional<std::uint64_t> size, std::size_t blockSize, unsigned stopsBefore,
                        std::string& why, std::uint64_t before) {
  std::vector<char> buffer(blockSize);
  std::uint64_t done = before;
  bool ok = true;
  for (;;) {
    if (m_stops.load() != stopsBefore) {
      why = "stopped";
      ok = false;
      break;
    }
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
    ReportProgress(shownPath, done, size);
  }
  std::string finishWhy;
  // Finish writes to a reason of its own and is heard only when the copy had gone well; otherwise
  // its answer about the removed file would hide why the copy failed.
  if (!sink.Finish(ok, finishWhy) && ok) {
    why = finishWhy;
    ok = false;
  }
  return ok;
}

// Decides under which name a copy is written; nothing returned means that it is skipped. It may
// ask the person, so it is called on the interface thread before the work is queued. With forAll
// set it uses that answer and asks no more, and the caller keeps forAll for the whole request.
std::optional<std::string> PaneHostBase::NameForCopy(const std::string& name, const std::u16string& where,
                                                      const std::function<bool(const std::string&)>& taken,
                                                      std::optional<OnExisting>& forAll, bool& replace) {
  replace = false;
  if (!taken(name)) return name;
  OnExisting choice = forAll.value_or(OnExisting::Skip);
  if (!forAll) {
    ui::ChoiceRequest question;
    question.owner = &m_pane;
    question.text = u"\"" + FromUtf8(name) + u"\" exists in " + where + u" already.";
    question.buttons = {u"&Replace", u"&Skip", u"&Keep both"};
    // Button 1 is Skip, so both the Enter key's default and closing the question leave the
    // existing entry alone.
    question.defaultButton = question.cancelButton = 1;
    question.checkLabel = u"Do the &same for every other name that exists";
    const ui::ChoiceResult answer = ui::PromptChoice(question);
    choice = answer.button == 0 ? OnExisting::Replace : answer.button == 2 ? OnExisting::KeepBoth : OnExisting::Skip;
    if (answer.checked) forAll = choice;
  }
  if (choice == OnExisting::Skip) return std::nullopt;
  // Names already given out in this request count as taken too: with a.txt and a (1).txt taken,
  // the copy becomes a (2).txt.
  if (choice == OnExisting::KeepBoth) return KeepBothName(name, taken);
  replace = true;
  return name;
}

// Lists the whole tree first and copies afterwards, so the total size is known before the first
// byte and a bad name is found before anything is made. The first folder or file that fails ends
// the copy with false, and what was copied by then stays. Links and other special entries are only
// noted in failures, and the copy can still return true.
bool PaneHostBase::CopyTree(FileBackend& from, const std::string& fromPath, FileBackend& to, const std::string& toPath,
                            const std::u16string& shown, std::size_t blockSize, unsigned stopsBefore,
                            std::vector<std::string>& failures) {
  struct Item {
    std::string relative;  // "" for the top
    bool folder;
    std::uint64_t size;
  };
  // The list grows while it is walked, and a folder always stands before what it holds. A top with
  // folder a and file b, where a holds c, gives the top, a, b, a/c, so each target folder exists
  // before its files are made.
  std::vector<Item> items{{"", true, 0}};
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!items[i].folder) continue;
    // A copy, not a reference: the push_back calls below may move the items to new storage.
    const std::string folder = items[i].relative;
    const std::string shownFolder = folder.empty() ? ToUtf8(shown) : ToUtf8(shown) + "/" + folder;
    std::vector<BackendEntry> entries;
    std::string why;
    if (!from.List(folder.empty() ? fromPath : JoinPath(fromPath, folder), entries, why)) {
      failures.push_back("cannot read folder " + shownFolder + ": " + why);
      return false;
    }
    // These names are joined into target paths, so one such as .. would lead out of the tree being
    // written. The whole listing is checked before an entry of it is used.
    for (const BackendEntry& entry : entries)
      if (!IsSingleComponent(entry.name)) {
        failures.push_back("cannot copy " + shownFolder + ": its listing holds \"" + entry.name + "\", not a single name");
        return false;
      }
    for (const BackendEntry& entry : entries) {
      const std::string relative = folder.empty() ? entry.name : folder + "/" + entry.name;
      if (S_ISDIR(entry.attrs.permissions)) {
        items.push_back({relative, true, 0});
      } else if (S_ISREG(entry.attrs.permissions)) {
        items.push_back({relative, false, entry.attrs.size});
        total += entry.attrs.size;
      } else {
        failures.push_back("not copied " + ToUtf8(shown) + "/" + relative + ": not a regular file or folder");
      }
    }
  }
  std::uint64_t done = 0;
  for (const Item& item : items) {
    const std::string source = item.relative.empty() ? fromPath : JoinPath(fromPath, item.relative);
    const std::string target = item.relative.empty() ? toPath : JoinPath(toPath, item.relative);
    const std::string named = item.relative.empty() ? ToUtf8(shown) : ToUtf8(shown) + "/" + item.relative;
    std::string why;
    if (item.folder) {
      if (!to.MakeFolder(target, why)) {
        failures.push_back("cannot make folder " + named + ": " + why);
        return false;
      }
      continue;
    }
    std::unique_ptr<FileSource> in = from.OpenServedFile(source, why);
    std::unique_ptr<FileSink> out = in ? to.CreateServedFile(target, why) : nullptr;
    if (!out || !Copy(*in, *out, shown, total, blockSize, stopsBefore, why, done)) {
      failures.push_back("cannot copy " + named + ": " + why);
      return false;
    }
    // Counts the listed size, not the bytes really read, to stay in step with total. With files of
    // 300 and 100 the second starts at 300 of 400, which is 75 percent, even if the first had
    // shrunk.
    done += item.size;
  }
  ReportProgress(shown, total, total);  // an empty tree, or files that shrank, end full too
  return true;
}

// Settles names and asks its questions here, on the interface thread; the worker gets a finished
// list of files and only copies.
void PaneHostBase::Upload(const std::vector<std::u16string>& paths) {
  struct File {
    std::string local, served;
    std::u16string shown;
    bool replace;
    bool folder;
  };
  std::vector<File> files;
  std::vector<std::string> failures;
  // Taken: what the folder lists (shown or left out by the pane's filter), and what this
  // upload sends there already.
  std::set<std::string> sent;
  const auto taken = [this, &sent](const std::string& name) {
    return sent.count(name) || m_pane.m_wndList.Model().FindExact(FromUtf8(name)) >= 0;
  };
  std::optional<OnExisting> forAll;
  for (const std::u16string& path : paths) {
    const std::u16string name = FromUtf8(std::filesystem::path(ToUtf8(path)).filename().string());
    if (!UsableName(name, "upload", failures)) continue;
    bool replace = false;
    const std::optional<std::string> target = NameForCopy(ToUtf8(name), m_current, taken, forAll, replace);
    if (!target) continue;
    // Two paths from different folders may end in the same name; recording the target makes the
    // second one count as taken, so it is asked about too.
    sent.insert(*target);
    const std::u16string shown = FromUtf8(*target);
    // This form reports an error instead of throwing. A path that cannot be examined counts as no
    // folder and goes on as a file.
    std::error_code unknown;
    files.push_back({ToUtf8(path), PathOf(shown), ShownPathOf(shown), replace,
                     std::filesystem::is_directory(ToUtf8(path), unknown)});
  }
  const std::u16string folder = m_current;
  const std::size_t blockSize = m_blockSize;
  // Taken when the upload is asked for, so a change of m_stops also ends an upload that is still
  // waiting its turn, before its first block.
  const unsigned stops = m_stops.load();
  Submit(true, true, std::move(failures), [this, files, folder, blockSize, stops](Outcome& outcome) {
    for (const File& file : files) {
      std::string why;
      if (file.folder) {
        // The dropped folder is the user's own; inside it nothing is followed out of it.
        LocalBackend local(file.local);
        if (file.replace)
          outcome.failures.push_back("cannot upload " + file.local + ": a folder never replaces an entry");
        else
          CopyTree(local, file.local, *m_backend, file.served, file.shown, blockSize, stops, outcome.failures);
        if ((outcome.stopped = m_stops.load() != stops)) break;
        continue;
      }
      std::unique_ptr<FileSource> source = OpenLocalFile(file.local, false, why);
      std::unique_ptr<FileSink> sink = !source      ? nullptr
                                       : file.replace ? m_backend->ReplaceServedFile(file.served, why)
                                                      : m_backend->CreateServedFile(file.served, why);
      // The new file is not listed yet: the bar follows the local file's size.
      std::error_code unknown;
      const std::uintmax_t size = std::filesystem::file_size(file.local, unknown);
      if (!sink || !Copy(*source, *sink, file.shown, unknown ? 0 : size, blockSize, stops, why))
        outcome.failures.push_back("cannot upload " + file.local + ": " + why);
      if ((outcome.stopped = m_stops.load() != stops)) break;  // the rest is not wanted either
    }
    // Read again after a stop or a failure as well, so the pane shows the files that did arrive.
    ReadListing(folder, outcome);
  });
}

// Names are settled on the interface thread as for an upload, here against the download folder.
// Files that arrive whole are gathered in done, which the worker fills and the last part passes to
// the listener, so a partly failed download still reports what it got.
void PaneHostBase::Download(const std::vector<std::u16string>& names) {
  if (m_downloadFolder.empty()) {
    Submit(true, false, {"no download folder"}, [](Outcome&) {});
    return;
  }
  struct File {
    std::string served, local;
    std::u16string name, shown;
    bool replace;
  };
  std::vector<File> files;
  std::vector<std::string> failures;
  // Taken: what the download folder holds (a link as itself), and what this download puts there.
  std::set<std::string> fetched;
  const auto taken = [this, &fetched](const std::string& name) {
    // The entry itself is asked about, so a link whose target is gone still counts as taken.
    struct stat st {};
    return fetched.count(name) || lstat(JoinPath(m_downloadFolder, name).c_str(), &st) == 0;
  };
  std::optional<OnExisting> forAll;
  for (const std::u16string& name : names) {
    if (!UsableName(name, "download", failures)) continue;
    bool replace = false;
    const std::optional<std::string> target =
        NameForCopy(ToUtf8(name), FromUtf8(m_downloadFolder), taken, forAll, replace);
    if (!target) continue;
    fetched.insert(*target);
    files.push_back({PathOf(name), JoinPath(m_downloadFolder, *target), name, ShownPathOf(name), replace});
  }
  const std::size_t blockSize = m_blockSize;
  const unsigned stops = m_stops.load();
  auto done = std::make_shared<std::vector<std::u16string>>();
  Submit(
      true, true, std::move(failures),
      [this, files, blockSize, stops, done, folder = m_downloadFolder](Outcome& outcome) {
        for (const File& file : files) {
          std::string why;
          if (m_backend->KindOf(file.served, why) == FileBackend::Kind::Folder) {
            // The tree is written through a backend opened on the download folder, so its files
            // are made beneath that folder as in a served one.
            LocalBackend local(folder);
            if (file.replace)
              outcome.failures.push_back("cannot download " + ToUtf8(file.name) + ": a folder never replaces an entry");
            else if (CopyTree(*m_backend, file.served, local, file.local, file.shown, blockSize, stops, outcome.failures))
              done->push_back(file.name);
            if ((outcome.stopped = m_stops.load() != stops)) break;
            continue;
          }
          std::unique_ptr<FileSource> source = m_backend->OpenServedFile(file.served, why);
          std::unique_ptr<FileSink> sink = !source      ? nullptr
                                           : file.replace ? ReplaceLocalFile(file.local, why)
                                                          : CreateLocalFile(file.local, why);
          if (sink && Copy(*source, *sink, file.shown, std::nullopt, blockSize, stops, why))
            done->push_back(file.name);
          else
            outcome.failures.push_back("cannot download " + ToUtf8(file.name) + ": " + why);
          if ((outcome.stopped = m_stops.load() != stops)) break;
        }
      },
      [this, done, folder = m_downloadFolder](const Outcome&) {
        if (!done->empty() && m_downloadedListener) m_downloadedListener(*done, folder);
      });
}

void PaneHostBase::EndProgress() {
  if (m_pane.IsShowProgressCtrl()) m_pane.ShowProgressCtrl(FALSE);
}

// A rename that works reads no listing, as the pane shows the new name already. One refused for
// its names or by the backend reads the folder again to bring the old name back. Text that cannot
// be parsed is only reported.
void PaneHostBase::Rename(const std::u16string& text) {
  const std::optional<RenameRequest> request = ParseRenameRequest(text);
  std::vector<std::string> failures;
  if (!request) failures.push_back("bad rename request");
  const std::u16string folder = m_current;
  // The test for failures comes first because request holds nothing after a failed parse and must
  // not be read then.
  if (failures.empty() && UsableName(request->oldName, "rename", failures) &&
      UsableName(request->newName, "rename to", failures)) {
    const std::string from = PathOf(request->oldName), to = PathOf(request->newName);
    const std::u16string oldName = request->oldName;
    Submit(true, false, {}, [this, from, to, oldName, folder](Outcome& outcome) {
      std::string why;
      if (m_backend->Rename(from, to, why)) return;
      outcome.failures.push_back("cannot rename " + ToUtf8(oldName) + ": " + why);
      ReadListing(folder, outcome);  // the pane shows the new name already
    });
    return;
  }
  Submit(true, false, std::move(failures), [this, folder, parsed = request.has_value()](Outcome& outcome) {
    if (parsed) ReadListing(folder, outcome);
  });
}

// Removes what a folder holds before the folder, since RemoveFolder takes only an empty one. A
// link to a folder is of kind Other and is removed as itself, so its target is left alone. The
// first failure ends the removal, and what was removed by then stays removed.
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

// One entry that fails does not keep the others from being deleted. Files and folders come in
// separate lists, and only names from the folder list go through RemoveTree; a folder named among
// the files fails in RemoveFile.
void PaneHostBase::Delete(const std::u16string& text) {
  const std::optional<DeleteRequest> request = ParseDeleteRequest(text);
  if (!request) {
    Submit(true, false, {"bad delete request"}, [](Outcome&) {});
    return;
  }
  struct Entry {
    std::string path, name;
    bool folder;
  };
  std::vector<Entry> entries;
  std::vector<std::string> failures;
  for (const std::u16string& name : request->files)
    if (UsableName(name, "delete", failures)) entries.push_back({PathOf(name), ToUtf8(name), false});
  for (const std::u16string& name : request->folders)
    if (UsableName(name, "delete folder", failures)) entries.push_back({PathOf(name), ToUtf8(name), true});
  const std::u16string folder = m_current;
  Submit(true, false, std::move(failures), [this, entries, folder](Outcome& outcome) {
    for (const Entry& entry : entries) {
      std::string why;
      if (!entry.folder && !m_backend->RemoveFile(entry.path, why))
        outcome.failures.push_back("cannot delete " + entry.name + ": " + why);
      if (entry.folder && !RemoveTree(entry.path, why))
        outcome.failures.push_back("cannot delete folder " + entry.name + ": " + why);
    }
    // The failures include names refused before the work was queued, so their rows come back too.
    // When all went well, no listing is read.
    if (!outcome.failures.empty()) ReadListing(folder, outcome);  // the pane took the rows away already
  });
}

}  // namespace pelorn::host
