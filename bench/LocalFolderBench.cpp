// Reading a local folder of 10,000 and 100,000 files: our read (its entries with owner and
// group names) and the listing model filled from it, beside the floor, readdir and fstatat
// of every entry into a vector.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <pelorn/file_manager/FileListModel.h>
#include <pelorn/file_manager/LocalFolder.h>

#include "RatioReporter.h"

namespace {
// From file count to folder path. Folder fills it and main removes what it lists. A std::map
// leaves its elements in place when others are added, so the references that Folder returns stay
// valid.
std::map<int, std::string> g_folders;

const std::string& Folder(int files) {
  // The first use of a count inserts an empty path, which marks a folder not yet made; later
  // benchmarks of the same size share the folder.
  std::string& path = g_folders[files];
  if (path.empty()) {
    char pattern[] = "/tmp/pelorn-bench-folder-XXXXXX";
    path = mkdtemp(pattern);
    for (int i = 0; i < files; ++i) {
      // The files stay empty, and each descriptor is closed at once, so 100,000 files do not run
      // into the limit on open ones.
      const int fd = open((path + "/file-" + std::to_string(i) + ".txt").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
      if (fd >= 0) close(fd);
    }
  }
  return path;
}

void Read(benchmark::State& state, int files) {
  // Fetched ahead of the loop, so that making the files is not timed.
  const std::string& folder = Folder(files);
  for (auto _ : state) {
    std::vector<pelorn::LocalEntry> entries;
    pelorn::ReadLocalFolder(folder, entries);
    benchmark::DoNotOptimize(entries.data());
  }
}

void Listing(benchmark::State& state, int files) {
  const std::string& folder = Folder(files);
  pelorn::FileListModel model;
  for (auto _ : state) {
    std::vector<pelorn::LocalEntry> entries;
    pelorn::ReadLocalFolder(folder, entries);
    model.Clear();
    // Started with default options, and Sort is not called: the round measures reading the folder
    // and adding its entries.
    model.BeginListing({});
    for (const pelorn::LocalEntry& entry : entries) model.AddEntry(entry.Name(), entry.Attributes());
    benchmark::DoNotOptimize(model.Count());
  }
}

// The floor: readdir, and fstatat of each entry into a vector of names and status.
void Floor(benchmark::State& state, int files) {
  const std::string& folder = Folder(files);
  struct Entry {
    std::string name;
    struct stat st;
  };
  for (auto _ : state) {
    std::vector<Entry> entries;
    DIR* dir = opendir(folder.c_str());
    while (const dirent* d = readdir(dir)) {
      // readdir also returns the folder itself and its parent, which are not entries of the
      // listing.
      if (!std::strcmp(d->d_name, ".") || !std::strcmp(d->d_name, "..")) continue;
      Entry entry{d->d_name, {}};
      // Looking the name up relative to the open folder saves building a full path. A symbolic
      // link gives its own status, not its target's, and an entry whose status cannot be read is
      // left out.
      if (fstatat(dirfd(dir), d->d_name, &entry.st, AT_SYMLINK_NOFOLLOW) == 0) entries.push_back(std::move(entry));
    }
    closedir(dir);
    benchmark::DoNotOptimize(entries.data());
  }
}
}  // namespace

int main(int argc, char** argv) {
  for (const auto& [files, name] : std::vector<std::pair<int, std::string>>{{10000, "10k"}, {100000, "100k"}}) {
    // The capture is written as files = files because a structured binding cannot be captured by
    // its plain name before C++20. The copy also outlives this loop, as the lambda runs later.
    benchmark::RegisterBenchmark(("local_folder/" + name).c_str(), [files = files](benchmark::State& state) { Read(state, files); })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("listing_model/" + name).c_str(), [files = files](benchmark::State& state) { Listing(state, files); })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("readdir_fstatat/" + name).c_str(), [files = files](benchmark::State& state) { Floor(state, files); })->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  pelorn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios("local_folder", {"readdir_fstatat"}, {"10k", "100k"});
  reporter.PrintRatios("listing_model", {"readdir_fstatat"}, {"10k", "100k"});
  benchmark::Shutdown();
  // A size that the command line filters out never reaches Folder, so the map holds only folders
  // that were made.
  for (const auto& [files, path] : g_folders) std::filesystem::remove_all(path);
  return 0;
}
