#pragma once
// Console output as usual, plus a summary of how long each peer takes relative to ours.
// Benchmarks are named "<subject>/<case>"; the summary has one line per case and one column
// per peer, each the peer's time per iteration over ours (above 1: ours is faster).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace pelorn::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && run.iterations > 0)  // seconds per iteration
        m_times[run.benchmark_name()] =
            run.real_accumulated_time / static_cast<double>(run.iterations);
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios(const std::string& ours, const std::vector<std::string>& peers,
                   const std::vector<std::string>& cases) const {
    std::printf("\nTime of each peer / time of %s (above 1: %s is faster)\n", ours.c_str(),
                ours.c_str());
    std::printf("%-16s", "case");
    for (const auto& peer : peers) std::printf(" %20s", peer.c_str());
    std::printf("\n");
    for (const auto& name : cases) {
      auto own = m_times.find(ours + "/" + name);
      if (own == m_times.end() || own->second <= 0) continue;
      std::printf("%-16s", name.c_str());
      for (const auto& peer : peers) {
        auto it = m_times.find(peer + "/" + name);
        if (it == m_times.end()) std::printf(" %20s", "-");
        else std::printf(" %19.2fx", it->second / own->second);
      }
      std::printf("\n");
    }
  }

 private:
  std::map<std::string, double> m_times;
};

}  // namespace pelorn::bench
