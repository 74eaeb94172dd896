// Menus: a tree of items under a bar, found by Name anywhere below it, mirrored into the
// toolkit's menus. "Cmd" in a keyboard shortcut is the platform's command key (Ctrl here).
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMainWindow;
class QWidget;

namespace fw {

class MenuItem {
 public:
  MenuItem();
  virtual ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  const std::string& KeyboardShortcut() const { return shortcut_; }
  void SetKeyboardShortcut(const std::string& shortcut);
  bool AutoEnable() const { return autoEnable_; }
  void SetAutoEnable(bool autoEnable) { autoEnable_ = autoEnable; }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool IsSeparator() const { return text_ == "-"; }

  // Adds a child at the end; the item takes it over.
  void Append(std::unique_ptr<MenuItem> child);
  // The direct child of that name, or nullptr.
  MenuItem* Child(const std::string& name) const;
  // The entry of that name anywhere below this one, or nullptr.
  MenuItem* Lookup(const std::string& name) const;
  int Count() const { return static_cast<int>(children_.size()); }
  MenuItem& Item(int index) const { return *children_.at(static_cast<size_t>(index)); }

  // Toolkit side: the action that stands for this item (built on first use).
  QAction* Action();
  QMenu* Menu();

 private:
  void Build(bool asMenu);
  std::string name_, text_, shortcut_;
  bool autoEnable_ = false;
  bool checked_ = false;
  std::vector<std::unique_ptr<MenuItem>> children_;
  QAction* action_ = nullptr;
  QMenu* menu_ = nullptr;
};

// The entry of the application's own menu (About, Check for Update).
class AppleMenuItem : public MenuItem {};

// The entry whose command quits the application; the framework carries it out.
class QuitMenuItem : public MenuItem {};

// The root of a tree of menus.
class MenuBar : public MenuItem {};

// The single instance of a bar class: built on first use (stored only once fully built, so a
// failed build is tried anew next time) and kept until ReleaseBar, which the program calls while
// the toolkit still runs. The slot is a plain pointer on purpose: when the toolkit ends the
// process from inside (the display went away), static destruction must find no menus to destroy
// after the toolkit's own state is gone.
template <class Bar>
Bar*& BarSlot() {
  static Bar* slot = nullptr;
  return slot;
}
template <class Bar>
Bar& KeptBar() {
  if (!BarSlot<Bar>()) BarSlot<Bar>() = std::make_unique<Bar>().release();
  return *BarSlot<Bar>();
}
template <class Bar>
void ReleaseBar() {
  delete std::exchange(BarSlot<Bar>(), nullptr);
}

// Shows the bar as the window's menu bar.
void InstallMenuBar(QMainWindow& frame, MenuBar& bar);
// Makes the keyboard shortcuts of the bar's items work in a window that does not show the bar.
void ServeShortcuts(QWidget& frame, MenuBar& bar);

// Whether the framework carries out the item's command itself: Quit, and the editing commands
// of the standard Edit menu on the focused text field.
bool CarriedOutByFramework(const MenuItem& item);

// Carries out the command of the item with that name, as choosing it does: the active window's
// handler, else the application's, else the framework's own (Quit, the Edit commands). An item
// with none of these is a RuntimeException naming it: a command that silently does nothing
// would hide a missing binding.
void ChooseMenuItem(MenuItem& item);

}  // namespace fw
