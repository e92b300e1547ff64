/*
 * Shows the entries of one folder as rows over a model that owns the records. A row carries the
 * address of its record and its text is made from that record when painted, so rows and model have
 * to change together. A listing needs a fixed order: ClearList saves the old place and reads the
 * settings, SetCurrentFolderTitle decides whether place and filter carry over, AddFolderUpItem and
 * AddFileItem add rows, and Sort orders them and restores the place. A filter takes rows away but
 * leaves the records in the model.
 */
#include "FileManagerListCtrl.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include <pelorn/platform/Registry.h>
#include <pelorn/platform/ResourceModule.h>
#include <pelorn/platform/ui/AppScale.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/ui/QtText.h>
#include <pelorn/platform/ui/detail/ControlNames.h>

namespace {
// What a screen reader reads as the first column's title while a folder is listed ("%s": the folder).
constexpr unsigned kFolderColumnSpoken = 5007;

// The title is a string id, the width is the default before scaling, and widthValue names the
// saved width in the Layout key.
struct ColumnInfo {
  unsigned title;
  int width;
  int format;
  const char16_t* widthValue;
};
// The position in this table is the column number that the model is asked for when it makes a
// text, so the order cannot change on its own.
const ColumnInfo kColumns[pelorn::kFileListColumns] = {
    {5001, 150, LVCFMT_LEFT, u"FileManagerColumnNameWidth"},
    {5002, 75, LVCFMT_RIGHT, u"FileManagerColumnSizeWidth"},
    {5003, 80, LVCFMT_LEFT, u"FileManagerColumnTypeWidth"},
    {5004, 150, LVCFMT_LEFT, u"FileManagerColumnModifiedWidth"},
    {5005, 80, LVCFMT_LEFT, u"FileManagerColumnAttrWidth"},
    {5006, 80, LVCFMT_LEFT, u"FileManagerColumnOwnerWidth"},
};

const pelorn::DefaultStrings kStrings{
    {5001, u"Name"}, {5002, u"Size"}, {5003, u"Type"}, {5004, u"Modified"}, {5005, u"Attributes"}, {5006, u"Owner"},
    {kFolderColumnSpoken, u"Name, in %s"},
};

const char16_t kStyleValue[] = u"FileManagerStyle";
// The command that switches hidden files writes this value by its literal name, so both spellings
// must stay the same.
const char16_t kHiddenValue[] = u"FileManagerShowHiddenFile";

// The theme icon of a type, or the generic one, or the style's file or folder icon.
QIcon IconOf(const pelorn::FileTypeInfo& type, bool folder) {
  // fromTheme gives a null icon for a name the theme lacks, and each test below then tries a more
  // general source. The result can still be null.
  QIcon icon = QIcon::fromTheme(QString::fromStdString(type.iconName));
  if (icon.isNull()) icon = QIcon::fromTheme(QString::fromStdString(type.genericIconName));
  if (icon.isNull()) icon = QIcon::fromTheme(folder ? QStringLiteral("folder") : QStringLiteral("text-x-generic"));
  if (icon.isNull() && QApplication::style())
    icon = QApplication::style()->standardIcon(folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
  return icon;
}

// The theme's link emblem, or a small arrow in the corner where the theme has none.
QIcon LinkEmblem() {
  QIcon icon = QIcon::fromTheme(QStringLiteral("emblem-symbolic-link"));
  if (!icon.isNull()) return icon;
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(Qt::black, 1.5));
  // The shaft runs up to the tip at (8, 8), as y grows downwards; the next two lines draw the
  // barbs from that tip.
  painter.drawLine(QPointF(2, 14), QPointF(8, 8));
  painter.drawLine(QPointF(8, 8), QPointF(5, 8));
  painter.drawLine(QPointF(8, 8), QPointF(8, 11));
  // Painting has to end before the pixmap is copied into the icon.
  painter.end();
  return QIcon(pixmap);
}

}  // namespace

CFileManagerListCtrl::CFileManagerListCtrl() : m_szLocalFolder(u"/") {}

CFileManagerListCtrl::~CFileManagerListCtrl() = default;

// Opens the product's key for the current user. Without create it is opened for reading and a
// missing key is a failure; with create it is made if needed and opened for writing.
int CFileManagerListCtrl::OpenSettingsKey(CRegistry& key, bool create) {
  return key.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey(), create ? 1 : 0,
                  create ? KEY_ALL_ACCESS : KEY_READ);
}

