// The texts of the requests to the host, built and read back, and the names they refuse.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileManagerRequests.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/WindowMessages.h>

namespace {
using Names = std::vector<std::u16string>;

// Registering the same string again yields the same number, so each comparison pins the exact
// spelling. A changed name would leave two programs listening on different numbers.
TEST(FileManagerRequests, MessagesAreRegisteredUnderTheirNames) {
  EXPECT_EQ(pelorn::FileManagerOpMessage(), RegisterWindowMessageW(u"VC_WM_FILE_MANAGER_OP"));
  EXPECT_EQ(pelorn::FileManagerUploadMessage(), RegisterWindowMessageW(u"VC_WM_FILE_MANAGER_UPLOAD"));
  EXPECT_EQ(pelorn::FileManagerAllRefreshMessage(), RegisterWindowMessageW(u"VC_WM_FILE_MANAGER_ALL_REFRESH"));
  EXPECT_EQ(pelorn::FileShowHiddenFileMessage(), RegisterWindowMessageW(u"VC_WM_FILE_SHOW_HIDDEN_FILE"));
}

TEST(FileManagerRequests, DeleteTextsPutFilesBeforeTheStarAndFoldersAfter) {
  struct Case {
    Names files, folders;
    std::u16string text;
  };
  // The star stays even when one side is empty: folders {c} alone give "*c" and files {a} alone
  // give "a*". That is how the parser tells the two kinds apart.
  const Case cases[] = {
      {{u"a", u"b"}, {u"c"}, u"a|b*c"},
      {{}, {u"c"}, u"*c"},
      {{u"a"}, {}, u"a*"},
      {{u"x y.txt"}, {u"src", u"build"}, u"x y.txt*src|build"},
  };
  for (const Case& c : cases) {
    const auto text = pelorn::DeleteRequestText(c.files, c.folders);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, c.text);
    const auto parsed = pelorn::ParseDeleteRequest(*text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->files, c.files);
    EXPECT_EQ(parsed->folders, c.folders);
  }
}

TEST(FileManagerRequests, NamesHoldingASeparatorOfTheirRequestAreRefused) {
  // A "|" or "*" in any name of either part, at any place, refuses the whole request.
  struct Case {
    Names files, folders;
  };
  const Case refused[] = {
      {{u"a|b"}, {}},         {{}, {u"a*b"}},           {{u"a*b"}, {}},          {{u"*"}, {}},
      {{u"ok", u"*x"}, {}},   {{u"x*"}, {u"docs"}},     {{u"ok"}, {u"d|"}},      {{}, {u"src", u"*"}},
  };
  for (std::size_t i = 0; i < std::size(refused); ++i)
    EXPECT_FALSE(pelorn::DeleteRequestText(refused[i].files, refused[i].folders)) << "case " << i;
  EXPECT_FALSE(pelorn::JoinRequestNames({u"ok", u"a|b"}));
  EXPECT_FALSE(pelorn::JoinRequestNames({std::u16string(u"a\0b", 3)}));
  EXPECT_FALSE(pelorn::RenameRequestText(u"x", u"y|z"));
  // "*" only separates the parts of a delete request.
  EXPECT_EQ(pelorn::JoinRequestNames({u"a*b", u"c"}), std::u16string(u"a*b|c"));
  EXPECT_EQ(pelorn::RenameRequestText(u"x", u"y*"), std::u16string(u"x|y*"));
}

TEST(FileManagerRequests, RenameTextsReadBackOnlyWithTwoNames) {
  const auto ok = pelorn::ParseRenameRequest(u"x|y");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->oldName, u"x");
  EXPECT_EQ(ok->newName, u"y");
  // One separator with text on both sides is required: "xy" has none, "|y" and "x|" leave a name
  // empty, and "x|y|z" holds a third.
  for (const char16_t* bad : {u"xy", u"|y", u"x|", u"x|y|z", u""}) EXPECT_FALSE(pelorn::ParseRenameRequest(bad)) << pelorn::ToUtf8(bad);
  // Exactly one star is needed. With none or two, the line between files and folders would be
  // undefined.
  EXPECT_FALSE(pelorn::ParseDeleteRequest(u"a|b"));
  EXPECT_FALSE(pelorn::ParseDeleteRequest(u"a*b*c"));
  EXPECT_EQ(pelorn::SplitRequestNames(u"/tmp/a|/tmp/b"), (Names{u"/tmp/a", u"/tmp/b"}));
  // Empty text gives an empty list, not a list holding one empty name.
  EXPECT_EQ(pelorn::SplitRequestNames(u""), Names{});
}

}  // namespace
