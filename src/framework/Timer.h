// A timer placed on a window. Mode 0 is off, 1 fires once (then Mode is 0), 2 repeats.
#pragma once
#include <functional>

#include "framework/Control.h"

class QTimer;

namespace fw {

class Timer : public Control {
 public:
  explicit Timer(Window& owner);
  ~Timer() override;

  int Mode() const { return mode_; }
  // Switching a running timer to the mode it has already keeps its current period running.
  void SetMode(int mode);
  int Period() const { return period_; }
  // A new period on a running timer starts counting anew.
  void SetPeriod(int milliseconds);

  std::function<void(Timer&)> Action;

 protected:
  bool SetProperty(const std::string& name, const Value& value) override;

 private:
  void Fire();
  QTimer* timer_;
  int mode_ = 0;
  int period_ = 1000;
};

}  // namespace fw
