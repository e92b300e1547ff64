// Opening paths beneath a root descriptor: what opens, and what is refused, by both walks
// (openat2 where the kernel has it, and the one that goes component by component).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>

#include "BeneathRoot.h"
#include "support/NamedCase.h"
#include "support/TestEnvironment.h"

namespace {
namespace fs = std::filesystem;
using pelorn::host::BeneathWalk;

struct Case {
  const char* name;
  std::string path;
  int flags;
  std::set<int> errors;  // empty: it opens
  std::string content;   // what the opened file holds ("" for a folder)
};
PELORN_PRINT_CASE_BY_NAME(Case)

// root/ a/b/file ("inside"), a/out -> the outside folder, a/in -> a/b, file-link -> a/b/file;
// outside/secret ("outside") beside root.
class BeneathRoot : public ::testing::TestWithParam<std::tuple<Case, BeneathWalk>> {
 protected:
  void SetUp() override {
    m_base = fs::path(pelorn::test::TestRoot()) / "beneath";
    fs::remove_all(m_base);
    fs::create_directories(m_base / "root" / "a" / "b");
    fs::create_directories(m_base / "outside");
    std::ofstream(m_base / "root" / "a" / "b" / "file") << "inside";
    std::ofstream(m_base / "outside" / "secret") << "outside";
    fs::create_directory_symlink(m_base / "outside", m_base / "root" / "a" / "out");
    fs::create_directory_symlink("b", m_base / "root" / "a" / "in");
    fs::create_symlink("a/b/file", m_base / "root" / "file-link");
    m_root = open((m_base / "root").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(m_root, 0);
  }
  void TearDown() override {
    if (m_root >= 0) close(m_root);
  }

  static std::string ReadFd(int fd) {
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    return text;
  }

  fs::path m_base;
  int m_root = -1;
};

TEST_P(BeneathRoot, OpensOnlyWhatLiesBeneathWithoutALinkOnTheWay) {
  const auto& [c, walk] = GetParam();
  errno = 0;
  const pelorn::host::FdHolder fd(pelorn::host::OpenBeneath(m_root, c.path, c.flags, walk));
  if (c.errors.empty()) {
    ASSERT_TRUE(fd) << std::strerror(errno);
    struct stat st {};
    ASSERT_EQ(fstat(fd.Get(), &st), 0);
    EXPECT_EQ(S_ISREG(st.st_mode) ? ReadFd(fd.Get()) : std::string(), c.content);
  } else {
    EXPECT_FALSE(fd);
    EXPECT_TRUE(c.errors.count(errno)) << "errno " << errno << " (" << std::strerror(errno) << ")";
  }
}

// A link as the last component is refused with O_NOFOLLOW's ELOOP; one on the way may be
// told as not a folder.
const std::set<int> kLink = {ELOOP, ENOTDIR};

INSTANTIATE_TEST_SUITE_P(
    Paths, BeneathRoot,
    testing::Combine(
        testing::Values(Case{"Root", "", O_RDONLY | O_DIRECTORY, {}, ""},
                        Case{"FileTwoDown", "a/b/file", O_RDONLY, {}, "inside"},
                        Case{"DoubledSlashes", "a//b/file", O_RDONLY, {}, "inside"},
                        Case{"Folder", "a/b", O_RDONLY | O_DIRECTORY, {}, ""},
                        Case{"LinkOutOnTheWay", "a/out/secret", O_RDONLY, kLink, ""},
                        Case{"LinkOutLast", "a/out", O_RDONLY | O_DIRECTORY, kLink, ""},
                        Case{"LinkInsideOnTheWay", "a/in/file", O_RDONLY, kLink, ""},
                        Case{"LinkToAFileLast", "file-link", O_RDONLY, {ELOOP}, ""},
                        Case{"UpAndOut", "../beneath/outside/secret", O_RDONLY, {EXDEV}, ""},
                        Case{"UpAndBackIn", "a/../a/b/file", O_RDONLY, {EXDEV}, ""},
                        Case{"Dot", "./a/b/file", O_RDONLY, {EXDEV}, ""},
                        Case{"Absolute", "/etc/passwd", O_RDONLY, {EXDEV}, ""},
                        Case{"FileOnTheWay", "a/b/file/more", O_RDONLY, {ENOTDIR}, ""},
                        Case{"Missing", "a/none", O_RDONLY, {ENOENT}, ""},
                        Case{"CreateRefused", "a/new", O_WRONLY | O_CREAT, {EINVAL}, ""}),
        testing::Values(BeneathWalk::Auto, BeneathWalk::Components)),
    [](const testing::TestParamInfo<std::tuple<Case, BeneathWalk>>& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) == BeneathWalk::Auto ? "_Auto" : "_Components");
    });

TEST_F(BeneathRoot, TheParentOfAnEntryIsOpenedBeneathAndItsNameGiven) {
  for (const BeneathWalk walk : {BeneathWalk::Auto, BeneathWalk::Components}) {
    std::string leaf;
    const pelorn::host::FdHolder parent(pelorn::host::OpenParentBeneath(m_root, "a/b/file", leaf, walk));
    ASSERT_TRUE(parent);
    EXPECT_EQ(leaf, "file");
    struct stat viaParent {}, direct {};
    ASSERT_EQ(fstatat(parent.Get(), leaf.c_str(), &viaParent, AT_SYMLINK_NOFOLLOW), 0);
    ASSERT_EQ(stat((m_base / "root" / "a" / "b" / "file").c_str(), &direct), 0);
    EXPECT_EQ(viaParent.st_ino, direct.st_ino);

    // The root has no entry of its own to act on; a link on the way is refused.
    errno = 0;
    EXPECT_LT(pelorn::host::OpenParentBeneath(m_root, "", leaf, walk), 0);
    EXPECT_EQ(errno, EINVAL);
    errno = 0;
    EXPECT_LT(pelorn::host::OpenParentBeneath(m_root, "a/out/secret", leaf, walk), 0);
    EXPECT_TRUE(kLink.count(errno)) << errno;
    // A link as the entry itself is fine: the *at calls act on it, not on its target.
    const pelorn::host::FdHolder linkParent(pelorn::host::OpenParentBeneath(m_root, "a/out", leaf, walk));
    EXPECT_TRUE(linkParent);
    EXPECT_EQ(leaf, "out");
  }
}

}  // namespace
