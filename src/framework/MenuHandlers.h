// Menu commands bound by item name: the application holds one table, and so does each window,
// whose table serves while it is the active one. Bindings are checked like design settings: a
// handler for a name that no menu shows is refused when it is bound, and the application can
// require that every item a person can choose on its bar has a command, so that a binding or an
// item added on one side only fails at start instead of shipping a menu item that does nothing.
#pragma once
#include <functional>
#include <map>
#include <string>

namespace fw {

class MenuBar;

class MenuHandlers {
 public:
  // Binds the handler to the item, in place of any bound before. The item must be on the bar:
  // the binder's own, or for a window without one, the application's bar, whose commands it
  // serves. A RuntimeException names an item that the bar lacks.
  void Add(const MenuBar* bar, const std::string& itemName, std::function<bool()> handler);

  // Runs the handler bound to the item and keeps its answer in result; false when none is bound.
  bool Handle(const std::string& itemName, bool& result) const;

  bool Has(const std::string& itemName) const { return handlers_.contains(itemName); }

 private:
  std::map<std::string, std::function<bool()>> handlers_;
};

// A RuntimeException naming, in menu order, each item of the bar that a person can choose
// (neither a menu's title nor a separator) and that neither the handlers nor the framework itself
// (Quit, the editing commands) carry out; nothing when every one has its command.
void RequireCommands(const MenuBar* bar, const MenuHandlers& handlers);

}  // namespace fw
