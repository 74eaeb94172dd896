/*
 * Turns a Shape into the property list a window is applied with. Only title, sizes, minimum sizes,
 * frame, resizing and the minimize button vary; every other setting is the same for all windows.
 */
#include "shared/WindowDesign.h"

#include "framework/Color.h"

namespace windowdesign {

// Shape's minimums default to 64, so a caller that sets only width and height still gets 64 by 64
// limits.
fw::Props Settings(const Shape& shape) {
  return {{"Width", shape.width},         {"Height", shape.height},       {"MinWidth", shape.minWidth},
          {"MinHeight", shape.minHeight}, {"MaxWidth", 32000},            {"MaxHeight", 32000},
          {"Placement", 0},               {"Frame", shape.frame},         {"Title", shape.title},
          {"Visible", true},              {"Resizeable", shape.resizeable}, {"LiveResize", false},
          {"CloseButton", true},          {"MinimizeButton", shape.minimizeButton},
          {"MaximizeButton", false},      {"FullScreen", false},          {"MenuBarVisible", true},
          {"HasBackColor", false},        {"BackColor", fw::colors::White}, {"Composite", false},
          {"MacProcID", 0}};
}

}  // namespace windowdesign
