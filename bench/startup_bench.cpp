// Start-up to the main window on screen, against a bare QApplication showing an empty
// QMainWindow, measured in the same run; the ratio of the two is printed at the end.
#include <benchmark/benchmark.h>

#include <QMainWindow>
#include <QTest>
#include <iostream>
#include <map>

#include "BenchSupport.h"
#include "app/Startup.h"
#include "game/Module1.h"
#include "game/Window1.h"
#include "support/Harness.h"

namespace {

void BM_EmptyMainWindowShown(benchmark::State& state) {
  for (auto _ : state) {
    QMainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("not shown");
  }
}
BENCHMARK(BM_EmptyMainWindowShown)->Unit(benchmark::kMillisecond);

// The program's start-up as it runs it (application object, menu bar, bindings, Open event,
// the main window built, reset, given its preferences and shown), until the window is on screen.
void BM_ProgramMainWindowShown(benchmark::State& state) {
  for (auto _ : state) {
    Window1& window = harness::StartProgram();
    if (!QTest::qWaitForWindowExposed(window.Frame())) state.SkipWithError("not shown");
    state.PauseTiming();
    // A start-up that met an error would have told the user through a message box.
    if (!harness::Seen().dialogs.empty()) state.SkipWithError(harness::Seen().dialogs.back().Message.c_str());
    startup::Finalize();
    Module1::Initialise();  // what the next process's static initialisation would do
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ProgramMainWindowShown)->Unit(benchmark::kMillisecond);

// Prints as usual and keeps each benchmark's time per iteration, for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> seconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration) seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
};

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  int result = bench::Run(argc, argv, [] { return true; }, &reporter);
  double bare = reporter.seconds["BM_EmptyMainWindowShown"];
  double program = reporter.seconds["BM_ProgramMainWindowShown"];
  if (bare > 0 && program > 0)
    std::cout << "Start-up to the main window shown: " << program / bare
              << " times a bare QApplication's empty QMainWindow\n";
  return result;
}
