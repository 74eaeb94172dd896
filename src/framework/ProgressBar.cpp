/*
 * Keeps the maximum and value in fields and passes each change to a toolkit progress bar that
 * shows no text; a negative maximum is clamped to 0.
 */
#include "framework/ProgressBar.h"

#include <QProgressBar>

#include "framework/Window.h"

namespace fw {

ProgressBar::ProgressBar(Window& owner) : Control(owner), bar_(new QProgressBar(owner.Content())) {
  bar_->setTextVisible(false);
  SetWidget(bar_);
  SetMaximum(maximum_);
}

void ProgressBar::SetMaximum(int maximum) {
  maximum_ = maximum;
  // A range of 0 to 0 is the toolkit's busy indicator.
  bar_->setRange(0, std::max(0, maximum));
  // The value is set again after the range changes, since the bar may have reset it when it fell
  // outside the new range.
  bar_->setValue(value_);
}

void ProgressBar::SetValue(int value) {
  value_ = value;
  bar_->setValue(value);
}

bool ProgressBar::SetProperty(const std::string& name, const fw::Value& value) {
  if (name == "Maximum") SetMaximum(AsInt(value, name));
  else if (name == "Value") SetValue(AsInt(value, name));
  else return Control::SetProperty(name, value);
  return true;
}

}  // namespace fw
