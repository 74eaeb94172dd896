/*
 * Mirrors the MenuItem tree into Qt, building it lazily on the first Action or Menu call. An item
 * with children becomes a QMenu whose menu action stands for it, and a leaf becomes a plain
 * QAction. Triggering an action goes through ChooseMenuItem, which tries the active window, then
 * the application, then Quit or the standard edit commands on the focused text widget.
 * InstallMenuBar shows a bar's title menus as a window's menu bar, and ServeShortcuts attaches the
 * leaves that have shortcuts to a window without the bar.
 */
#include "framework/Menu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "framework/Application.h"
#include "framework/Dispatch.h"
#include "framework/Errors.h"
#include "framework/MenuBuilder.h"
#include "framework/private/QtConvert.h"
#include "framework/Window.h"

namespace fw {

namespace {

QString ToKeySequence(const std::string& shortcut) {
  QString text = ToQt(shortcut);
  // Every "Cmd" is replaced, so "Cmd+Shift+Z" becomes "Ctrl+Shift+Z".
  text.replace(QStringLiteral("Cmd"), QStringLiteral("Ctrl"));
  return text;
}

// Clear removes the selection and nothing else.
template <class Editor>
void ClearSelection(Editor& editor) {
  editor.textCursor().removeSelectedText();
}
void ClearSelection(QLineEdit& line) {
  // QLineEdit::del removes the character right of the cursor when nothing is selected, so the
  // check keeps Clear from deleting anything then.
  if (line.hasSelectedText()) line.del();
}

// The standard editing commands on a text field; a read-only field only copies and selects.
template <class Field>
bool Edit(Field& field, const std::string& name) {
  bool changes = name != "EditCopy" && name != "EditSelectAll";
  // A changing command on a read-only field still returns true, so EditPaste there counts as
  // handled without pasting.
  if (changes && field.isReadOnly()) return true;
  if (name == "EditUndo") field.undo();
  else if (name == "EditCut") field.cut();
  else if (name == "EditCopy") field.copy();
  else if (name == "EditPaste") field.paste();
  else if (name == "EditClear") ClearSelection(field);
  else if (name == "EditSelectAll") field.selectAll();
  else return false;
  return true;
}

// The standard editing commands on the focused text field; false when there is none.
bool EditFocused(const std::string& name) {
  QWidget* focus = QApplication::focusWidget();
  // An editable combo box holds the focus, but its text lives in its line edit, which is the field
  // edited.
  if (auto* combo = qobject_cast<QComboBox*>(focus); combo && combo->lineEdit()) focus = combo->lineEdit();
  if (auto* line = qobject_cast<QLineEdit*>(focus)) return Edit(*line, name);
  if (auto* text = qobject_cast<QTextEdit*>(focus)) return Edit(*text, name);
  if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) return Edit(*plain, name);
  return false;
}

}  // namespace

MenuItem::MenuItem() = default;

MenuItem::~MenuItem() {
  children_.clear();
  if (menu_)
    delete menu_;  // owns its menu action
  else
    delete action_;
}

void MenuItem::SetText(const std::string& text) {
  text_ = text;
  // A separator keeps the new text only in text_.
  if (action_ && !action_->isSeparator()) action_->setText(ToQt(text));
}

void MenuItem::SetKeyboardShortcut(const std::string& shortcut) {
  shortcut_ = shortcut;
  // A stored shortcut is applied later by Build, but an item shown as a submenu never gets one.
  if (action_ && !menu_) action_->setShortcut(QKeySequence(ToKeySequence(shortcut)));
}

void MenuItem::SetChecked(bool checked) {
  checked_ = checked;
  if (action_ && !menu_) {
    // Even SetChecked(false) makes the action checkable.
    action_->setCheckable(true);
    action_->setChecked(checked);
  }
}

void MenuItem::Append(std::unique_ptr<MenuItem> child) {
  MenuItem& added = *child;
  children_.push_back(std::move(child));
  if (menu_) menu_->addAction(added.Action());
}

MenuItem* MenuItem::Child(const std::string& name) const {
  for (const auto& child : children_)
    if (child->Name() == name) return child.get();
  return nullptr;
}

