#include "app/MenuBar1.h"

#include "framework/MenuBuilder.h"

using fw::menus::BuildMenu;
using fw::menus::EntryKind;

namespace {
constexpr EntryKind Plain = EntryKind::Item;  // a plain menu item
}  // namespace

MenuBar1& MenuBar1::Instance() { return fw::KeptBar<MenuBar1>(); }

void MenuBar1::Release() { fw::ReleaseBar<MenuBar1>(); }

MenuBar1::MenuBar1() {
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
  Untitled4();
  Untitled5();
  Untitled6();
  Untitled7();
}

void MenuBar1::Untitled0() {
  BuildMenu(*this, {Plain, "FileMenu", "&File", ""},
            {{Plain, "FilePrintHelp", "Print Help", "Cmd+P"},
             {Plain, "FilePrint", "Print Bingo Card Batch", "Cmd+Shift+P"},
             {EntryKind::Quit, "FileQuit", "Quit", "Cmd+Q"}});
}

void MenuBar1::Untitled1() { BuildMenu(*this, fw::menus::EditMenuTitle(), fw::menus::EditMenuEntries()); }

void MenuBar1::Untitled2() {
  BuildMenu(*this, {Plain, "PrintBatchSizeMenu", "Print Batch Size", ""},
            {{Plain, "PrintBatchSizeBingoSheets", "1 Bingo Sheet", ""},
             {Plain, "PrintBatchSizeBingoSheets1", "5 Bingo Sheets", ""},
             {Plain, "PrintBatchSizeBingoSheets2", "10 Bingo Sheets", ""},
             {Plain, "PrintBatchSizeBingoSheets3", "20 Bingo Sheets", ""},
             {Plain, "PrintBatchSizeBingoSheets4", "50 Bingo Sheets", ""},
             {Plain, "PrintBatchSizeBingoSheets5", "100 Bingo Sheets", ""}});
}

void MenuBar1::Untitled3() {
  BuildMenu(*this, {Plain, "FontColorMenu", "Font Color", ""},
            {{Plain, "FontColorBlue", "Blue", ""},
             {Plain, "FontColorGreen", "Green", ""},
             {Plain, "FontColorRed", "Red", ""},
             {Plain, "FontColorOrange", "Orange", ""},
             {Plain, "FontColorPurple", "Purple", ""},
             {Plain, "FontColorBlack", "Black", ""}});
}

void MenuBar1::Untitled4() {
  BuildMenu(*this, {Plain, "SoundMenu", "Sound", ""}, {{Plain, "SoundOn", "On", ""}, {Plain, "SoundOff", "Off", ""}});
}

void MenuBar1::Untitled5() {
  BuildMenu(*this, {Plain, "ReferenceMenu", "References", ""}, {{Plain, "ReferenceShow", "Show References", ""}});
}

void MenuBar1::Untitled6() {
  BuildMenu(*this, {EntryKind::Apple, "CheckforUpdateMenu", "Check for Update", ""},
            {{Plain, "CheckforUpdateCheckNow", "Check Now", ""}});
}

void MenuBar1::Untitled7() {
  BuildMenu(*this, {Plain, "HelpMenu", "Help ", ""},
            {{Plain, "Helpshow", "Show Help", ""}, {EntryKind::Apple, "VelloranHelpAbout", "About...", ""}});
}
