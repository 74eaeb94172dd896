// A window of the program described for PlainWindow, and that description written as C++ source:
// how the re-layout benchmark copies the live main window, and how plain_window_design generates
// the plain_window program's copy of it when the benchmarks are built.
#pragma once
#include <ostream>

#include "PlainWindow.h"

namespace fw {
class Window;
}

namespace plain {

// The window as it is now: its frame, every control (a widget of the kind it shows, or a timer),
// its menu bar.
Window Describe(const fw::Window& window);

// C++ source defining plain::MainWindow() to return design.
void WriteSource(const Window& design, std::ostream& out);

}  // namespace plain
