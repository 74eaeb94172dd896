// One re-layout of the main window at a screen-filling size: the scaling kit rescales all of its
// controls from their design values, the game buttons are re-aligned and the window redrawn.
// Against it, the same re-layout of a plain Qt window holding copies of the same controls
// (PlainWindow), so that the ratio printed at the end is what the framework costs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <iostream>
#include <memory>

#include "BenchSupport.h"
#include "PlainWindow.h"
#include "RatioReporter.h"
#include "framework/Rectangle.h"
#include "game/Window1.h"
#include "support/Harness.h"

namespace {

Window1* window = nullptr;
std::unique_ptr<PlainWindow> plain;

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

// The same for the plain Qt copy: its resize event rescales the copies, the toolkit redraws.
void BM_PlainResizeRelayout(benchmark::State& state) {
  int turn = 0;
  for (auto _ : state) {
    plain->resize(Sizes[turn][0], Sizes[turn][1]);
    QApplication::processEvents();
    turn ^= 1;
  }
}
BENCHMARK(BM_PlainResizeRelayout)->Unit(benchmark::kMicrosecond);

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
  auto copy = std::make_unique<PlainWindow>();
  copy->CopyMenuTitles(*model.Frame());
  for (int i = 0; i < model.ControlCount(); ++i) {
    fw::Control& control = model.ControlAt(i);
    if (control.Widget()) copy->AddCopyOf(*control.Widget(), dynamic_cast<fw::Rectangle*>(&control) != nullptr);
  }
  copy->resize(model.Frame()->size());
  copy->show();
  QApplication::processEvents();
  copy->TakeDesign();
  return copy;
}

}  // namespace

int main(int argc, char** argv) {
  bench::RatioReporter reporter;
  int result = bench::Run(
      argc, argv,
      [] {
        window = &harness::StartProgram();
        window->BloomTimer().SetMode(0);  // the sizes here are the benchmark's own
        plain = PlainCopy(*window);
        std::cout << "controls: " << window->ControlCount() << "\n";
        return true;
      },
      &reporter, [] { plain.reset(); });
  if (double ratio = reporter.Ratio("BM_ResizeRelayout", "BM_PlainResizeRelayout"); ratio > 0)
    std::cout << "Re-layout on resize: " << ratio << " times the same window in plain Qt widgets\n";
  return result;
}
