// One settings-file cycle, side by side with three peers: parse a file, look up every key with
// its case changed, then set one value and serialise. Sizes 4 KiB, 256 KiB and 4 MiB, many
// sections of mixed-case keys. A summary of time ratios (peer / ours) is printed at the end.
//
// Peers: SimpleIni (case-insensitive like ours, closest semantics), inih's INIReader (parse and
// lookup only: it cannot write, so its time is the raw-parse floor) and GLib's GKeyFile (case-
// sensitive: it is looked up with the original spelling, which favours it).
#include <benchmark/benchmark.h>
#include <glib.h>

#include <INIReader.h>
#define SI_CONVERT_ICU  // as the Debian library is built
#include <SimpleIni.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <pelorn/platform/IniFile.h>
#include <pelorn/platform/Text.h>

namespace {

struct Workload {
  std::string text;
  std::vector<std::pair<std::string, std::string>> names;      // as written
  std::vector<std::pair<std::string, std::string>> upperNames;  // case changed
  std::vector<std::pair<std::u16string, std::u16string>> upperNames16;
};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

const Workload& MakeWorkload(size_t bytes) {
  static std::map<size_t, Workload> cache;
  Workload& w = cache[bytes];
  if (!w.text.empty()) return w;
  static const char* const kStems[] = {"TabMaxWidth", "wordDelimiters", "CopyOnSelect", "UrlLinkType",
                                       "TextEditorPath", "pasteBufSize", "StartCmd", "FullScreenTitleBar"};
  for (int s = 0; w.text.size() < bytes; ++s) {
    std::string section = "Section" + std::to_string(s) + (s % 2 ? "Options" : "Keys");
    w.text += "[" + section + "]\n";
    for (int k = 0; k < 16; ++k) {
      std::string key = std::string(kStems[k % 8]) + std::to_string(k);
      w.text += key + "=value " + std::to_string(s * 16 + k) + " of some length\n";
      w.names.emplace_back(section, key);
      w.upperNames.emplace_back(Upper(section), Upper(key));
      w.upperNames16.emplace_back(pelorn::FromUtf8(Upper(section)), pelorn::FromUtf8(Upper(key)));
    }
    w.text += "\n";
  }
  return w;
}

void BM_Pelorn(benchmark::State& state) {
  const Workload& w = MakeWorkload(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    CIniFile ini;
    ini.Parse(w.text);
    size_t found = 0;
    for (const auto& [s, k] : w.upperNames16) found += ini.HasKey(s, k);
    if (found != w.names.size()) state.SkipWithError("lookup failed");
    ini.SetValue(u"Section0Keys", u"TabMaxWidth0", u"changed");
    std::string out = ini.Serialize();
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * w.text.size()));
}

void BM_SimpleIni(benchmark::State& state) {
  const Workload& w = MakeWorkload(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    CSimpleIniA ini;
    ini.SetUnicode();
    ini.LoadData(w.text);
    size_t found = 0;
    for (const auto& [s, k] : w.upperNames) found += ini.GetValue(s.c_str(), k.c_str()) != nullptr;
    if (found != w.names.size()) state.SkipWithError("lookup failed");
    ini.SetValue("Section0Keys", "TabMaxWidth0", "changed");
    std::string out;
    ini.Save(out);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * w.text.size()));
}

void BM_Inih(benchmark::State& state) {
  const Workload& w = MakeWorkload(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    INIReader ini(w.text.data(), w.text.size());
    size_t found = 0;
    for (const auto& [s, k] : w.upperNames) found += ini.HasValue(s, k);
    if (found != w.names.size()) state.SkipWithError("lookup failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * w.text.size()));
}

void BM_GKeyFile(benchmark::State& state) {
  const Workload& w = MakeWorkload(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    GKeyFile* ini = g_key_file_new();
    g_key_file_load_from_data(ini, w.text.data(), w.text.size(), G_KEY_FILE_NONE, nullptr);
    size_t found = 0;
    for (const auto& [s, k] : w.names) {
      gchar* v = g_key_file_get_value(ini, s.c_str(), k.c_str(), nullptr);
      found += v != nullptr;
      g_free(v);
    }
    if (found != w.names.size()) state.SkipWithError("lookup failed");
    g_key_file_set_value(ini, "Section0Keys", "TabMaxWidth0", "changed");
    gsize length = 0;
    gchar* out = g_key_file_to_data(ini, &length, nullptr);
    benchmark::DoNotOptimize(out);
    g_free(out);
    g_key_file_free(ini);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * w.text.size()));
}

#define PELORN_INI_SIZES ->Arg(4 << 10)->Arg(256 << 10)->Arg(4 << 20)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_Pelorn) PELORN_INI_SIZES;
BENCHMARK(BM_SimpleIni) PELORN_INI_SIZES;
BENCHMARK(BM_Inih) PELORN_INI_SIZES;
BENCHMARK(BM_GKeyFile) PELORN_INI_SIZES;

// Collects the real time of every run and prints, per size, each peer's time over ours.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      std::string name = run.benchmark_name();
      size_t slash = name.find('/');
      if (slash != std::string::npos && !run.error_occurred)
        m_times[std::stol(name.substr(slash + 1))][name.substr(3, slash - 3)] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nTime ratio peer / Pelorn (above 1: Pelorn is faster)\n");
    for (const auto& [size, times] : m_times) {
      auto ours = times.find("Pelorn");
      if (ours == times.end()) continue;
      std::printf("  %8ld bytes:", size);
      for (const auto& [peer, t] : times)
        if (peer != "Pelorn") std::printf("  %s %.2f", peer.c_str(), t / ours->second);
      std::printf("\n");
    }
  }

 private:
  std::map<long, std::map<std::string, double>> m_times;  // size -> peer -> time
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
