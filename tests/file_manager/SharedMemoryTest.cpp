// The shared block between two processes, and what the reader refuses.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileItem.h>
#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/SharedMemory.h>
#include <pelorn/platform/Text.h>

#include "support/ChildProcess.h"

namespace {

// Records every message instead of showing it.
class MessageRecorder {
 public:
  // Puts in a handler that keeps the text and answers IDOK, as if the box had been confirmed. The
  // handler holds this object's address, so the recorder must stay where it is while installed.
  MessageRecorder() {
    m_previous = pelorn::SetMessageBoxHandler([this](const std::u16string& text, unsigned, void*) {
      messages.push_back(text);
      return IDOK;
    });
  }
  // Puts the earlier handler back, so that no later message reaches a recorder that is gone.
  ~MessageRecorder() { pelorn::SetMessageBoxHandler(m_previous); }
  std::vector<std::u16string> messages;

 private:
  pelorn::MessageBoxHandler m_previous;
};

// Adds the process id, so that test runs going on at once do not take each other's names. The
// digits are ASCII, so widening them one by one is enough. A forking test must call this before
// fork(), as the child has another id.
std::u16string UniqueName(const char16_t* stem) {
  const std::string pid = std::to_string(getpid());
  return std::u16string(stem) + u"-" + std::u16string(pid.begin(), pid.end());
}

// Gives every numeric field a value of its own, so that a field lost or swapped on the way shows
// in a comparison.
sfx_attrs SampleAttrs() {
  sfx_attrs attrs;
  // The tests compare the whole struct with memcmp, so the bytes behind the short owner and group
  // texts must be known too.
  std::memset(&attrs, 0, sizeof attrs);
  attrs.flags = 0xF;
  attrs.padding = 0x5A5A5A5A;
  // Needs more than 32 bits, so a size cut to 32 bits would come out as 0x23456789.
  attrs.size = 0x123456789ull;
  attrs.uid = 1000;
  attrs.gid = 100;
  attrs.permissions = 0100640;
  attrs.atime = 1700000000;
  // Above 2147483647, the largest signed 32-bit value: a time handled as signed would turn
  // negative.
  attrs.mtime = 4000000000u;
  attrs.reserved = 0xDEADBEEF;
  std::strcpy(attrs.owner, "owner");
  std::strcpy(attrs.group, "gr\xC3\xBCppe");
  return attrs;
}

// Two pipes set the order: the child makes the block and reports on `ready`, the parent reads the
// block and reports on `done`, and only then does the child close its handle. Without the second
// pipe the block could be gone before it is read.
TEST(SharedFileItem, AnotherProcessReadsWhatTheWriterWrote) {
  // The slash and the colon are there on purpose: a POSIX shared memory name cannot hold a further
  // slash, so this works only through the escaping.
  const std::u16string mapping = UniqueName(u"Pelorn/handoff:1");
  const std::u16string name = u"r\u00e9sum\u00e9 \U0001F4C4.txt";
  const sfx_attrs attrs = SampleAttrs();
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {  // the writer keeps its handle until the reader is done
    HANDLE handle = CopyFileItemToShMem(name, attrs, mapping);
    const char status = handle ? 'y' : 'n';
    (void)!write(ready[1], &status, 1);
    char wait;
    (void)!read(done[0], &wait, 1);
    CloseHandle(handle);
    // Leaves without the exit handlers and stream flushing of the test program, which belong to
    // the parent.
    _exit(0);
  }
  char status = 0;
  ASSERT_EQ(read(ready[0], &status, 1), 1);
  ASSERT_EQ(status, 'y');
  FMFileItem item;
  // Filled with non-zero bytes, so that the comparisons below pass only if the reader wrote the
  // attributes and the name's terminator itself.
  std::memset(&item, 0xCC, sizeof item);
  EXPECT_EQ(CopyFileItemFromShMem(item, mapping), 1);
  (void)!write(done[1], "x", 1);
  int exitStatus = 0;
  // Once the child has ended, its close is certain to have happened, which the last check relies
  // on.
  waitpid(child, &exitStatus, 0);
  EXPECT_EQ(std::u16string(item.name), name);
  EXPECT_EQ(std::memcmp(&item.attrs, &attrs, sizeof attrs), 0);
  // The writer's close removed the block.
  EXPECT_EQ(CopyFileItemFromShMem(item, mapping), 0);
}

// A whole listing crosses in one block: another process reads every entry in order, names
// and all 560 attribute bytes, and the block is gone once the writer closes it.
TEST(SharedFileItemListing, AnotherProcessReadsTheWholeListingInOrder) {
  // Made before the fork, so both processes hold the same list: the child to write it, the parent
  // to compare with.
  std::vector<CFMFileItem> items;
  for (int i = 0; i < 3000; ++i) {
    sfx_attrs attrs = SampleAttrs();
    // Differs from entry to entry, so the order can be checked: entry 2999 carries 20993.
    attrs.size = static_cast<std::uint64_t>(i) * 7;
    items.emplace_back(u"f\u00e9" + pelorn::FromUtf8(std::to_string(i)), attrs);
  }
  items.emplace_back(u"", SampleAttrs());
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::u16string name, error;
    HANDLE handle = pelorn::CopyFileItemsToNewShMem(items, u"PelornListing-", name, error);
    // A failure is sent as an empty text, a single zero byte. The parent asks for more than one
    // byte and so stops there.
    const std::string utf8 = handle ? pelorn::ToUtf8(name) : std::string();
    (void)!write(ready[1], utf8.c_str(), utf8.size() + 1);
    char wait;
    (void)!read(done[0], &wait, 1);
    CloseHandle(handle);
    _exit(0);
  }
  char buffer[256] = {};
  // One byte less than the buffer is asked for, so the text stays terminated whatever arrives.
  ASSERT_GT(read(ready[0], buffer, sizeof buffer - 1), 1);
  const std::u16string mapping = pelorn::FromUtf8(buffer);
  std::vector<std::u16string> names;
  std::vector<std::uint64_t> sizes;
  bool attrsKept = true;
  // From here on `read` is this result and hides the system call of that name, so a further pipe
  // read in this scope would have to be written `::read`.
  const bool read = pelorn::CopyFileItemsFromShMem(mapping, [&](const FMFileItem& item) {
    names.emplace_back(item.name);
    sizes.push_back(item.attrs.size);
    sfx_attrs expected = SampleAttrs();
    // The size is taken over from the entry, so this comparison covers the other attributes; sizes
    // are checked on their own below.
    expected.size = item.attrs.size;
    attrsKept = attrsKept && std::memcmp(&item.attrs, &expected, sizeof expected) == 0;
  });
  (void)!write(done[1], "x", 1);
  int exitStatus = 0;
  waitpid(child, &exitStatus, 0);
  ASSERT_TRUE(read);
  ASSERT_EQ(names.size(), items.size());
  EXPECT_EQ(names[0], u"f\u00e90");
  EXPECT_EQ(names[2999], u"f\u00e92999");
  EXPECT_EQ(sizes[2999], 2999u * 7);
  EXPECT_EQ(names.back(), u"");
  EXPECT_TRUE(attrsKept);
  EXPECT_FALSE(pelorn::CopyFileItemsFromShMem(mapping, [](const FMFileItem&) {}));
}

