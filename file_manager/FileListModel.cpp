#include "FileListModel.h"

#include <algorithm>
#include <cstring>

#include <pelorn/file_manager/NaturalOrder.h>
#include <pelorn/platform/Folders.h>
#include <pelorn/platform/Text.h>

namespace pelorn {
namespace {

// An 8-bit name field of the attributes up to its terminator or its end, malformed UTF-8 as
// U+FFFD.
std::u16string FieldText(const char (&field)[260]) {
  return FromUtf8(std::string_view(field, strnlen(field, sizeof field)));
}

const char16_t kUpName[] = u"..";
// Stored as the owner in the record of the up entry; AddUpEntry leaves it out of the cell texts.
const char16_t kUpOwner[] = u"QUINTARO";

}  // namespace

// Folders and files are separated before any name is compared. In mode 3 (Size, descending) a file
// gives -1 against a folder; in mode 5 (Type, descending) the folder still comes first. From mode
// 2 on, two records of the same kind compare equal, so a stable sort leaves them in their present
// order.
int CompareFileRecords(const _RemoteFileData& a, const _RemoteFileData& b, int mode) {
  if ((a.m_bFolder != 0) != (b.m_bFolder != 0)) {
    const bool filesFirst = (mode & 1) && mode != 5;
    const int folderFirst = a.m_bFolder ? -1 : 1;
    return filesFirst ? -folderFirst : folderFirst;
  }
  if (mode == 0) return CompareNatural(a.m_strName, b.m_strName);
  if (mode == 1) return CompareNatural(b.m_strName, a.m_strName);
  return 0;
}

// The keys hold views of the records' names, so the records must stay unchanged during the call.
// The order agrees with CompareFileRecords, and a change to one rule must be made in both.
std::vector<std::size_t> SortedFileOrder(const std::vector<const _RemoteFileData*>& records, int mode) {
  struct Key {
    std::u16string_view name;
    std::uint32_t index;
    bool folder;
  };
  std::vector<Key> keys;
  keys.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i)
    keys.push_back({records[i]->m_strName, static_cast<std::uint32_t>(i), records[i]->m_bFolder != 0});
  // The group that goes first: folders, except in a descending sort of any column but Type.
  const bool foldersFirst = !((mode & 1) && mode != 5);
  // `split` is the start of the second group. Each group is sorted by itself, so the name
  // comparison need not look at the folder flag.
  const auto split = std::stable_partition(keys.begin(), keys.end(),
                                           [foldersFirst](const Key& k) { return k.folder == foldersFirst; });
  if (mode == 0 || mode == 1) {
    const bool reversed = mode == 1;
    // Descending tests for order > 0 instead of reversing the result afterwards, which would also
    // turn round the names that compare equal.
    const auto byName = [reversed](const Key& a, const Key& b) {
      const int order = CompareNatural(a.name, b.name);
      return reversed ? order > 0 : order < 0;
    };
    std::stable_sort(keys.begin(), split, byName);
    std::stable_sort(split, keys.end(), byName);
  }
  std::vector<std::size_t> order;
  order.reserve(keys.size());
  for (const Key& key : keys) order.push_back(key.index);
  return order;
}

bool IsListableName(std::u16string_view name) {
  if (name == u"." || name == u"..") return false;
  // The length 2 is given because the literal holds a NUL, at which a view made without a length
  // would stop. An empty name passes this test.
  return name.find_first_of(std::u16string_view(u"/\0", 2)) == std::u16string_view::npos;
}

// Link and folder are different values of the same type bits, so a link to a folder has m_bLink 1
// and m_bFolder 0 and keeps its size.
_RemoteFileData MakeRemoteFileData(const std::u16string& name, const sfx_attrs& attrs) {
  _RemoteFileData record;
  record.m_strName = name;
  record.m_bFolder = IsFolderMode(attrs.permissions) ? 1 : 0;
  record.m_bLink = IsLinkMode(attrs.permissions) ? 1 : 0;
  record.m_strOwner = FieldText(attrs.owner);
  record.m_strGroup = FieldText(attrs.group);
  record.m_nModifiedTime = static_cast<std::int64_t>(attrs.mtime);
  record.m_nSize = record.m_bFolder ? 0 : attrs.size;
  const std::string permissions = FormatPermissionText(attrs.permissions);
  // FormatPermissionText returns exactly 10 characters, which leaves the eleventh byte of the
  // field for the terminator.
  std::memcpy(record.m_szPermission, permissions.data(), 10);
  record.m_szPermission[10] = '\0';
  record.m_bHidden = (!name.empty() && name[0] == u'.') ? 1 : 0;
  return record;
}

// The type cache is held by reference and must outlive the model. A formatter is made here so that
// rows can be inserted before the first BeginListing.
FileListModel::FileListModel(FileTypeCache& types)
    : m_types(types), m_dates(std::make_unique<ListingDateFormatter>()) {}

FileListModel::~FileListModel() = default;
// The moved-from model has no date formatter left; it needs a BeginListing before it can build
// texts again.
FileListModel::FileListModel(FileListModel&&) noexcept = default;

