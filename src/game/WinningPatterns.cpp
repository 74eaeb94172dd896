// The winning-pattern grid: named patterns from the chooser, and cells toggled by mouse.
#include "game/Patterns.h"
#include "game/Window1.h"

namespace {
constexpr fw::Color Black = fw::RGB(0, 0, 0);
constexpr fw::Color White = fw::RGB(255, 255, 255);
}  // namespace

void Window1::clearSpots() {
  for (int i = 0; i <= 24; ++i) Spot(i).SetFillColor(White);
}

void Window1::fillSpots() {
  for (int i = 0; i <= 24; ++i) Spot(i).SetFillColor(Black);
}

void Window1::setPattern() {}

void Window1::ComboBox1_TextChanged(fw::ComboBox&) {}

bool Window1::Cover_MouseDown(fw::Canvas&, int, int) { return true; }
