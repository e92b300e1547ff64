/*
 * Keeps the tests in a private temporary folder whose path is held in g_root, and points the home
 * and XDG variables into it. Setup must come first, since until then g_root is empty and both
 * reset and teardown return at once. The listener then resets the tree at the start of each test,
 * and teardown deletes it at the end.
 */
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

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

class ResetListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { ResetPrivateEnvironment(); }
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
  // The folders stay: the library keeps the paths of the folders it made (the data folder)
  // for the life of the process. Everything else goes, and a folder a test locked is opened.
  std::error_code ec;
  // Files are collected first and removed after the walk, so that the iterator does not run over
  // entries being deleted.
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(g_root, fs::directory_options::none, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // A link to a folder counts as a file: the link is removed and its target is left as it is.
    if (it->is_directory(ec) && !it->is_symlink(ec)) {
      // The iterator enters a folder only on the next increment, so adding the owner's rights here
      // lets the walk descend into a folder a test locked.
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    } else {
      files.push_back(it->path());
    }
  }
  for (const fs::path& file : files) fs::remove(file, ec);
  MakeFolders();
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
