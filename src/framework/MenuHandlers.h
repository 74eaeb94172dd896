// Menu commands bound by item name: the application holds one table, and so does each window,
// whose table serves while it is the active one.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace fw {

class MenuHandlers {
 public:
  // Binds the handler to the item, in place of any bound before.
  void Add(const std::string& itemName, std::function<bool()> handler) { handlers_[itemName] = std::move(handler); }

  // Runs the handler bound to the item and keeps its answer in result; false when none is bound.
  bool Handle(const std::string& itemName, bool& result) const {
    auto it = handlers_.find(itemName);
    if (it == handlers_.end()) return false;
    result = it->second();
    return true;
  }

 private:
  std::map<std::string, std::function<bool()>> handlers_;
};

}  // namespace fw
