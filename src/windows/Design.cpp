/*
 * Fixed windows pass through to the shared settings, so resizing stays off and the minimum sizes
 * stay at 64.
 */
#include "windows/Design.h"

#include "shared/WindowDesign.h"

namespace design {

fw::Props FixedWindow(const char* title, int width, int height, bool minimizeButton, int frame) {
  return windowdesign::Settings(
      {.title = title, .width = width, .height = height, .minimizeButton = minimizeButton, .frame = frame});
}

}  // namespace design
