#pragma once
// What both options benchmarks do beside Load: QSettings reading the same keys of the same
// file, and re-stamping the file so that neither side can answer from a cache.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QSettings>
#include <QString>
#include <QVariant>

#include <string>
#include <vector>

namespace pelorn::bench {

struct OptionKeyName {
  QString qt;
  bool isInt;
};

// Gives the file a time stamp of its own for round `round`.
inline void RestampFile(const std::string& path, int round) {
  const timespec times[2] = {{1000000 + round, 0}, {1000000 + round, 0}};
  utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// Every key of "PelornOptions" and the auto-start list, as Load reads them.
inline void ReadWithQSettings(QSettings& settings, const std::vector<OptionKeyName>& keys, size_t& total) {
  settings.beginGroup("PelornOptions");
  for (const OptionKeyName& key : keys) {
    const QVariant value = settings.value(key.qt);
    total += key.isInt ? static_cast<size_t>(value.toInt()) : static_cast<size_t>(value.toString().size());
  }
  settings.endGroup();
  settings.beginGroup("AutoStart");
  const int count = settings.value("Count").toInt();
  for (int i = 0; i < count; ++i) total += settings.value(QString::number(i)).toString().size();
  settings.endGroup();
}

// The rounds of a benchmark of QSettings reading the file at `path`, each round re-stamped first
// (outside the timing): QSettings keeps a parsed file until its time stamp changes.
inline void QSettingsLoadRounds(benchmark::State& state, const std::string& path,
                                const std::vector<OptionKeyName>& keys) {
  const QString file = QString::fromStdString(path);
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RestampFile(path, ++round);
    state.ResumeTiming();
    QSettings settings(file, QSettings::IniFormat);
    size_t total = 0;
    ReadWithQSettings(settings, keys, total);
    benchmark::DoNotOptimize(total);
  }
}

}  // namespace pelorn::bench
