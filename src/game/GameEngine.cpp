// Calling one 75-ball game: the reset, the call of the next number, the game buttons, the
// calling timer and the speed slider. The game's state lives in Module1 and in the controls.
#include <string>

#include "framework/Errors.h"
#include "framework/Int32.h"
#include "framework/MsgBox.h"
#include "framework/Random.h"
#include "framework/Screen.h"
#include "framework/Speech.h"
#include "framework/Text.h"
#include "game/CallingSpeed.h"
#include "game/Module1.h"
#include "game/Window1.h"
#include "shared/BingoLetters.h"

namespace {

// Grey for a number not yet called; Initialize resets every digit to it, and GetNumber gives a
// called digit the scheme colour Module1::C instead.
constexpr fw::Color Uncalled = fw::RGB(100, 100, 100);

// The shared draw order in Module1::NumberSet; Need throws a NilObjectException naming "the draw
// order" when there is none.
std::vector<int>& Draw() { return fw::Need(Module1::NumberSet.get(), "the draw order"); }

}  // namespace

void Window1::Initialize() {
  // Top 43, left 0. A grown window would reach below the screen there: it is placed wholly
  // inside the available area instead, so one that filled it still fills it.
  fw::MoveKeepingInside(*this, 0, 43, fw::Screen(0));
  std::vector<int>& draw = Draw();
  // Slots 0 to 74 stand for numbers 1 to 75; at throws if the draw order holds fewer than 75
  // entries.
  for (int i = 0; i <= 74; ++i) {
    draw.at(static_cast<size_t>(i)) = i;
    Digit(i).SetTextColor(Uncalled);
    Digit(i).SetBold(false);
  }
  fw::Shuffle(draw);
  // Plays counts the numbers left, and GetNumber reads draw[Plays - 1], so calls walk the shuffled
  // list from its end: draw[74] first, draw[0] last.
  Module1::Plays = 75;
  Module1::Balls = 0;
  NoBalls().SetText("0");
  StartGame().SetEnabled(true);
  StartGame().SetDefault(true);
  PauseContinue().SetCaption("");
  ClearGame().SetVisible(false);
  ThisCall().SetText("Ready");
  clearSpots();
  Dummy().SetFocus();
  UpdateFont();
  Refresh(true);
}

void Window1::GetNumber() {
  // Balls counts the calls shown and stops at 75.
  if (Module1::Balls < 75) {
    Module1::Balls = Module1::Balls + 1;
    NoBalls().SetText(fw::Str(Module1::Balls));
    NoBalls().Refresh(true);
  }
  std::vector<int>& draw = Draw();
  if (Module1::Plays < 1 || Module1::Plays > static_cast<int>(draw.size()))
    throw fw::OutOfBoundsException("no number left to draw");
  // v is 0-based: v = 11 calls number 12, and its letter comes from v.
  int v = draw[static_cast<size_t>(Module1::Plays - 1)];
  std::string letter = bingo::LetterOf(v);
  Module1::MyNumber = v + 1;
  ThisCall().SetText(letter + " " + fw::Str(Module1::MyNumber));
  ThisCall().Refresh(true);
  Digit(v).SetTextColor(Module1::C);
  Digit(v).SetBold(true);
  Digit(v).Refresh(true);

  // The spoken text gives the number whole, then its letter and digits: for letter L, v = 11 makes
  // "L-12. L1,2", and v = 6 makes "L-7. L,7".
  std::string n = fw::Str(v + 1);
  std::string tens, units;
  if (fw::Len(n) == 2) {
    tens = fw::Left(n, 1);
    units = fw::Right(n, 1);
  } else {
    units = n;
  }
  Module1::String1 = letter + "-" + n + ". " + letter + tens + "," + units;
  if (Module1::SoundFlag) fw::Speak(Module1::String1, false);

  Refresh(true);
  Module1::Plays = Module1::Plays - 1;
  // The 75th call ends the game: calling stops, Pause is disabled and Clear becomes the default
  // button.
  if (NoBalls().Text() == "75") {
    Timer1().SetMode(0);
    PauseContinue().SetEnabled(false);
    ClearGame().SetEnabled(true);
    ClearGame().SetDefault(true);
  }
}

void Window1::StartGame_Action(fw::PushButton&) {
  Timer1().SetMode(2);
  StartGame().SetEnabled(false);
  StartGame().SetDefault(false);
  PauseContinue().SetCaption("Pause");
  PauseContinue().SetVisible(true);
  ClearGame().SetDefault(false);
  PauseContinue().SetDefault(true);
  PauseContinue().SetEnabled(true);
  ClearGame().SetEnabled(true);
  ClearGame().SetVisible(true);
  PauseContinue().Refresh(true);
  ComboBox1().SetEnabled(false);
  NoBalls().SetText(fw::Str(Module1::Balls));
  NoBalls().Refresh(true);
  // The first number is called at once; the timer calls the rest.
  GetNumber();
}

void Window1::PauseContinue_Action(fw::PushButton&) {
  // The caption holds the paused state. Continue calls a number at once rather than after a full
  // period.
  if (PauseContinue().Caption() == "Pause") {
    PauseContinue().SetCaption("Continue");
    ComboBox1().SetEnabled(true);
    Timer1().SetMode(0);
  } else {
    PauseContinue().SetCaption("Pause");
    ComboBox1().SetEnabled(false);
    Timer1().SetMode(2);
    GetNumber();
  }
  PauseContinue().SetDefault(true);
}

void Window1::ClearGame_Action(fw::PushButton&) {
  // OK and Cancel with the caution icon; Cancel is the default.
  constexpr int Ask = fw::msgbox::OKCancelButtons + fw::msgbox::CautionIcon + fw::msgbox::SecondButtonDefault;
  // Anything but OK leaves the game running as it is.
  if (fw::MsgBox("Are you sure that you want to clear the game?", Ask, "") != fw::msgbox::OKPressed) return;
  Timer1().SetMode(0);
  Initialize();
  PauseContinue().SetVisible(false);
  ClearGame().SetEnabled(false);
  StartGame().SetEnabled(true);
  StartGame().SetDefault(true);
  ComboBox1().SetText("(None)");
  ComboBox1().SetEnabled(true);
}

void Window1::Timer1_Action(fw::Timer&) { GetNumber(); }

void Window1::Slider1_ValueChanged(fw::Slider&) {
  int v = Slider1().Value();
  Timer1().SetPeriod(callingspeed::PeriodOf(v));
  // The label follows the period: value 1000 gives d = 0 and y = 50, so it shows 30 seconds; value
  // 26000 gives d = 2500 and y = 300, so it shows 5 seconds, matching PeriodOf at both ends.
  int d = fw::ToInt32(fw::Int32Sub(v, callingspeed::SliderMinimum) / 10.0);
  int y = fw::ToInt32(d / 10.0 + 50);
  Speed().SetText(fw::Str(35 - y / 10.0) + " Sec");
  Speed().Refresh(true);
}
