// A filled rectangle with a border. It takes no mouse presses: they reach what lies beneath.
#pragma once
#include "framework/Color.h"
#include "framework/Control.h"

namespace fw {

class Rectangle : public Control {
 public:
  explicit Rectangle(Window& owner);

  Color FillColor() const { return fill_; }
  void SetFillColor(Color color);
  int BorderWidth() const { return borderWidth_; }
  Color TopLeftColor() const { return topLeft_; }
  Color BottomRightColor() const { return bottomRight_; }

 protected:
  bool SetProperty(const std::string& name, const Value& value) override;

 private:
  friend class RectangleWidget;
  Color fill_ = RGB(255, 255, 255);
  int borderWidth_ = 1;
  Color topLeft_, bottomRight_;
};

}  // namespace fw
