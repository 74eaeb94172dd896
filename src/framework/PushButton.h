// A push button with an Action event. In its window the default button answers the Return key
// and the cancel button the Escape key; one button may be both.
#pragma once
#include <functional>
#include <string>

#include "framework/Control.h"

class QPushButton;

namespace fw {

class PushButton : public Control {
 public:
  explicit PushButton(Window& owner);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool isCancel) { cancel_ = isCancel; }

  // Presses the button as a click would.
  void Push();

  std::function<void(PushButton&)> Action;

 protected:
  bool SetProperty(const std::string& name, const Value& value) override;

 private:
  QPushButton* button_;
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
};

}  // namespace fw
