// The main menu bar's commands: the three radio groups, printing, and the secondary windows.
#include <string>

#include "app/App.h"
#include "framework/Errors.h"
#include "game/Choices.h"
#include "game/Module1.h"
#include "game/Window1.h"

namespace {

// Fails with an exception naming the bar when the application has none, so these commands need the
// bar that start-up set.
fw::MenuBar& AppBar() { return fw::Need(App::Instance().GetMenuBar(), "the application's menu bar"); }

// Each takes the chosen menu item's value from its table and marks that item alone.
bool ChooseSound(const char* item) {
  // The value goes into the shared Module1 field first because MarkOnly picks the item to mark
  // from that value, not from the item name.
  Module1::SoundFlag = choices::OfItem(choices::Sounds, item).value;
  choices::MarkOnly(AppBar(), choices::Sounds, Module1::SoundFlag);
  return false;
}

bool ChooseBatch(const char* item) {
  Module1::BatchSize = choices::OfItem(choices::BatchSizes, item).value;
  choices::MarkOnly(AppBar(), choices::BatchSizes, Module1::BatchSize);
  return false;
}

bool ChooseColour(const char* item) {
  Module1::FontColor = choices::OfItem(choices::Colours, item).value;
  choices::MarkOnly(AppBar(), choices::Colours, Module1::FontColor);
  // Runs after the new colour is stored, so the main window's font picks it up at once.
  Window1::Instance().UpdateFont();
  return true;
}

}  // namespace

// Each passes its own item name, which must match that row's item in the choices table for OfItem
// to find it.
bool App::SoundOn_Action() { return ChooseSound("SoundOn"); }
bool App::SoundOff_Action() { return ChooseSound("SoundOff"); }

bool App::PrintBatchSizeBingoSheets_Action() { return ChooseBatch("PrintBatchSizeBingoSheets"); }
bool App::PrintBatchSizeBingoSheets1_Action() { return ChooseBatch("PrintBatchSizeBingoSheets1"); }
bool App::PrintBatchSizeBingoSheets2_Action() { return ChooseBatch("PrintBatchSizeBingoSheets2"); }
bool App::PrintBatchSizeBingoSheets3_Action() { return ChooseBatch("PrintBatchSizeBingoSheets3"); }
bool App::PrintBatchSizeBingoSheets4_Action() { return ChooseBatch("PrintBatchSizeBingoSheets4"); }
bool App::PrintBatchSizeBingoSheets5_Action() { return ChooseBatch("PrintBatchSizeBingoSheets5"); }

bool App::FontColorBlue_Action() { return ChooseColour("FontColorBlue"); }
bool App::FontColorGreen_Action() { return ChooseColour("FontColorGreen"); }
bool App::FontColorRed_Action() { return ChooseColour("FontColorRed"); }
bool App::FontColorOrange_Action() { return ChooseColour("FontColorOrange"); }
bool App::FontColorPurple_Action() { return ChooseColour("FontColorPurple"); }
bool App::FontColorBlack_Action() { return ChooseColour("FontColorBlack"); }

// Bound at start-up to the File menu's Print Bingo Card Batch item.
bool App::FilePrint_Action() {
  BingoPrint();
  return false;
}
