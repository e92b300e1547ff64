// The path rules of the General and Log pages.
#include <gtest/gtest.h>

#include <pelorn/options_dialog/OptionsPathRules.h>

namespace {
// One call of AutoStartDisplayText: the stored path, the session folder it is held against, and
// the text expected back.
struct DisplayCase {
  std::u16string path, folder, shown;
};

// The folder is compared after its outer blanks and trailing slashes are gone. A path that is the
// folder itself, or an empty folder, gives the path back whole.
TEST(OptionsPathRules, AutoStartEntriesInsideTheSessionFolderAreShownRelative) {
  const DisplayCase cases[] = {
      {u"/h/Sessions/a.pln", u"/h/Sessions", u"a.pln"},
      {u"/h/Sessions/lab/b.pln", u"/h/Sessions/", u"lab/b.pln"},
      {u"/h/Sessions/a.pln", u"  /h/Sessions//  ", u"a.pln"},
      // The cut falls at a separator only.
      {u"/h/Sessions-old/a.pln", u"/h/Sessions", u"/h/Sessions-old/a.pln"},
      // Letter case makes another folder.
      {u"/h/sessions/a.pln", u"/h/Sessions", u"/h/sessions/a.pln"},
      {u"/h/Sessions", u"/h/Sessions", u"/h/Sessions"},
      {u"/a.pln", u"/", u"a.pln"},
      {u"/h/Sessions/a.pln", u"", u"/h/Sessions/a.pln"},
  };
  for (const DisplayCase& c : cases) {
    // Copying UTF-16 units into a std::string is good enough for the failure text because the
    // cases are plain ASCII.
    EXPECT_EQ(pelorn::AutoStartDisplayText(c.path, c.folder), c.shown)
        << std::string(c.path.begin(), c.path.end()) << " in "
        << std::string(c.folder.begin(), c.folder.end());
  }
}

// A name without a slash comes back whole, and a text that ends in a slash has an empty name part.
TEST(OptionsPathRules, FileNamePartFollowsTheLastSlash) {
  EXPECT_EQ(pelorn::FileNamePart(u"Connection.log"), u"Connection.log");
  EXPECT_EQ(pelorn::FileNamePart(u"/var/log/pelorn/conn.log"), u"conn.log");
  EXPECT_EQ(pelorn::FileNamePart(u"logs/"), u"");
  EXPECT_EQ(pelorn::FileNamePart(u"a\\b.log"), u"a\\b.log") << "a backslash is a character";
}

// Trailing slashes go, but a text of slashes alone keeps one: " ///" becomes "/", so the root does
// not turn into an empty text.
TEST(OptionsPathRules, StoredFolderTextIsTrimmedWithoutTrailingSlashes) {
  EXPECT_EQ(pelorn::StoredFolderText(u"  /h/Sessions//  "), u"/h/Sessions");
  EXPECT_EQ(pelorn::StoredFolderText(u"/"), u"/");
  EXPECT_EQ(pelorn::StoredFolderText(u" ///"), u"/");
  EXPECT_EQ(pelorn::StoredFolderText(u"   "), u"");
}

// `names` is the answer expected for the pair of texts.
struct DefaultFolderCase {
  std::u16string text, defaultFolder;
  bool names;
};

// Both sides are trimmed as for storing and then compared as text. Nothing is resolved on disk, so
// "/./" in the middle already makes the folder a different one.
TEST(OptionsPathRules, OnlyTheDefaultFolderAsStoredNamesTheDefault) {
  const DefaultFolderCase cases[] = {
      {u"/h/.config/Pelorn/Sessions", u"/h/.config/Pelorn/Sessions", true},
      {u"  /h/.config/Pelorn/Sessions//  ", u"/h/.config/Pelorn/Sessions", true},
      {u"/h/.config/Pelorn/Sessions", u"/h/.config/Pelorn/Sessions/", true},
      // Letter case makes another folder.
      {u"/h/.config/Pelorn/sessions", u"/h/.config/Pelorn/Sessions", false},
      {u"/h/.config/Pelorn/Sessions/lab", u"/h/.config/Pelorn/Sessions", false},
      {u"/h/.config/Pelorn/Sessions-new", u"/h/.config/Pelorn/Sessions", false},
      {u"/h/.config/Pelorn", u"/h/.config/Pelorn/Sessions", false},
      {u"/h/.config/Pelorn/./Sessions", u"/h/.config/Pelorn/Sessions", false},
      // No default known: nothing is the default, not even an empty text.
      {u"", u"", false},
      {u"  ", u"", false},
      {u"/h/.config/Pelorn/Sessions", u"", false},
      {u"", u"/h/.config/Pelorn/Sessions", false},
  };
  for (const DefaultFolderCase& c : cases) {
    EXPECT_EQ(pelorn::NamesDefaultFolder(c.text, c.defaultFolder), c.names)
        << std::string(c.text.begin(), c.text.end()) << " against "
        << std::string(c.defaultFolder.begin(), c.defaultFolder.end());
  }
}
}  // namespace
