// Calling numbers on the real main window, offscreen: one call (counter, call display and board
// label drawn at once, the speech text built and handed to speech, the whole window redrawn),
// and a whole game of 75 calls from Start Game to Finished.
#include <benchmark/benchmark.h>

#include <QMainWindow>
#include <QTest>

#include "BenchSupport.h"
#include "game/Module1.h"
#include "game/Window1.h"
#include "support/Harness.h"

namespace {

Window1* window = nullptr;

void BM_GetNumber(benchmark::State& state) {
  window->Initialize();
  for (auto _ : state) {
    if (Module1::Plays == 0) {
      state.PauseTiming();
      window->Initialize();
      harness::Seen().spoken.clear();
      state.ResumeTiming();
    }
    window->GetNumber();
  }
}
BENCHMARK(BM_GetNumber)->Unit(benchmark::kMicrosecond);

// Start Game calls the first number; the timer's handler calls the other 74.
void BM_WholeGame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    window->Initialize();
    window->PauseContinue().SetVisible(false);
    harness::Seen().spoken.clear();
    state.ResumeTiming();
    window->StartGame_Action(window->StartGame());
    while (Module1::Balls < 75) window->Timer1_Action(window->Timer1());
    window->Timer1().SetMode(0);
  }
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::Run(argc, argv, [] {
    window = &harness::StartProgram();
    window->BloomTimer().SetMode(0);  // measured at the design size
    Module1::SoundFlag = true;
    return QTest::qWaitForWindowExposed(window->Frame());
  });
}
