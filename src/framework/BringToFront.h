// What a later start asks of the running copy: what it shows comes to the person.
#pragma once

namespace fw {

class Window;

// Brings what the program shows the person to the desktop they are on, in front and active: the
// main window when it is shown (restored when minimised; nullptr for none), and over it the
// dialog that waits for an answer, if one does, even where no main window is shown yet. A main
// window not shown yet is left to show itself. Gives whether a dialog waits for an answer.
bool BringToFront(Window* main);

}  // namespace fw
