// The watcher of the settings files: another program's change is told once, the library's own
// writes and a writer's temporary files never, a folder's files each by path.
#include <gtest/gtest.h>

#include <gio/gio.h>
#include <stdio.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/keymap/DefaultAcceleratorTable.h>
#include <pelorn/keymap/KeymapFile.h>
#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>
#include <pelorn/settings/SettingsWatcher.h>

namespace {
namespace fs = std::filesystem;
using pelorn::WatchedSettings;

// Watches real files in a folder under XDG_CONFIG_HOME and checks which changes come back through
// the watcher's callback. Each test starts a watch, changes a file either as a foreign program or
// through the library, then runs the GLib loop and compares the collected kind and path pairs with
// what it expects. The callback appends to a list shared through the fixture, so a test with
// several steps clears it between them. A check that nothing was told means something only after
// the loop has run, since the pause is what gives a late notice time to arrive.
struct Told {
  WatchedSettings what;
  std::string path;
  bool operator==(const Told&) const = default;
};

// Runs the thread's GLib main context, as the host's event loop does, for `ms` milliseconds.
void RunLoopFor(int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    // FALSE keeps the iteration from blocking, so the deadline is looked at again even when no
    // source is ready; the inner loop drains everything pending before the short sleep.
    while (g_main_context_iteration(nullptr, FALSE)) {}
    usleep(5000);
  }
}

// What another program does: its own temporary file, renamed over the target.
void WriteByRename(const std::string& path, const std::string& text) {
  // The temporary file sits in the target's own folder, because rename() cannot cross file systems
  // and the watcher should see both names in one place.
  const std::string temp = fs::path(path).parent_path().string() + "/.other-writer.tmp";
  // The unnamed stream closes at the end of this statement, so the text is complete on disk before
  // the rename.
  std::ofstream(temp, std::ios::binary) << text;
  ASSERT_EQ(rename(temp.c_str(), path.c_str()), 0);
}

class SettingsWatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::string(std::getenv("XDG_CONFIG_HOME")) + "/watched";
    fs::create_directories(folder + "/schemes");
    file = folder + "/Pelorn.ini";
    std::ofstream(file) << "[PelornOptions]\n";
    // Lets events from creating the file pass before a test starts its watch.
    RunLoopFor(50);
  }
  std::string folder, file;
  std::vector<Told> told;
  // Declared after `told`, so it is destroyed first and its callback cannot reach a list that is
  // already gone.
  pelorn::SettingsWatcher watcher{[this](WatchedSettings what, const std::string& path) { told.push_back({what, path}); }};
};

TEST_F(SettingsWatcherTest, AnotherProgramsRenameIsToldOnceAndOwnWritesNever) {
  ASSERT_TRUE(watcher.WatchFile(WatchedSettings::Options, file));
  WriteByRename(file, "[PelornOptions]\nTransPercent=45\n");
  RunLoopFor(400);
  EXPECT_EQ(told, (std::vector<Told>{{WatchedSettings::Options, file}}));

  // Without this the notice of the foreign rename would still be in the list and fail the next
  // check.
  told.clear();
  ASSERT_TRUE(pelorn::WriteFileAtomically(file, "[PelornOptions]\nTransPercent=50\n"));
  RunLoopFor(400);
  EXPECT_TRUE(told.empty()) << "the library's own write was told";

  // Written in place and closed, then deleted: once each.
  std::ofstream(file, std::ios::app) << "TransTopMost=1\n";
  RunLoopFor(400);
  fs::remove(file);
  RunLoopFor(400);
  // The two entries are equal because a notice carries only the kind and the path, not whether the
  // file was changed or deleted.
  EXPECT_EQ(told, (std::vector<Told>{{WatchedSettings::Options, file}, {WatchedSettings::Options, file}}));
}

TEST_F(SettingsWatcherTest, OtherFilesOfTheFolderAndHiddenOnesAreNotTold) {
  ASSERT_TRUE(watcher.WatchFile(WatchedSettings::Options, file));
  std::ofstream(folder + "/CustomKeyMap.ckm") << "[KeyMap]\n";
  std::ofstream(folder + "/.Pelorn.ini.lock") << "";
  RunLoopFor(400);
  EXPECT_TRUE(told.empty());
}

TEST_F(SettingsWatcherTest, FolderChangesAreToldByFileAndAMissingFolderIsRefused) {
  ASSERT_TRUE(watcher.WatchFolder(WatchedSettings::ColourSchemes, folder + "/schemes"));
  // The refused second watch must leave the first one working, which the rename below then shows.
  EXPECT_FALSE(watcher.WatchFolder(WatchedSettings::QuickButtons, folder + "/no such folder"));
  WriteByRename(folder + "/schemes/Dark.ini", "[Scheme]\n");
  RunLoopFor(400);
  EXPECT_EQ(told, (std::vector<Told>{{WatchedSettings::ColourSchemes, folder + "/schemes/Dark.ini"}}));
}

TEST_F(SettingsWatcherTest, TheLibrarysOwnNewRenamedAndDeletedSchemesAreNotTold) {
  CTermColorList list(1);  // the scheme folder made and filled before the watch starts
  std::u16string schemes;
  AfxGetColorSchemePath(schemes);
  ASSERT_TRUE(watcher.WatchFolder(WatchedSettings::ColourSchemes, pelorn::ToUtf8(schemes)));
  const unsigned made = list.New();
  RunLoopFor(400);
  EXPECT_TRUE(told.empty()) << "a new scheme was told: " << (told.empty() ? "" : told[0].path);
  told.clear();
  ASSERT_EQ(list.Rename(made, u"Renamed Here"), 1);
  RunLoopFor(400);
  EXPECT_TRUE(told.empty()) << "a renamed scheme was told: " << (told.empty() ? "" : told[0].path);
  told.clear();
  ASSERT_EQ(list.Delete(u"Renamed Here"), 1);
  RunLoopFor(400);
  EXPECT_TRUE(told.empty()) << "a deleted scheme was told: " << (told.empty() ? "" : told[0].path);
}

TEST_F(SettingsWatcherTest, TheLibrarysOwnResetOfTheKeyMapIsNotTold) {
  std::u16string keymap;
  AfxGetCustomKeyMapFilePath(keymap);
  const std::string path = pelorn::ToUtf8(keymap);
  // Written before the watch starts, so only the reset itself could cause a notice.
  std::ofstream(path) << "[KeyMap]\n";
  RunLoopFor(50);
  ASSERT_TRUE(watcher.WatchFile(WatchedSettings::KeyMap, path));
  CKeymapFile file(pelorn::kDefaultAcceleratorTableId, nullptr);
  ASSERT_EQ(file.Reset(), 1);
  RunLoopFor(400);
  EXPECT_TRUE(told.empty()) << "the key map's reset was told";
}

}  // namespace
