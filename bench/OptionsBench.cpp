// Load of every option group from a full options file, and Save of every group, beside Qt's
// QSettings reading (and writing) the same keys of the same file in its ini format.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSettings>
#include <QString>
#include <QVariant>

#include <cstdlib>
#include <string>
#include <vector>

#include <pelorn/platform/Text.h>
#include <pelorn/settings/GlobalOption.h>
#include <pelorn/settings/OptionTable.h>

#include "OptionsPeer.h"
#include "RatioReporter.h"

namespace {

std::string g_path;

using pelorn::bench::OptionKeyName;
std::vector<OptionKeyName> g_keys;  // every key of section "PelornOptions"

// A private home and an options file in which every key is present (written by Save itself,
// with values that are not the defaults and five auto-start entries).
void PrepareOptionsFile() {
  char folder[] = "/tmp/pelorn-bench-options-XXXXXX";
  if (!mkdtemp(folder)) std::abort();
  for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) setenv(var, folder, 1);
  setenv("XDG_CONFIG_DIRS", (std::string(folder) + "/etc").c_str(), 1);
  CGlobalOption& o = CGlobalOption::GetInstance();
  o.Load(pelorn::kOptionGroupAll);
  for (const pelorn::OptionKey& row : pelorn::OptionTable()) {
    if (row.type == pelorn::OptionType::Int) o.*row.intMember = row.intDefault + 1;
    if (row.type == pelorn::OptionType::Text && row.rule == pelorn::OptionRule::NoRule)
      o.*row.textMember = u"value of " + std::u16string(row.key);
    if (row.IsKey())
      g_keys.push_back({QString::fromStdU16String(row.key), row.type == pelorn::OptionType::Int});
  }
  for (int i = 0; i < 5; ++i) o.m_AutoStartList.push_back(csFmt(u"/srv/sessions/host%d.pln", i));
  o.Save(pelorn::kOptionGroupAll);
  for (const OptionKeyName& key : g_keys) {  // the keys Save never writes, as the host would set them
    if (key.isInt) o.SetValue(key.qt.toStdU16String(), o.GetValue(key.qt.toStdU16String(), 3));
  }
  g_path = pelorn::ToUtf8(o.m_strPath);
  // The user hive (update-check setting) as a user's machine holds it: written a while
  // before, so that its parse may be kept between reads.
  sleep(4);
}

// QSettings keeps a parsed file in a process-wide cache until the file's time stamp changes,
// so each round moves the time stamp first (outside the timing), on both sides: both then read
// the file cold.
void TouchFile(int round) { pelorn::bench::RestampFile(g_path, round); }

void BM_PelornLoad(benchmark::State& state) {
  CGlobalOption& o = CGlobalOption::GetInstance();
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TouchFile(++round);
    state.ResumeTiming();
    o.Load(pelorn::kOptionGroupAll);
    benchmark::DoNotOptimize(o.TransPercent);
  }
}

void BM_QSettingsLoad(benchmark::State& state) { pelorn::bench::QSettingsLoadRounds(state, g_path, g_keys); }

void BM_PelornSave(benchmark::State& state) {
  CGlobalOption& o = CGlobalOption::GetInstance();
  o.Load(pelorn::kOptionGroupAll);
  int round = 0;
  for (auto _ : state) {
    o.TabMaxWidth = ++round;  // a change, so that both sides really write
    o.Save(pelorn::kOptionGroupAll);
  }
}

// Sets every key that Save writes (all of section "PelornOptions" here) and writes the file.
void BM_QSettingsSave(benchmark::State& state) {
  const QString path = QString::fromStdString(g_path);
  QSettings settings(path, QSettings::IniFormat);
  int round = 0;
  for (auto _ : state) {
    ++round;
    settings.beginGroup("PelornOptions");
    for (const OptionKeyName& key : g_keys)
      settings.setValue(key.qt, key.isInt ? QVariant(round) : QVariant(QStringLiteral("value")));
    settings.endGroup();
    settings.sync();
  }
}

}  // namespace

BENCHMARK(BM_PelornLoad)->Name("Pelorn/load");
BENCHMARK(BM_QSettingsLoad)->Name("QSettings/load");
BENCHMARK(BM_PelornSave)->Name("Pelorn/save");
BENCHMARK(BM_QSettingsSave)->Name("QSettings/save");

int main(int argc, char** argv) {
  PrepareOptionsFile();
  benchmark::Initialize(&argc, argv);
  pelorn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios("Pelorn", {"QSettings"}, {"load", "save"});
  benchmark::Shutdown();
  return 0;
}
