/*
 * Defines one lookup per radio-group item through a single macro. Each call searches the
 * application's menu bar anew and fails when no bar is set.
 */
#include "app/MenuItemAccessors.h"

#include "app/App.h"
#include "framework/Errors.h"

namespace {
fw::MenuItem* InAppBar(const char* name) {
  fw::MenuBar& bar = fw::Need(App::Instance().GetMenuBar(), "the application's menu bar");
  return bar.Lookup(name);
}
}  // namespace

// #Name turns the function's name into the item name, so each function must be named exactly after
// its item.
#define ACCESSOR(Name) \
  fw::MenuItem* Name() { return InAppBar(#Name); }
ACCESSOR(SoundOff)
ACCESSOR(SoundOn)
ACCESSOR(FontColorBlack)
ACCESSOR(FontColorPurple)
ACCESSOR(FontColorOrange)
ACCESSOR(FontColorRed)
ACCESSOR(FontColorGreen)
ACCESSOR(FontColorBlue)
ACCESSOR(PrintBatchSizeBingoSheets5)
ACCESSOR(PrintBatchSizeBingoSheets4)
ACCESSOR(PrintBatchSizeBingoSheets3)
ACCESSOR(PrintBatchSizeBingoSheets2)
ACCESSOR(PrintBatchSizeBingoSheets1)
ACCESSOR(PrintBatchSizeBingoSheets)
#undef ACCESSOR
