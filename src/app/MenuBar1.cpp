/*
 * Builds the program's one menu bar as eight menus. Each is appended by BuildMenu with its title
 * item first and then its entries, so the constructor's call order is the left-to-right order of
 * the menus. The batch-size, colour and sound menus take one item per row of the choices tables;
 * the others use fixed entries. Item names are the keys that start-up binds command handlers to,
 * so renaming an item means renaming its binding too.
 */
#include "app/MenuBar1.h"

#include <vector>

#include "framework/MenuBuilder.h"
#include "game/Choices.h"

using fw::menus::BuildMenu;
using fw::menus::Entry;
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
  // The Quit entry becomes a quit menu item; the other two are plain items with their own
  // shortcuts.
  BuildMenu(*this, {Plain, "FileMenu", "&File", ""},
            {{Plain, "FilePrintHelp", "Print Help", "Cmd+P"},
             {Plain, "FilePrint", "Print Bingo Card Batch", "Cmd+Shift+P"},
             {EntryKind::Quit, "FileQuit", "Quit", "Cmd+Q"}});
}

void MenuBar1::Untitled1() { BuildMenu(*this, fw::menus::EditMenuTitle(), fw::menus::EditMenuEntries()); }

void MenuBar1::Untitled2() {
  std::vector<Entry> sizes;
  // One plain item per table row, in table order, with no shortcut.
  for (const choices::BatchSize& size : choices::BatchSizes) sizes.push_back({Plain, size.item, size.text, ""});
  BuildMenu(*this, {Plain, "PrintBatchSizeMenu", "Print Batch Size", ""}, sizes);
}

void MenuBar1::Untitled3() {
  // The colour names are literals, so each one's text ends in a null.
  std::vector<Entry> colours;
  for (const choices::Colour& colour : choices::Colours)
    colours.push_back({Plain, colour.item, colour.value.data(), ""});
  BuildMenu(*this, {Plain, "FontColorMenu", "Font Color", ""}, colours);
}

void MenuBar1::Untitled4() {
  std::vector<Entry> sounds;
  for (const choices::Sound& sound : choices::Sounds) sounds.push_back({Plain, sound.item, sound.text, ""});
  BuildMenu(*this, {Plain, "SoundMenu", "Sound", ""}, sounds);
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
