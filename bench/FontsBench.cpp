// CFixedFontInfoArray::Enumerate beside fontconfig's own listing of monospaced faces
// (FcFontList with ":spacing=mono", what `fc-list :spacing=mono` prints) and beside running
// fc-list itself, on this machine's fonts.
#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>

#include <chrono>
#include <cstdio>
#include <string>

#include <pelorn/shared_ui/FixedFontInfoArray.h>

#include "RatioReporter.h"

namespace {

void BenchEnumerate(benchmark::State& state, unsigned char charset) {
  CFixedFontInfoArray fonts;
  fonts.Enumerate(charset);  // the first call builds the configuration
  for (auto _ : state) {
    fonts.Enumerate(charset);
    benchmark::DoNotOptimize(fonts.GetSize());
  }
  state.counters["faces"] = fonts.GetSize();
}

void BenchFcFontList(benchmark::State& state) {
  FcInit();
  int faces = 0;
  for (auto _ : state) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":spacing=mono"));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FILE, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    faces = set ? set->nfont : 0;
    benchmark::DoNotOptimize(set);
    FcFontSetDestroy(set);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
  }
  state.counters["patterns"] = faces;
}

void BenchFcListProgram(benchmark::State& state) {
  for (auto _ : state) {
    FILE* pipe = popen("fc-list :spacing=mono", "r");
    if (!pipe) {
      state.SkipWithError("fc-list cannot be started");
      return;
    }
    char buffer[4096];
    while (std::fread(buffer, 1, sizeof buffer, pipe) > 0) {}
    pclose(pipe);
  }
}

// The first Enumerate of a process loads the configuration and lists every face once;
// fontconfig's own loading of its configuration is the peer of that cost.
void PrintFirstCalls() {
  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  CFixedFontInfoArray fonts;
  fonts.Enumerate(DEFAULT_CHARSET);
  auto ours = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  start = Clock::now();
  FcConfig* config = FcInitLoadConfigAndFonts();
  auto theirs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  FcConfigDestroy(config);
  std::printf("first Enumerate: %.2f ms (%d faces); FcInitLoadConfigAndFonts: %.2f ms\n", ours,
              fonts.GetSize(), theirs);
}

}  // namespace

int main(int argc, char** argv) {
  PrintFirstCalls();
  for (const char* name : {"every", "ansi"}) {
    const std::string suffix = name;
    const unsigned char charset = suffix == "every" ? DEFAULT_CHARSET : ANSI_CHARSET;
    benchmark::RegisterBenchmark(("Enumerate/" + suffix).c_str(), BenchEnumerate, charset);
    benchmark::RegisterBenchmark(("FcFontList/" + suffix).c_str(), BenchFcFontList);
    benchmark::RegisterBenchmark(("fc-list/" + suffix).c_str(), BenchFcListProgram)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  pelorn::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios("Enumerate", {"FcFontList", "fc-list"}, {"every", "ansi"});
  benchmark::Shutdown();
  return 0;
}
