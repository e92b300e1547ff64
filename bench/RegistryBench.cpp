// A hive with 80,000 and with 1,000,000 values in one key: parsing it, importing an export of
// that size, and `pelornctl policy` on the 80,000-value hive, beside GLib's GKeyFile on the same
// names and values as an ini file (load; set every value and write the file; load and look up
// the six names, in this process: the ratio of the policy case includes pelornctl's start).
// The ratio at both sizes shows whether the cost grows faster than the file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <glib.h>
#include <stdlib.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <pelorn/platform/FileStore.h>
#include <pelorn/platform/Registry.h>
#include <pelorn/platform/RegistryText.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/PolicyValues.h>
#include <pelorn/settings/RegistryImport.h>

#include "RatioReporter.h"

extern char** environ;

namespace {

constexpr int kSmall = 80000, kLarge = 1000000;
const char kKey[] = "HKEY_CURRENT_USER\\Software\\Quintaro\\Pelorn\\8";

// The same names and values as registry export text and as ini text.
struct Workload {
  std::string exportText;
  std::string ini;
  std::string iniPath;  // where the GKeyFile import writes its file
};

std::string g_folder;
std::map<int, Workload> g_workloads;

const Workload& WorkloadOf(int values) {
  Workload& w = g_workloads[values];
  if (!w.exportText.empty()) return w;
  w.exportText = std::string("Windows Registry Editor Version 5.00\n\n[") + kKey + "]\n";
  w.ini = "[Values]\n";
  for (int i = 0; i < values; ++i) {
    const std::string name = "Value" + std::to_string(i);
    w.exportText += "\"" + name + "\"=\"text of value " + std::to_string(i) + "\"\n";
    w.ini += name + "=text of value " + std::to_string(i) + "\n";
  }
  w.exportText += "\"SaveConnPassword\"=dword:00000000\n";
  w.ini += "SaveConnPassword=0\n";
  w.iniPath = g_folder + "/values-" + std::to_string(values) + ".ini";
  return w;
}

void Prepare() {
  char folder[] = "/tmp/pelorn-bench-registry-XXXXXX";
  if (!mkdtemp(folder)) std::abort();
  g_folder = folder;
  for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) setenv(var, folder, 1);
  setenv("XDG_CONFIG_DIRS", (g_folder + "/etc").c_str(), 1);
  // A hive of a million values is some 40 MiB: more than a settings file may be by default.
  setenv("PELORN_MAX_SETTINGS_FILE_MIB", "256", 1);
  mkdir((g_folder + "/Quintaro").c_str(), 0700);
}

void Pelorn_Parse(benchmark::State& state) {
  const Workload& w = WorkloadOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    pelorn::RegistryText text;
    std::string error;
    if (!pelorn::ParseRegistryText(w.exportText, text, error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(text);
  }
}

void GKeyFile_Parse(benchmark::State& state) {
  const Workload& w = WorkloadOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    GKeyFile* file = g_key_file_new();
    g_key_file_load_from_data(file, w.ini.data(), w.ini.size(), G_KEY_FILE_NONE, nullptr);
    g_key_file_free(file);
  }
}

// The whole import into the user hive, which then holds every value: parse of the export,
// read of the hive, apply, format and atomic write. Each size starts from no hive.
void Pelorn_Import(benchmark::State& state) {
  const Workload& w = WorkloadOf(static_cast<int>(state.range(0)));
  std::remove(pelorn::ToUtf8(pelorn::UserHivePath()).c_str());
  pelorn::RegistryText exportText;
  std::string error;
  if (!pelorn::ReadRegistryExport(w.exportText, exportText, error)) state.SkipWithError(error.c_str());
  for (auto _ : state) {
    pelorn::RegistryImportReport report;
    if (!pelorn::ImportIntoUserHive(exportText, report, error)) state.SkipWithError(error.c_str());
  }
}

void GKeyFile_Import(benchmark::State& state) {
  const Workload& w = WorkloadOf(static_cast<int>(state.range(0)));
  std::remove(w.iniPath.c_str());
  GKeyFile* source = g_key_file_new();
  g_key_file_load_from_data(source, w.ini.data(), w.ini.size(), G_KEY_FILE_NONE, nullptr);
  gsize count = 0;
  gchar** keys = g_key_file_get_keys(source, "Values", &count, nullptr);
  for (auto _ : state) {
    GKeyFile* target = g_key_file_new();
    g_key_file_load_from_file(target, w.iniPath.c_str(), G_KEY_FILE_NONE, nullptr);
    for (gsize i = 0; i < count; ++i) {
      gchar* value = g_key_file_get_value(source, "Values", keys[i], nullptr);
      g_key_file_set_value(target, "Values", keys[i], value);
      g_free(value);
    }
    g_key_file_save_to_file(target, w.iniPath.c_str(), nullptr);
    g_key_file_free(target);
  }
  g_strfreev(keys);
  g_key_file_free(source);
}

// `pelornctl policy` itself, on a user hive holding the 80,000 values that was last changed a
// while ago (each run is a process of its own: nothing of the hive is kept from an earlier run).
void Pelorn_Policy(benchmark::State& state) {
  const std::string hive = pelorn::ToUtf8(pelorn::UserHivePath());
  pelorn::WriteFileAtomically(hive, WorkloadOf(kSmall).exportText);
  sleep(4);  // the hive's time stamps settle, as those of a hive in use have
  for (auto _ : state) {
    pid_t pid = -1;
    char program[] = PELORNCTL_PATH;
    char command[] = "policy";
    char* argv[] = {program, command, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0)
      state.SkipWithError("cannot start pelornctl");
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("pelornctl policy failed");
  }
}

void GKeyFile_Policy(benchmark::State& state) {
  const Workload& w = WorkloadOf(kSmall);
  pelorn::WriteFileAtomically(w.iniPath, w.ini);
  for (auto _ : state) {
    GKeyFile* file = g_key_file_new();
    g_key_file_load_from_file(file, w.iniPath.c_str(), G_KEY_FILE_NONE, nullptr);
    for (const char* name : {"SaveConnPassword", "SaveProxyPassword", "SaveLastPosition",
                             "kbishowaspw", "ForceSaveLogFile", "ForceSaveLogPath"})
      g_free(g_key_file_get_value(file, "Values", name, nullptr));
    g_key_file_free(file);
  }
}

BENCHMARK(Pelorn_Parse)->Name("Pelorn/parse")->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(GKeyFile_Parse)->Name("GKeyFile/parse")->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(Pelorn_Import)->Name("Pelorn/import")->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(GKeyFile_Import)->Name("GKeyFile/import")->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(Pelorn_Policy)->Name("Pelorn/policy")->Unit(benchmark::kMillisecond);
BENCHMARK(GKeyFile_Policy)->Name("GKeyFile/policy")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  Prepare();
  benchmark::Initialize(&argc, argv);
  pelorn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios("Pelorn", {"GKeyFile"},
                       {"parse/80000", "parse/1000000", "import/80000", "import/1000000", "policy"});
  benchmark::Shutdown();
  return 0;
}