// A count that says more than the block holds hands nothing on; an empty listing is a count
// of 0 and nothing else.
TEST(SharedFileItemListing, ACountBeyondTheBlockIsRefused) {
  // Room for the 8-byte count and exactly two entries. A count of 2 fits to the last byte; a count
  // of 3, or one byte less, does not.
  std::vector<unsigned char> block(8 + 2 * sizeof(FMFileItem), 0);
  int handed = 0;
  const auto count = [&](const FMFileItem&) { ++handed; };
  struct Case {
    std::uint64_t count;
    std::size_t size;
    bool ok;
    int handed;
  } cases[] = {
      {0, 8, true, 0},
      {2, block.size(), true, 2},
      {3, block.size(), false, 0},
      {2, block.size() - 1, false, 0},
      {0xFFFFFFFFFFFFFFFFull, block.size(), false, 0},
      {0x0010000000000000ull, block.size(), false, 0},
      {0, 7, false, 0},
  };
  for (const Case& c : cases) {
    // The count is stored lowest byte first: 3 becomes 3, 0, 0, 0, 0, 0, 0, 0.
    for (int i = 0; i < 8; ++i) block[static_cast<std::size_t>(i)] = static_cast<unsigned char>(c.count >> (8 * i));
    handed = 0;
    EXPECT_EQ(pelorn::ReadFileItemListing(block.data(), c.size, count), c.ok) << c.count << " " << c.size;
    // Zero for a refused block shows that the size is checked before the first entry is handed on,
    // not when the entries run out.
    EXPECT_EQ(handed, c.handed) << c.count;
  }
  // The object itself smaller than its count: refused by the reader that opens it.
  std::u16string name, error;
  std::vector<CFMFileItem> one{CFMFileItem(u"a", SampleAttrs())};
  HANDLE handle = pelorn::CopyFileItemsToNewShMem(one, u"PelornListing-", name, error);
  ASSERT_TRUE(handle) << pelorn::ToUtf8(error);
  // Says nine entries in a block made for one. Only the count is overwritten; the entry behind it
  // stays as it was.
  const unsigned char lie[8] = {9, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_TRUE(WriteMapping(handle, lie, sizeof lie));
  handed = 0;
  EXPECT_FALSE(pelorn::CopyFileItemsFromShMem(name, count));
  EXPECT_EQ(handed, 0);
  CloseHandle(handle);
}

// A missing block is an ordinary answer for a reader, unlike a failed create, which shows a
// message.
TEST(SharedFileItem, MissingBlockIsZeroWithoutAMessage) {
  MessageRecorder recorder;
  FMFileItem item;
  EXPECT_EQ(CopyFileItemFromShMem(item, UniqueName(u"nothing-here")), 0);
  EXPECT_TRUE(recorder.messages.empty());
}

TEST(SharedFileItem, EmptyNameRoundTripsAsEmpty) {
  const std::u16string mapping = UniqueName(u"empty");
  HANDLE handle = CopyFileItemToShMem(u"", SampleAttrs(), mapping);
  ASSERT_NE(handle, nullptr);
  FMFileItem item;
  // Without this a zero already in the buffer could pass for the empty name.
  std::memset(&item, 0xCC, sizeof item);
  EXPECT_EQ(CopyFileItemFromShMem(item, mapping), 1);
  EXPECT_EQ(item.name[0], u'\0');
  EXPECT_EQ(CloseHandle(handle), 1);
}

TEST(SharedFileItem, ATakenNameIsReportedWithTheSystemCode) {
  MessageRecorder recorder;
  const std::u16string mapping = UniqueName(u"taken");
  // This handle has to stay open during the second call: closing it removes the block and frees
  // the name.
  HANDLE first = CopyFileItemToShMem(u"a", SampleAttrs(), mapping);
  ASSERT_NE(first, nullptr);
  // An existing block is not opened in place of a new one; the caller gets null, and 183 is the
  // system's code for "already exists".
  EXPECT_EQ(CopyFileItemToShMem(u"b", SampleAttrs(), mapping), nullptr);
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0], u"CreateFileMapping error:183");
  CloseHandle(first);
}

