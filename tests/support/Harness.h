// Test helpers: the framework's seams answered by the test, the program started as the real
// start-up does, and real input events sent to real widgets.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "framework/Seams.h"

class QMessageBox;
class QWidget;
class Window1;

namespace fw {
class PushButton;
class Control;
}  // namespace fw

namespace harness {

struct Recorded {
  std::vector<std::string> spoken;
  // Each dialog as the program asked for it, with the message and explanation read back from
  // the real box that showed them.
  std::vector<fw::MessageRequest> dialogs;
  // Called with each real box while it is up, before it is answered.
  std::function<void(QMessageBox&)> onBox;
  std::deque<int> answers;  // button index per dialog, in order; the default button when empty
  std::vector<std::string> urls;
  int beeps = 0;
};

// What the seams saw; cleared by InstallQuietSeams.
Recorded& Seen();

// Speech, dialogs, the browser and the beep are recorded instead of reaching a person; every
// other seam is emptied, so the framework does the real thing until a test sets it.
void InstallQuietSeams();

// Start-up as the program runs it, short of the event loop: the application object, its menu
// bar and bindings, then the Open event, which opens the main window.
Window1& StartProgram();

// The folder where the program keeps its preferences in this test.
std::string PreferencesFolder();

// Leaves the program no runtime folder: XDG_RUNTIME_DIR and the temporary folder (where the
// fallback would be made) point into the preferences folder, too deep for a socket's address.
// The fixture's tear-down sets both back.
void NoRuntimeFolder();

// Runs the event loop for the given time, so that timers can fire.
void Wait(int milliseconds);
// Handles pending events without waiting.
void Settle();

// A real mouse click on a button, a real press at (x, y) inside a widget.
void Click(fw::PushButton& button);
void PressAt(QWidget* widget, int x, int y);

}  // namespace harness
