// Builds a menu of a bar from a table: the title first, then each entry in order.
#pragma once
#include <string>
#include <vector>

#include "framework/Menu.h"

namespace fw::menus {

enum class EntryKind { Item, Apple, Quit, Separator };

struct Entry {
  EntryKind kind;
  const char* name;
  const char* text;
  const char* shortcut;  // "" for none
};

// Appends the title to the bar, with each entry under it in order.
void BuildMenu(fw::MenuBar& bar, const Entry& title, const std::vector<Entry>& entries);

// The standard Edit menu's title and entries, alike on every bar that has one.
const Entry& EditMenuTitle();
const std::vector<Entry>& EditMenuEntries();

}  // namespace fw::menus
