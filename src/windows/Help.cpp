/*
 * Builds the help window. Its menu bar is MenuBar2, and its only control is a styled text area
 * holding the help text, whose headings are coloured when the area opens. CreateControls teaches
 * the English spell checker the program's own words before building the controls, so the first
 * check of the text already knows them. The menu item accessors look names up on the window's bar,
 * so they need the bar that Layout sets.
 */
#include "windows/Help.h"

#include <memory>

#include "framework/Design.h"
#include "framework/Errors.h"
#include "framework/Menu.h"
#include "framework/SpellChecker.h"
#include "framework/TextArea.h"
#include "windows/Design.h"
#include "windows/HelpPrint.h"
#include "windows/HelpText.h"
#include "windows/MenuBar2.h"

namespace {
constexpr fw::Color HeadingBlue = fw::colors::Blue;

fw::DesignTable Design() {
  return {
      {fw::Kind<fw::TextArea>, "TextArea1", -1,
       fw::Join(fw::Join({{"LineSpacing", 1.0}, {"TextUnit", 0}}, fw::Place(20, 20, 506, 451)),
                {{"LockLeft", false},        {"LockTop", false},        {"LockRight", false},
                 {"LockBottom", false},      {"Text", helptext::Text()}, {"TextFont", std::string("System")},
                 {"Bold", false},            {"Italic", false},         {"Underline", false},
                 {"TextColor", fw::colors::Black}, {"BackColor", fw::colors::White},
                 {"Styled", true},           {"Multiline", true},       {"Border", true},
                 {"ScrollbarVertical", true}, {"ScrollbarHorizontal", false}, {"ReadOnly", false},
                 {"LimitText", 0},           {"AcceptTabs", false},     {"Alignment", 0},
                 {"SpellChecking", true},
                 {"UseFocusRing", true},     {"HideSelection", true},   {"TabIndex", 0},
                 {"TabStop", true},          {"Enabled", true},         {"Visible", true},
                 {"Format", std::string()},  {"Mask", std::string()},   {"HelpTag", std::string()}}),
       fw::Bind<&fw::TextArea::Open, &Help::TextArea1_Open>},
  };
}
}  // namespace

Help& Help::Instance() { return fw::Instance<Help>(); }

void Help::Layout() {
  // The bar is MenuBar2's single kept instance, so every help window is given the same bar.
  SetMenuBar(&MenuBar2::Instance());
  Apply(design::FixedWindow("Velloran Help", 546, 491, false));
}

void Help::CreateControls() {
  // The program's own names are words, not misspellings, before the text is first checked.
  // Held until the text area holds it too: the dictionary lives only while someone does.
  const std::shared_ptr<fw::SpellChecker> english = fw::SpellChecker::English();
  for (const std::string& word : helptext::OwnWords()) english->AddWord(word);
  fw::BuildControls(*this, Design());
}

void Help::AddMenuHandlers() {
  // The handler's result is passed back as the command's result; PrintHelp returns true even when
  // printing is cancelled.
  AddMenuHandler("FilePrintHelp", [this] { return FilePrintHelp_Action(); });
}

fw::TextArea& Help::TextArea1() const {
  return fw::ControlNamed<fw::TextArea>(*this, "TextArea1");
}

void Help::TextArea1_Open(fw::TextArea& area) {
  // Found in the text as it stands, so a reworded help text keeps its headings emphasised.
  for (const helptext::Span& heading : helptext::Headings(area.Text())) {
    area.SetSelStart(heading.start);
    area.SetSelLength(heading.length);
    area.SetSelTextColor(HeadingBlue);
    area.SetSelBold(true);
  }
  // Resets to an empty selection at offset 0; otherwise the last heading would remain selected.
  area.SetSelStart(0);
  area.SetSelLength(0);
}

// Reaches the help window through Instance, like the application's Print Help: both print
// whatever help window is live and then close it.
bool Help::FilePrintHelp_Action() { return helpprint::PrintHelp(); }

fw::MenuItem& Help::Item(const char* name) const {
  // Both lookups go through fw::Need with a description: first of the bar, then of the item, by
  // its name.
  return fw::Need(fw::Need(GetMenuBar(), "the help window's menu bar").Lookup(name), name);
}

// These names must match the ones MenuBar2 and the shared Edit menu build. FileMenu and
// FilePrintHelp come from MenuBar2's File menu.
fw::MenuItem& Help::EditMenu() const { return Item("EditMenu"); }
fw::MenuItem& Help::EditSelectAll() const { return Item("EditSelectAll"); }
fw::MenuItem& Help::UntitledMenu0() const { return Item("UntitledMenu0"); }
fw::MenuItem& Help::EditClear() const { return Item("EditClear"); }
fw::MenuItem& Help::EditPaste() const { return Item("EditPaste"); }
fw::MenuItem& Help::EditCopy() const { return Item("EditCopy"); }
fw::MenuItem& Help::EditCut() const { return Item("EditCut"); }
fw::MenuItem& Help::UntitledMenu1() const { return Item("UntitledMenu1"); }
fw::MenuItem& Help::EditUndo() const { return Item("EditUndo"); }
fw::MenuItem& Help::FileMenu() const { return Item("FileMenu"); }
fw::MenuItem& Help::FilePrintHelp() const { return Item("FilePrintHelp"); }
