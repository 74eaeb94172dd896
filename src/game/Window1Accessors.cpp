// The main window's accessors: controls found by name (and index) in the window's control list,
// menu entries found by name in the window's menu bar.
#include <string>

#include "framework/Errors.h"
#include "game/Window1.h"

namespace {

// Looks up a menu entry by its name in the window's menu bar. The bar and the entry each pass
// through fw::Need with a label naming them. The dynamic_cast to a reference throws std::bad_cast
// if the entry is not of kind M.
template <class M>
M& Entry(const fw::Window& window, const char* name) {
  fw::MenuBar& bar = fw::Need(window.GetMenuBar(), "the main window's menu bar");
  return dynamic_cast<M&>(fw::Need(bar.Lookup(name), name));
}

}  // namespace

// Returns whatever fw::Instance<Window1> gives. The lifecycle handlers use this instead of *this
// for the window they pass to RubberViews.
Window1& Window1::Instance() { return fw::Instance<Window1>(); }

// Digit indexes run from 0 to 74, and Digit(i) shows the number i + 1. Spot indexes run from 0 to
// 24, row by row across the pattern grid.
fw::Label& Window1::Digit(int index) { return fw::ControlNamed<fw::Label>(*this, "Digit", index); }
fw::Rectangle& Window1::Spot(int index) { return fw::ControlNamed<fw::Rectangle>(*this, "Spot", index); }

// The macro stringises the method name and uses it as the control name. An accessor therefore
// finds its control only while the name in Design() matches the method name exactly, so renaming
// one means renaming the other.
#define CONTROL(Kind, Name) \
  fw::Kind& Window1::Name() { return fw::ControlNamed<fw::Kind>(*this, #Name); }
// Each line defines one accessor, with the control's class and its name.
CONTROL(Label, NoBalls)
CONTROL(PushButton, StartGame)
CONTROL(PushButton, PauseContinue)
CONTROL(PushButton, ClearGame)
CONTROL(Timer, Timer1)
CONTROL(Slider, Slider1)
CONTROL(Label, StaticText8)
CONTROL(Label, StaticText9)
CONTROL(Label, StaticText10)
CONTROL(Label, StaticText11)
CONTROL(ComboBox, ComboBox1)
CONTROL(Label, StaticText12)
CONTROL(Canvas, Cover)
CONTROL(Label, Speed)
CONTROL(Label, ThisCall)
CONTROL(ComboBox, Dummy)
CONTROL(Label, StaticText1)
CONTROL(Label, StaticText2)
CONTROL(Label, StaticText3)
CONTROL(Label, StaticText4)
CONTROL(Label, StaticText5)
CONTROL(Timer, BloomTimer)
CONTROL(Label, StaticText13)
CONTROL(RubberViews, RubberViews1)
#undef CONTROL

#define ENTRY(Kind, Name) \
  fw::Kind& Window1::Name() { return Entry<fw::Kind>(*this, #Name); }
ENTRY(MenuItem, HelpMenu)
ENTRY(AppleMenuItem, VelloranHelpAbout)
ENTRY(MenuItem, Helpshow)
ENTRY(AppleMenuItem, CheckforUpdateMenu)
ENTRY(MenuItem, CheckforUpdateCheckNow)
ENTRY(MenuItem, ReferenceMenu)
ENTRY(MenuItem, ReferenceShow)
ENTRY(MenuItem, SoundMenu)
ENTRY(MenuItem, SoundOff)
ENTRY(MenuItem, SoundOn)
ENTRY(MenuItem, FontColorMenu)
ENTRY(MenuItem, FontColorBlack)
ENTRY(MenuItem, FontColorPurple)
ENTRY(MenuItem, FontColorOrange)
ENTRY(MenuItem, FontColorRed)
ENTRY(MenuItem, FontColorGreen)
ENTRY(MenuItem, FontColorBlue)
ENTRY(MenuItem, PrintBatchSizeMenu)
ENTRY(MenuItem, PrintBatchSizeBingoSheets5)
ENTRY(MenuItem, PrintBatchSizeBingoSheets4)
ENTRY(MenuItem, PrintBatchSizeBingoSheets3)
ENTRY(MenuItem, PrintBatchSizeBingoSheets2)
ENTRY(MenuItem, PrintBatchSizeBingoSheets1)
ENTRY(MenuItem, PrintBatchSizeBingoSheets)
ENTRY(MenuItem, EditMenu)
ENTRY(MenuItem, EditSelectAll)
ENTRY(MenuItem, UntitledMenu0)
ENTRY(MenuItem, EditClear)
ENTRY(MenuItem, EditPaste)
ENTRY(MenuItem, EditCopy)
ENTRY(MenuItem, EditCut)
ENTRY(MenuItem, UntitledMenu1)
ENTRY(MenuItem, EditUndo)
ENTRY(MenuItem, FileMenu)
ENTRY(QuitMenuItem, FileQuit)
ENTRY(MenuItem, FilePrint)
ENTRY(MenuItem, FilePrintHelp)
#undef ENTRY