void FileListModel::Clear() {
  m_nameStarts.clear();
  m_rows.clear();
  m_strCurrentFolder.clear();
  m_bFolderShown = false;
  m_nLookupCursor = 0;
  m_nIgnored = 0;
}

void FileListModel::SetCurrentFolder(const std::u16string& path) {
  m_strCurrentFolder = path;
  m_bFolderShown = true;
}

void FileListModel::BeginListing(ListingSettings settings) {
  m_settings = std::move(settings);
  m_nIgnored = 0;
  m_ignoreBudget = IgnoreMatchBudget(m_settings.ignoreBudget);
  m_dates = std::make_unique<ListingDateFormatter>();
}

std::u16string FileListModel::TextOf(const _RemoteFileData& data, int column) const {
  if (column != kColumnName && data.m_strName == kUpName) return {};  // the up entry
  switch (column) {
    case kColumnName: return data.m_strName;
    case kColumnSize: return data.m_bFolder ? std::u16string() : FormatFileSize(data.m_nSize);
    case kColumnType: return data.m_strType;
    case kColumnModified: return m_dates->Format(static_cast<std::uint32_t>(data.m_nModifiedTime));
    case kColumnAttributes:
      return std::u16string(data.m_szPermission, data.m_szPermission + strnlen(data.m_szPermission, 10));
    case kColumnOwner: return data.m_strOwner;
    default: return {};
  }
}

std::u16string FileListModel::IgnoreNotice() const {
  return m_settings.ignore ? m_ignoreBudget.Notice(*m_settings.ignore) : std::u16string();
}

int FileListModel::AddEntry(const std::u16string& name, const sfx_attrs& attrs, EntryRefusal* why) {
  auto refuse = [why](EntryRefusal reason) {
    if (why) *why = reason;
    return -1;
  };
  if (!IsListableName(name)) return refuse(EntryRefusal::UnlistableName);
  if (!name.empty()) {
    if (name[0] == u'.' && !m_settings.showHidden) return refuse(EntryRefusal::Hidden);
    if (m_settings.ignore && m_settings.ignore->FirstMatch(name, m_ignoreBudget) >= 0) {
      ++m_nIgnored;
      if (!m_settings.showIgnored) return refuse(EntryRefusal::Ignored);
    }
  }
  if (why) *why = EntryRefusal::NotRefused;
  return InsertRecord(Count(), MakeRemoteFileData(name, attrs));
}

int FileListModel::InsertRecord(int row, _RemoteFileData record) {
  auto entry = std::make_unique<FileListRow>();
  entry->data = std::move(record);
  _RemoteFileData& data = entry->data;
  if (data.m_bFolder) {
    entry->type = &m_types.ForFolder();
    data.m_nSize = 0;
  } else {
    std::u16string local = data.m_strName;
    ZrSmartFileRename(local);
    entry->type = &m_types.ForFileName(local);
  }
  data.m_strType = entry->type->description;
  row = std::clamp(row, 0, Count());
  m_nameStarts.clear();
  m_rows.insert(m_rows.begin() + row, std::move(entry));
  return row;
}

int FileListModel::AddUpEntry() {
  auto entry = std::make_unique<FileListRow>();
  _RemoteFileData& data = entry->data;
  data.m_strName = kUpName;
  data.m_bFolder = 1;
  data.m_strOwner = kUpOwner;
  entry->type = &m_types.ForFolder();
  data.m_strType = entry->type->description;
  m_nameStarts.clear();
  m_rows.insert(m_rows.begin(), std::move(entry));
  return 0;
}

bool FileListModel::RemoveRow(int row) {
  if (row < 0 || row >= Count()) return false;
  m_nameStarts.clear();
  m_rows.erase(m_rows.begin() + row);
  return true;
}

const FileListRow* FileListModel::Row(int row) const {
  return row >= 0 && row < Count() ? m_rows[static_cast<std::size_t>(row)].get() : nullptr;
}

_RemoteFileData* FileListModel::Record(int row) {
  return row >= 0 && row < Count() ? &m_rows[static_cast<std::size_t>(row)]->data : nullptr;
}

const _RemoteFileData* FileListModel::Record(int row) const {
  return row >= 0 && row < Count() ? &m_rows[static_cast<std::size_t>(row)]->data : nullptr;
}

// Compares addresses, not contents, so a copy of a record is not found.
int FileListModel::RowOf(const _RemoteFileData* record) const {
  for (int i = 0; i < Count(); ++i)
    if (&m_rows[static_cast<std::size_t>(i)]->data == record) return i;
  return -1;
}

std::u16string FileListModel::Text(int row, int column) const {
  const FileListRow* entry = Row(row);
  if (!entry || column < 0 || column >= kFileListColumns) return {};
  return TextOf(entry->data, column);
}

