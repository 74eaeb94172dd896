// What every benchmark program of the game sets up before it measures: the toolkit offscreen on
// the tests' screen, a temporary preferences folder, and seams that keep speech and dialogs
// away from a person.
#pragma once
#include <benchmark/benchmark.h>

#include <functional>

#include "support/Harness.h"
#include "support/Headless.h"

namespace bench {

// Sets up, runs prepare (false: the program could not be brought to the state to measure),
// then the benchmarks, shown through reporter (the console when none), then finish while the
// toolkit is still up (to destroy what prepare made). Returns main's result.
inline int Run(int argc, char** argv, const std::function<bool()>& prepare,
               benchmark::BenchmarkReporter* reporter = nullptr, const std::function<void()>& finish = {}) {
  harness::Headless headless(argc, argv);
  harness::InstallQuietSeams();  // speech is recorded, not played
  if (!prepare()) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(reporter);
  benchmark::Shutdown();
  if (finish) finish();
  return 0;
}

}  // namespace bench