// If the key is missing, the members keep their values. If just a value is missing, the style
// becomes 0 and hidden files are shown.
void CFileManagerListCtrl::ReadSettings() {
  CRegistry key;
  if (!OpenSettingsKey(key, false)) return;
  m_nViewStyle = key.GetValue(kStyleValue, 0);
  // The number is later merged into the window style, where a larger one would set other bits: 5
  // would mean the report view plus LVS_SINGLESEL.
  if (m_nViewStyle < 0 || m_nViewStyle > 3) m_nViewStyle = 0;
  m_bShowHiddenFile = key.GetValue(kHiddenValue, 1) ? 1 : 0;
}

BOOL CFileManagerListCtrl::PreCreateWindow(DWORD& style) {
  ReadSettings();
  // The stored numbers 0 to 3 are the list view's own type bits (icon, report, small icon, list),
  // so the old type is masked out and the number put in its place.
  style = (style & ~LVS_TYPEMASK) | LVS_EDITLABELS | LVS_SHOWSELALWAYS | static_cast<DWORD>(m_nViewStyle);
  return TRUE;
}

// Builds the control in the order its parts need: the settings go into the window style, the
// window must exist before columns and images can be attached, and the text source is set before
// any row is added.
BOOL CFileManagerListCtrl::Create(CWnd* pParentWnd, UINT nID, HWND hCoreFrameWnd) {
  m_hCoreFrameWnd = hCoreFrameWnd;
  DWORD style = WS_CHILD | WS_VISIBLE;
  if (!PreCreateWindow(style)) return FALSE;
  if (!CListCtrl::Create(style, RECT{}, pParentWnd, nID)) return FALSE;
  if (!InitHeaders()) return FALSE;
  // No label stands before the list: its name is its own, for a screen reader.
  pelorn::ui::detail::NameControl(GetSafeWidget(), pelorn::ui::Translated(u"Remote files"));
  InitImageLists();
  // The model holds the records; the list shows their texts, made when a row is painted.
  SetTextSource([this](LPARAM data, int column) {
    // A row without a record shows an empty text.
    return data ? m_model.TextOf(*reinterpret_cast<const _RemoteFileData*>(data), column) : std::u16string();
  });
  SetView(static_cast<DWORD>(m_nViewStyle));
  // Gives the model its settings now, so that entries added before the first ClearList are judged
  // by the saved rules too.
  m_model.BeginListing({m_bShowHiddenFile != 0, pelorn::CachedIgnoreRules(pelorn::IgnoreFilePath())});
  // The drop target gets its list before it is registered, so no drop can arrive while it has
  // none.
  m_DropTarget.SetList(this);
  m_DropTarget.Register(this);
  // Before the view's own select-all, which would take the up entry too.
  SetAccelerators({ACCEL{FVIRTKEY | FCONTROL, 'A', static_cast<unsigned short>(kSelectAllEntriesCommand)}});
  return TRUE;
}

// Takes each column's saved width, or the default if the key or the value is missing. Scaling
// comes after reading, so the saved widths are the unscaled ones.
BOOL CFileManagerListCtrl::InitHeaders() {
  CRegistry layout;
  const bool open = layout.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey() + u"\\Layout", 0, KEY_READ) != 0;
  for (int i = 0; i < pelorn::kFileListColumns; ++i) {
    const ColumnInfo& c = kColumns[i];
    const int width = open ? layout.GetValue(c.widthValue, c.width) : c.width;
    if (InsertColumn(i, AfxLoadString(c.title), c.format, GetAppScaleSize(width)) < 0) return FALSE;
  }
  return TRUE;
}

BOOL CFileManagerListCtrl::InitImageLists() {
  // The images are made once; a later call just attaches the same lists again.
  if (!m_smallImages.IsCreated()) {
    m_smallImages.Create(16, 16, ILC_COLOR32 | ILC_MASK, 16, 16);
    m_largeImages.Create(32, 32, ILC_COLOR32 | ILC_MASK, 16, 16);
    // Images 0 and 1 are fixed: a folder, and the link emblem that overlay 2 draws over a
    // link's icon; the icons of types follow.
    QIcon folder = IconOf(pelorn::SharedFileTypes().ForFolder(), true);
    if (folder.isNull()) {  // an empty image keeps the fixed places without any icons
      QPixmap empty(16, 16);
      empty.fill(Qt::transparent);
      folder = QIcon(empty);
    }
    const QIcon link = LinkEmblem();
    // Both lists get the same icons in the same order, because a row has one image index that must
    // fit the small and the large view.
    for (CImageList* images : {&m_smallImages, &m_largeImages}) {
      images->Add(folder);
      images->Add(link);
    }
  }
  SetImageList(&m_smallImages, LVSIL_SMALL);
  SetImageList(&m_largeImages, LVSIL_NORMAL);
  return TRUE;
}

