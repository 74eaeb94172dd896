// The main window's life: open, grow to the screen, rescale on resize, close.
#include "game/Window1.h"

void Window1::Event_Open() {
  Initialize();
  getPlist();
  Refresh(true);
}

void Window1::BloomTimer_Action(fw::Timer&) {}

void Window1::Event_Resized() {}

void Window1::Event_Close() {}
