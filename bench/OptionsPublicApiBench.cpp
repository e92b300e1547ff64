// Load of every option group as a host calls it, through the installed headers alone, beside
// Qt's QSettings reading the same keys: the options file is written as text (as a user's own
// file would be) and re-stamped before every round on both sides, so each round is a cold read.
// With PELORN_BENCH_LOADS=N set, it only runs N Loads and ends (for counting system calls).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <pelorn/platform/Text.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/settings/OptionTable.h>

#include "OptionsPeer.h"
#include "RatioReporter.h"

namespace {

std::string g_path;
std::vector<pelorn::bench::OptionKeyName> g_keys;  // every key of "PelornOptions"

void PrepareOptionsFile() {
  char folder[] = "/tmp/pelorn-bench-public-XXXXXX";
  if (!mkdtemp(folder)) std::abort();
  const std::string root = folder;
  for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) setenv(var, folder, 1);
  setenv("XDG_CONFIG_DIRS", (root + "/etc").c_str(), 1);
  mkdir((root + "/Pelorn").c_str(), 0700);
  g_path = root + "/Pelorn/Pelorn.ini";
  std::ofstream file(g_path);
  file << "[PelornOptions]\n";
  for (const pelorn::OptionKey& row : pelorn::OptionTable()) {
    if (!row.IsKey()) continue;
    const bool isInt = row.type == pelorn::OptionType::Int;
    g_keys.push_back({QString::fromStdU16String(row.key), isInt});
    file << pelorn::ToUtf8(row.key) << "=" << (isInt ? std::to_string(row.intDefault)
                                                    : "value of " + pelorn::ToUtf8(row.key))
         << "\n";
  }
  file << "[AutoStart]\nCount=5\n";
  for (int i = 0; i < 5; ++i) file << i << "=/srv/sessions/host" << i << ".pln\n";
}

void Restamp(int round) { pelorn::bench::RestampFile(g_path, round); }

void BM_PelornLoad(benchmark::State& state) {
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Restamp(++round);
    state.ResumeTiming();
    CGlobalOption& o = CGlobalOption::GetInstance();
    o.Load(pelorn::kOptionGroupAll);
    benchmark::DoNotOptimize(o.TransPercent);
  }
}

void BM_QSettingsLoad(benchmark::State& state) { pelorn::bench::QSettingsLoadRounds(state, g_path, g_keys); }

}  // namespace

BENCHMARK(BM_PelornLoad)->Name("Pelorn/load");
BENCHMARK(BM_QSettingsLoad)->Name("QSettings/load");

int main(int argc, char** argv) {
  PrepareOptionsFile();
  if (const char* loads = std::getenv("PELORN_BENCH_LOADS")) {
    CGlobalOption::GetInstance().Load(pelorn::kOptionGroupAll);  // the first, with its summary
    std::fprintf(stderr, "-- first Load done\n");
    for (int i = std::atoi(loads); i > 0; --i) {
      Restamp(i);
      CGlobalOption::GetInstance().Load(pelorn::kOptionGroupAll);
    }
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  pelorn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios("Pelorn", {"QSettings"}, {"load"});
  benchmark::Shutdown();
  return 0;
}