// Names another user could guess (and create first) are never used: each block gets a fresh
// random name under the prefix, and a failure comes back as its message, not as a box.
TEST(SharedFileItem, NewBlocksGetUnforeseeableNamesAndFailuresComeBackUnshown) {
  MessageRecorder recorder;
  std::vector<std::u16string> names;
  std::vector<HANDLE> blocks;
  for (int i = 0; i < 4; ++i) {
    std::u16string name, error;
    blocks.push_back(pelorn::CopyFileItemToNewShMem(u"a", SampleAttrs(), u"Prefix-", name, error));
    ASSERT_NE(blocks.back(), nullptr) << pelorn::ToUtf8(error);
    // Seven characters of prefix and sixteen lower-case hex digits.
    ASSERT_EQ(name.size(), 7u + 16u);
    EXPECT_EQ(name.rfind(u"Prefix-", 0), 0u);
    EXPECT_EQ(name.find_first_not_of(u"0123456789abcdef", 7), std::u16string::npos);
    for (const std::u16string& earlier : names) EXPECT_NE(name, earlier);
    names.push_back(name);
    FMFileItem item;
    ASSERT_EQ(CopyFileItemFromShMem(item, name), 1);
    EXPECT_EQ(std::u16string(item.name), u"a");
  }
  for (HANDLE block : blocks) CloseHandle(block);
  std::u16string name, error;
  // A prefix of 300 characters is too long for a name, which the system code 206 stands for.
  EXPECT_EQ(pelorn::CopyFileItemToNewShMem(u"a", SampleAttrs(), std::u16string(300, u'p'), name, error), nullptr);
  EXPECT_EQ(error, u"CreateFileMapping error:206");
  EXPECT_TRUE(recorder.messages.empty());
}