int CFileManagerListCtrl::ImageOf(const pelorn::FileTypeInfo& type) {
  // Once per type (the cache keeps each type in one place); types of one icon share it.
  if (const auto known = m_imageOfType.find(&type); known != m_imageOfType.end()) return known->second;
  const int image = ImageOfIcon(type);
  // The type's address is the key, which holds only as long as the cache does not move its types.
  m_imageOfType.emplace(&type, image);
  return image;
}

// Types with the same pair of icon names share one image, so the lists grow with the number of
// different icons and not of types.
int CFileManagerListCtrl::ImageOfIcon(const pelorn::FileTypeInfo& type) {
  // The line break keeps the two names apart; without it "a" with "bc" and "ab" with "c" would
  // give the same key.
  const std::string key = type.iconName + '\n' + type.genericIconName;
  const auto it = m_imageOfIcon.find(key);
  if (it != m_imageOfIcon.end()) return it->second;
  // The shared folder type is recognised by its address and uses the fixed image 0.
  const bool folder = &type == &pelorn::SharedFileTypes().ForFolder();
  if (folder) return 0;
  const QIcon icon = IconOf(type, false);
  const int index = m_smallImages.Add(icon);
  m_largeImages.Add(icon);
  m_imageOfIcon.emplace(key, index);
  return index;
}

// Ends the current listing and prepares the next. The place is saved only while a folder is shown,
// so a second call before the next title keeps the place saved first and does not replace it with
// an empty one. The filter stays, since the next folder is not known yet.
void CFileManagerListCtrl::ClearList() {
  // A listing of the same folder gives back what the person had chosen and where they were.
  if (m_bFolderShown) m_lastPlace = CurrentPlace();
  m_bRestorePending = false;
  m_bHasUpEntry = false;
  // The rows go before the model is cleared, because they hold the addresses of its records.
  DeleteAllItems();
  m_model.Clear();
  m_nItemCount = 0;
  m_nLookupCursor = 0;
  m_strCurrentFolder.clear();
  SetColumnHeading(0, AfxLoadString(kColumns[0].title));
  m_bFolderShown = 0;
  // What the next listing applies, read once for all its entries.
  pelorn::ListingSettings settings{IsShowHiddenFile() != 0, pelorn::CachedIgnoreRules(pelorn::IgnoreFilePath())};
  settings.showIgnored = m_bShowIgnored != 0;
  m_model.BeginListing(settings);
}

// Must come after ClearList, which empties the folder and the restore flag, and before the
// entries, which are judged by the settings chosen here. The place counts as the same only if the
// path matches exactly.
void CFileManagerListCtrl::SetCurrentFolderTitle(const std::u16string& path) {
  m_bRestorePending = m_lastPlace && m_lastPlace->folder == path;
  if (!m_bRestorePending) {  // another folder: no filter, its ignored entries hidden
    m_lastPlace.reset();
    m_strFilter.clear();
    m_filter = pelorn::NameFilter();
  }
  // Showing ignored entries lasts for the folder it was asked for. Asked for in "/a", it survives
  // a refresh of "/a"; on moving to "/b" it is switched off and the model starts again with the
  // corrected settings, as ClearList had already passed on the old ones.
  if (m_bShowIgnored && path != m_strIgnoredFolder) {
    m_bShowIgnored = 0;
    pelorn::ListingSettings settings = m_model.Settings();
    settings.showIgnored = false;
    m_model.BeginListing(settings);
  }
  m_strCurrentFolder = path;
  m_model.SetCurrentFolder(path);
  // The title shows the folder; a screen reader hears what the column is as well ("/" or
  // "~" alone says nothing).
  SetColumnHeading(0, path, csFmt(AfxLoadString(kFolderColumnSpoken), path));
  m_bFolderShown = 1;
}

