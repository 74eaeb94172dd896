#include "app/MenuBuilder.h"

#include "framework/Errors.h"

namespace menus {

namespace {
std::unique_ptr<fw::MenuItem> Make(const Entry& entry) {
  std::unique_ptr<fw::MenuItem> item;
  switch (entry.kind) {
    case EntryKind::Apple: item = std::make_unique<fw::AppleMenuItem>(); break;
    case EntryKind::Quit: item = std::make_unique<fw::QuitMenuItem>(); break;
    default: item = std::make_unique<fw::MenuItem>(); break;
  }
  item->SetName(entry.name);
  item->SetAutoEnable(true);
  item->SetText(entry.text);
  // Separators get no shortcut at all; every other entry gets its own or the empty one.
  if (entry.kind != EntryKind::Separator) item->SetKeyboardShortcut(entry.shortcut);
  return item;
}
}  // namespace

void BuildMenu(fw::MenuBar& bar, const Entry& title, const std::vector<Entry>& entries) {
  bar.Append(Make(title));
  for (const Entry& entry : entries) fw::Need(bar.Child(title.name), title.name).Append(Make(entry));
}

}  // namespace menus
