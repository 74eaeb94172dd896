// The window-scaling kit: records every control's design place, size and text size, and
// rescales them all in proportion whenever the window changes size.
#pragma once
#include <vector>

#include "framework/Control.h"

namespace fw {

class Window;

class RubberViews : public Control {
 public:
  explicit RubberViews(Window& owner);

  // With both sizes 0 the window's present content size becomes the design size. Records the
  // design bounds and text size of every control that exists now.
  void Init(Window& window, int designWidth, int designHeight);
  // Centres the window's frame on the main screen's available area.
  void CenterWindow();
  // Sets every recorded control from its design values: left and width by the width ratio, top
  // and height by the height ratio, text size by the ratio of width plus height. At the design
  // size every control gets exactly its design values back. The kit keeps no aspect ratios and
  // resizes every content, so both options are ignored (the main window passes false).
  void SizAll(Window& window, bool keepRatios, bool noContentResize);

 private:
  struct Design {
    Control* control;
    int left, top, width, height;
    double textSize;   // as designed; 0 is the standard size
    double scaleBase;  // the size that scales: the standard size in pixels where textSize is 0
  };
  Window* window_ = nullptr;
  int designWidth_ = 0, designHeight_ = 0;
  std::vector<Design> designs_;
};

}  // namespace fw
