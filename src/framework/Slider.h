// A horizontal slider. ValueChanged follows every change of Value, also one made in code,
// also a set to the value it already has, so that what depends on it is always in step.
#pragma once
#include <functional>

#include "framework/Control.h"

class QSlider;

namespace fw {

class Slider : public Control {
 public:
  explicit Slider(Window& owner);

  int Value() const { return value_; }
  void SetValue(int value);
  int Minimum() const;
  int Maximum() const;
  void SetMinimum(int minimum);
  void SetMaximum(int maximum);

  std::function<void(Slider&)> ValueChanged;

 protected:
  bool SetProperty(const std::string& name, const fw::Value& value) override;

 private:
  void Raise();
  void SetThumb(int value);
  QSlider* slider_;
  int value_ = 0;
};

}  // namespace fw
