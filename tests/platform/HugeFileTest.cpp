// Files far larger than a settings file can be: each reader refuses them with the limit in
// words before reading them whole, and never replaces them.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <pelorn/platform/AppLog.h>
#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/MasterPasswordStore.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/Text.h>
#include <pelorn/platform/UpdateFile.h>

#include "support/ChildProcess.h"
#include "support/TestEnvironment.h"

namespace {

using pelorn::test::TestRoot;

// A file of `bytes` bytes that takes no disk space (all zero but a readable first line).
std::string SparseFile(const std::string& name, std::uintmax_t bytes, const std::string& start = "") {
  const std::string path = TestRoot() + "/" + name;
  pelorn::test::WriteTextFile(path, start);
  std::filesystem::resize_file(path, bytes);
  return path;
}

TEST(HugeFile, ReadsAreRefusedAboveTheirLimitBeforeTheFileIsRead) {
  const std::string path = SparseFile("big", (3u << 20) + 1);
  std::string bytes = "old", why;
  EXPECT_EQ(pelorn::ReadFileBytes(path, bytes, &why, 3u << 20), pelorn::FileReadResult::Failed);
  EXPECT_EQ(why, "it is larger than 3 MiB, the most it may be");
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(pelorn::ReadFileBytes(path, bytes, &why, (3u << 20) + 1), pelorn::FileReadResult::Ok);
  EXPECT_EQ(bytes.size(), (3u << 20) + 1);
  EXPECT_EQ(pelorn::ReadFileBytes(path, bytes, &why, 0), pelorn::FileReadResult::Ok);  // no limit
  // Settings files: 16 MiB unless the environment sets more.
  EXPECT_EQ(pelorn::MaxSettingsFileBytes(), 16u << 20);
}

TEST(HugeFile, AnUpdateOfAFileAboveTheSettingsLimitIsRefusedAndLeavesItAsItIs) {
  const std::uintmax_t size = (16u << 20) + 10;
  const std::string path = SparseFile("Huge.ini", size, "[S]\nk=1\n");
  const auto result = pelorn::UpdateFile<std::string>(
      path, [](const std::string& bytes, std::string& out, std::string&) { out = bytes; return true; },
      [](std::string&) { return pelorn::FileChange::Write; },
      [](const std::string&) { return std::string("[S]\nk=2\n"); }, pelorn::OnMissing::Create,
      pelorn::OnDamaged::KeepCopyReplace);
  EXPECT_FALSE(result);
  EXPECT_NE(result.reason.find("larger than 16 MiB"), std::string::npos) << result.reason;
  EXPECT_EQ(std::filesystem::file_size(path), size);
  EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

// The verifier is checked in a child whose address space is far smaller than the file: read
// whole, the file would not fit.
TEST(HugeFile, AHugeMasterPasswordVerifierIsDamagedWithoutBeingRead) {
  const std::string folder = TestRoot() + "/verifier";
  std::filesystem::create_directories(folder);
  SparseFile("verifier/MasterPassword.verifier", 2ull << 30, "$argon2id$v=19$m=262144,t=3,p=1$");
  const auto status = pelorn::test::ExitStatusWithin([&] {
    const rlimit small{512u << 20, 512u << 20};
    setrlimit(RLIMIT_AS, &small);
    const pelorn::MasterPasswordStore store(pelorn::FromUtf8(folder));
    return store.Check(u"password") == pelorn::MasterPasswordCheck::Damaged ? 0 : 1;
  }, 20);
  EXPECT_EQ(status, 0);
}

// A damaged hive of many bad lines: the first, located, and a count, once per process.
TEST(HugeFile, ADamagedLargeHiveLogsItsFirstBadLineAndACountOnce) {
  std::vector<std::u16string> lines;
  pelorn::SetAppLogSink([&](int, const std::u16string& text) { lines.push_back(text); });
  std::string hive = "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Quintaro\\Pelorn\\8]\n"
                     "\"Kept\"=dword:00000007\n";
  for (int i = 0; i < 5000; ++i) hive += "\"Bad" + std::to_string(i) + "\"=dword:zz\n";
  pelorn::test::WriteTextFile(pelorn::ToUtf8(pelorn::UserHivePath()), hive);
  for (int read = 0; read < 3; ++read) {
    CPelornRegistry product;
    EXPECT_EQ(product.GetValue(u"Kept", 0), 7);
  }
  pelorn::SetAppLogSink({});
  std::vector<std::u16string> registry;
  for (const auto& line : lines)
    if (line.rfind(u"Registry: ", 0) == 0) registry.push_back(line);
  ASSERT_EQ(registry.size(), 2u);
  EXPECT_NE(registry[0].find(u"line 4: hex digit expected in dword:"), std::u16string::npos);
  EXPECT_NE(registry[1].find(u": 4999 more lines are left out as well"), std::u16string::npos);
}

}  // namespace