// Turns a model row into a list row and returns the list's index, which differs from nRow while a
// filter hides rows.
int CFileManagerListCtrl::InsertItemWithFileData(int nRow) {
  const pelorn::FileListRow* row = m_model.Row(nRow);
  if (!row) return -1;
  const _RemoteFileData& data = row->data;
  LVITEM item;
  item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE;
  // With model row 5 and just 3 rows shown so far, min(5, 3) puts the new row at 3, the end of the
  // list.
  item.iItem = std::min(nRow, GetItemCount());  // rows the filter leaves out come before
  item.pszText = data.m_strName.c_str();
  item.iImage = row->type ? ImageOf(*row->type) : -1;
  // The row keeps this address, so the record must not move while the row exists.
  item.lParam = reinterpret_cast<LPARAM>(&data);
  // A link gets overlay 2, and a hidden entry is drawn dimmed like a cut one.
  item.state = INDEXTOSTATEIMAGEMASK(1) | (data.m_bLink ? INDEXTOOVERLAYMASK(2) : 0) | (data.m_bHidden ? LVIS_CUT : 0);
  item.stateMask = LVIS_STATEIMAGEMASK | LVIS_OVERLAYMASK | LVIS_CUT;
  const int at = InsertItem(&item);
  if (at < 0) {
    m_model.RemoveRow(nRow);
    return -1;
  }
  ++m_nItemCount;
  return at;
}

int CFileManagerListCtrl::AddFolderUpItem() {
  const int row = InsertItemWithFileData(m_model.AddUpEntry());
  // Set only when the row exists, as both counts below subtract one for it.
  if (row >= 0) m_bHasUpEntry = true;
  return row;
}

// Returns -1 if the model gives no row and also if the filter hides the entry, so -1 does not mean
// that the entry is absent from the model.
int CFileManagerListCtrl::AddFileItem(const std::u16string& name, sfx_attrs attrs) {
  const int row = m_model.AddEntry(name, attrs);
  if (row < 0) return -1;
  if (!PassesFilter(*m_model.Record(row))) return -1;  // listed, not shown while filtered
  return InsertItemWithFileData(row);
}

bool CFileManagerListCtrl::PassesFilter(const _RemoteFileData& record) const {
  return pelorn::FileListModel::Passes(m_filter, record.m_strName);
}

// With ten entries and the up entry the model counts 11 and this gives 10. If a filter leaves
// three of them, the list has 4 rows and GetShownCount gives 3.
int CFileManagerListCtrl::GetListedCount() const { return m_model.Count() - (m_bHasUpEntry ? 1 : 0); }

// The up entry passes every filter.
int CFileManagerListCtrl::GetShownCount() const { return GetItemCount() - (m_bHasUpEntry ? 1 : 0); }

void CFileManagerListCtrl::NotifyShownChanged() const {
  if (m_shownChanged) m_shownChanged();
}

// Filters the records already at hand, without a request to the host.
void CFileManagerListCtrl::SetFilter(const std::u16string& text) {
  if (text == m_strFilter) return;
  m_strFilter = text;
  m_filter = pelorn::NameFilter(text);
  ShowFilteredRows();
  NotifyShownChanged();
}

void CFileManagerListCtrl::ShowIgnoredForAMoment(BOOL bShow) {
  m_bShowIgnored = bShow ? 1 : 0;
  // Folder and flag are stored before the refresh, because SetCurrentFolderTitle compares them
  // when the new listing arrives.
  m_strIgnoredFolder = m_strCurrentFolder;
  FileManagerRefresh();
}

// Notes names instead of record addresses, since ClearList destroys the records before the place
// is used. Where no row has the focus, RecordOf gets -1 and the name stays empty.
CFileManagerListCtrl::ViewPlace CFileManagerListCtrl::CurrentPlace() const {
  ViewPlace place;
  place.folder = m_strCurrentFolder;
  for (int i = GetNextItem(-1, LVNI_SELECTED); i >= 0; i = GetNextItem(i, LVNI_SELECTED))
    if (const _RemoteFileData* data = RecordOf(i)) place.selected.push_back(data->m_strName);
  if (const _RemoteFileData* data = RecordOf(GetNextItem(-1, LVNI_FOCUSED))) place.focused = data->m_strName;
  if (const _RemoteFileData* data = RecordOf(GetTopIndex())) place.top = data->m_strName;
  return place;
}

