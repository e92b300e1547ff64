// A local folder read through a descriptor: every entry in the order the system lists them,
// attributes as the system states them, the caller's descriptor untouched.
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <pelorn/file_manager/LocalFolder.h>

namespace fs = std::filesystem;

namespace {

class LocalFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/pelorn-local-folder-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_root = pattern;
  }
  void TearDown() override { fs::remove_all(m_root); }
  void Write(const std::string& name, std::size_t size) {
    std::ofstream(m_root / name, std::ios::binary) << std::string(size, 'x');
  }
  // The names in the order readdir gives them, "." and ".." left out.
  std::vector<std::string> SystemOrder() const {
    std::vector<std::string> names;
    DIR* dir = opendir(m_root.c_str());
    while (const dirent* entry = readdir(dir))
      if (std::strcmp(entry->d_name, ".") && std::strcmp(entry->d_name, "..")) names.push_back(entry->d_name);
    closedir(dir);
    return names;
  }
  fs::path m_root;
};

TEST_F(LocalFolder, EveryEntryComesInTheSystemsOrderWithItsOwnStatus) {
  for (int i = 0; i < 700; ++i) Write("file" + std::to_string(i), static_cast<std::size_t>(i));
  fs::create_directory(m_root / "sub");
  fs::create_symlink("sub", m_root / "link");
  Write("n\xff", 3);  // a name that is not UTF-8
  std::vector<pelorn::LocalEntry> entries;
  ASSERT_TRUE(pelorn::ReadLocalFolder(m_root.string(), entries));
  const std::vector<std::string> order = SystemOrder();
  ASSERT_EQ(entries.size(), order.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    ASSERT_EQ(entries[i].bytes, order[i]) << i;
    struct stat st {};
    ASSERT_EQ(lstat((m_root / order[i]).c_str(), &st), 0);
    EXPECT_EQ(entries[i].mode, st.st_mode) << order[i];
    EXPECT_EQ(entries[i].size, static_cast<std::uint64_t>(st.st_size)) << order[i];
    EXPECT_EQ(entries[i].mtime, static_cast<std::uint32_t>(st.st_mtime)) << order[i];
    EXPECT_EQ(entries[i].uid, st.st_uid);
    EXPECT_EQ(entries[i].gid, st.st_gid);
  }
  // One copy of the owner's and group's names for all of them, and the attributes a server
  // would send.
  const passwd* user = getpwuid(geteuid());
  ASSERT_NE(user, nullptr);
  for (const pelorn::LocalEntry& entry : entries) {
    EXPECT_EQ(entry.owner, entries[0].owner);
    EXPECT_EQ(entry.group, entries[0].group);
  }
  EXPECT_EQ(*entries[0].owner, user->pw_name);
  for (const pelorn::LocalEntry& entry : entries) {
    if (entry.bytes == "link") {
      const sfx_attrs attrs = entry.Attributes();
      EXPECT_EQ(attrs.permissions & S_IFMT, static_cast<unsigned>(S_IFLNK));
      EXPECT_STREQ(attrs.owner, user->pw_name);
      EXPECT_EQ(attrs.reserved, 0u);
    }
    if (entry.bytes == "n\xff") {
      EXPECT_EQ(entry.Name(), u"n\uFFFD");
    }
  }
}

TEST_F(LocalFolder, TheCallersDescriptorKeepsItsPlaceAndStaysOpen) {
  for (int i = 0; i < 50; ++i) Write("f" + std::to_string(i), 1);
  const int fd = open(m_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  const off_t before = lseek(fd, 0, SEEK_CUR);
  std::vector<pelorn::LocalEntry> first, second;
  ASSERT_TRUE(pelorn::ReadLocalFolderAt(fd, first));
  EXPECT_EQ(lseek(fd, 0, SEEK_CUR), before);
  ASSERT_TRUE(pelorn::ReadLocalFolderAt(fd, second));  // the same descriptor lists it again
  EXPECT_EQ(first.size(), 50u);
  EXPECT_EQ(second.size(), 50u);
  EXPECT_EQ(fcntl(fd, F_GETFD), FD_CLOEXEC);
  close(fd);
}

TEST_F(LocalFolder, WhatIsNoReadableFolderIsFalseWithTheSystemsReason) {
  Write("plain", 1);
  const int file = open((m_root / "plain").c_str(), O_RDONLY | O_CLOEXEC);
  std::vector<pelorn::LocalEntry> entries;
  errno = 0;
  EXPECT_FALSE(pelorn::ReadLocalFolderAt(file, entries));
  EXPECT_EQ(errno, ENOTDIR);
  close(file);
  EXPECT_FALSE(pelorn::ReadLocalFolderAt(-1, entries));
  EXPECT_EQ(errno, EBADF);
  EXPECT_FALSE(pelorn::ReadLocalFolder((m_root / "missing").string(), entries));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_TRUE(entries.empty());
}

#if defined(__x86_64__)
constexpr unsigned kThisArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kThisArch = AUDIT_ARCH_AARCH64;
#else
constexpr unsigned kThisArch = 0;
#endif

// Makes statx fail with `error` on the calling thread only, as an older kernel (ENOSYS) or a
// container's system call filter (EPERM) does; false when the system allows no such filter.
bool RefuseStatxOnThisThread(int error) {
  sock_filter program[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kThisArch, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_statx, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog filter{static_cast<unsigned short>(sizeof program / sizeof program[0]), program};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

// Where statx cannot be called, each entry is still read, with the status lstat gives.
TEST_F(LocalFolder, WithoutStatxEveryEntryIsReadAllTheSame) {
  if (kThisArch == 0) GTEST_SKIP() << "no system call filter written for this processor";
  Write("seven", 7);
  fs::create_directory(m_root / "sub");
  fs::create_symlink("seven", m_root / "link");
  for (const int error : {ENOSYS, EPERM}) {
    std::vector<pelorn::LocalEntry> entries;
    bool filtered = false, ok = false;
    std::thread reader([&] {
      filtered = RefuseStatxOnThisThread(error);
      if (filtered) ok = pelorn::ReadLocalFolder(m_root.string(), entries);
    });
    reader.join();
    if (!filtered) GTEST_SKIP() << "this system allows no system call filter";
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(entries.size(), 3u) << error;
    for (const pelorn::LocalEntry& entry : entries) {
      struct stat st {};
      ASSERT_EQ(lstat((m_root / entry.bytes).c_str(), &st), 0);
      EXPECT_EQ(entry.mode, st.st_mode) << entry.bytes << " " << error;
      EXPECT_EQ(entry.size, static_cast<std::uint64_t>(st.st_size)) << entry.bytes << " " << error;
      EXPECT_EQ(entry.mtime, static_cast<std::uint32_t>(st.st_mtime)) << entry.bytes << " " << error;
      EXPECT_EQ(entry.uid, st.st_uid);
      ASSERT_NE(entry.owner, nullptr);
    }
  }
}

}  // namespace
