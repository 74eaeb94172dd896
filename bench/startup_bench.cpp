// Start-up as the user meets it: a whole new process, from exec to its first window mapped on an
// X server, against a bare Qt Widgets program (bare_window: one empty QMainWindow at the same
// size) started the same way in the same iterations. Both run on a private Xvfb without a window
// manager; the benchmark watches the root window for the map and ends the process itself, so
// the program needs no way of its own to stop early. Printed at the end: the ratios of the
// start-up times and of the peak resident memory, medians over the repetitions when repeated.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Median.h"
#include "PrivateDisplay.h"
#include "Ratios.h"

namespace {

using bench::Clock;
using bench::PrivateDisplay;
using bench::Spawn;

// How long a process stays up once its window is mapped, so that its first paint (and the
// window buffer behind it) counts in its peak memory. Shorter than the program's one-second
// grow to the screen, which is behaviour of the program and not of its start-up.
constexpr auto OnScreen = std::chrono::milliseconds(500);
constexpr auto MapDeadline = std::chrono::seconds(20);

PrivateDisplay* display = nullptr;

struct Launch {
  double seconds = 0;  // exec to the first window mapped
  long peakKiB = 0;    // peak resident memory until it was ended
  bool mapped = false;
};

// One start of program: a new process with a configuration folder of its own, timed until its
// window is mapped, left on screen OnScreen, then killed and its peak resident memory read.
Launch LaunchOnce(const std::string& program) {
  std::filesystem::path home = std::filesystem::temp_directory_path() / ("velloran-startup-" + std::to_string(getpid()));
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home / "config");
  const std::vector<std::string> env = display->ProgramEnvironment(home);

  display->Drain();
  Launch launch;
  const Clock::time_point start = Clock::now();
  pid_t pid = Spawn({program}, env);
  launch.mapped = display->WaitForMap(start + MapDeadline, pid);
  launch.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (launch.mapped) std::this_thread::sleep_for(OnScreen);
  kill(pid, SIGKILL);
  rusage usage{};
  wait4(pid, nullptr, 0, &usage);
  launch.peakKiB = usage.ru_maxrss;
  std::filesystem::remove_all(home);
  return launch;
}

// Each iteration starts the bare window, then the program, each timed and its peak memory read;
// the iteration's time is the program's. Counters: the bare window's figures and the ratios.
void BM_StartupAgainstBareWindow(benchmark::State& state) {
  LaunchOnce(BARE_WINDOW_PROGRAM);  // untimed: the files they load come from the page cache
  LaunchOnce(VELLORAN_PROGRAM);
  std::vector<double> time[2], memory[2];  // the bare window's, the program's
  for (auto _ : state) {
    for (int which : {0, 1}) {
      Launch launch = LaunchOnce(which == 0 ? BARE_WINDOW_PROGRAM : VELLORAN_PROGRAM);
      if (!launch.mapped) {
        state.SkipWithError(which == 0 ? "the bare window was not mapped" : "the program's window was not mapped");
        return;
      }
      time[which].push_back(launch.seconds);
      memory[which].push_back(1024.0 * launch.peakKiB);
    }
    state.SetIterationTime(time[1].back());
  }
  using benchmark::Counter;
  state.counters["bare_ms"] = bench::Median(time[0]) * 1e3;
  state.counters["peak_RSS"] = Counter(bench::Median(memory[1]), Counter::kDefaults, Counter::OneK::kIs1024);
  state.counters["bare_peak_RSS"] = Counter(bench::Median(memory[0]), Counter::kDefaults, Counter::OneK::kIs1024);
  state.counters["time_ratio"] = bench::Median(time[1]) / bench::Median(time[0]);
  state.counters["RSS_ratio"] = bench::Median(memory[1]) / bench::Median(memory[0]);
}
BENCHMARK(BM_StartupAgainstBareWindow)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::unique_ptr<PrivateDisplay> privateDisplay;
  try {
    privateDisplay = std::make_unique<PrivateDisplay>();
  } catch (const std::exception& error) {
    std::cerr << "startup_bench: " << error.what() << "\n";
    return 1;
  }
  display = privateDisplay.get();
  bench::RatioReporter reporter;
  reporter.Add("time_ratio", "startup_time", "exec to the first window mapped, the program over a bare Qt window");
  reporter.Add("RSS_ratio", "startup_peak_memory", "peak resident memory, the program over a bare Qt window");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  privateDisplay.reset();
  reporter.PrintRatios();
  return 0;
}
