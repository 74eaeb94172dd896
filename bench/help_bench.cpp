// The help window opened again and again, as a person looks something up, closes the window
// and comes back later. Memory first, in a process that has opened no help window yet:
//   - what closing the window gives back (the window, its text and the dictionary);
//   - resident memory at the Opens-th opening against the first, with the window open and
//     after it closed, and the heap's bytes in use that each opening leaves behind once the
//     caches that the first openings fill are full (over the last Opens - Warm openings).
// Then time: one opening (the window built and shown, its text set, styled, spell-checked and
// drawn), and the loading of the US English dictionary alone, which each opening pays since
// the dictionary goes with the window.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "Ratios.h"
#include "app/App.h"
#include "framework/SpellChecker.h"
#include "support/Harness.h"
#include "windows/Help.h"

namespace {

constexpr int Opens = 300;
constexpr int Warm = 100;

// What the process holds in memory now, in bytes.
double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// The heap's bytes in use: what the program keeps, whether or not the pages it lies on would
// be resident anyway.
double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

// The help window opened from the main menu and drawn, with the deferred work of its text
// (the spell check) done.
void OpenHelp() {
  App::Instance().Helpshow_Action();
  Help::Instance().Frame()->repaint();
  QApplication::processEvents();
}

// Closed, and destroyed with what belongs to it.
void CloseHelp() {
  Help::Instance().Close();
  QApplication::processEvents();
}

using benchmark::Counter;
Counter Bytes(double bytes) { return Counter(bytes, Counter::kDefaults, Counter::OneK::kIs1024); }

void BM_MemoryGivenBackOnClose(benchmark::State& state) {
  double open = 0, closed = 0;
  for (auto _ : state) {
    OpenHelp();
    open = ResidentBytes();
    CloseHelp();
    closed = ResidentBytes();
  }
  state.counters["RSS_open"] = Bytes(open);
  state.counters["given_back"] = Bytes(open - closed);
}
BENCHMARK(BM_MemoryGivenBackOnClose)->Iterations(1)->Unit(benchmark::kMillisecond);

struct Growth {
  double open = 0, closed = 0;  // resident, Opens-th against first
  double heapPerOpen = 0;       // bytes in use kept per opening after Warm
  double firstOpen = 0;         // resident with the first help window open
} growth;

void BM_MemoryAfterRepeatedOpens(benchmark::State& state) {
  for (auto _ : state) {
    double firstOpen = 0, firstClosed = 0, lastOpen = 0, warmHeap = 0;
    for (int i = 1; i <= Opens; ++i) {
      OpenHelp();
      lastOpen = ResidentBytes();
      CloseHelp();
      if (i == 1) {
        firstOpen = lastOpen;
        firstClosed = ResidentBytes();
      }
      if (i == Warm) warmHeap = HeapInUse();
    }
    growth = {lastOpen - firstOpen, ResidentBytes() - firstClosed, (HeapInUse() - warmHeap) / (Opens - Warm), firstOpen};
  }
  state.counters["RSS_growth_open"] = Bytes(growth.open);
  state.counters["RSS_growth_closed"] = Bytes(growth.closed);
  state.counters["heap_kept_per_open"] = growth.heapPerOpen;
}
BENCHMARK(BM_MemoryAfterRepeatedOpens)->Iterations(1)->Unit(benchmark::kSecond);

void BM_OpenHelpAgain(benchmark::State& state) {
  OpenHelp();
  CloseHelp();
  for (auto _ : state) {
    OpenHelp();
    state.PauseTiming();
    CloseHelp();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenHelpAgain)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LoadTheEnglishDictionary(benchmark::State& state) {
  for (auto _ : state) {
    fw::SpellChecker checker(std::vector<std::string>{"/usr/share/hunspell"}, "en_US");
    benchmark::DoNotOptimize(checker.HasDictionary());
  }
}
BENCHMARK(BM_LoadTheEnglishDictionary)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  const int result = bench::Run(argc, argv, [] {
    harness::StartProgram();
    harness::Wait(1500);  // the main window grows to the screen one second after it opens
    return true;
  });
  std::printf("Resident memory at the %dth help window against the first: %+.0f KiB open, %+.0f KiB closed; "
              "heap kept per opening: %.0f bytes\n",
              Opens, growth.open / 1024, growth.closed / 1024, growth.heapPerOpen);
  if (growth.firstOpen > 0)
    bench::PrintRatio("help_memory_after_repeated_opens", (growth.firstOpen + growth.open) / growth.firstOpen,
                      "resident memory with the " + std::to_string(Opens) + "th help window open over the first's");
  return result;
}
