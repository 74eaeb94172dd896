// The screens' geometry, in the same units as window positions, and fitting a window's whole
// frame into a screen's available area.
#pragma once

namespace fw {

class Window;

struct ScreenArea {
  int AvailableLeft = 0, AvailableTop = 0, AvailableWidth = 0, AvailableHeight = 0;
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

// Screen 0 is the main screen.
ScreenArea Screen(int index);

// How far a window's frame reaches beyond its content area on each side: above, the title bar
// and any menu bar; elsewhere the borders a window manager draws. All 0 while the window has
// no frame yet.
struct FrameMargins {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
FrameMargins MarginsOf(const Window& window);

// Moves the window's content to (left, top). Where its frame would then reach past the area's
// right or bottom edge, the window goes instead to the place nearest to that one where its
// whole frame lies inside the area's available part, and is made smaller only where its frame
// is larger than that part. It never passes through the place that does not fit, so a window
// manager has nothing to push back on screen meanwhile.
void MoveKeepingInside(Window& window, int left, int top, const ScreenArea& area);

}  // namespace fw