// Finds the noted names again through a map, so the list is walked once and not for each name.
// Names that are gone are skipped.
void CFileManagerListCtrl::RestorePlace(const ViewPlace& place) {
  std::unordered_map<std::u16string_view, int> rowOf;
  rowOf.reserve(static_cast<std::size_t>(GetItemCount()));
  // Going backwards lets the first row win if a name occurs twice. The keys are views into the
  // records, which must not change while the map is in use.
  for (int i = GetItemCount() - 1; i >= 0; --i)
    if (const _RemoteFileData* data = RecordOf(i)) rowOf[data->m_strName] = i;
  const auto find = [&](const std::u16string& name) {
    const auto it = rowOf.find(name);
    return it == rowOf.end() ? -1 : it->second;
  };
  for (const std::u16string& name : place.selected)
    if (const int row = find(name); row >= 0) SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
  if (const int focused = find(place.focused); focused >= 0) SetItemState(focused, LVIS_FOCUSED, LVIS_FOCUSED);
  if (const int top = find(place.top); top >= 0) SetTopIndex(top);
}

void CFileManagerListCtrl::ShowFilteredRows() {
  // The records stay the same: the chosen rows are found again by record, not by name.
  std::unordered_set<LPARAM> selected;
  for (int i = GetNextItem(-1, LVNI_SELECTED); i >= 0; i = GetNextItem(i, LVNI_SELECTED)) selected.insert(GetItemData(i));
  const int focusedRow = GetNextItem(-1, LVNI_FOCUSED);
  // 0 stands for no focused row and can match no record, as a record's address is never null.
  const LPARAM focused = focusedRow >= 0 ? GetItemData(focusedRow) : 0;
  const LPARAM top = GetItemCount() > 0 ? GetItemData(GetTopIndex()) : 0;
  DeleteAllItems();
  // InsertItemWithFileData counts the rows again, so the count has to start from 0.
  m_nItemCount = 0;
  std::vector<int> reselect;
  int newFocus = -1, newTop = -1;
  for (const int i : m_model.RowsPassing(m_filter)) {
    const _RemoteFileData* record = m_model.Record(i);
    const int at = InsertItemWithFileData(i);
    const LPARAM data = reinterpret_cast<LPARAM>(record);
    if (at < 0) continue;
    if (!selected.empty() && selected.count(data)) reselect.push_back(at);
    if (data == focused) newFocus = at;
    if (data == top) newTop = at;
  }
  for (const int row : reselect) SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
  if (newFocus >= 0) SetItemState(newFocus, LVIS_FOCUSED, LVIS_FOCUSED);
  // Scrolling back comes before the focused row is brought into view, so the focused row wins if
  // the two do not fit together.
  if (newTop >= 0) SetTopIndex(newTop);
  // The row the person was on stays in sight, wherever the filter put it.
  if (newFocus >= 0) EnsureVisible(newFocus, FALSE);
}

// Asks the saved ignore list directly, whether or not ignored entries are being shown.
int CFileManagerListCtrl::IsRegExMatched(std::u16string name) {
  return pelorn::CachedIgnoreRules(pelorn::IgnoreFilePath())->Matches(name) ? 1 : 0;
}

// Index check for the methods that read a row: an index outside the list, -1 included, gives null,
// so they can pass on a failed search as it is.
const _RemoteFileData* CFileManagerListCtrl::RecordOf(int nItem) const {
  if (nItem < 0 || nItem >= GetItemCount()) return nullptr;
  return reinterpret_cast<const _RemoteFileData*>(GetItemData(nItem));
}

// Returns a pointer into the record's own string, so copy the name before the entry is renamed or
// removed. On null the two outputs are left untouched.
const char16_t* CFileManagerListCtrl::GetFileName(int nItem, int* pbFolder, int* pbLink) const {
  const _RemoteFileData* data = RecordOf(nItem);
  if (!data) return nullptr;
  if (pbFolder) *pbFolder = data->m_bFolder;
  if (pbLink) *pbLink = data->m_bLink;
  return data->m_strName.c_str();
}

_RemoteFileData* CFileManagerListCtrl::GetFileItemDataByName(const std::u16string& name) {
  return m_model.FindResuming(name);
}

int CFileManagerListCtrl::IsFolder(int nItem) const {
  const _RemoteFileData* data = RecordOf(nItem);
  return data ? data->m_bFolder : 0;
}

