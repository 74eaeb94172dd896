// One re-layout of the main window at a screen-filling size: the scaling kit rescales all of its
// controls from their design values, the game buttons are re-aligned and the window redrawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <iostream>

#include "game/Window1.h"
#include "BenchSupport.h"
#include "support/Harness.h"

namespace {

Window1* window = nullptr;

// Two large sizes taken in turn, so that every iteration is a real change of size.
constexpr int Sizes[2][2] = {{1920, 1080}, {1904, 1060}};

// The whole resize path: the toolkit's resize event, the window's Resized handler (the kit's
// rescale, the game buttons' rule) and the redraw of the whole window.
void BM_ResizeRelayout(benchmark::State& state) {
  int turn = 0;
  for (auto _ : state) {
    window->Frame()->resize(Sizes[turn][0], Sizes[turn][1]);
    QApplication::processEvents();
    turn ^= 1;
  }
  benchmark::DoNotOptimize(window->Cover().Width());
}
BENCHMARK(BM_ResizeRelayout)->Unit(benchmark::kMicrosecond);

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

}  // namespace

int main(int argc, char** argv) {
  return bench::Run(argc, argv, [] {
    window = &harness::StartProgram();
    window->BloomTimer().SetMode(0);  // the sizes here are the benchmark's own
    std::cout << "controls: " << window->ControlCount() << "\n";
    return true;
  });
}
