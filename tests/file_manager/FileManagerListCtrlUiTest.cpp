// The file list control over its model: settings from the registry, filling, sorting, renaming.
#include <gtest/gtest.h>

#include <QWidget>

#include <cstring>
#include <filesystem>
#include <vector>

#include <pelorn/file_manager/FileManagerListCtrl.h>
#include <pelorn/file_manager/IgnoreList.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>

namespace {

// The modification time is not zero, so that the date column has a text to show.
sfx_attrs Entry(std::uint32_t mode, std::uint64_t size = 0) {
  sfx_attrs attrs;
  std::memset(&attrs, 0, sizeof attrs);
  attrs.permissions = mode;
  attrs.size = size;
  attrs.mtime = 1700000000;
  std::strcpy(attrs.owner, "al");
  return attrs;
}

// The control is not created in a SetUp but by Make, which lets a test store settings or ignore
// rules first for the list to pick up.
class FileList : public ::testing::Test {
 protected:
  void Make() {
    // The parent needs its widget before the list can be created inside it.
    ASSERT_TRUE(m_parent.Attach(&m_widget));
    ASSERT_TRUE(m_list.Create(&m_parent, 126, nullptr));
  }
  static void SetValue(const char16_t* name, int value) {
    CRegistry key;
    ASSERT_TRUE(key.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey(), 1));
    key.SetValue(name, value);
  }
  // Reads the rows as the control shows them, from top to bottom, so an expected order can be
  // compared in one go.
  std::vector<std::u16string> Column(int column) const {
    std::vector<std::u16string> texts;
    for (int i = 0; i < m_list.GetItemCount(); ++i) texts.push_back(m_list.GetItemText(i, column));
    return texts;
  }
  // Members are destroyed from last to first: the list goes before its parent window, and that
  // before the widget it is attached to.
  QWidget m_widget;
  CWnd m_parent;
  CFileManagerListCtrl m_list;
};

TEST_F(FileList, ReadingSettingsCreatesNoKey) {
  Make();
  // With nothing stored, the list falls back on style 1 and shows hidden files.
  EXPECT_EQ(m_list.GetViewStyle(), 1);
  EXPECT_EQ(m_list.IsShowHiddenFile(), 1);
  // Looking up a setting must not write the user's settings file. This holds only while nothing
  // has stored a setting there before this test.
  EXPECT_FALSE(std::filesystem::exists(pelorn::ToUtf8(pelorn::UserHivePath())));
  EXPECT_EQ(m_list.GetColumnCount(), 6);
  EXPECT_EQ(m_list.GetColumnHeading(1), u"Size");
}

TEST_F(FileList, UnknownStyleIsLargeIconsAndAChangeIsStored) {
  // 7 is not a known style; it is taken as 0, large icons.
  SetValue(u"FileManagerStyle", 7);
  Make();
  EXPECT_EQ(m_list.GetViewStyle(), 0);
  EXPECT_EQ(m_list.GetStyleID(), ID_VIEW_LARGEICON);
  m_list.SetViewStyle(ID_VIEW_LIST);
  EXPECT_EQ(m_list.GetView(), LV_VIEW_LIST);
  CRegistry key;
  ASSERT_TRUE(key.Open(HKEY_CURRENT_USER, pelorn::ProductRegistryKey(), 0, KEY_READ));
  // The default of -1 cannot be mistaken for a style, so a value that was never stored would be
  // noticed. The list style is stored as 3.
  EXPECT_EQ(key.GetValue(u"FileManagerStyle", -1), 3);
}

