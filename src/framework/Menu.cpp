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
#include "framework/Window.h"

namespace fw {

namespace {

QString ToKeySequence(const std::string& shortcut) {
  QString text = QString::fromStdString(shortcut);
  text.replace(QStringLiteral("Cmd"), QStringLiteral("Ctrl"));
  return text;
}

// The standard editing commands on the focused text field.
bool EditFocused(const std::string& name) {
  QWidget* focus = QApplication::focusWidget();
  if (auto* combo = qobject_cast<QComboBox*>(focus); combo && combo->lineEdit()) focus = combo->lineEdit();
  if (auto* line = qobject_cast<QLineEdit*>(focus)) {
    if (name == "EditUndo") line->undo();
    else if (name == "EditCut") line->cut();
    else if (name == "EditCopy") line->copy();
    else if (name == "EditPaste") line->paste();
    else if (name == "EditClear") line->del();
    else if (name == "EditSelectAll") line->selectAll();
    else return false;
    return true;
  }
  if (auto* text = qobject_cast<QTextEdit*>(focus)) {
    if (name == "EditUndo") text->undo();
    else if (name == "EditCut") text->cut();
    else if (name == "EditCopy") text->copy();
    else if (name == "EditPaste") text->paste();
    else if (name == "EditClear") text->textCursor().removeSelectedText();
    else if (name == "EditSelectAll") text->selectAll();
    else return false;
    return true;
  }
  if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
    if (name == "EditUndo") plain->undo();
    else if (name == "EditCut") plain->cut();
    else if (name == "EditCopy") plain->copy();
    else if (name == "EditPaste") plain->paste();
    else if (name == "EditClear") plain->textCursor().removeSelectedText();
    else if (name == "EditSelectAll") plain->selectAll();
    else return false;
    return true;
  }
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
  if (action_) action_->setText(QString::fromStdString(text));
}

void MenuItem::SetKeyboardShortcut(const std::string& shortcut) {
  shortcut_ = shortcut;
  if (action_ && !menu_) action_->setShortcut(QKeySequence(ToKeySequence(shortcut)));
}

void MenuItem::SetChecked(bool checked) {
  checked_ = checked;
  if (action_ && !menu_) {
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
    if (child->Name() == name) return child.get();
    if (MenuItem* found = child->Lookup(name)) return found;
  }
  return nullptr;
}

QAction* MenuItem::Action() {
  if (!action_) Build(!children_.empty());
  return action_;
}

QMenu* MenuItem::Menu() {
  if (!action_) Build(true);
  return menu_;
}

void MenuItem::Build(bool asMenu) {
  if (asMenu) {
    menu_ = new QMenu(QString::fromStdString(text_));
    action_ = menu_->menuAction();
    for (const auto& child : children_) menu_->addAction(child->Action());
    return;
  }
  action_ = new QAction(QString::fromStdString(text_));
  if (IsSeparator()) {
    action_->setSeparator(true);
    return;
  }
  action_->setShortcut(QKeySequence(ToKeySequence(shortcut_)));
  // Shortcuts work in every window that shows the bar.
  action_->setShortcutContext(Qt::ApplicationShortcut);
  if (checked_) SetChecked(true);
  if (dynamic_cast<QuitMenuItem*>(this)) action_->setMenuRole(QAction::QuitRole);
  if (dynamic_cast<AppleMenuItem*>(this)) action_->setMenuRole(QAction::ApplicationSpecificRole);
  QObject::connect(action_, &QAction::triggered, action_, [this] { ChooseMenuItem(*this); });
}

void InstallMenuBar(QMainWindow& frame, MenuBar& bar) {
  auto* qtBar = new QMenuBar(&frame);
  for (int i = 0; i < bar.Count(); ++i) {
    MenuItem& title = bar.Item(i);
    qtBar->addMenu(title.Menu());
  }
  frame.setMenuBar(qtBar);
}

void ChooseMenuItem(MenuItem& item) {
  const std::string name = item.Name();
  bool isQuit = dynamic_cast<QuitMenuItem*>(&item) != nullptr;
  Dispatch([&] {
    bool result = false;
    if (Window* active = ActiveWindow(); active && active->HandleMenu(name, result)) return;
    Application* app = Application::Current();
    if (app && app->HandleMenu(name, result)) return;
    if (isQuit) {
      if (app) app->Quit();
      return;
    }
    EditFocused(name);
  });
}

}  // namespace fw
