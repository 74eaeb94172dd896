// One re-layout of the main window at a screen-filling size: the scaling kit rescales all of its
// controls from their design values, the game buttons are re-aligned and the window redrawn.
// Against it, the same re-layout of a plain Qt window holding copies of the same controls
// (PlainWindow), resized in the same iterations, so that the ratio printed at the end (the median
// over the repetitions, with --benchmark_repetitions) is what the framework costs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <chrono>
#include <iostream>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "Median.h"
#include "PlainDesign.h"
#include "PlainWindow.h"
#include "Ratios.h"
#include "game/Window1.h"
#include "support/Harness.h"

namespace {

Window1* window = nullptr;
std::unique_ptr<PlainWindow> plainWindow;

// Two large sizes taken in turn, so that every iteration is a real change of size.
constexpr int Sizes[2][2] = {{1920, 1080}, {1904, 1060}};

// Resizes frame to the next of the two sizes and handles what that brings; returns the seconds.
double Relayout(QWidget& frame, int& turn) {
  auto start = std::chrono::steady_clock::now();
  frame.resize(Sizes[turn][0], Sizes[turn][1]);
  QApplication::processEvents();
  turn ^= 1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The whole resize path: the toolkit's resize event, the window's Resized handler (the kit's
// rescale, the game buttons' rule) and the redraw of the whole window. Each iteration resizes
// the plain copy as well, timed apart (plain_us), for the ratio of their medians.
void BM_ResizeRelayout(benchmark::State& state) {
  int turn = 0, plainTurn = 0;
  std::vector<double> program, yardstick;
  for (auto _ : state) {
    program.push_back(Relayout(*window->Frame(), turn));
    yardstick.push_back(Relayout(*plainWindow, plainTurn));
    state.SetIterationTime(program.back());
  }
  benchmark::DoNotOptimize(window->Cover().Width());
  state.counters["plain_us"] = bench::Median(yardstick) * 1e6;
  state.counters["ratio"] = bench::Median(program) / bench::Median(yardstick);
}
BENCHMARK(BM_ResizeRelayout)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The kit's rescale of every control alone, at the window's present large size.
void BM_KitRescale(benchmark::State& state) {
  window->Frame()->resize(Sizes[0][0], Sizes[0][1]);
  QApplication::processEvents();
  for (auto _ : state) window->RubberViews1().SizAll(*window, false, false);
  benchmark::DoNotOptimize(window->Cover().Width());
}
BENCHMARK(BM_KitRescale)->Unit(benchmark::kMicrosecond);

// The redraw of the whole window at that size, which every re-layout ends with.
void BM_Redraw(benchmark::State& state) {
  window->Frame()->resize(Sizes[0][0], Sizes[0][1]);
  QApplication::processEvents();
  for (auto _ : state) window->Refresh(true);
}
BENCHMARK(BM_Redraw)->Unit(benchmark::kMicrosecond);

// A plain Qt copy of the main window as it is at its design size, shown at the same frame size.
std::unique_ptr<PlainWindow> PlainCopy(Window1& model) {
  auto copy = std::make_unique<PlainWindow>(plain::Describe(model));
  copy->show();
  QApplication::processEvents();
  copy->TakeDesign();
  return copy;
}

}  // namespace

int main(int argc, char** argv) {
  bench::RatioReporter reporter;
  reporter.Add("ratio", "relayout_time", "re-layout on resize, the main window over the same controls in plain Qt widgets");
  int result = bench::Run(
      argc, argv,
      [] {
        window = &harness::StartProgram();
        window->BloomTimer().SetMode(0);  // the sizes here are the benchmark's own
        plainWindow = PlainCopy(*window);
        std::cout << "controls: " << window->ControlCount() << "\n";
        return true;
      },
      &reporter, [] { plainWindow.reset(); });
  reporter.PrintRatios();
  return result;
}
