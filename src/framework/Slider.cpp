#include "framework/Slider.h"

#include <QSignalBlocker>
#include <QSlider>

#include "framework/Dispatch.h"
#include "framework/Window.h"

namespace fw {

Slider::Slider(Window& owner) : Control(owner), slider_(new QSlider(Qt::Horizontal, owner.Content())) {
  SetWidget(slider_);
  QObject::connect(slider_, &QSlider::valueChanged, slider_, [this](int value) {
    value_ = value;
    Raise();
  });
}

void Slider::Raise() {
  Dispatch([this] {
    if (ValueChanged) ValueChanged(*this);
  });
}

void Slider::SetValue(int value) {
  SetThumb(value);
  Raise();
}

// Moves the thumb without the toolkit's change signal: the caller decides whether to raise the
// event. A value outside the range is held at the nearer end, as the slider shows it.
void Slider::SetThumb(int value) {
  const QSignalBlocker quiet(slider_);
  slider_->setValue(value);
  value_ = slider_->value();
}

int Slider::Minimum() const { return slider_->minimum(); }
int Slider::Maximum() const { return slider_->maximum(); }
void Slider::SetMinimum(int minimum) {
  slider_->setMinimum(minimum);
  value_ = slider_->value();
}
void Slider::SetMaximum(int maximum) {
  slider_->setMaximum(maximum);
  value_ = slider_->value();
}

bool Slider::SetProperty(const std::string& name, const fw::Value& value) {
  if (name == "Minimum") SetMinimum(AsInt(value, name));
  else if (name == "Maximum") SetMaximum(AsInt(value, name));
  else if (name == "Value") {
    // A design value sets the thumb without an event: handlers are bound after the design.
    SetThumb(AsInt(value, name));
  } else if (name == "LineStep") slider_->setSingleStep(AsInt(value, name));
  else if (name == "PageStep") slider_->setPageStep(AsInt(value, name));
  else if (name == "LiveScroll") slider_->setTracking(AsBool(value, name));
  else if (name == "TickStyle") slider_->setTickPosition(AsInt(value, name) == 0 ? QSlider::NoTicks : QSlider::TicksBelow);
  else return Control::SetProperty(name, value);
  return true;
}

}  // namespace fw
