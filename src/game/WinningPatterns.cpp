// The winning-pattern grid: named patterns from the chooser, and cells toggled by mouse.
#include "framework/Text.h"
#include "game/Patterns.h"
#include "game/Window1.h"

using fw::colors::Black;
using fw::colors::White;

void Window1::clearSpots() {
  for (int i = 0; i <= 24; ++i) Spot(i).SetFillColor(White);
}

void Window1::fillSpots() {
  for (int i = 0; i <= 24; ++i) Spot(i).SetFillColor(Black);
}

void Window1::setPattern() {
  const std::string text = ComboBox1().Text();
  for (const patterns::Pattern& pattern : patterns::Table()) {
    if (pattern.name != text) continue;
    if (pattern.startBlack)
      fillSpots();
    else
      clearSpots();
    const fw::Color turned = pattern.startBlack ? White : Black;
    for (int cell : pattern.turned) Spot(cell).SetFillColor(turned);
    return;
  }
  // A text that names no pattern (an edit) leaves the grid as it is.
}

void Window1::ComboBox1_TextChanged(fw::ComboBox&) {
  Dummy().SetFocus();
  setPattern();
}

// The grid is cut into five strips each way, each a whole number of units wide: the step is cut
// toward zero as it accumulates, so the strips fit at every window size and the cells are
// numbered row by row as the hit test walks them.
bool Window1::Cover_MouseDown(fw::Canvas&, int x, int y) {
  const int h = fw::ToInt32(Cover().Height() * 0.2 + 1);
  const int w = fw::ToInt32(Cover().Width() * 0.2 + 1);
  if (!ComboBox1().Enabled()) return true;
  int i = 0;
  for (int top = 0; top <= Cover().Height() * 0.8; top = fw::ToInt32(top + Cover().Height() * 0.2)) {
    for (int left = 0; left <= Cover().Width() * 0.8; left = fw::ToInt32(left + Cover().Width() * 0.2)) {
      if (left < x && x < left + w && top < y && y < top + h) {
        Spot(i).SetFillColor(Spot(i).FillColor() == Black ? White : Black);
        return true;
      }
      i = i + 1;
    }
  }
  return true;
}
