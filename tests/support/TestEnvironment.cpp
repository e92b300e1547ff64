#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <pelorn/platform/RegistryTestHooks.h>
#include <pelorn/platform/SettingsFolderTestHooks.h>
#include <pelorn/settings/SettingsTestHooks.h>

extern char** environ;

namespace fs = std::filesystem;

namespace pelorn::test {
namespace {
std::string g_root;

const std::pair<const char*, const char*> kFolders[] = {
    {"HOME", "home"},           {"XDG_CONFIG_HOME", "home/.config"},
    {"XDG_CONFIG_DIRS", "etc-xdg"}, {"XDG_STATE_HOME", "home/.local/state"},
    {"XDG_DATA_HOME", "home/.local/share"}, {"XDG_CACHE_HOME", "home/.cache"},
};

void MakeFolders() {
  for (const auto& [name, sub] : kFolders) {
    fs::path p = fs::path(g_root) / sub;
    fs::create_directories(p);
    setenv(name, p.c_str(), 1);
  }
}

// The process environment as a map of name to value.
std::map<std::string, std::string> CurrentEnvironment() {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const char* equals = std::strchr(*entry, '=');
    if (equals) variables[std::string(*entry, static_cast<std::size_t>(equals - *entry))] = equals + 1;
  }
  return variables;
}

// Makes the environment `saved` again: a variable a test set, changed or removed (TMPDIR,
// HOME, LANG, FONTCONFIG_FILE, ...) does not reach the next test.
void RestoreEnvironment(const std::map<std::string, std::string>& saved) {
  for (const auto& [name, value] : CurrentEnvironment())
    if (!saved.count(name)) unsetenv(name.c_str());
  for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
}

class ResetListener : public ::testing::EmptyTestEventListener {
  // Taken when the tests begin, after the test main has made the environment its own.
  void OnTestProgramStart(const ::testing::UnitTest&) override {
    m_environment = CurrentEnvironment();
    std::error_code ec;
    m_workingFolder = fs::current_path(ec);
  }
  void OnTestStart(const ::testing::TestInfo&) override {
    RestoreEnvironment(m_environment);
    ResetPrivateEnvironment();
    // A test that worked in a folder of the private tree leaves, once the tree is made anew,
    // a working folder that is gone: the next test starts where the program started.
    std::error_code ec;
    if (!m_workingFolder.empty()) fs::current_path(m_workingFolder, ec);
    // What the library computes once for the process, as a new process finds it.
    pelorn::ForgetDataFolderForTesting();
    pelorn::ForgetSettingsFolderVerdictsForTesting();
    pelorn::ForgetFirstLoadForTesting();
    pelorn::ForgetHiveReportsForTesting();
  }
  std::map<std::string, std::string> m_environment;
  fs::path m_workingFolder;
};
}  // namespace

const std::string& TestRoot() { return g_root; }

void SetUpPrivateEnvironment() {
  // mkdtemp replaces the X characters in place, so afterwards the pattern holds the path of the
  // folder made.
  std::string pattern = (fs::temp_directory_path() / "pelorn-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a private test folder");
  g_root = pattern;
  MakeFolders();
}

void ResetPrivateEnvironment() {
  if (g_root.empty()) return;
  // Everything below the private folder goes, folders too (a folder a test locked is opened
  // first), and its XDG folders are made again: the next test finds what a new process finds.
  // The option record lives for the process and keeps the paths of the data folder and of
  // its log and script folders, which it made: those that were there are made again, empty.
  std::error_code ec;
  const fs::path data = fs::path(g_root) / "home/.config/Pelorn";
  std::vector<fs::path> kept;
  for (const fs::path& folder : {data, data / "Logs", data / "Scripts"})
    if (fs::is_directory(fs::symlink_status(folder, ec))) kept.push_back(folder);
  for (auto it = fs::recursive_directory_iterator(g_root, fs::directory_options::none, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_directory(ec) && !it->is_symlink(ec))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(g_root, ec)) fs::remove_all(entry.path(), ec);
  MakeFolders();
  for (const fs::path& folder : kept) {
    fs::create_directory(folder, ec);
    fs::permissions(folder, fs::perms::owner_all, ec);
  }
}

void ResetBeforeEveryTest() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
}

void TearDownPrivateEnvironment() {
  if (g_root.empty() || std::getenv("PELORN_KEEP_TEST_HOME")) return;
  std::error_code ec;
  fs::remove_all(g_root, ec);
}

std::string WriteTextFile(const std::string& path, const std::string& content) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  return path;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace pelorn::test
