// What the benchmarks that run whole processes share: starting a program with a chosen
// environment, and an X server of their own (Xvfb, 1280 by 800), optionally with a window
// manager (openbox) as on a user's desktop, watched for windows being mapped.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace bench {

using Clock = std::chrono::steady_clock;

// Starts path with argv and the environment env; stdin, stdout and stderr go to /dev/null
// unless keepFd (moved to descriptor 3) is given.
inline pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int keepFd = -1) {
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
  int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(error));
  return pid;
}

// This process's environment without the given variables.
inline std::vector<std::string> EnvironmentWithout(const std::vector<std::string>& names) {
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

// A private X server, on the display number it picks itself, watched for windows being mapped.
class PrivateDisplay {
 public:
  // With a window manager, the manager draws the frames and gives each new window the focus.
  explicit PrivateDisplay(bool withWindowManager = false) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    // Found on the PATH, as a person's shell would find it.
    server_ = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp"},
                    EnvironmentWithout({}), fds[1]);
    close(fds[1]);
    std::string number;
    char c;
    pollfd p{fds[0], POLLIN, 0};
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start (is the xvfb package installed and on the PATH?)");
    name_ = ":" + number;
    connection_ = xcb_connect(name_.c_str(), nullptr);
    if (xcb_connection_has_error(connection_)) throw std::runtime_error("cannot connect to Xvfb " + name_);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    if (withWindowManager) StartWindowManager();
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(connection_, xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask));
  }
  ~PrivateDisplay() {
    if (connection_) xcb_disconnect(connection_);
    for (pid_t pid : {manager_, server_}) {
      if (pid <= 0) continue;
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    if (!home_.empty()) std::filesystem::remove_all(home_);
  }
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  const std::string& Name() const { return name_; }

  // The environment for a program on this display: the X platform, and a home and
  // configuration folder of its own in folder.
  std::vector<std::string> ProgramEnvironment(const std::filesystem::path& folder) const {
    std::vector<std::string> env =
        EnvironmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "HOME", "XDG_CONFIG_HOME"});
    env.push_back("DISPLAY=" + name_);
    env.push_back("QT_QPA_PLATFORM=xcb");
    env.push_back("HOME=" + folder.string());
    env.push_back("XDG_CONFIG_HOME=" + (folder / "config").string());
    return env;
  }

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
  // openbox without the user's configuration, ready once it announces itself on the root window.
  void StartWindowManager() {
    home_ = std::filesystem::temp_directory_path() / ("velloran-bench-wm-" + std::to_string(getpid()));
    std::filesystem::create_directories(home_ / "config");
    std::vector<std::string> env =
        EnvironmentWithout({"DISPLAY", "HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"});
    env.push_back("DISPLAY=" + name_);
    env.push_back("HOME=" + home_.string());
    env.push_back("XDG_CONFIG_HOME=" + (home_ / "config").string());
    env.push_back("XDG_CACHE_HOME=" + (home_ / "cache").string());
    manager_ = Spawn({"openbox"}, env);
    const std::string name = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, name.size(), name.c_str()), nullptr);
    if (!atom) throw std::runtime_error("cannot ask the X server for the window manager");
    const xcb_atom_t check = atom->atom;
    std::free(atom);
    for (const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20); Clock::now() < deadline;) {
      xcb_get_property_reply_t* reply = xcb_get_property_reply(
          connection_, xcb_get_property(connection_, 0, root_, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
      const bool ready = reply && xcb_get_property_value_length(reply) > 0;
      std::free(reply);
      if (ready) return;
      if (waitpid(manager_, nullptr, WNOHANG) == manager_) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    throw std::runtime_error("openbox did not start (is the openbox package installed?)");
  }

  pid_t server_ = -1;
  pid_t manager_ = -1;
  std::string name_;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  std::filesystem::path home_;
};

}  // namespace bench
