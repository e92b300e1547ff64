// pelornctl as a whole process beside git reading its own small config file: "options get" of
// one key beside "git config --get", "options list" beside "git config --list". Each iteration
// starts the program and waits for it, so the dynamic loader, start-up and exit are all in
// the time; the peak memory of the last run is shown as a counter (KiB).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "RatioReporter.h"

extern char** environ;

namespace {

std::string g_folder;  // a private home: the options file and the git config file

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The same small setting in each program's own file, in a home of its own.
void PrepareFiles() {
  char folder[] = "/tmp/pelorn-bench-startup-XXXXXX";
  if (!mkdtemp(folder)) std::abort();
  g_folder = folder;
  for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"})
    setenv(var, folder, 1);
  setenv("XDG_CONFIG_DIRS", (g_folder + "/etc").c_str(), 1);
  setenv("GIT_CONFIG_NOSYSTEM", "1", 1);
  std::filesystem::create_directories(g_folder + "/Pelorn");
  WriteFile(g_folder + "/Pelorn/Pelorn.ini", "[PelornOptions]\nTransPercent=45\n");
  WriteFile(g_folder + "/small.gitconfig", "[pelorn]\n\ttranspercent = 45\n");
}

// Runs `argv` with its output thrown away; its peak memory in KiB, or -1 when it failed.
long RunOnce(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1;
  return usage.ru_maxrss;
}

void BenchProcess(benchmark::State& state, const std::vector<std::string>* argv) {
  long peak = 0;
  for (auto _ : state) {
    peak = RunOnce(*argv);
    if (peak < 0) {
      state.SkipWithError((argv->front() + " failed").c_str());
      return;
    }
  }
  state.counters["peak_KiB"] = static_cast<double>(peak);
}

}  // namespace

int main(int argc, char** argv) {
  PrepareFiles();
  const std::string gitConfig = g_folder + "/small.gitconfig";
  static const std::vector<std::string> kOursGet = {PELORNCTL_PATH, "options", "get", "TransPercent"};
  static const std::vector<std::string> kGitGet = {"git", "config", "-f", gitConfig, "--get",
                                                   "pelorn.transpercent"};
  static const std::vector<std::string> kOursList = {PELORNCTL_PATH, "options", "list"};
  static const std::vector<std::string> kGitList = {"git", "config", "-f", gitConfig, "--list"};
  for (const auto& [name, command] : {std::pair{"pelornctl/get", &kOursGet}, {"git/get", &kGitGet},
                                      {"pelornctl/list", &kOursList}, {"git/list", &kGitList}})
    benchmark::RegisterBenchmark(name, BenchProcess, command)->UseRealTime()->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  pelorn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Wall time per run: the parent waits, so its own processor time says nothing.
  reporter.PrintRatios("pelornctl", {"git"}, {"get/real_time", "list/real_time"});
  benchmark::Shutdown();
  std::filesystem::remove_all(g_folder);
  return 0;
}
