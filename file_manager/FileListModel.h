#pragma once
// The file list as data: one record per shown entry with the texts of its six columns, which
// entries are shown (names a server must not give, hidden names, the ignore rules), the
// sort order of every column, and the lookups by name. The list control of the file manager
// pane shows this model; pelornctl and the benchmarks use it without a window.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pelorn/file_manager/FileItem.h>
#include <pelorn/file_manager/FileListText.h>
#include <pelorn/file_manager/FileTypes.h>
#include <pelorn/file_manager/IgnoreList.h>
#include <pelorn/file_manager/NameFilter.h>
#include <pelorn/platform/Export.h>

// The record of one row.
struct _RemoteFileData {
  std::u16string m_strName;
  std::uint64_t m_nSize = 0;  // 0 for folders
  int m_bFolder = 0;
  int m_bLink = 0;
  std::int64_t m_nModifiedTime = 0;  // seconds since 1970-01-01 UTC
  std::u16string m_strType;
  std::u16string m_strSpare;
  std::u16string m_strOwner;
  std::u16string m_strGroup;
  char m_szPermission[11] = {};
  int m_nSpare = 0;
  int m_bHidden = 0;
};

namespace pelorn {

enum FileListColumn { kColumnName, kColumnSize, kColumnType, kColumnModified, kColumnAttributes, kColumnOwner, kFileListColumns };

// The sort mode of a column and direction: column × 2, plus 1 when descending.
constexpr int FileListSortMode(int column, bool descending) { return column * 2 + (descending ? 1 : 0); }
// Folders and files apart (folders first, except in a descending sort other than of the Type
// column), then, in the Name column only, the natural order of the names. -1, 0 or +1.
PELORN_API int CompareFileRecords(const _RemoteFileData& a, const _RemoteFileData& b, int mode);

// The order of `records` by the mode, as indexes into it; stable (records that compare equal
// keep their order). The comparisons read a compact key per record, not the records.
PELORN_API std::vector<std::size_t> SortedFileOrder(const std::vector<const _RemoteFileData*>& records, int mode);

// Whether a server's name may be listed: never one that holds "/" or NUL, nor "." or "..",
// which would make the host's later requests reach another folder.
PELORN_API bool IsListableName(std::u16string_view name);

// A row: its record and its type. The texts of its columns are made from the record when
// they are asked for (a row is painted), never kept.
struct FileListRow {
  _RemoteFileData data;
  const FileTypeInfo* type = nullptr;  // icon and description, owned by the type cache
};

// What a listing applies to every entry; read once when the listing starts.
struct ListingSettings {
  bool showHidden = true;
  std::shared_ptr<const IgnoreRules> ignore;  // null: no rules
  std::uint64_t ignoreBudget = IgnoreMatchBudget::kDefault;  // the search work of all its names
  bool showIgnored = false;  // names the rules match are counted but listed all the same
};

enum class EntryRefusal { NotRefused, UnlistableName, Hidden, Ignored };

class PELORN_API FileListModel {
 public:
  explicit FileListModel(FileTypeCache& types = SharedFileTypes());
  ~FileListModel();
  FileListModel(FileListModel&&) noexcept;

  // --- One listing ------------------------------------------------------------------------
  // Removes every row and forgets the listed folder.
  void Clear();
  void SetCurrentFolder(const std::u16string& path);
  const std::u16string& CurrentFolder() const { return m_strCurrentFolder; }
  bool FolderShown() const { return m_bFolderShown; }
  // The settings the next entries are added with; a new date formatter for the listing.
  void BeginListing(ListingSettings settings);
  const ListingSettings& Settings() const { return m_settings; }
  // What the ignore rules could not do in this listing (its budget spent, a rule too complex
  // for a name), in one sentence for the user; empty when they did all.
  std::u16string IgnoreNotice() const;
  // The entries of this listing that the ignore rules matched (hidden, or listed all the
  // same with `showIgnored`).
  int IgnoredCount() const { return m_nIgnored; }
  // Adds an entry at the end; its row index, or -1 when it is not shown (`why` says why).
  int AddEntry(const std::u16string& name, const sfx_attrs& attrs, EntryRefusal* why = nullptr);
  // The record of a ready entry at `row` (clamped to the end); its row index.
  int InsertRecord(int row, _RemoteFileData record);
  // The up entry ".." at row 0.
  int AddUpEntry();
  bool RemoveRow(int row);

  // --- Rows -------------------------------------------------------------------------------
  int Count() const { return static_cast<int>(m_rows.size()); }
  const FileListRow* Row(int row) const;
  _RemoteFileData* Record(int row);
  const _RemoteFileData* Record(int row) const;
  int RowOf(const _RemoteFileData* record) const;
  std::u16string Text(int row, int column) const;
  // The text of a column for a record of this model (the up entry shows only its name).
  std::u16string TextOf(const _RemoteFileData& record, int column) const;

  // The rows whose names pass `filter`, in row order (the up entry always does). The names
  // are searched in one block kept beside the rows, so that a keystroke of a filter over a
  // large folder reads memory in turn instead of one record after another.
  std::vector<int> RowsPassing(const NameFilter& filter) const;
  // Whether a row of this name is shown under `filter`: the up entry always is.
  static bool Passes(const NameFilter& filter, std::u16string_view name);

  // --- Order ------------------------------------------------------------------------------
  // Sorts the rows by the mode (stable: rows that compare equal keep their order).
  void Sort(int mode);

  // --- Lookups (names compared by code units) ---------------------------------------------
  // The first row named exactly `name`, or -1.
  int FindExact(std::u16string_view name) const;
  // The record named exactly `name`, searched from the row of the last hit onwards and then
  // from the top, so lookups in listing order cost one comparison each; null when none.
  _RemoteFileData* FindResuming(std::u16string_view name);
  // The size of the file of the listed folder that a remote path names: the folder's path, a
  // "/" and the name; 0 for any other path.
  std::uint64_t SizeFromFullPath(std::u16string_view path) const;
  // `base`, or "base (n)" with the first n from 1 that no row is named exactly.
  std::u16string QueryNewName(const std::u16string& base) const;
  // Files, folders and links (a link counts only as a link).
  void FolderInfo(int& files, int& folders, int& links) const;

  // --- Changes ----------------------------------------------------------------------------
  // A new name for a row: the record and its type.
  bool Rename(int row, const std::u16string& name);

 private:
  FileTypeCache& m_types;
  std::vector<std::unique_ptr<FileListRow>> m_rows;
  std::u16string m_strCurrentFolder;
  bool m_bFolderShown = false;
  ListingSettings m_settings;
  std::unique_ptr<ListingDateFormatter> m_dates;
  IgnoreMatchBudget m_ignoreBudget;
  int m_nLookupCursor = 0;
  int m_nIgnored = 0;
  // Every name one after the other, and where each row's begins (built when first needed,
  // dropped by every change of the rows).
  mutable std::u16string m_names;
  mutable std::vector<std::uint32_t> m_nameStarts;
};

// The record of an entry as the list keeps it (type texts not yet set).
PELORN_API _RemoteFileData MakeRemoteFileData(const std::u16string& name, const sfx_attrs& attrs);

}  // namespace pelorn
