#include "windows/MenuBar2.h"

#include <memory>

#include "app/MenuBuilder.h"

using menus::BuildMenu;
using menus::EntryKind;

namespace {
std::unique_ptr<MenuBar2>& Implicit() {
  static std::unique_ptr<MenuBar2> instance;
  return instance;
}
constexpr EntryKind Plain = EntryKind::Item;
}  // namespace

MenuBar2& MenuBar2::Instance() {
  // Stored only once fully built: a bar whose building failed is built anew next time.
  if (!Implicit()) Implicit() = std::make_unique<MenuBar2>();
  return *Implicit();
}

void MenuBar2::Release() { Implicit().reset(); }

MenuBar2::MenuBar2() {
  Untitled0();
  Untitled1();
}

void MenuBar2::Untitled0() {
  BuildMenu(*this, {Plain, "FileMenu", "&File", ""}, {{Plain, "FilePrintHelp", "Print Help", "Cmd+P"}});
}

// The same Edit menu as the main bar's, so editing the help text works alike.
void MenuBar2::Untitled1() { BuildMenu(*this, menus::EditMenuTitle(), menus::EditMenuEntries()); }
