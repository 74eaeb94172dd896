/*
 * Wraps a toolkit push button whose clicks, from the mouse or from Push, reach Action through
 * Dispatch.
 */
#include "framework/PushButton.h"

#include <QPushButton>

#include "framework/Dispatch.h"
#include "framework/private/QtConvert.h"
#include "framework/Window.h"

namespace fw {

PushButton::PushButton(Window& owner) : Control(owner), button_(new QPushButton(owner.Content())) {
  SetWidget(button_);
  // Action is checked when the dispatched call runs, not at connection time, so a handler assigned
  // after construction still fires.
  QObject::connect(button_, &QPushButton::clicked, button_, [this] {
    Dispatch([this] {
      if (Action) Action(*this);
    });
  });
}

void PushButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  button_->setText(ToQt(caption));
}

void PushButton::SetDefault(bool isDefault) {
  default_ = isDefault;
  button_->setDefault(isDefault);
}

void PushButton::Push() {
  // A hidden or disabled button ignores Push, so Action never runs for it.
  if (Visible() && Enabled()) button_->click();
}

bool PushButton::SetProperty(const std::string& name, const Value& value) {
  if (name == "Caption") SetCaption(AsString(value, name));
  else if (name == "Default") SetDefault(AsBool(value, name));
  else if (name == "Cancel") SetCancel(AsBool(value, name));
  else return Control::SetProperty(name, value);
  return true;
}

}  // namespace fw
