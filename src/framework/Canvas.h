// A surface that paints nothing of its own and reports mouse presses, relative to itself.
#pragma once
#include <functional>

#include "framework/Control.h"

namespace fw {

class Canvas : public Control {
 public:
  explicit Canvas(Window& owner);

  // X and Y of the press from the canvas's top-left corner; true when the press was handled.
  std::function<bool(Canvas&, int x, int y)> MouseDown;

 protected:
  bool SetProperty(const std::string& name, const Value& value) override;

 private:
  friend class CanvasWidget;
};

}  // namespace fw
