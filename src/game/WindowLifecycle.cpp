// The main window's life: open, grow to the screen, rescale on resize, close.
#include "framework/Application.h"
#include "framework/Screen.h"
#include "game/Window1.h"

void Window1::Event_Open() {
  Window1& window = Window1::Instance();
  // The present size becomes the design size that every later resize scales from.
  RubberViews1().Init(window, 0, 0);
  RubberViews1().CenterWindow();
  BloomTimer().SetMode(1);
  Initialize();
  getPlist();
  window.Refresh(true);
}

// One second after opening, the whole frame, title bar and every border a window manager
// draws included, fills the main screen's available area.
void Window1::BloomTimer_Action(fw::Timer&) {
  Maximize();
  const fw::FrameMargins frame = fw::MarginsOf(*this);  // its top is the title bar's height
  const fw::ScreenArea screen = fw::Screen(0);
  SetTop(screen.AvailableTop + frame.Top);
  SetLeft(screen.AvailableLeft + frame.Left);
  SetWidth(screen.AvailableWidth - frame.Left - frame.Right);
  SetHeight(screen.AvailableHeight - frame.Top - frame.Bottom);
}

void Window1::Event_Resized() {
  Window1& window = Window1::Instance();
  RubberViews1().SizAll(window, false, false);
  // The three game buttons share Pause/Continue's width, and Clear Game sits at its right edge.
  StartGame().SetWidth(PauseContinue().Width());
  ClearGame().SetWidth(PauseContinue().Width());
  ClearGame().SetTop(StartGame().Top() + 14);
  ClearGame().SetLeft(PauseContinue().Left() + PauseContinue().Width());
  window.Refresh(true);
}

void Window1::Event_Close() {
  savePlist();
  fw::Application::Running().Quit(0);
}
