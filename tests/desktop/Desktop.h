// What the desktop tests share: windows as the X server has them, where the window manager put
// them, and the program started on that desktop.
#pragma once
#include <ostream>

#include "framework/Screen.h"
#include "framework/Window.h"

class QWidget;
class Window1;

namespace fw {
void PrintTo(const Rect& r, std::ostream* out);
}  // namespace fw

namespace desktop {

// The X server and the window manager answer in their own time, which on a machine busy with
// other tests (or a sanitizer build) can be many seconds; waiting longer costs only a failure.
constexpr int Patience = 30000;

// The frame around a top-level window as the X server has it: the outermost of the frame
// windows that the manager reparents the program's window into.
fw::Rect FrameOnTheServer(QWidget& window);
// The program's own window on the server: below the title bar, the menu bar and the content.
fw::Rect ClientOnTheServer(QWidget& window);
// The title bar: the frame's part above the program's own window, between the side borders.
fw::Rect TitleBarOnTheServer(QWidget& window);

// The main screen's available area, as the program sees it.
fw::Rect Available();
// Whether the rectangle lies wholly inside the other.
bool Inside(const fw::Rect& inner, const fw::Rect& outer);
// Whether the rectangles share any point.
bool Overlap(const fw::Rect& a, const fw::Rect& b);

// The window framed by the manager, borders and all.
void WaitUntilFramed(fw::Window& window);

// The program started and its main window framed; with grow false, it keeps its design size.
Window1& StartFramed(bool grow);

}  // namespace desktop
