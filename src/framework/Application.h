// The one application object: its menu bar, its menu handlers bound by item name, its version,
// the Open event once the event loop has started, and Quit.
#pragma once
#include <functional>
#include <map>
#include <string>

namespace fw {

class MenuBar;

class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The registered application object, or nullptr before registration.
  static Application* Current();
  // Makes this object the application object.
  void Register();

  MenuBar* GetMenuBar() const { return menuBar_; }
  void SetMenuBar(MenuBar* bar) { menuBar_ = bar; }
  void AddMenuHandler(const std::string& itemName, std::function<bool()> handler);
  // Runs the handler bound to the item; false when none is bound.
  bool HandleMenu(const std::string& itemName, bool& result);

  // Raises Open once the loop has started, then runs the event loop until Quit.
  int Run();
  // Raises the Open event now, once per run; Run does this itself.
  void RaiseOpen();
  // Closes every window (each runs its Close event), then ends the event loop. A quit that is
  // already under way ignores further calls.
  void Quit(int exitCode = 0);
  bool Quitting() const { return quitting_; }

  int MajorVersion() const;
  int MinorVersion() const;
  int BugVersion() const;
  std::string ShortVersion() const;  // "3.0.0"
  // The version as shown to people, in fields sized for a version number alone: "3.0.0".
  std::string LongVersion() const;

 protected:
  virtual void Event_Open() {}

 private:
  MenuBar* menuBar_ = nullptr;
  std::map<std::string, std::function<bool()>> menuHandlers_;
  bool opened_ = false;
  bool quitting_ = false;
};

}  // namespace fw