// The limit is the 8 bytes asked for. Memory is mapped in whole pages, so a ninth byte would not
// fault by itself; the calls have to compare the sizes.
TEST(SharedFileItem, CopiesInAndOutStayWithinTheObject) {
  HANDLE writer = CreateFileMappingW(PAGE_READWRITE, 8, UniqueName(u"bounds"));
  ASSERT_NE(writer, nullptr);
  EXPECT_EQ(WriteMapping(writer, "12345678", 8), 1);
  // One byte longer than the object: it has room for the 9-byte read that must be refused, and its
  // last zero ends the text after the 8-byte read.
  char nine[9] = {};
  EXPECT_EQ(WriteMapping(writer, "123456789", 9), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(ReadMapping(writer, nine, 9), 0);
  EXPECT_EQ(ReadMapping(writer, nine, 8), 1);
  EXPECT_EQ(std::string(nine), "12345678");
  EXPECT_EQ(ReadMapping(nullptr, nine, 1), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  CloseHandle(writer);
}

// A block someone else made under the name: too short, or open to other users.
TEST(SharedFileItem, ShortOrOpenBlocksAreRefused) {
  // Each row has one thing wrong: the first is private but a byte short of an item, the second has
  // the full size but lets other users in.
  struct Case {
    const char16_t* stem;
    off_t size;
    mode_t mode;
  } cases[] = {{u"short", 1071, 0600}, {u"open", 1072, 0666}};
  for (const Case& c : cases) {
    const std::u16string mapping = UniqueName(c.stem);
    const std::string posix = pelorn::SharedMemoryPosixName(mapping, geteuid());
    // Made with the POSIX calls, since the block has to differ from what the pane's own functions
    // create. O_EXCL makes sure it is a new one.
    const int fd = shm_open(posix.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, c.size), 0);
    // The mode given to shm_open is cut by the umask, so the open mode is set here, where the
    // umask has no say.
    ASSERT_EQ(fchmod(fd, c.mode), 0);
    FMFileItem item;
    EXPECT_EQ(CopyFileItemFromShMem(item, mapping), 0) << posix;
    close(fd);
    // Closing the descriptor leaves the object in place; without this it would outlive the test.
    shm_unlink(posix.c_str());
  }
}

// Something other than a block under the name (a FIFO someone made there): refused at once,
// for a read-only open too, instead of waiting for a writer that never comes.
TEST(SharedFileItem, AFifoUnderTheNameIsRefusedWithoutWaiting) {
  const std::u16string mapping = UniqueName(u"fifo");
  const std::string posix = pelorn::SharedMemoryPosixName(mapping, geteuid());
  // On Linux shared memory objects appear as files in this folder. The POSIX name brings its own
  // leading slash.
  const std::string path = "/dev/shm" + posix;
  if (mkfifo(path.c_str(), 0600) != 0) GTEST_SKIP() << "no FIFO in /dev/shm";
  // Opening a FIFO for reading normally blocks until a writer comes, so the attempt runs under a
  // time limit, and its outcome comes back as an exit status: 0 for refused with "access denied",
  // 1 for anything else.
  const auto status = pelorn::test::ExitStatusWithin([&] {
    HANDLE handle = OpenFileMappingW(FILE_MAP_READ, mapping, sizeof(FMFileItem));
    return handle == nullptr && GetLastError() == ERROR_ACCESS_DENIED ? 0 : 1;
  });
  // Comes before the checks, since a failed ASSERT leaves the test at once and the FIFO would
  // stay.
  unlink(path.c_str());
  ASSERT_TRUE(status.has_value()) << "opening the FIFO waited";
  EXPECT_EQ(*status, 0);
}

// Each name has one spelling: the percent sign is escaped as well, or "%41" would read back as
// "A". Lower-case hex digits, an escaped plain letter, a bare slash and an escape cut short are
// therefore turned down when read back.
TEST(SharedMemoryName, EscapingIsOneComponentAndReversible) {
  const std::u16string names[] = {u"a/b", u"..", u"../../etc/passwd", u"%41", u"x y\u00e4\U0001F600",
                                  u"plain-Name_1.2"};
  for (const std::u16string& name : names) {
    const std::string posix = pelorn::SharedMemoryPosixName(name, 1000);
    ASSERT_FALSE(posix.empty());
    EXPECT_EQ(posix.rfind('/'), 0u) << posix;
    EXPECT_EQ(posix.compare(0, 13, "/pelorn-1000-"), 0) << posix;
    EXPECT_EQ(pelorn::SharedMemoryHostName(posix, 1000), name) << posix;
    // The user id is part of the name, so a block of user 1000 is not taken for one of user 1001.
    EXPECT_EQ(pelorn::SharedMemoryHostName(posix, 1001), std::nullopt);
  }
  EXPECT_EQ(pelorn::SharedMemoryPosixName(u"a/b", 7), "/pelorn-7-a%2Fb");
  // Text the escaping never makes.
  for (const char* foreign : {"/pelorn-7-%2f", "/pelorn-7-%41", "/pelorn-7-a/b", "/pelorn-7-%4"})
    EXPECT_EQ(pelorn::SharedMemoryHostName(foreign, 7), std::nullopt) << foreign;
  // A name too long for the system gives an empty text, not a shortened one that two long names
  // could share.
  EXPECT_EQ(pelorn::SharedMemoryPosixName(std::u16string(300, u'a'), 7), "");
}

}  // namespace