TEST_F(FileList, AListingWithHiddenNamesIgnoreRulesAndTheUpEntry) {
  SetValue(u"FileManagerShowHiddenFile", 0);
  // The rule gives no flags, and by default case does not count: it will also catch old.BAK.
  ASSERT_EQ(pelorn::SaveIgnoreFile(pelorn::IgnoreFilePath(), {{u"\\.bak$"}}), 1);
  Make();
  m_list.ClearList();
  m_list.SetCurrentFolderTitle(u"/srv/www");
  EXPECT_EQ(m_list.GetColumnHeading(0), u"/srv/www");
  EXPECT_EQ(m_list.AddFolderUpItem(), 0);
  EXPECT_EQ(m_list.AddFileItem(u"index10.html", Entry(0100644, 2048)), 1);
  EXPECT_EQ(m_list.AddFileItem(u".htaccess", Entry(0100644)), -1);
  EXPECT_EQ(m_list.AddFileItem(u"old.BAK", Entry(0100644)), -1);
  // A ".." sent by the server is refused; the up entry comes from AddFolderUpItem alone.
  EXPECT_EQ(m_list.AddFileItem(u"..", Entry(040755)), -1);
  EXPECT_EQ(m_list.AddFileItem(u"index2.html", Entry(0100644, 5)), 2);
  EXPECT_EQ(m_list.AddFileItem(u"img", Entry(040755, 4096)), 3);
  EXPECT_EQ(m_list.GetFileCount(), 4);
  m_list.Sort(0);  // the current column: the direction flips
  EXPECT_EQ(m_list.GetSortDescent(), 1);
  // The second call flips the direction back to ascending and puts the rows in order: up entry,
  // folder, then index2 before index10 by number.
  m_list.Sort(0);
  EXPECT_EQ(Column(0), (std::vector<std::u16string>{u"..", u"img", u"index2.html", u"index10.html"}));
  EXPECT_EQ(Column(1), (std::vector<std::u16string>{u"", u"", u"5 Bytes", u"2KB"}));
  EXPECT_EQ(Column(4), (std::vector<std::u16string>{u"", u"drwxr-xr-x", u"-rw-r--r--", u"-rw-r--r--"}));
  for (int i = 0; i < m_list.GetItemCount(); ++i)  // the model follows the rows
    EXPECT_EQ(m_list.Model().Record(i)->m_strName, m_list.GetFileName(i));
  // A new column starts ascending. Folders still come first and equal rows keep their order, so
  // row 1 is still "img" for the checks below.
  m_list.Sort(1);
  EXPECT_EQ(m_list.GetSortIndex(), 1);
  EXPECT_EQ(m_list.GetSortDescent(), 0);
  EXPECT_EQ(m_list.GetFileCHMODAttribute(1), u"755");
  // The path is matched against the folder set as the title above, plus the name.
  EXPECT_EQ(m_list.GetFileSizeFromFullPath(u"/srv/www/index10.html"), 2048u);
  int folder = -1;
  m_list.GetFileName(1, &folder);
  EXPECT_EQ(folder, 1);
  EXPECT_EQ(m_list.GetFileItemDataByName(u"index2.html")->m_nSize, 5u);
  // Clearing also forgets the folder: the first heading goes back to "Name" and no folder counts
  // as shown.
  m_list.ClearList();
  EXPECT_EQ(m_list.GetFileCount(), 0);
  EXPECT_EQ(m_list.GetColumnHeading(0), u"Name");
  EXPECT_EQ(m_list.IsFolderShown(), 0);
}

TEST_F(FileList, RenameAndDeleteKeepRowsAndModelTogether) {
  Make();
  m_list.ClearList();
  m_list.AddFileItem(u"New Folder", Entry(040755));
  m_list.AddFileItem(u"a.txt", Entry(0100644, 3));
  EXPECT_EQ(m_list.QueryNewFolderName(), u"New Folder (1)");
  // A new extension changes the type as well, so the cell and the record must both be updated.
  m_list.ChangeFileName(1, u"b.png");
  EXPECT_EQ(m_list.GetItemText(1, 0), u"b.png");
  EXPECT_EQ(m_list.GetItemText(1, 2), m_list.Model().Record(1)->m_strType);
  EXPECT_EQ(m_list.FindItemCaseSensitive(u"b.png"), 1);
  EXPECT_EQ(m_list.FindItemWideCaseSensitive(u"B.PNG"), -1);
  EXPECT_TRUE(m_list.DeleteFileItem(0));
  EXPECT_EQ(m_list.GetFileCount(), 1);
  EXPECT_EQ(m_list.Model().Count(), 1);
  // With row 0 gone the plain name is free again, so the number is dropped.
  EXPECT_EQ(m_list.QueryNewFolderName(), u"New Folder");
}

TEST_F(FileList, LinksCarryTheOverlayAndHiddenNamesAreDimmed) {
  // Hidden names shown and no rules, whatever the tests before left in the settings.
  SetValue(u"FileManagerShowHiddenFile", 1);
  ASSERT_EQ(pelorn::SaveIgnoreFile(pelorn::IgnoreFilePath(), {}), 1);
  Make();
  m_list.ClearList();
  m_list.AddFileItem(u"current", Entry(0120777));
  m_list.AddFileItem(u".config", Entry(040700));
  m_list.AddFileItem(u"plain", Entry(0100600));
  // A link is marked by an overlay image, whose index 2 is packed into the state bits by the
  // macro.
  EXPECT_EQ(m_list.GetItemState(0, LVIS_OVERLAYMASK), INDEXTOOVERLAYMASK(2));
  // Hidden names use the state of a cut item, which is drawn dimmed.
  EXPECT_EQ(m_list.GetItemState(1, LVIS_CUT), LVIS_CUT);
  EXPECT_EQ(m_list.GetItemState(2, LVIS_OVERLAYMASK | LVIS_CUT), 0u);
  EXPECT_EQ(m_list.GetItemImage(1), 0);  // the folder image
  EXPECT_GE(m_list.GetItemImage(2), 2);  // after the two fixed images
  int files = 0, folders = 0, links = 0;
  m_list.GetFolderInfo(files, folders, links);
  EXPECT_EQ(links, 1);
  EXPECT_EQ(folders, 1);
  EXPECT_EQ(files, 1);
}

}  // namespace
