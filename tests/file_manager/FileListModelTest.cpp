#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileListModel.h>

namespace {

sfx_attrs Entry(std::uint32_t mode, std::uint64_t size = 0, std::uint32_t mtime = 0,
                const char* owner = "root") {
  sfx_attrs attrs;
  std::memset(&attrs, 0, sizeof attrs);
  attrs.permissions = mode;
  attrs.size = size;
  attrs.mtime = mtime;
  // Copying one byte less than the field keeps the zero from the memset as terminator, however
  // long the owner is.
  std::strncpy(attrs.owner, owner, sizeof attrs.owner - 1);
  return attrs;
}
// Octal file modes: the high digits give the type (regular file, directory, symbolic link), the
// last three the permissions.
const std::uint32_t kFile = 0100644, kFolder = 040755, kLink = 0120777;

std::vector<std::u16string> Names(const pelorn::FileListModel& model) {
  std::vector<std::u16string> names;
  for (int i = 0; i < model.Count(); ++i) names.push_back(model.Record(i)->m_strName);
  return names;
}

// The results of AddEntry are not checked here, so a refused name would show up later as a missing
// row.
pelorn::FileListModel Listing(std::initializer_list<std::pair<const char16_t*, std::uint32_t>> entries) {
  pelorn::FileListModel model;
  model.BeginListing({});
  for (const auto& [name, mode] : entries) model.AddEntry(name, Entry(mode));
  return model;
}

TEST(FileListModel, NamesAServerMustNotGiveAreNeverListed) {
  pelorn::FileListModel model;
  model.BeginListing({});
  pelorn::EntryRefusal why;
  for (const std::u16string& name : {std::u16string(u"."), std::u16string(u".."), std::u16string(u"a/b"),
                                    std::u16string(u"../x"), std::u16string(u"a\0b", 3)}) {
    EXPECT_EQ(model.AddEntry(name, Entry(kFile), &why), -1);
    EXPECT_EQ(why, pelorn::EntryRefusal::UnlistableName);
  }
  EXPECT_EQ(model.AddEntry(u"", Entry(kFile)), 0);  // an empty name is listed, never hidden
  EXPECT_EQ(model.Count(), 1);
}

TEST(FileListModel, HiddenNamesAndIgnoreRulesFilter) {
  pelorn::FileListModel model;
  // The pattern is \.o$ once C++ has read the literal: it matches the end of main.o and leaves
  // main.c alone.
  auto rules = std::make_shared<pelorn::IgnoreRules>(std::vector<pelorn::IgnoreEntry>{{u"\\.o$"}});
  model.BeginListing({false, rules});
  pelorn::EntryRefusal why;
  EXPECT_EQ(model.AddEntry(u".profile", Entry(kFile), &why), -1);
  EXPECT_EQ(why, pelorn::EntryRefusal::Hidden);
  EXPECT_EQ(model.AddEntry(u"main.o", Entry(kFile), &why), -1);
  EXPECT_EQ(why, pelorn::EntryRefusal::Ignored);
  EXPECT_EQ(model.AddEntry(u"main.c", Entry(kFile)), 0);
  // Beginning again with hidden names shown does not drop main.c from row 0, so .profile is added
  // as row 1, now carrying the hidden mark.
  model.BeginListing({true, rules});
  EXPECT_EQ(model.AddEntry(u".profile", Entry(kFile)), 1);
  EXPECT_EQ(model.Record(1)->m_bHidden, 1);
  EXPECT_EQ(model.Record(0)->m_bHidden, 0);
}

// The entries the rules match are counted per listing, hidden or (for a moment) listed; a
// hidden name that is never checked against the rules is not counted.
TEST(FileListModel, TheEntriesTheIgnoreRulesMatchAreCountedPerListing) {
  pelorn::FileListModel model;
  auto rules = std::make_shared<pelorn::IgnoreRules>(std::vector<pelorn::IgnoreEntry>{{u"\\.o$"}});
  model.BeginListing({false, rules});
  for (const char16_t* name : {u"a.o", u"b.o", u"main.c", u".x.o", u"c.o"}) model.AddEntry(name, Entry(kFile));
  EXPECT_EQ(model.IgnoredCount(), 3);
  EXPECT_EQ(Names(model), (std::vector<std::u16string>{u"main.c"}));
  pelorn::ListingSettings shown{true, rules};
  shown.showIgnored = true;
  model.Clear();
  EXPECT_EQ(model.IgnoredCount(), 0);
  model.BeginListing(shown);
  for (const char16_t* name : {u"a.o", u"main.c", u"b.o"}) model.AddEntry(name, Entry(kFile));
  EXPECT_EQ(model.IgnoredCount(), 2);
  EXPECT_EQ(Names(model), (std::vector<std::u16string>{u"a.o", u"main.c", u"b.o"}));
}

// The rows a filter passes follow every change of the rows: a new entry, a rename, a sort,
// a removed row; the up entry always passes.
TEST(FileListModel, TheRowsAFilterPassesFollowEveryChangeOfTheRows) {
  pelorn::FileListModel model = Listing({{u"beta.txt", kFile}, {u"Alpha.txt", kFile}, {u"gamma.log", kFile}});
  model.AddUpEntry();
  const pelorn::NameFilter txt(u"TXT");
  EXPECT_EQ(model.RowsPassing(txt), (std::vector<int>{0, 1, 2}));  // "..", beta.txt, Alpha.txt
  model.AddEntry(u"delta.txt", Entry(kFile));
  EXPECT_EQ(model.RowsPassing(txt), (std::vector<int>{0, 1, 2, 4}));
  ASSERT_TRUE(model.Rename(3, u"gamma.txt"));
  ASSERT_TRUE(model.Rename(1, u"beta.log"));
  EXPECT_EQ(model.RowsPassing(txt), (std::vector<int>{0, 2, 3, 4}));
  model.Sort(0);  // "..", Alpha.txt, beta.log, delta.txt, gamma.txt
  EXPECT_EQ(model.RowsPassing(txt), (std::vector<int>{0, 1, 3, 4}));
  ASSERT_TRUE(model.RemoveRow(1));
  EXPECT_EQ(model.RowsPassing(pelorn::NameFilter(u"alpha")), (std::vector<int>{0}));
  EXPECT_EQ(model.RowsPassing(pelorn::NameFilter()).size(), 4u);
}

// The rules of one listing share one budget: once it is spent the remaining names are listed
// without them, and the listing says how many. A new listing has a new budget.
TEST(FileListModel, OnceTheListingsIgnoreBudgetIsSpentTheRestIsListedAndSaidSo) {
  pelorn::FileListModel model;
  auto rules = std::make_shared<pelorn::IgnoreRules>(std::vector<pelorn::IgnoreEntry>{{u"tmp"}});
  model.BeginListing({true, rules, 0});
  for (const char16_t* name : {u"tmp1", u"tmp2", u"tmp3", u"keep"}) model.AddEntry(name, Entry(kFile));
  EXPECT_EQ(Names(model), (std::vector<std::u16string>{u"tmp2", u"tmp3", u"keep"}));
  EXPECT_EQ(model.IgnoreNotice(), u"The ignore rules took too much work: 3 entries are listed without them.");
  model.BeginListing({true, rules});
  for (const char16_t* name : {u"tmp1", u"keep"}) model.AddEntry(name, Entry(kFile));
  EXPECT_EQ(Names(model).back(), u"keep");
  EXPECT_EQ(model.Count(), 4);
  EXPECT_EQ(model.IgnoreNotice(), u"");
}

// A rule whose search hits the match limit decides nothing: the name is listed, and the rule
// is named once in the listing's notice with the first such name; the other rules still apply.
TEST(FileListModel, ARuleTooComplexForANameIsNamedOnceAndTheNameListed) {
  pelorn::FileListModel model;
  auto rules = std::make_shared<pelorn::IgnoreRules>(
      std::vector<pelorn::IgnoreEntry>{{u"^(a|aa)+$", true}, {u"\\.o$"}});
  model.BeginListing({true, rules});
  const std::u16string hard(30, u'a');
  for (const std::u16string& name : {hard + u"c", hard + u"d", std::u16string(u"x.o")}) model.AddEntry(name, Entry(kFile));
  EXPECT_EQ(Names(model), (std::vector<std::u16string>{hard + u"c", hard + u"d"}));
  EXPECT_EQ(model.IgnoreNotice(), u"Ignore rule 0 (^(a|aa)+$) is too complex to decide on \"" + hard + u"c\", which is listed.");
}

// The budget counts search work, not time: a rule that gives up at the match limit on every
// name spends the same share of it on any machine, so the same names are filtered each time.
TEST(FileListModel, TheIgnoreBudgetCountsWorkSoAListingIsFilteredAlikeEveryTime) {
  auto rules = std::make_shared<pelorn::IgnoreRules>(std::vector<pelorn::IgnoreEntry>{{u"^(a|aa)+$", true}});
  const std::u16string hard(30, u'a');
  for (int run = 0; run < 3; ++run) {
    pelorn::FileListModel model;
    // Room for two searches that stop at the limit.
    model.BeginListing({true, rules, 2 * pelorn::IgnoreMatchBudget::kLimitCost});
    for (const char16_t* end : {u"c", u"d", u"e", u"f"}) model.AddEntry(hard + end, Entry(kFile));
    EXPECT_EQ(model.Count(), 4);
    EXPECT_EQ(model.IgnoreNotice(), u"The ignore rules took too much work: 2 entries are listed without them. "
                                    u"Ignore rule 0 (^(a|aa)+$) is too complex to decide on \"" + hard + u"c\", which is listed.");
  }
}

// Rules joined in one pattern cost the budget as many alternatives: a budget of one search of
// the three joined rules and one of the rule that then matches covers the first name only.
TEST(FileListModel, JoinedRulesCostTheBudgetByTheirNumber) {
  auto rules = std::make_shared<pelorn::IgnoreRules>(
      std::vector<pelorn::IgnoreEntry>{{u"^tmp", true}, {u"\\.o$", true}, {u"~$", true}});
  pelorn::FileListModel model;
  using Budget = pelorn::IgnoreMatchBudget;
  model.BeginListing({true, rules, Budget::SearchCost(4, 3) + Budget::SearchCost(4)});
  for (const char16_t* name : {u"tmp1", u"aa.o", u"bbb~", u"keep"}) model.AddEntry(name, Entry(kFile));
  EXPECT_EQ(Names(model), (std::vector<std::u16string>{u"aa.o", u"bbb~", u"keep"}));
  EXPECT_EQ(model.IgnoreNotice(), u"The ignore rules took too much work: 3 entries are listed without them.");
}

TEST(FileListModel, RecordAndCellTexts) {
  pelorn::FileListModel model;
  model.BeginListing({});
  // The byte 0xFF cannot occur in UTF-8, so the owner must come out with one replacement character
  // in its place. The size of 1536 is 1.5 KB and rounds up to 2KB.
  model.AddEntry(u"notes.txt", Entry(kFile, 1536, 0, "al\xFFice"));
  model.AddEntry(u"src", Entry(kFolder, 4096, 0));
  model.AddEntry(u"latest", Entry(kLink, 7, 0));
  // A socket's mode contains the directory bit, so the whole type field has to be compared, not
  // that one bit.
  model.AddEntry(u"sock", Entry(0140755, 0, 0));
  sfx_attrs longOwner = Entry(kFile);
  std::memset(longOwner.owner, 'o', sizeof longOwner.owner);  // no terminator in the field
  model.AddEntry(u"x", longOwner);

  const _RemoteFileData* file = model.Record(0);
  EXPECT_EQ(file->m_strOwner, u"al\uFFFDice");
  EXPECT_EQ(model.Text(0, pelorn::kColumnSize), u"2KB");
  EXPECT_EQ(model.Text(0, pelorn::kColumnAttributes), u"-rw-r--r--");
  // A modification time of 0 means no date and gives an empty cell, not a day in 1970.
  EXPECT_EQ(model.Text(0, pelorn::kColumnModified), u"");
  EXPECT_EQ(model.Text(0, pelorn::kColumnOwner), u"al\uFFFDice");
  EXPECT_FALSE(model.Text(0, pelorn::kColumnType).empty());

  const _RemoteFileData* folder = model.Record(1);
  EXPECT_EQ(folder->m_bFolder, 1);
  // The server's 4096 for a folder is dropped from the record too, not just from the cell text.
  EXPECT_EQ(folder->m_nSize, 0u);
  EXPECT_EQ(model.Text(1, pelorn::kColumnSize), u"");
  EXPECT_EQ(model.Text(1, pelorn::kColumnAttributes), u"drwxr-xr-x");
  EXPECT_EQ(model.Record(2)->m_bLink, 1);
  EXPECT_EQ(model.Record(2)->m_bFolder, 0);
  EXPECT_EQ(model.Record(3)->m_bFolder, 0);  // a socket is no folder
  // All 260 bytes of the owner field are filled, so reading must stop at the end of the field
  // rather than look for a terminator.
  EXPECT_EQ(model.Record(4)->m_strOwner, std::u16string(260, u'o'));
  int files, folders, links;
  model.FolderInfo(files, folders, links);
  // The socket counts as a file, next to notes.txt and x.
  EXPECT_EQ(files, 3);
  EXPECT_EQ(folders, 1);
  EXPECT_EQ(links, 1);
}

TEST(FileListModel, EverySortMode) {
  const auto entries = {std::pair{u"a10", kFile}, {u"B", kFolder}, {u"a2", kFile},
                        {u"x", kFile},            {u"X", kFolder}, {u"a", kFolder}};
  // The mode holds the column times two, plus one for descending: 5 is column 2 descending, 11 is
  // column 5 descending.
  const struct {
    int mode;
    std::vector<std::u16string> order;
  } cases[] = {
      {0, {u"a", u"B", u"X", u"a2", u"a10", u"x"}},  // folders first, natural, case ignored
      {1, {u"x", u"a10", u"a2", u"X", u"B", u"a"}},  // files first, names reversed
      // Other columns only put folders and files apart and keep the listing order.
      {2, {u"B", u"X", u"a", u"a10", u"a2", u"x"}},
      {3, {u"a10", u"a2", u"x", u"B", u"X", u"a"}},
      {4, {u"B", u"X", u"a", u"a10", u"a2", u"x"}},
      {5, {u"B", u"X", u"a", u"a10", u"a2", u"x"}},  // Type descending keeps folders first
      {7, {u"a10", u"a2", u"x", u"B", u"X", u"a"}},
      {11, {u"a10", u"a2", u"x", u"B", u"X", u"a"}},
  };
  for (const auto& c : cases) {
    // Each mode starts from a fresh listing, because most of the expected orders depend on the
    // order in which the entries were added.
    pelorn::FileListModel model = Listing(entries);
    model.Sort(c.mode);
    EXPECT_EQ(Names(model), c.order) << "mode " << c.mode;
  }
}

TEST(FileListModel, UpEntryTakesItsPlaceByName) {
  pelorn::FileListModel model = Listing({{u"b", kFolder}, {u"-x", kFolder}, {u"#y", kFolder}, {u"0", kFolder}, {u"f", kFile}});
  // The up entry goes in at the top although five rows are there already, which moves them down by
  // one.
  EXPECT_EQ(model.AddUpEntry(), 0);
  EXPECT_EQ(model.Record(0)->m_strOwner, u"QUINTARO");
  EXPECT_EQ(model.Text(0, pelorn::kColumnAttributes), u"");
  // Sorting does not pin the up entry: it is ordered as a folder named "..", after "#y" and "-x"
  // but before "0".
  model.Sort(0);
  EXPECT_EQ(Names(model), (std::vector<std::u16string>{u"#y", u"-x", u"..", u"0", u"b", u"f"}));
  model.Sort(1);
  EXPECT_EQ(Names(model), (std::vector<std::u16string>{u"f", u"b", u"0", u"..", u"-x", u"#y"}));
}

TEST(FileListModel, LookupsCompareCodeUnits) {
  pelorn::FileListModel model = Listing({{u"New Folder", kFolder}, {u"New Folder (1)", kFolder}, {u"Data.bin", kFile}});
  // The plain name and "(1)" are both taken, so the next free number is 2. The lower-case name
  // below is free, because case counts.
  EXPECT_EQ(model.QueryNewName(u"New Folder"), u"New Folder (2)");
  EXPECT_EQ(model.QueryNewName(u"new folder"), u"new folder");
  EXPECT_EQ(model.FindExact(u"data.bin"), -1);
  EXPECT_EQ(model.FindExact(u"Data.bin"), 2);
  EXPECT_EQ(model.FindResuming(u"Data.bin"), model.Record(2));
  // The search goes on from the last hit, row 2, and starts over at the top. It gives null once no
  // row matches.
  EXPECT_EQ(model.FindResuming(u"New Folder"), model.Record(0));  // wraps to the top
  EXPECT_EQ(model.FindResuming(u"DATA.BIN"), nullptr);
}

TEST(FileListModel, SizeFromAFullPathOnlyInsideTheListedFolder) {
  pelorn::FileListModel model;
  model.BeginListing({});
  // Paths are matched as folder, slash, name. Without the slash, "/home/albig.iso" would pass as
  // big.iso in this folder.
  model.SetCurrentFolder(u"/home/al");
  model.AddEntry(u"big.iso", Entry(kFile, 4096));
  model.AddEntry(u"Big.iso", Entry(kFile, 10));
  const struct {
    const char16_t* path;
    std::uint64_t size;
  } cases[] = {
      {u"/home/al/big.iso", 4096}, {u"/home/al/Big.iso", 10}, {u"/home/al/BIG.ISO", 0},
      {u"/home/albig.iso", 0},     {u"/home/alx/big.iso", 0}, {u"/other/big.iso", 0},
      {u"/home/al", 0},            {u"/home/al/", 0},         {u"big.iso", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(model.SizeFromFullPath(c.path), c.size) << std::u16string(c.path).size();
  // The root already ends in a slash, so no second one may be expected: "/etc" must yield the name
  // "etc".
  model.SetCurrentFolder(u"/");
  model.AddEntry(u"etc", Entry(kFile, 3));
  EXPECT_EQ(model.SizeFromFullPath(u"/etc"), 3u);
}

TEST(FileListModel, RenameUpdatesNameAndType) {
  pelorn::FileListModel model = Listing({{u"a.txt", kFile}});
  // A copy is kept, as the rename below changes the row's type text.
  const std::u16string textType = model.Text(0, pelorn::kColumnType);
  EXPECT_TRUE(model.Rename(0, u"a.png"));
  EXPECT_EQ(model.Text(0, pelorn::kColumnName), u"a.png");
  EXPECT_NE(model.Text(0, pelorn::kColumnType), textType);
  EXPECT_EQ(model.Record(0)->m_strType, model.Text(0, pelorn::kColumnType));
  // A row that does not exist is answered with false.
  EXPECT_FALSE(model.Rename(3, u"x"));
}

TEST(FileTypes, LookedUpByExtensionOnce) {
  pelorn::FileTypeCache types;
  const pelorn::FileTypeInfo& a = types.ForFileName(u"one.txt");
  const pelorn::FileTypeInfo& b = types.ForFileName(u"two.txt");
  // Equal addresses show that both names share one cache entry. The first reference is still used
  // below while other types are looked up, so entries must not move as the cache grows.
  EXPECT_EQ(&a, &b);
  EXPECT_FALSE(a.description.empty());
  EXPECT_EQ(a.iconName, "text-plain");
  EXPECT_NE(types.ForFileName(u"x.png").description, a.description);
  EXPECT_EQ(types.ForFolder().iconName, "inode-directory");
  // A leading dot starts a hidden name, not an extension; with several dots only the part after
  // the last one counts.
  EXPECT_EQ(pelorn::FileTypeCache::ExtensionOf(u".bashrc"), u"");
  EXPECT_EQ(pelorn::FileTypeCache::ExtensionOf(u"a.tar.gz"), u"gz");
}

}  // namespace