MenuItem* MenuItem::Lookup(const std::string& name) const {
  for (const auto& child : children_) {
    // A direct child is compared before its own descendants, so an earlier child's descendant wins
    // over a later child with the same name.
    if (child->Name() == name) return child.get();
    if (MenuItem* found = child->Lookup(name)) return found;
  }
  return nullptr;
}

QAction* MenuItem::Action() {
  // Whether the item becomes a menu is decided at the first call, by whether it has children then.
  if (!action_) Build(!children_.empty());
  return action_;
}

QMenu* MenuItem::Menu() {
  // If Action already built the item as a plain action, menu_ stays nullptr.
  if (!action_) Build(true);
  return menu_;
}

void MenuItem::Build(bool asMenu) {
  if (asMenu) {
    menu_ = new QMenu(ToQt(text_));
    action_ = menu_->menuAction();
    for (const auto& child : children_) menu_->addAction(child->Action());
    return;
  }
  action_ = new QAction();
  if (IsSeparator()) {
    // A separator shows as a line; with a text, some styles would draw "-" beside it.
    action_->setSeparator(true);
    return;
  }
  action_->setText(ToQt(text_));
  // A shortcut works in the windows that show the bar: a window with a bar of its own (the help
  // window) may give the same keys to its own items.
  action_->setShortcut(QKeySequence(ToKeySequence(shortcut_)));
  if (checked_) SetChecked(true);
  // The Qt menu roles let the toolkit move these items into the platform's application menu where
  // it has one.
  if (dynamic_cast<QuitMenuItem*>(this)) action_->setMenuRole(QAction::QuitRole);
  if (dynamic_cast<AppleMenuItem*>(this)) action_->setMenuRole(QAction::ApplicationSpecificRole);
  // Using action_ as the context object ends the connection when the action is deleted.
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    // The toolkit toggles a checkable action on its own; the mark is the program's to set.
    action_->setChecked(checked_);
    ChooseMenuItem(*this);
  });
}

void InstallMenuBar(QMainWindow& frame, MenuBar& bar) {
  auto* qtBar = new QMenuBar(&frame);
  for (int i = 0; i < bar.Count(); ++i) {
    MenuItem& title = bar.Item(i);
    qtBar->addMenu(title.Menu());
  }
  frame.setMenuBar(qtBar);
}

namespace {
void AddShortcuts(QWidget& frame, MenuItem& entry) {
  for (int i = 0; i < entry.Count(); ++i) {
    // Submenus are walked recursively, and only leaves with a shortcut are added.
    MenuItem& child = entry.Item(i);
    if (child.Count() > 0)
      AddShortcuts(frame, child);
    else if (!child.IsSeparator() && !child.KeyboardShortcut().empty())
      frame.addAction(child.Action());
  }
}
}  // namespace

void ServeShortcuts(QWidget& frame, MenuBar& bar) {
  for (int i = 0; i < bar.Count(); ++i) AddShortcuts(frame, bar.Item(i));
}

namespace {
bool IsEditCommand(const std::string& name) {
  for (const menus::Entry& entry : menus::EditMenuEntries())
    if (entry.kind != menus::EntryKind::Separator && entry.name == name) return true;
  return false;
}
}  // namespace

bool CarriedOutByFramework(const MenuItem& item) {
  return dynamic_cast<const QuitMenuItem*>(&item) != nullptr || IsEditCommand(item.Name());
}

void ChooseMenuItem(MenuItem& item) {
  const std::string name = item.Name();
  bool isQuit = dynamic_cast<QuitMenuItem*>(&item) != nullptr;
  Dispatch([&] {
    bool result = false;
    if (Window* active = ActiveWindow(); active && active->HandleMenu(name, result)) return;
    Application* app = Application::Current();
    if (app && app->HandleMenu(name, result)) return;
    // Quit is carried out only when neither the window nor the application handled it.
    if (isQuit) {
      if (app) app->Quit();
      return;
    }
    if (!IsEditCommand(name)) throw RuntimeException("the menu item " + name + " has no command");
    // With no focused text field, an edit command does nothing and no error is raised.
    EditFocused(name);
  });
}

}  // namespace fw
