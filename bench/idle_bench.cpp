// Wake-ups while nothing happens, as a whole process: the program left alone in a state where
// it waits for the person, against a bare Qt Widgets program (bare_window: one empty
// QMainWindow). Each runs on a private Xvfb of its own under openbox, so that its window is
// active and holds the keyboard focus as on a desktop; the four run side by side, since they
// only wait. A wake-up is a context switch of any of the process's threads (voluntary or not,
// from /proc/PID/task/*/status), counted over Quiet twice: right after the state was reached,
// and once Qt's font and pixmap caches, which shrink in steps of 10 and 30 s after text and
// frames were first drawn, have settled.
// The program's states: Ready as it opens; Ready after a pattern was picked from the chooser's
// list with the keyboard (Shift+Tab to the chooser, Down to the next pattern); Paused (Return
// twice: the default button starts the game, then pauses it).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PrivateDisplay.h"
#include "Ratios.h"

namespace {

using bench::Clock;
using bench::PrivateDisplay;

constexpr auto Quiet = std::chrono::seconds(20);
// After the window is mapped: the program grows to the screen one second after it opens.
constexpr auto Settling = std::chrono::seconds(3);
constexpr auto AfterKeys = std::chrono::seconds(1);
// Long enough for Qt's caches to have shrunk as far as they will.
constexpr auto CachesSettling = std::chrono::seconds(20);
constexpr auto MapDeadline = std::chrono::seconds(20);

// Context switches of all the threads of pid so far.
long ContextSwitches(pid_t pid) {
  long total = 0;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    std::ifstream status(task.path() / "status");
    std::string line;
    while (std::getline(status, line)) {
      std::istringstream fields(line);
      std::string name;
      long count = 0;
      if (fields >> name >> count && (name == "voluntary_ctxt_switches:" || name == "nonvoluntary_ctxt_switches:"))
        total += count;
    }
  }
  return total;
}

// Presses keys on the focused window of display, as the keyboard does (XTest).
void PressKeys(const PrivateDisplay& display, const std::vector<std::string>& keys) {
  std::vector<std::string> args{"xdotool", "key", "--delay", "200"};
  args.insert(args.end(), keys.begin(), keys.end());
  std::vector<std::string> env = bench::EnvironmentWithout({"DISPLAY"});
  env.push_back("DISPLAY=" + display.Name());
  int status = 0;
  waitpid(bench::Spawn(args, env), &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("xdotool failed (is it installed?)");
}

struct Case {
  const char* name;
  const char* program;
  std::vector<std::string> keys;  // pressed once the window has settled; none: left as it opens
};

struct Count {
  long early = -1;    // over Quiet right after the state was reached
  long settled = -1;  // over Quiet once the caches have settled
  std::string error;
};

// One case from start to end on a display of its own.
Count Measure(const Case& which) {
  Count count;
  try {
    PrivateDisplay display(true);
    const std::filesystem::path home = std::filesystem::temp_directory_path() /
                                       ("velloran-idle-" + std::to_string(getpid()) + "-" + display.Name().substr(1));
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "config");
    display.Drain();
    const pid_t pid = bench::Spawn({which.program}, display.ProgramEnvironment(home));
    try {
      if (!display.WaitForMap(Clock::now() + MapDeadline, pid)) throw std::runtime_error("the window was not mapped");
      std::this_thread::sleep_for(Settling);
      if (!which.keys.empty()) {
        PressKeys(display, which.keys);
        std::this_thread::sleep_for(AfterKeys);
      }
      long before = ContextSwitches(pid);
      std::this_thread::sleep_for(Quiet);
      count.early = ContextSwitches(pid) - before;
      std::this_thread::sleep_for(CachesSettling);
      before = ContextSwitches(pid);
      std::this_thread::sleep_for(Quiet);
      count.settled = ContextSwitches(pid) - before;
    } catch (const std::exception& e) {
      count.error = e.what();
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::filesystem::remove_all(home);
  } catch (const std::exception& e) {
    count.error = e.what();
  }
  return count;
}

const std::vector<Case> Cases = {
    {"bare_window", BARE_WINDOW_PROGRAM, {}},
    {"ready", VELLORAN_PROGRAM, {}},
    {"after_a_pattern_pick", VELLORAN_PROGRAM, {"shift+Tab", "Down"}},
    {"paused", VELLORAN_PROGRAM, {"Return", "Return"}},
};

std::vector<Count> counts;

// The four cases side by side; the counters give each one's wake-ups in the two windows.
void BM_WakeUpsWhileIdle(benchmark::State& state) {
  for (auto _ : state) {
    counts.assign(Cases.size(), Count{});
    std::vector<std::thread> runs;
    for (size_t i = 0; i < Cases.size(); ++i) runs.emplace_back([i] { counts[i] = Measure(Cases[i]); });
    for (std::thread& run : runs) run.join();
    for (size_t i = 0; i < Cases.size(); ++i) {
      if (!counts[i].error.empty()) {
        state.SkipWithError((std::string(Cases[i].name) + ": " + counts[i].error).c_str());
        return;
      }
      state.counters[std::string(Cases[i].name) + "_early"] = static_cast<double>(counts[i].early);
      state.counters[std::string(Cases[i].name) + "_settled"] = static_cast<double>(counts[i].settled);
    }
    state.SetIterationTime(std::chrono::duration<double>(Quiet).count());
  }
}
BENCHMARK(BM_WakeUpsWhileIdle)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (counts.empty() || !counts[0].error.empty()) return 0;
  std::cout << "Wake-ups in " << Quiet.count() << " s while idle, right after / once settled:";
  for (size_t i = 0; i < Cases.size(); ++i)
    std::cout << (i ? "; " : " ") << Cases[i].name << " " << counts[i].early << " / " << counts[i].settled;
  std::cout << "\n";
  // Against the bare window once both have settled; a bare window that never woke counts as one.
  const double bare = std::max<double>(1, static_cast<double>(counts[0].settled));
  for (size_t i = 1; i < Cases.size(); ++i)
    bench::PrintRatio(std::string("idle_wakeups_") + Cases[i].name, static_cast<double>(counts[i].settled) / bare,
                      "wake-ups while idle once settled, the program over the bare window (at least one)");
  return 0;
}
