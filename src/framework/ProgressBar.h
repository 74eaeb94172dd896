// A progress bar. Maximum 0 shows activity without progress (a busy bar).
#pragma once
#include "framework/Control.h"

class QProgressBar;

namespace fw {

class ProgressBar : public Control {
 public:
  explicit ProgressBar(Window& owner);

  int Maximum() const { return maximum_; }
  void SetMaximum(int maximum);
  void SetValue(int value);

 protected:
  bool SetProperty(const std::string& name, const fw::Value& value) override;

 private:
  QProgressBar* bar_;
  int maximum_ = 100;
  int value_ = 0;
};

}  // namespace fw
