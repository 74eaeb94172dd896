// The screens' geometry, in the same units as window positions.
#pragma once

namespace fw {

struct ScreenArea {
  int AvailableLeft = 0, AvailableTop = 0, AvailableWidth = 0, AvailableHeight = 0;
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

// Screen 0 is the main screen.
ScreenArea Screen(int index);

}  // namespace fw
