// The main menu bar's commands: the three radio groups, printing, and the secondary windows.
#include <string>

#include "app/App.h"
#include "app/MenuItemAccessors.h"
#include "framework/Errors.h"
#include "game/Module1.h"
#include "game/Window1.h"

namespace {

using Accessor = fw::MenuItem* (*)();

// Marks the chosen item of a group and unmarks the others, each item tested before use.
void MarkOnly(std::initializer_list<Accessor> group, Accessor chosen) {
  for (Accessor item : group) fw::Need(item(), "a menu item").SetChecked(item == chosen);
}

const std::initializer_list<Accessor> SoundGroup = {&SoundOn, &SoundOff};
const std::initializer_list<Accessor> BatchGroup = {&PrintBatchSizeBingoSheets,  &PrintBatchSizeBingoSheets1,
                                                    &PrintBatchSizeBingoSheets2, &PrintBatchSizeBingoSheets3,
                                                    &PrintBatchSizeBingoSheets4, &PrintBatchSizeBingoSheets5};
const std::initializer_list<Accessor> ColourGroup = {&FontColorBlue,   &FontColorGreen,  &FontColorRed,
                                                     &FontColorOrange, &FontColorPurple, &FontColorBlack};

bool ChooseSound(bool on, Accessor item) {
  Module1::SoundFlag = on;
  MarkOnly(SoundGroup, item);
  return false;
}

bool ChooseBatch(int size, Accessor item) {
  Module1::BatchSize = size;
  MarkOnly(BatchGroup, item);
  return false;
}

bool ChooseColour(const char* name, Accessor item) {
  Module1::FontColor = name;
  MarkOnly(ColourGroup, item);
  Window1::Instance().UpdateFont();
  return true;
}

}  // namespace

bool App::SoundOn_Action() { return ChooseSound(true, &SoundOn); }
bool App::SoundOff_Action() { return ChooseSound(false, &SoundOff); }

bool App::PrintBatchSizeBingoSheets_Action() { return ChooseBatch(1, &PrintBatchSizeBingoSheets); }
bool App::PrintBatchSizeBingoSheets1_Action() { return ChooseBatch(5, &PrintBatchSizeBingoSheets1); }
bool App::PrintBatchSizeBingoSheets2_Action() { return ChooseBatch(10, &PrintBatchSizeBingoSheets2); }
bool App::PrintBatchSizeBingoSheets3_Action() { return ChooseBatch(20, &PrintBatchSizeBingoSheets3); }
bool App::PrintBatchSizeBingoSheets4_Action() { return ChooseBatch(50, &PrintBatchSizeBingoSheets4); }
bool App::PrintBatchSizeBingoSheets5_Action() { return ChooseBatch(100, &PrintBatchSizeBingoSheets5); }

bool App::FontColorBlue_Action() { return ChooseColour("Blue", &FontColorBlue); }
bool App::FontColorGreen_Action() { return ChooseColour("Green", &FontColorGreen); }
bool App::FontColorRed_Action() { return ChooseColour("Red", &FontColorRed); }
bool App::FontColorOrange_Action() { return ChooseColour("Orange", &FontColorOrange); }
bool App::FontColorPurple_Action() { return ChooseColour("Purple", &FontColorPurple); }
bool App::FontColorBlack_Action() { return ChooseColour("Black", &FontColorBlack); }

bool App::FilePrint_Action() {
  BingoPrint();
  return false;
}
