// The main window's design: its settings and its 124 controls in creation order (which is also
// their stacking order), each with its design settings, and the binding of their events.
#include <utility>
#include <string>
#include <vector>

#include "framework/Application.h"
#include "framework/Design.h"
#include "framework/FocusSink.h"
#include "game/CallingSpeed.h"
#include "game/Patterns.h"
#include "game/Window1.h"
#include "shared/BingoLetters.h"
#include "shared/WindowDesign.h"

namespace {

using fw::Bind;
using fw::ControlDesign;
using fw::Join;
using fw::Kind;
using fw::Place;
using fw::Props;
using fw::RGB;

using fw::colors::Black;
using fw::colors::Blue;
using fw::colors::White;
// The single font name shared by the large labels and all three game buttons.
const char* const HelveticaNeue = "Helvetica Neue";

// A centred label; size 0 leaves the font at its standard size.
ControlDesign Text(const std::string& name, int index, Props place, const std::string& text,
                   const std::string& font, double size, fw::Color color, int tabIndex, Props more = {}) {
  // The place settings come first, then the label defaults, and any extra settings are appended
  // last. Calling with size 0 (as StaticText8 to StaticText10 do) adds no TextSize at all.
  Props settings = Join(std::move(place), {{"Text", text}, {"TextFont", font}, {"Bold", true},
                                           {"TextColor", color}, {"TextAlign", 1}, {"TextUnit", 0},
                                           {"TabIndex", tabIndex}});
  if (size > 0) settings.insert(settings.begin(), {"TextSize", size});
  // Single controls pass an index of -1; the Digit labels pass their array index.
  return {Kind<fw::Label>, name, index, Join(settings, more)};
}

ControlDesign Button(const std::string& name, Props place, const std::string& caption, int tabIndex,
                     fw::Binding bind, Props more = {}) {
  // Extra settings are appended after the shared defaults. This is how PauseContinue is made to
  // start hidden.
  return {Kind<fw::PushButton>, name, -1,
          Join(Join(std::move(place), {{"Caption", caption}, {"TextFont", std::string(HelveticaNeue)},
                                       {"Bold", true}, {"TextUnit", 0}, {"TabStop", true}, {"TabIndex", tabIndex},
                                       {"Default", false}, {"Cancel", false}, {"ButtonStyle", 0}}),
               more),
          bind};
}

ControlDesign Cell(int i) {
  // The cells are 30-unit squares placed on a 31-unit step, which leaves a one-unit gap between
  // them. For example, cell 7 falls in column 2 and row 1, giving left 296 + 62 = 358 and top 341
  // + 31 = 372. Cell 0 gets tab index 83 and cell i gets 92 + i, so cell 24 gets 116.
  int left = 296 + 31 * (i % 5), top = 341 + 31 * (i / 5);
  return {Kind<fw::Rectangle>, "Spot", i,
          Join(Place(left, top, 30, 30), {{"Name", std::string("Spot")}, {"Index", i}, {"FillColor", White},
                                          {"BorderWidth", 1}, {"TopLeftColor", Black},
                                          {"BottomRightColor", Black}, {"TabIndex", i == 0 ? 83 : 92 + i}})};
}

ControlDesign Chooser(const std::string& name, Props place, std::vector<std::string> items, int tabIndex,
                      fw::Binding bind = nullptr, fw::ControlKind kind = Kind<fw::ComboBox>) {
  // Every chooser starts at list index 0, which for ComboBox1 is "(None)". Dummy reuses this
  // helper with the FocusSink kind and an empty list.
  return {kind, name, -1,
          Join(std::move(place), {{"InitialValue", std::move(items)}, {"ListIndex", 0},
                                  {"TextFont", std::string("System")}, {"Bold", false}, {"TextUnit", 0},
                                  {"AutoComplete", false}, {"UseFocusRing", true}, {"TabStop", true},
                                  {"TabIndex", tabIndex}}),
          bind};
}

// Names are kept in table order, so list index k names Table()[k].
std::vector<std::string> PatternNames() {
  std::vector<std::string> names;
  for (const auto& pattern : patterns::Table()) names.emplace_back(pattern.name);
  return names;
}

// The tops of the five board rows, shared by the Digit labels and the letter labels to their left.
const int BoardTops[5] = {31, 81, 133, 184, 234};

// Every control of the main window, in creation order.
fw::DesignTable Design() {
  fw::DesignTable d;
  d.push_back(Text("NoBalls", -1, Place(92, 341, 100, 77), "88", HelveticaNeue, 60, Blue, 274));
  // Labels are created from 74 down to 0. Label i sits at column i % 15 and row i / 15; for
  // example, i = 16 gives left 81 + 45 = 126, top 81 and the text "17". Its tab index is 200 + i.
  for (int i = 74; i >= 0; --i)
    d.push_back(Text("Digit", i, Place(81 + 45 * (i % 15), BoardTops[i / 15], 45, 52), std::to_string(i + 1),
                     HelveticaNeue, 30, Black, 200 + i, {{"Name", std::string("Digit")}, {"Index", i}}));
  d.push_back(Button("StartGame", Place(497, 408, 120, 21), "Start Game", 86,
                     Bind<&fw::PushButton::Action, &Window1::StartGame_Action>));
  d.push_back(Button("PauseContinue", Place(584, 445, 82, 21), "Pause", 87,
                     Bind<&fw::PushButton::Action, &Window1::PauseContinue_Action>,
                     {{"Visible", false}}));
  d.push_back(Button("ClearGame", Place(629, 408, 120, 21), "Clear Game", 88,
                     Bind<&fw::PushButton::Action, &Window1::ClearGame_Action>));
  // Period 5000 is only the design value: the slider's change handler sets the calling period.
  d.push_back({Kind<fw::Timer>, "Timer1", -1, {{"Mode", 0}, {"Period", 5000}},
               Bind<&fw::Timer::Action, &Window1::Timer1_Action>});
  // The range and starting value come from callingspeed; getPlist then sets the stored value
  // through SetValue.
  d.push_back({Kind<fw::Slider>, "Slider1", -1,
               Join(Place(529, 480, 195, 21),
                    {{"Minimum", callingspeed::SliderMinimum}, {"Maximum", callingspeed::SliderMaximum},
                     {"Value", callingspeed::DesignValue}, {"LineStep", 1}, {"PageStep", 20},
                     {"LiveScroll", true}, {"TickStyle", 0}, {"TabStop", true}, {"TabIndex", 90}}),
               Bind<&fw::Slider::ValueChanged, &Window1::Slider1_ValueChanged>});
  d.push_back(Text("StaticText8", -1, Place(516, 456, 40, 20), "Slow", "System", 0, Black, 91));
  d.push_back(Text("StaticText9", -1, Place(700, 456, 40, 20), "Fast", "System", 0, Black, 92));
  d.push_back(Text("StaticText10", -1, Place(516, 506, 100, 20), "Calling Speed", "System", 0, Black, 93));
  // Cell 0 is created here, apart from cells 1 to 24, which come after Dummy, so the two sets take
  // different places in the creation order.
  d.push_back(Cell(0));
  d.push_back(Text("StaticText11", -1, Place(296, 502, 158, 25), "Winning Pattern", HelveticaNeue, 18, Black, 119));
  // A change of text runs ComboBox1_TextChanged, which moves focus to Dummy and then repaints the
  // grid through setPattern.
  d.push_back(Chooser("ComboBox1", Place(44, 438, 199, 20), PatternNames(), 120,
                      Bind<&fw::ComboBox::TextChanged, &Window1::ComboBox1_TextChanged>));
  d.push_back(
      Text("StaticText12", -1, Place(44, 412, 199, 25), "Select Winning Pattern", HelveticaNeue, 16, Black, 121));
  // This 154-unit square covers the whole cell grid: the cells span 296 to 450 across and 341 to
  // 495 down. Cover_MouseDown divides it into fifths to find which cell was clicked.
  d.push_back({Kind<fw::Canvas>, "Cover", -1,
               Join(Place(296, 340, 154, 154),
                    {{"AcceptFocus", false}, {"AcceptTabs", false}, {"UseFocusRing", true}, {"DoubleBuffer", false},
                     {"EraseBackground", true}, {"TabStop", true}, {"TabIndex", 122}}),
               Bind<&fw::Canvas::MouseDown, &Window1::Cover_MouseDown>});
  d.push_back(Text("Speed", -1, Place(658, 503, 122, 28), "10 Sec", HelveticaNeue, 24, Blue, 272));
  d.push_back(Text("ThisCall", -1, Place(524, 314, 198, 77), "G 88", HelveticaNeue, 60, Blue, 272));
  // Left of the content, where nobody sees it: the game parks the keyboard focus there.
  d.push_back(Chooser("Dummy", Place(-119, 510, 80, 20), {}, 276, nullptr, Kind<fw::FocusSink>));
  // The remaining 24 cells, 1 to 24, in index order.
  for (int i = 1; i <= 24; ++i) d.push_back(Cell(i));
  // One label per board row, named StaticText1 to StaticText5 to match their accessors, with text
  // from bingo::Letters[k] and tab indexes 136 to 140.
  for (int k = 0; k < 5; ++k)
    d.push_back(Text("StaticText" + std::to_string(k + 1), -1, Place(44, BoardTops[k], 30, 52), bingo::Letters[static_cast<size_t>(k)],
                     HelveticaNeue, 30, Blue, 136 + k, {{"LockLeft", true}, {"LockTop", true}}));
  // The 1000 period is the one-second delay before BloomTimer_Action grows the window to the
  // screen.
  d.push_back({Kind<fw::Timer>, "BloomTimer", -1, {{"Mode", 1}, {"Period", 1000}},
               Bind<&fw::Timer::Action, &Window1::BloomTimer_Action>});
  d.push_back(Text("StaticText13", -1, Place(68, 321, 149, 30), "Numbers Called", HelveticaNeue, 16, Black, 275,
                   {{"Transparent", true}}));
  // Event_Open records the design size through RubberViews1 and Event_Resized scales every control
  // from it.
  d.push_back({Kind<fw::RubberViews>, "RubberViews1", -1,
               Join(Place(20, 513, 20, 20),
                    {{"LockLeft", true}, {"LockTop", true}, {"UseFocusRing", false}, {"HasBackColor", false},
                     {"BackColor", White}, {"AcceptFocus", false}, {"AcceptTabs", true}, {"EraseBackground", true},
                     {"TabIndex", 277}})});
  return d;
}

}  // namespace

// Runs before the controls are built.
void Window1::Layout() {
  // The application's menu bar, which the application object was given at start-up.
  SetMenuBar(fw::Application::Running().GetMenuBar());
  // The title bar shows no title; the design size is also the smallest.
  Apply(windowdesign::Settings(
      {.title = "", .width = 800, .height = 552, .minWidth = 800, .minHeight = 552, .resizeable = true}));
}

// Builds the controls in Design() order. Each name there must match an accessor for that control
// to be found later.
void Window1::CreateControls() { fw::BuildControls(*this, Design()); }
