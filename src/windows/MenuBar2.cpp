#include "windows/MenuBar2.h"

#include <memory>

#include "framework/MenuBuilder.h"

using fw::menus::BuildMenu;
using fw::menus::EntryKind;

namespace {
constexpr EntryKind Plain = EntryKind::Item;
}  // namespace

MenuBar2& MenuBar2::Instance() { return fw::KeptBar<MenuBar2>(); }

void MenuBar2::Release() { fw::ReleaseBar<MenuBar2>(); }

MenuBar2::MenuBar2() {
  Untitled0();
  Untitled1();
}

void MenuBar2::Untitled0() {
  BuildMenu(*this, {Plain, "FileMenu", "&File", ""}, {{Plain, "FilePrintHelp", "Print Help", "Cmd+P"}});
}

// The same Edit menu as the main bar's, so editing the help text works alike.
void MenuBar2::Untitled1() { BuildMenu(*this, fw::menus::EditMenuTitle(), fw::menus::EditMenuEntries()); }