void FileListModel::Sort(int mode) {
  std::vector<const _RemoteFileData*> records;
  records.reserve(m_rows.size());
  for (const auto& row : m_rows) records.push_back(&row->data);
  const std::vector<std::size_t> order = SortedFileOrder(records, mode);
  std::vector<std::unique_ptr<FileListRow>> sorted;
  sorted.reserve(m_rows.size());
  for (const std::size_t i : order) sorted.push_back(std::move(m_rows[i]));
  m_rows = std::move(sorted);
  m_nameStarts.clear();
}

std::vector<int> FileListModel::RowsPassing(const NameFilter& filter) const {
  if (m_nameStarts.size() != m_rows.size() + 1) {
    m_names.clear();
    m_nameStarts.clear();
    m_nameStarts.reserve(m_rows.size() + 1);
    for (const auto& row : m_rows) {
      m_nameStarts.push_back(static_cast<std::uint32_t>(m_names.size()));
      m_names += row->data.m_strName;
    }
    m_nameStarts.push_back(static_cast<std::uint32_t>(m_names.size()));
  }
  std::vector<int> rows;
  const std::u16string_view names = m_names;
  for (std::size_t i = 0; i + 1 < m_nameStarts.size(); ++i) {
    const std::u16string_view name = names.substr(m_nameStarts[i], m_nameStarts[i + 1] - m_nameStarts[i]);
    if (Passes(filter, name)) rows.push_back(static_cast<int>(i));
  }
  return rows;
}

bool FileListModel::Passes(const NameFilter& filter, std::u16string_view name) {
  return name == kUpName || filter.Matches(name);
}

int FileListModel::FindExact(std::u16string_view name) const {
  for (int i = 0; i < Count(); ++i)
    if (m_rows[static_cast<std::size_t>(i)]->data.m_strName == name) return i;
  return -1;
}

_RemoteFileData* FileListModel::FindResuming(std::u16string_view name) {
  // Rows may have gone since the last hit, so a cursor past the end starts again at 0.
  if (m_nLookupCursor >= Count() || m_nLookupCursor < 0) m_nLookupCursor = 0;
  // With 5 rows and the cursor at 3, the first pass reads rows 3 and 4 and the second 0, 1 and 2.
  // A miss leaves the cursor where it was.
  for (int pass = 0; pass < 2; ++pass) {
    const int from = pass == 0 ? m_nLookupCursor : 0;
    const int to = pass == 0 ? Count() : m_nLookupCursor;
    for (int i = from; i < to; ++i) {
      if (m_rows[static_cast<std::size_t>(i)]->data.m_strName == name) {
        m_nLookupCursor = i;
        return &m_rows[static_cast<std::size_t>(i)]->data;
      }
    }
  }
  return nullptr;
}

// With the folder "/home/a", the path "/home/a/x.txt" looks up "x.txt". A result of 0 can also
// mean an empty file or a folder, so it does not prove that the row is missing.
std::uint64_t FileListModel::SizeFromFullPath(std::u16string_view path) const {
  const std::u16string_view folder = m_strCurrentFolder;
  if (path.substr(0, folder.size()) != folder) return 0;
  std::u16string_view rest = path.substr(folder.size());
  // The folder must end at a "/" of the path (a folder "/a" does not hold "/ab/x").
  if (!folder.empty() && folder.back() != u'/') {
    if (rest.empty() || rest[0] != u'/') return 0;
    rest.remove_prefix(1);
  } else if (folder.empty() && !rest.empty() && rest[0] == u'/') {
    rest.remove_prefix(1);
  }
  // The folder's own path names no entry in it.
  if (rest.empty()) return 0;
  const int row = FindExact(rest);
  return row >= 0 ? m_rows[static_cast<std::size_t>(row)]->data.m_nSize : 0;
}

// With "a.txt" and "a.txt (1)" in the list the result is "a.txt (2)"; the number follows the
// extension. The loop ends because the rows are finite.
std::u16string FileListModel::QueryNewName(const std::u16string& base) const {
  if (FindExact(base) < 0) return base;
  for (int n = 1;; ++n) {
    std::u16string candidate = csFmt(u"%s (%d)", base, n);
    if (FindExact(candidate) < 0) return candidate;
  }
}

// The up entry, when present, is counted as a folder.
void FileListModel::FolderInfo(int& files, int& folders, int& links) const {
  files = folders = links = 0;
  for (const auto& row : m_rows) {
    if (row->data.m_bLink) ++links;
    else if (row->data.m_bFolder) ++folders;
    else ++files;
  }
}

bool FileListModel::Rename(int row, const std::u16string& name) {
  FileListRow* entry = row >= 0 && row < Count() ? m_rows[static_cast<std::size_t>(row)].get() : nullptr;
  if (!entry) return false;
  if (entry->data.m_bFolder) {
    entry->type = &m_types.ForFolder();
  } else {
    std::u16string local = name;
    for (char16_t& c : local)
      if (std::u16string_view(u"\\/:*?\"<>|").find(c) != std::u16string_view::npos) c = u'_';
    entry->type = &m_types.ForFileName(local);
  }
  entry->data.m_strName = name;
  entry->data.m_strType = entry->type->description;
  m_nameStarts.clear();
  return true;
}

}  // namespace pelorn
