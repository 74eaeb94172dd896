#include "windows/Design.h"

#include <string>

#include "framework/Label.h"
#include "framework/TextArea.h"
#include "framework/Window.h"

namespace design {

fw::Props Place(int left, int top, int width, int height) {
  return {{"Left", left}, {"Top", top}, {"Width", width}, {"Height", height}};
}

fw::Props FixedWindow(const char* title, int width, int height, bool minimizeButton) {
  return {{"Width", width},         {"Height", height},           {"MinWidth", 64},
          {"MinHeight", 64},        {"MaxWidth", 32000},          {"MaxHeight", 32000},
          {"Placement", 0},         {"Title", std::string(title)}, {"Visible", true},
          {"Resizeable", false},    {"LiveResize", false},        {"CloseButton", true},
          {"MinimizeButton", minimizeButton}, {"MaximizeButton", false}, {"FullScreen", false},
          {"MenuBarVisible", true}, {"HasBackColor", false},      {"BackColor", fw::RGB(255, 255, 255)},
          {"Composite", false}};
}

void RaiseOpenEvents(fw::Window& window) {
  for (int i = 0; i < window.ControlCount(); ++i) {
    fw::Control& control = window.ControlAt(i);
    if (auto* label = dynamic_cast<fw::Label*>(&control)) label->RaiseOpen();
    else if (auto* text = dynamic_cast<fw::TextArea*>(&control)) text->RaiseOpen();
  }
}

}  // namespace design
