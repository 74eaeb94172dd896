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

// The screen that holds most of the window, as Screen gives it.
ScreenArea ScreenOf(const Window& window);

// Moves the window's content to (left, top) where its frame then lies inside the area's
// available part, but for the thin borders a window manager draws at its sides (at left 0 the
// left border lies past the screen's edge, as it always has). Otherwise the window moves
// the least distance that brings its whole frame inside. A frame larger than the available part
// is first made smaller to fit, below the window's minimum size if need be, so that a small
// screen or a large scale still shows all of it. It never passes through a place that does not
// fit, so a window manager has nothing to push back on screen meanwhile. Before the window
// manager has framed the window, the placement runs again once it has, unless the whole frame
// then lies inside already.
void MoveKeepingInside(Window& window, int left, int top, const ScreenArea& area);

// The start of a frame of the given size, moved as little as needed into [start, start + room);
// a frame larger than the room starts where the room does. One axis at a time.
int Fitted(int frameStart, int frameSize, int start, int room);

// Centres the window's frame over the other window's frame, then moves it the least distance
// that brings its frame inside the area's available part; a frame larger than that part keeps
// its size, with its title bar at the part's top-left corner. Before the window manager has
// framed the window, the placement runs again once it has.
void CentreOver(Window& window, const Window& other, const ScreenArea& area);

}  // namespace fw