std::uint64_t CFileManagerListCtrl::GetSelectedFileSize() const {
  std::uint64_t total = 0;
  for (int i = GetNextItem(-1, LVNI_SELECTED); i >= 0; i = GetNextItem(i, LVNI_SELECTED))
    if (const _RemoteFileData* data = RecordOf(i)) total += data->m_nSize;
  return total;
}

BOOL CFileManagerListCtrl::GetFolderInfo(int& nFiles, int& nFolders, int& nLinks) const {
  m_model.FolderInfo(nFiles, nFolders, nLinks);
  return TRUE;
}

std::u16string CFileManagerListCtrl::GetFileCHMODAttribute(int nItem) const {
  const _RemoteFileData* data = RecordOf(nItem);
  return data ? pelorn::OctalPermissionText(data->m_szPermission) : u"000";
}

std::uint64_t CFileManagerListCtrl::GetFileSizeFromFullPath(const std::u16string& path) const {
  return m_model.SizeFromFullPath(path);
}

// Looks through the shown rows only; an entry hidden by the filter is not found here and needs a
// search of the model.
int CFileManagerListCtrl::FindItemCaseSensitive(const std::u16string& name) const {
  for (int i = 0; i < GetItemCount(); ++i)
    if (const _RemoteFileData* data = RecordOf(i); data && data->m_strName == name) return i;
  return -1;
}

int CFileManagerListCtrl::FindItemWideCaseSensitive(const std::u16string& name) const {
  for (int i = 0; i < GetItemCount(); ++i)
    if (GetSubItemWideText(i, 0) == name) return i;
  return -1;
}

std::u16string CFileManagerListCtrl::GetSubItemWideText(int nItem, int nSubItem) const {
  std::u16string text = GetItemText(nItem, nSubItem);
  if (text.size() > 259) text.resize(259);
  return text;
}

int CFileManagerListCtrl::GetFocusedItem() const {
  // m_nItemCount bounds this search, so whatever adds or removes rows must keep it equal to their
  // number, or a focused row is missed.
  for (int i = 0; i < m_nItemCount; ++i)
    if (GetItemState(i, LVIS_FOCUSED) & LVIS_FOCUSED) return i;
  return -1;
}

// Reads the saved value again, so a change made by another list takes effect with the next
// listing. If the key cannot be opened, the last known value stands.
int CFileManagerListCtrl::IsShowHiddenFile() {
  CRegistry key;
  if (OpenSettingsKey(key, false)) m_bShowHiddenFile = key.GetValue(kHiddenValue, 1) ? 1 : 0;
  return m_bShowHiddenFile;
}

UINT CFileManagerListCtrl::GetStyleID() const {
  switch (m_nViewStyle) {
    case 0: return ID_VIEW_LARGEICON;
    case 2: return ID_VIEW_SMALLICON;
    case 3: return ID_VIEW_LIST;
    default: return ID_VIEW_DETAILS;
  }
}

void CFileManagerListCtrl::ChangeFileName(int nItem, const std::u16string& name) {
  const _RemoteFileData* data = RecordOf(nItem);
  // With a filter on, list and model indexes differ, so the model row is looked up by the record.
  const int row = data ? m_model.RowOf(data) : -1;
  if (row < 0 || !m_model.Rename(row, name)) return;
  const pelorn::FileListRow* entry = m_model.Row(row);
  SetItemText(nItem, 0, entry->data.m_strName);  // shown from the record: a redraw
  // A new name can mean another type, as from "a.txt" to "a.png", so the icon is chosen again.
  if (entry->type) SetItemImage(nItem, ImageOf(*entry->type));
}

std::u16string CFileManagerListCtrl::QueryNewName(const std::u16string& base) const {
  return m_model.QueryNewName(base);
}

// Index -1 applies the change to all rows at once.
void CFileManagerListCtrl::UnselectAllItems() { SetItemState(-1, 0, LVIS_SELECTED); }

// Fits the column to the widest name in the small icon and list views, with 24 added and 200 as
// the limit: 100 becomes 124, while 190 would become 214 and is cut to 200.
void CFileManagerListCtrl::_SetSmallIconStyleHeader() {
  if (m_nViewStyle != 2 && m_nViewStyle != 3) return;
  QWidget* widget = GetSafeWidget();
  if (!widget || GetItemCount() == 0) return;
  const QFontMetrics metrics = widget->fontMetrics();
  int widest = 0;
  for (int i = 0; i < GetItemCount(); ++i)
    widest = std::max(widest, metrics.horizontalAdvance(pelorn::ui::ToQString(GetItemText(i, 0))));
  if (widest <= 0) return;
  SetColumnWidth(0, std::min(widest + 24, 200));
}

