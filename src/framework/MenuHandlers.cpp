/*
 * Keeps a table from item name to handler and refuses a binding whose item no bar shows. It also
 * checks a whole bar for choosable items left without a command. Add checks against the given bar
 * or, without one, the current application's; RequireCommands walks every menu and submenu to list
 * the gaps.
 */
#include "framework/MenuHandlers.h"

#include <utility>
#include <vector>

#include "framework/Application.h"
#include "framework/Errors.h"
#include "framework/Menu.h"

namespace fw {

void MenuHandlers::Add(const MenuBar* bar, const std::string& itemName, std::function<bool()> handler) {
  // With no bar given, the application's bar is checked; with no application either, the binding
  // is refused.
  if (!bar) {
    Application* app = Application::Current();
    bar = app ? app->GetMenuBar() : nullptr;
  }
  if (!bar || !bar->Lookup(itemName))
    throw RuntimeException("a menu handler is bound to the item " + itemName + ", which no menu bar here has");
  handlers_[itemName] = std::move(handler);
}

bool MenuHandlers::Handle(const std::string& itemName, bool& result) const {
  auto it = handlers_.find(itemName);
  if (it == handlers_.end()) return false;
  // The handler's answer goes back through result; the return value tells only whether a handler
  // was bound.
  result = it->second();
  return true;
}

namespace {
void CollectUnbound(const MenuItem& entry, const MenuHandlers& handlers, std::vector<std::string>& unbound) {
  for (int i = 0; i < entry.Count(); ++i) {
    const MenuItem& child = entry.Item(i);
    // An entry with children is a submenu: its items are searched, and the submenu itself is never
    // listed.
    if (child.Count() > 0)
      CollectUnbound(child, handlers, unbound);
    else if (!child.IsSeparator() && !handlers.Has(child.Name()) && !CarriedOutByFramework(child))
      unbound.push_back(child.Name());
  }
}
}  // namespace

void RequireCommands(const MenuBar* bar, const MenuHandlers& handlers) {
  std::vector<std::string> unbound;
  // The bar's own entries are the menus' titles, which are opened, never chosen.
  const MenuBar& served = Need(bar, "the menu bar whose commands are bound");
  for (int i = 0; i < served.Count(); ++i) CollectUnbound(served.Item(i), handlers, unbound);
  if (unbound.empty()) return;
  std::string names;
  // Joins the names in menu order, so Open and Save give "Open, Save".
  for (const std::string& name : unbound) names += (names.empty() ? "" : ", ") + name;
  throw RuntimeException("no command is bound to these menu items: " + names);
}

}  // namespace fw
