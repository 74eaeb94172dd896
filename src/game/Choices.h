// The three settings that the menus choose and the preferences file keeps, each in one table
// read by the menu bar, the menu commands, the preferences and the colour scheme: the value,
// the name of the menu item that stands for it and, where it differs from the value, the item's
// text. Entries are in menu order.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "framework/Color.h"
#include "framework/Errors.h"
#include "framework/Menu.h"

namespace choices {

struct Colour {
  std::string_view value;  // the scheme's name, also the item's text
  const char* item;
  fw::Color rgb;
};
inline constexpr std::array<Colour, 6> Colours = {{
    {"Blue", "FontColorBlue", fw::colors::Blue},
    {"Green", "FontColorGreen", fw::RGB(8, 152, 1)},
    {"Red", "FontColorRed", fw::RGB(255, 0, 0)},
    {"Orange", "FontColorOrange", fw::RGB(255, 150, 0)},
    {"Purple", "FontColorPurple", fw::RGB(242, 0, 255)},
    {"Black", "FontColorBlack", fw::colors::Black},
}};

struct BatchSize {
  int value;  // sheets per print batch
  const char* item;
  const char* text;
};
inline constexpr std::array<BatchSize, 6> BatchSizes = {{
    {1, "PrintBatchSizeBingoSheets", "1 Bingo Sheet"},
    {5, "PrintBatchSizeBingoSheets1", "5 Bingo Sheets"},
    {10, "PrintBatchSizeBingoSheets2", "10 Bingo Sheets"},
    {20, "PrintBatchSizeBingoSheets3", "20 Bingo Sheets"},
    {50, "PrintBatchSizeBingoSheets4", "50 Bingo Sheets"},
    {100, "PrintBatchSizeBingoSheets5", "100 Bingo Sheets"},
}};

struct Sound {
  bool value;  // speak each call
  const char* item;
  const char* text;
};
inline constexpr std::array<Sound, 2> Sounds = {{
    {true, "SoundOn", "On"},
    {false, "SoundOff", "Off"},
}};

// The table's entry of that menu item; a NilObjectException for an item the table lacks.
template <class Entry, size_t N>
const Entry& OfItem(const std::array<Entry, N>& table, std::string_view item) {
  for (const Entry& entry : table)
    if (entry.item == item) return entry;
  throw fw::NilObjectException("no setting for the menu item " + std::string(item));
}

// Marks the bar's item of the entry with that value and unmarks the others, in table order. A
// value that no entry has changes no mark; an item missing from the bar is a NilObjectException.
template <class Entry, size_t N, class V>
void MarkOnly(fw::MenuBar& bar, const std::array<Entry, N>& table, const V& value) {
  bool known = false;
  for (const Entry& entry : table) known = known || entry.value == value;
  if (!known) return;
  for (const Entry& entry : table) fw::Need(bar.Lookup(entry.item), entry.item).SetChecked(entry.value == value);
}

}  // namespace choices