void CFileManagerListCtrl::SetViewStyle(UINT nCommandID) {
  switch (nCommandID) {
    case ID_VIEW_SMALLICON: m_nViewStyle = 2; break;
    case ID_VIEW_LARGEICON: m_nViewStyle = 0; break;
    case ID_VIEW_LIST: m_nViewStyle = 3; break;
    default: m_nViewStyle = 1; break;
  }
  if (m_bFirstStyleChange) {
    SetRedraw(FALSE);
    SetView(static_cast<DWORD>(m_nViewStyle));
    SetRedraw(TRUE);
    m_bFirstStyleChange = 0;
  } else {
    SetView(static_cast<DWORD>(m_nViewStyle));
  }
  CRegistry key;
  // ReadSettings takes this value up when the next list is created.
  if (OpenSettingsKey(key, true)) key.SetValue(kStyleValue, m_nViewStyle);
}

// A new column starts ascending and the current one turns round: from column 0, a click on column
// 1 sorts it ascending and the next click descending.
void CFileManagerListCtrl::Sort(int nColumn) {
  if (nColumn == m_nSortColumn) {
    m_bSortDescending = !m_bSortDescending;
  } else {
    m_nSortColumn = nColumn;
    m_bSortDescending = 0;
  }
  Sort();
}

// Sorts the model and then puts the rows in its order, so the two agree again for the rows shown.
// It is also the last step of a listing, which is why it restores the place.
void CFileManagerListCtrl::Sort() {
  SetSortArrow(m_nSortColumn, m_bSortDescending);
  m_nSortMode = pelorn::FileListSortMode(m_nSortColumn, m_bSortDescending != 0);
  // One sort, of the model; the rows follow its order.
  m_model.Sort(m_nSortMode);
  std::vector<LPARAM> order;
  order.reserve(static_cast<std::size_t>(m_model.Count()));
  for (int i = 0; i < m_model.Count(); ++i) order.push_back(reinterpret_cast<LPARAM>(m_model.Record(i)));
  // The order may name just the records that have a row, so those the filter hides are taken out.
  order.erase(std::remove_if(order.begin(), order.end(),
                             [this](LPARAM data) { return !PassesFilter(*reinterpret_cast<const _RemoteFileData*>(data)); }),
              order.end());
  if (!OrderItemsByData(order))  // rows the model does not hold: sorted by the comparison
    SortItems(&CFileManagerListCtrl::CompareFileListFunc, static_cast<LPARAM>(m_nSortMode));
  if (m_bRestorePending && m_lastPlace) RestorePlace(*m_lastPlace);
  // The place is restored once per listing; a later sort by column must not jump back to it.
  m_bRestorePending = false;
  NotifyShownChanged();
}

void CFileManagerListCtrl::SetSortArrow(int nColumn, BOOL bDescending) {
  // The header asks for ascending, so the flag is turned round.
  if (CHeaderCtrl* header = GetHeaderCtrl()) header->SetSortArrow(nColumn, bDescending ? FALSE : TRUE);
}

// The sort mode arrives in lParamSort and carries both column and direction. A row without a
// record compares as an empty one.
int CFileManagerListCtrl::CompareFileListFunc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort) {
  const auto* a = reinterpret_cast<const _RemoteFileData*>(lParam1);
  const auto* b = reinterpret_cast<const _RemoteFileData*>(lParam2);
  static const _RemoteFileData empty;
  return pelorn::CompareFileRecords(a ? *a : empty, b ? *b : empty, static_cast<int>(lParamSort));
}

BOOL CFileManagerListCtrl::DeleteFileItem(int nItem) {
  const _RemoteFileData* data = RecordOf(nItem);
  if (!data) return FALSE;
  // Looked up first, since the list index means nothing once the row is gone. The record is
  // removed after its row, so no row is left with a dead address, and a failed deletion leaves
  // both in place.
  const int row = m_model.RowOf(data);
  if (!DeleteItem(nItem)) return FALSE;
  m_model.RemoveRow(row);
  --m_nItemCount;
  return TRUE;
}
