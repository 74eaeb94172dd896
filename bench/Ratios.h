// How every benchmark program ends its output: its ratios, one line each and nothing after them,
//   ratio <name> <value> (<what over what>)
// so that a script reads them with  awk '$1 == "ratio" { print $2, $3 }'.
#pragma once
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "Median.h"

namespace bench {

inline void PrintRatio(const std::string& name, double value, const std::string& meaning) {
  std::cout.flush();
  std::fflush(stdout);
  std::printf("ratio %s %.3f (%s)\n", name.c_str(), value, meaning.c_str());
  std::fflush(stdout);
}

// The console report, recording the ratio counters of the runs: with repetitions, the median over
// the repetitions (each repetition's own counter value), otherwise the one run's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // In colour on a terminal only, as the library's own console report.
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  // A ratio the benchmarks report as the counter of that name, printed under name with meaning.
  void Add(const std::string& counter, const std::string& name, const std::string& meaning) {
    ratios_.push_back({counter, name, meaning, {}, {}});
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      for (Ratio& ratio : ratios_) {
        auto counter = run.counters.find(ratio.counter);
        if (counter == run.counters.end()) continue;
        // With --benchmark_report_aggregates_only the repetitions are not reported, their median is.
        if (median) ratio.median.push_back(counter->second.value);
        else ratio.samples.push_back(counter->second.value);
      }
    }
  }

  // Prints each ratio that was measured; call it after everything else the program prints.
  void PrintRatios() const {
    for (const Ratio& ratio : ratios_) {
      const std::vector<double>& values = ratio.samples.empty() ? ratio.median : ratio.samples;
      if (!values.empty()) PrintRatio(ratio.name, Median(values), ratio.meaning);
    }
  }

 private:
  struct Ratio {
    std::string counter, name, meaning;
    std::vector<double> samples, median;
  };
  std::vector<Ratio> ratios_;
};

}  // namespace bench
