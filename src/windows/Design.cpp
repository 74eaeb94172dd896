#include "windows/Design.h"

#include <string>


namespace design {

fw::Props FixedWindow(const char* title, int width, int height, bool minimizeButton, int frame) {
  return {{"Width", width},         {"Height", height},           {"MinWidth", 64},
          {"MinHeight", 64},        {"MaxWidth", 32000},          {"MaxHeight", 32000},
          {"Placement", 0},         {"Frame", frame},         {"Title", std::string(title)}, {"Visible", true},
          {"Resizeable", false},    {"LiveResize", false},        {"CloseButton", true},
          {"MinimizeButton", minimizeButton}, {"MaximizeButton", false}, {"FullScreen", false},
          {"MenuBarVisible", true}, {"HasBackColor", false},      {"BackColor", fw::RGB(255, 255, 255)},
          {"Composite", false}};
}

}  // namespace design
