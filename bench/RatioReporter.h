// Prints the benchmarks as usual and keeps each one's real time per iteration and counters by
// the benchmark's function name, so that a program can print ratios between them at the end.
#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  struct Figures {
    double seconds = 0;
    std::map<std::string, double> counters;
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      Figures& figures = figures_[run.run_name.function_name];
      figures.seconds = run.GetAdjustedRealTime();
      for (const auto& [name, counter] : run.counters) figures.counters[name] = counter.value;
    }
  }

  // a's figure over b's: time when counter is empty, else that counter; 0 when either is missing.
  double Ratio(const std::string& a, const std::string& b, const std::string& counter = "") const {
    double x = Value(a, counter), y = Value(b, counter);
    return x > 0 && y > 0 ? x / y : 0;
  }

 private:
  double Value(const std::string& name, const std::string& counter) const {
    auto it = figures_.find(name);
    if (it == figures_.end()) return 0;
    if (counter.empty()) return it->second.seconds;
    auto c = it->second.counters.find(counter);
    return c == it->second.counters.end() ? 0 : c->second;
  }
  std::map<std::string, Figures> figures_;
};

}  // namespace bench
