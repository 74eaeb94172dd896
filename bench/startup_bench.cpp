// Start-up as the user meets it: a whole new process, from exec to its first window mapped on an
// X server, against a bare Qt Widgets program (bare_window: one empty QMainWindow at the same
// size) started the same way in the same iterations. Both run on a private Xvfb without a window
// manager; the benchmark watches the root window for the map and ends the process itself, so
// the program needs no way of its own to stop early. Printed at the end: the ratios of the
// start-up times and of the peak resident memory, medians over the repetitions when repeated.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Median.h"
#include "Ratios.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// How long a process stays up once its window is mapped, so that its first paint (and the
// window buffer behind it) counts in its peak memory. Shorter than the program's one-second
// grow to the screen, which is behaviour of the program and not of its start-up.
constexpr auto OnScreen = std::chrono::milliseconds(500);
constexpr auto MapDeadline = std::chrono::seconds(20);

// Starts path with argv and the environment env; stdin, stdout and stderr go to /dev/null
// unless keepFd (moved to descriptor 3) is given.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int keepFd = -1) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd = 0; fd <= 2; ++fd)
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  if (keepFd >= 0) posix_spawn_file_actions_adddup2(&actions, keepFd, 3);
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  pid_t pid = -1;
  int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(error));
  return pid;
}

// This process's environment without the given variables.
std::vector<std::string> EnvironmentWithout(const std::vector<std::string>& names) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    bool dropped = false;
    for (const std::string& n : names) dropped = dropped || n == name;
    if (!dropped) env.push_back(entry);
  }
  return env;
}

// The first executable file of that name in the directories of PATH.
std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string directories = path ? path : "";
  for (size_t start = 0; start <= directories.size();) {
    size_t end = directories.find(':', start);
    if (end == std::string::npos) end = directories.size();
    std::string directory = directories.substr(start, end - start);
    std::string candidate = (directory.empty() ? std::string(".") : directory) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate)) return candidate;
    start = end + 1;
  }
  throw std::runtime_error(name + " is not on the PATH (is the xvfb package installed?)");
}

// A private X server, on the display number it picks itself, watched for windows being mapped.
class PrivateDisplay {
 public:
  PrivateDisplay() {
    const std::string server = FindOnPath("Xvfb");
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    server_ = Spawn({server, "-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp"},
                    EnvironmentWithout({}), fds[1]);
    close(fds[1]);
    std::string number;
    char c;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) throw std::runtime_error(server + " did not start");
    name_ = ":" + number;
    connection_ = xcb_connect(name_.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) throw std::runtime_error("cannot connect to Xvfb " + name_);
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(connection_, xcb_change_window_attributes_checked(connection_, root, XCB_CW_EVENT_MASK, &mask));
  }
  ~PrivateDisplay() {
    if (connection_) xcb_disconnect(connection_);
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  const std::string& Name() const { return name_; }

  // Forgets the events so far.
  void Drain() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
  }

  // Waits for a top-level window to be mapped; false when the deadline or process pid ends first.
  bool WaitForMap(Clock::time_point deadline, pid_t pid) {
    while (Clock::now() < deadline) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped) return true;
      }
      if (xcb_connection_has_error(connection_)) return false;
      if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
      pollfd p{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&p, 1, 50);
    }
    return false;
  }

 private:
  pid_t server_ = -1;
  std::string name_;
  xcb_connection_t* connection_ = nullptr;
};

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
  std::vector<std::string> env =
      EnvironmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "HOME", "XDG_CONFIG_HOME"});
  env.push_back("DISPLAY=" + display->Name());
  env.push_back("QT_QPA_PLATFORM=xcb");
  env.push_back("HOME=" + home.string());
  env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());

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
