/*
 * Turns Entry descriptions into MenuItem objects, with the entry's kind choosing the item class.
 * BuildMenu makes one title item, appends its entries as children and adds it to a bar. The Edit
 * menu's title and entries are static tables built on first call and shared; Menu.cpp reads the
 * entries to recognise edit commands by name.
 */
#include "framework/MenuBuilder.h"

#include <utility>

namespace fw::menus {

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
  // No action exists yet, so the text is only stored until the item is built.
  item->SetText(entry.text);
  // Separators get no shortcut at all; every other entry gets its own or the empty one.
  if (entry.kind != EntryKind::Separator) item->SetKeyboardShortcut(entry.shortcut);
  return item;
}
}  // namespace

void BuildMenu(fw::MenuBar& bar, const Entry& title, const std::vector<Entry>& entries) {
  std::unique_ptr<fw::MenuItem> menu = Make(title);
  // The title item gets its children before it reaches the bar, so its first Action builds a
  // submenu.
  for (const Entry& entry : entries) menu->Append(Make(entry));
  bar.Append(std::move(menu));
}

const Entry& EditMenuTitle() {
  static const Entry title{EntryKind::Item, "EditMenu", "&Edit", ""};
  return title;
}

const std::vector<Entry>& EditMenuEntries() {
  // The text "-" makes an entry a separator, and the two separators have distinct names so Lookup
  // can tell them apart. IsEditCommand skips separators, and "Cmd+Z" shows as Ctrl+Z.
  static const std::vector<Entry> entries = {{EntryKind::Item, "EditUndo", "&Undo", "Cmd+Z"},
                                             {EntryKind::Separator, "UntitledMenu1", "-", ""},
                                             {EntryKind::Item, "EditCut", "Cu&t", "Cmd+X"},
                                             {EntryKind::Item, "EditCopy", "&Copy", "Cmd+C"},
                                             {EntryKind::Item, "EditPaste", "&Paste", "Cmd+V"},
                                             {EntryKind::Item, "EditClear", "Clear", ""},
                                             {EntryKind::Separator, "UntitledMenu0", "-", ""},
                                             {EntryKind::Item, "EditSelectAll", "Select &All", "Cmd+A"}};
  return entries;
}

}  // namespace fw::menus
