// The items of the three radio-group menus, found by name in the application's menu bar.
// Each returns the item without a test of its own; a caller tests it before use.
#pragma once
#include "framework/Menu.h"

fw::MenuItem* SoundOff();
fw::MenuItem* SoundOn();
fw::MenuItem* FontColorBlack();
fw::MenuItem* FontColorPurple();
fw::MenuItem* FontColorOrange();
fw::MenuItem* FontColorRed();
fw::MenuItem* FontColorGreen();
fw::MenuItem* FontColorBlue();
fw::MenuItem* PrintBatchSizeBingoSheets5();
fw::MenuItem* PrintBatchSizeBingoSheets4();
fw::MenuItem* PrintBatchSizeBingoSheets3();
fw::MenuItem* PrintBatchSizeBingoSheets2();
fw::MenuItem* PrintBatchSizeBingoSheets1();
fw::MenuItem* PrintBatchSizeBingoSheets();
