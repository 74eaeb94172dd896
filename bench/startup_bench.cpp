// Start-up as the user meets it: a whole new process, from exec to its first window mapped on an
// X server, against two plain Qt Widgets programs started the same way in the same iterations:
// bare_window, one empty QMainWindow at the same size, and plain_window, the main window's
// controls and menu bar in plain Qt widgets (what the framework and the program's other start-up
// work add is the difference). All run on a private Xvfb without a window manager; the benchmark
// watches the root window for the map and ends the process itself, so the program needs no way
// of its own to stop early. Printed at the end: the ratios of the start-up times and of the peak
// resident memory, the program over each, medians over the repetitions when repeated.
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

// Each iteration starts the bare window, the plain window, then the program, each timed and its
// peak memory read; the iteration's time is the program's. Counters: the yardsticks' figures and
// the ratios.
void BM_StartupAgainstBareAndPlainWindows(benchmark::State& state) {
  struct Program {
    const char* path;
    const char* unmapped;  // the error when its window was not mapped
    std::vector<double> time, memory;
  };
  Program programs[] = {{BARE_WINDOW_PROGRAM, "the bare window was not mapped", {}, {}},
                        {PLAIN_WINDOW_PROGRAM, "the plain window was not mapped", {}, {}},
                        {VELLORAN_PROGRAM, "the program's window was not mapped", {}, {}}};
  Program &bare = programs[0], &plain = programs[1], &program = programs[2];
  for (Program& p : programs) LaunchOnce(p.path);  // untimed: the files they load come from the page cache
  for (auto _ : state) {
    for (Program& p : programs) {
      Launch launch = LaunchOnce(p.path);
      if (!launch.mapped) {
        state.SkipWithError(p.unmapped);
        return;
      }
      p.time.push_back(launch.seconds);
      p.memory.push_back(1024.0 * launch.peakKiB);
    }
    state.SetIterationTime(program.time.back());
  }
  using benchmark::Counter;
  auto Memory = [](const Program& p) {
    return Counter(bench::Median(p.memory), Counter::kDefaults, Counter::OneK::kIs1024);
  };
  state.counters["bare_ms"] = bench::Median(bare.time) * 1e3;
  state.counters["plain_ms"] = bench::Median(plain.time) * 1e3;
  state.counters["peak_RSS"] = Memory(program);
  state.counters["bare_peak_RSS"] = Memory(bare);
  state.counters["plain_peak_RSS"] = Memory(plain);
  state.counters["time_ratio"] = bench::Median(program.time) / bench::Median(bare.time);
  state.counters["RSS_ratio"] = bench::Median(program.memory) / bench::Median(bare.memory);
  state.counters["plain_time_ratio"] = bench::Median(program.time) / bench::Median(plain.time);
  state.counters["plain_RSS_ratio"] = bench::Median(program.memory) / bench::Median(plain.memory);
}
BENCHMARK(BM_StartupAgainstBareAndPlainWindows)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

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
  reporter.Add("plain_time_ratio", "startup_time_over_plain",
               "exec to the first window mapped, the program over its main window in plain Qt widgets");
  reporter.Add("plain_RSS_ratio", "startup_peak_memory_over_plain",
               "peak resident memory, the program over its main window in plain Qt widgets");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  privateDisplay.reset();
  reporter.PrintRatios();
  return 0;
}
