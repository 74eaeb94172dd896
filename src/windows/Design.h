// What the secondary windows share in their design: the settings of a window of fixed size, and
// closing a window only when it is open.
#pragma once
#include "framework/Props.h"
#include "framework/Window.h"

namespace design {

// The settings of a window of fixed size; frame 0 is a document window, 1 a movable dialog's.
fw::Props FixedWindow(const char* title, int width, int height, bool minimizeButton, int frame = 0);

// Closes the live window of the class, if there is one; never builds one only to close it.
template <class W>
void CloseIfOpen() {
  if (W* live = fw::LiveInstance<W>()) live->Close();
}

}  // namespace design
