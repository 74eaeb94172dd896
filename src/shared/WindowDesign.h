// The one list of settings every window of the program is designed with: size and limits,
// frame kind, title and buttons. What tells the windows apart is a parameter here; the rest of
// the list is alike for all of them.
#pragma once
#include <string>

#include "framework/Props.h"

namespace windowdesign {

struct Shape {
  std::string title{};
  int width = 0;
  int height = 0;
  int minWidth = 64;
  int minHeight = 64;
  bool resizeable = false;
  bool minimizeButton = true;
  int frame = 0;  // 0 a document window, 1 a movable modal dialog
};

fw::Props Settings(const Shape& shape);

}  // namespace windowdesign
