// The one application object: its menu bar, its menu handlers bound by item name, its version,
// the Open event once the event loop has started, Quit, and the end of the person's session.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/MenuHandlers.h"

namespace fw {

class MenuBar;
class Window;

// A version number: major, minor and bug-fix fields.
struct Version {
  int major = 0;
  int minor = 0;
  int bug = 0;
};

class Application {
 public:
  // The program hands in its version, which the framework does not know by itself.
  explicit Application(Version version = {});
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The registered application object, or nullptr before registration.
  static Application* Current();
  // The registered application object; a NilObjectException before registration.
  static Application& Running();
  // Makes this object the application object.
  void Register();

  MenuBar* GetMenuBar() const { return menuBar_; }
  void SetMenuBar(MenuBar* bar) { menuBar_ = bar; }
  // Binds a command to an item of the menu bar; an item the bar lacks is a RuntimeException.
  void AddMenuHandler(const std::string& itemName, std::function<bool()> handler) {
    menuHandlers_.Add(menuBar_, itemName, std::move(handler));
  }
  // A RuntimeException naming each item of the menu bar that a person can choose and that no
  // command serves; the program calls it once its bindings are made.
  void RequireMenuCommands() const { fw::RequireCommands(menuBar_, menuHandlers_); }
  // Runs the handler bound to the item; false when none is bound.
  bool HandleMenu(const std::string& itemName, bool& result) { return menuHandlers_.Handle(itemName, result); }

  // Raises Open once the loop has started, then runs the event loop until Quit.
  int Run();
  // Raises the Open event now, once per run; Run does this itself.
  void RaiseOpen();
  // Closes every window (each runs its Close event), then ends the event loop. A quit that is
  // already under way ignores further calls.
  void Quit(int exitCode = 0);
  bool Quitting() const { return quitting_; }
  // The person's session ends (a logout, a shutdown), or the run is interrupted: the application
  // quits as Quit does, with exit status 0. Every open dialog is dismissed as cancelled (every
  // event loop ends, a dialog's own included, and Quit then closes the windows), and no dialog
  // opened from then on waits for an answer.
  void EndSession();
  // The session manager asks for the program's data now and the program goes on running: a
  // checkpoint, or the save before a logout that may yet be cancelled. Event_SaveState runs,
  // once the Open event has run to its end (before that there is nothing of this run to keep)
  // and unless a quit is under way (the closing windows keep what there is). The session
  // manager waits for the answer and has not let the program ask the person anything, so a
  // dialog opened meanwhile never reaches the screen and returns at once as cancelled; a dialog
  // that was already up stays up.
  void SaveState();

  // The program's main window, built when there is none; nullptr for a program without one.
  virtual Window* MainWindow() { return nullptr; }
  // The program's main window while it is open; never builds one.
  virtual Window* LiveMainWindow() { return nullptr; }

  int MajorVersion() const;
  int MinorVersion() const;
  int BugVersion() const;
  std::string ShortVersion() const;  // "3.0.0"
  // The version as shown to people, in fields sized for a version number alone: "3.0.0".
  std::string LongVersion() const;

 protected:
  virtual void Event_Open() {}
  // The program writes what it keeps between runs (see SaveState).
  virtual void Event_SaveState() {}

 private:
  Version version_;
  MenuBar* menuBar_ = nullptr;
  MenuHandlers menuHandlers_;
  bool opened_ = false;
  bool open_ = false;  // the Open event has run to its end
  bool quitting_ = false;
};

// Whether the person's session has ended (a signal, or the session manager) while the watch
// below lives.
bool SessionEnded();

// While it lives, the end of the person's session reaches the application object's EndSession
// through the event loop: SIGTERM and SIGHUP, which a logout or a shutdown sends, SIGINT, which
// Ctrl+C in the terminal that started the program sends, and the session manager's last word
// (Die), which reaches the application as the toolkit's request to quit. A signal that whoever
// started the program ignores (nohup, a shell's background job) stays ignored. The signal
// handler itself only writes the signal's number to a pipe that the event loop watches. The
// session manager's request to save (a checkpoint, or before a logout) reaches SaveState and
// does not end the run.
class SessionEndWatch {
 public:
  SessionEndWatch();
  ~SessionEndWatch();
  SessionEndWatch(const SessionEndWatch&) = delete;
  SessionEndWatch& operator=(const SessionEndWatch&) = delete;

 private:
  struct Watch;
  std::unique_ptr<Watch> watch_;
};

// Starts the toolkit for the whole run of a program of that name and maker, runs body and
// returns its exit code. The end of the person's session is watched for throughout.
int RunWithToolkit(int& argc, char** argv, const std::string& name, const std::string& maker,
                   const std::function<int()>& body);

}  // namespace fw
