/*
 * Exercises an array that owns its file items through pointers, and a fixed-size block form of a
 * single item. The array tests duplicate a source by constructor, assignment, Copy or Append,
 * destroy the source, then read the duplicates, so an item shared by pointer would be read after
 * its deletion. The block tests go both ways, from a name and attributes into a block and from raw
 * bytes back into one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include <pelorn/file_manager/FileItem.h>

namespace {

sfx_attrs Attrs(std::uint64_t size, std::uint32_t reserved = 0) {
  sfx_attrs attrs{};
  attrs.size = size;
  attrs.permissions = 0100644;
  attrs.reserved = reserved;
  return attrs;
}

TEST(FileItemArray, IndexOutsideTheItemsThrows) {
  CFMFileItemArray items;
  EXPECT_THROW(items[0], std::invalid_argument);
  EXPECT_EQ(items.Add(u"a", Attrs(1)), 1);
  EXPECT_EQ(items.GetCount(), 1);
  EXPECT_EQ(items[0].m_strName, u"a");
  // The index is signed, so a check against the count alone would let -1 through.
  EXPECT_THROW(items[-1], std::invalid_argument);
  EXPECT_THROW(items[1], std::invalid_argument);
}

TEST(FileItemArray, CopyIsDeepAndResetEmpties) {
  auto original = std::make_unique<CFMFileItemArray>();
  original->Add(u"one", Attrs(10, 7));
  original->Add(u"two", Attrs(20));
  CFMFileItemArray copy(*original);
  CFMFileItemArray assigned;
  // An item already held must be replaced by the assignment: the count expected below is 2, not 3.
  assigned.Add(u"old", Attrs(1));
  assigned = *original;
  EXPECT_NE(copy.GetAt(0), original->GetAt(0));
  original.reset();  // deletes its own items only
  for (const CFMFileItemArray* items : {&copy, &assigned}) {
    ASSERT_EQ(items->GetCount(), 2);
    EXPECT_EQ((*items)[0].m_strName, u"one");
    EXPECT_EQ((*items)[0].m_attrs.reserved, 7u);
    EXPECT_EQ((*items)[1].m_attrs.size, 20u);
  }
  copy.Reset();
  EXPECT_EQ(copy.GetCount(), 0);
  EXPECT_EQ(copy.GetCapacity(), 0);
  copy.Reset();
  EXPECT_EQ(copy.GetCount(), 0);
}

TEST(FileItemArray, CopyAndAppendTakeCopiesOfTheOtherArraysItems) {
  auto original = std::make_unique<CFMFileItemArray>();
  original->Add(u"one", Attrs(10));
  CFMFileItemArray copied;
  copied.Add(u"old", Attrs(1));
  copied.Copy(*original);
  CFMFileItemArray appended;
  appended.Add(u"first", Attrs(2));
  EXPECT_EQ(appended.Append(*original), 1);
  // The source grows while it is being read, so the loop must stop at the count held on entry. The
  // result is first, one, first, one.
  EXPECT_EQ(appended.Append(appended), 2);  // onto itself: copies of the two it held
  original.reset();  // its item must now belong to nobody else
  ASSERT_EQ(copied.GetCount(), 1);
  EXPECT_EQ(copied[0].m_strName, u"one");
  ASSERT_EQ(appended.GetCount(), 4);
  EXPECT_EQ(appended[1].m_strName, u"one");
  EXPECT_EQ(appended[3].m_strName, u"one");
  EXPECT_NE(appended.GetAt(1), appended.GetAt(3));
}

TEST(FileItemBlock, NameIsCutToTheFieldWithoutSplittingAPair) {
  // kept counts UTF-16 units, at most 255 because unit 255 holds the terminator. The emoji takes
  // two: after 253 letters it ends at 255 and fits, after 254 it doesn't.
  struct Case {
    std::u16string name;
    std::size_t kept;
  } cases[] = {
      {u"", 0},
      {std::u16string(255, u'a'), 255},
      {std::u16string(300, u'a'), 255},
      // 254 units and a pair: the pair would end at unit 256, so it goes whole.
      {std::u16string(254, u'a') + u"\U0001F600", 254},
      {std::u16string(253, u'a') + u"\U0001F600", 255},
      // Longer than the field, the pair ending exactly at the cut: kept whole.
      {std::u16string(253, u'a') + u"\U0001F600" + u"b", 255},
      {std::u16string(253, u'a') + u"\U0001F600\U0001F600", 255},
      {std::u16string(251, u'a') + u"\U0001F600\U0001F600\U0001F600", 255},
      // Pairs up to the cut and one across it: the last goes.
      {std::u16string(252, u'a') + u"\U0001F600\U0001F600", 254},
  };
  for (const Case& c : cases) {
    const FMFileItem block = pelorn::MakeFileItemBlock(c.name, Attrs(5));
    // Building the string from block.name stops at the first zero, so this also checks where the
    // name ends.
    EXPECT_EQ(std::u16string(block.name), c.name.substr(0, c.kept)) << c.name.size();
    EXPECT_EQ(block.name[255], u'\0');
    EXPECT_EQ(block.attrs.size, 5u);
  }
}

TEST(FileItemBlock, ReaderTerminatesAnUnterminatedNameAndRefusesAShortBlock) {
  unsigned char bytes[sizeof(FMFileItem)];
  // Identical bytes make reserved read 0x41414141 in either byte order.
  std::memset(bytes, 0x41, sizeof bytes);  // no terminator anywhere
  FMFileItem item;
  EXPECT_FALSE(pelorn::ReadFileItemBlock(bytes, sizeof bytes - 1, item));
  ASSERT_TRUE(pelorn::ReadFileItemBlock(bytes, sizeof bytes, item));
  EXPECT_EQ(std::u16string(item.name).size(), 255u);
  EXPECT_EQ(item.attrs.reserved, 0x41414141u);
}

}  // namespace
