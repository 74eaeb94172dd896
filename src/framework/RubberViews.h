// The window-scaling kit: records every control's design place, size and text size, and
// rescales them all in proportion whenever the window changes size.
#pragma once
#include <vector>

#include "framework/Control.h"

namespace fw {

class RubberViews : public Control {
 public:
  explicit RubberViews(Window& owner);

  // With both sizes 0 the window's present content size becomes the design size. Records the
  // design bounds and text size of every control that exists now.
  void Init(Window& window, int designWidth, int designHeight);
  // Centres the window on the main screen.
  void CenterWindow();
  // Sets every recorded control from its design values: left and width by the width ratio, top
  // and height by the height ratio, text size by the ratio of width plus height.
  void SizAll(Window& window, bool keepRatios, bool noContentResize);

 private:
  struct Design {
    Control* control;
    int left, top, width, height;
    double textSize;
  };
  Window* window_ = nullptr;
  int designWidth_ = 0, designHeight_ = 0;
  std::vector<Design> designs_;
};

}  // namespace fw
