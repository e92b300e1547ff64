// Refresh of a scheme folder of 1,000 scheme files, beside reading the same files with GLib's
// GKeyFile (load each file, read the 19 colour keys, convert them with the same text rule).
#include <benchmark/benchmark.h>
#include <glib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <pelorn/colour_schemes/ColorKeys.h>
#include <pelorn/colour_schemes/ColorText.h>
#include <pelorn/colour_schemes/TermColorList.h>
#include <pelorn/platform/Text.h>
#include <pelorn/settings/DataFolder.h>

#include "RatioReporter.h"

namespace fs = std::filesystem;

namespace {

// Both names below spell this count out as text, and BenchRefresh checks the list against it, so
// the three change together.
constexpr int kSchemeFiles = 1000;
constexpr char kRefreshName[] = "Refresh/1000_files";
constexpr char kPeerName[] = "GKeyFile/1000_files";

// MakeSchemeFolder fills both before a benchmark runs. g_files holds full paths, so the GKeyFile
// side times no folder walk.
fs::path g_root;
std::vector<std::string> g_files;

// A private data folder holding 1,000 scheme files and ColorInfo.ini at "6.0".
void MakeSchemeFolder() {
  // mkdtemp writes the final name over the X's, hence a writable array and not a string literal.
  char pattern[] = "/tmp/pelorn-bench-schemes-XXXXXX";
  if (!mkdtemp(pattern)) std::abort();
  g_root = pattern;
  // Must precede AfxGetColorSchemePath, so that the path is asked for with the variable already
  // pointing at the private folder.
  setenv("XDG_CONFIG_HOME", g_root.c_str(), 1);
  std::u16string folder;
  AfxGetColorSchemePath(folder, nullptr);
  const fs::path schemes = pelorn::ToUtf8(folder);
  std::ofstream(schemes / "ColorInfo.ini") << "[Info]\nVersion=6.0\n";
  for (int i = 0; i < kSchemeFiles; ++i) {
    CTermColors scheme(static_cast<unsigned>(i % 9));
    // The product is masked to 24 bits: i = 1 gives 0x010203, while i = 256 gives 0x1020300, cut
    // to 0x020300.
    scheme.SetForeground(static_cast<unsigned>(i) * 0x010203u & 0xffffffu);
    const std::u16string name = csFmt(u"Scheme %04d", i);
    scheme.WriteColorFile(name);
    g_files.push_back((schemes / (pelorn::ToUtf8(name) + ".scs")).string());
  }
}

void BenchRefresh(benchmark::State& state) {
  for (auto _ : state) {
    CTermColorList list;
    list.Refresh();
    // Keeps a refresh that missed files from passing as a fast one.
    if (list.GetCount() != kSchemeFiles) state.SkipWithError("wrong count");
    benchmark::DoNotOptimize(list.GetColors(0u).Foreground());
  }
  state.SetItemsProcessed(state.iterations() * kSchemeFiles);
}

void BenchGKeyFile(benchmark::State& state) {
  for (auto _ : state) {
    unsigned sum = 0;
    for (const std::string& file : g_files) {
      GKeyFile* keys = g_key_file_new();
      if (g_key_file_load_from_file(keys, file.c_str(), G_KEY_FILE_NONE, nullptr)) {
        for (int slot = 0; slot < pelorn::kColorSlotCount; ++slot) {
          const std::string key = pelorn::ToUtf8(pelorn::ColorSlotKey(slot));
          gchar* value = g_key_file_get_string(keys, "Color Scheme", key.c_str(), nullptr);
          // A missing key is read as "000000", so each slot costs one conversion. g_free takes
          // null, so that case needs no branch.
          sum += pelorn::TextToColor(pelorn::FromUtf8(value ? value : "000000"));
          g_free(value);
        }
      }
      g_key_file_free(keys);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kSchemeFiles);
}

}  // namespace

int main(int argc, char** argv) {
  MakeSchemeFolder();
  benchmark::RegisterBenchmark(kRefreshName, BenchRefresh)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(kPeerName, BenchGKeyFile)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  pelorn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios("Refresh", {"GKeyFile"}, {"1000_files"});
  benchmark::Shutdown();
  // Only after the last run, because both benchmarks read the files in every round.
  fs::remove_all(g_root);
  return 0;
}
