// A static text.
#pragma once
#include <functional>
#include <string>

#include "framework/Color.h"
#include "framework/Control.h"

class QLabel;

namespace fw {

class Label : public Control {
 public:
  explicit Label(Window& owner);

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  Color TextColor() const { return textColor_; }
  void SetTextColor(Color color);
  int TextAlign() const { return textAlign_; }  // 0 left, 1 centred, 2 right
  void SetTextAlign(int align);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  // Raised once the window has made all its controls, before the window's own Open.
  std::function<void(Label&)> Open;
  void RaiseOpen() override;

 protected:
  bool SetProperty(const std::string& name, const Value& value) override;

 private:
  QLabel* label_;
  std::string text_;
  Color textColor_;
  int textAlign_ = 0;
  bool transparent_ = false;
};

}  // namespace fw
