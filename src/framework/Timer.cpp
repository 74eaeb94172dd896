/*
 * Wraps a toolkit timer that is parented to the window's content widget. Every timeout goes
 * through Fire, which sets a one-shot timer's Mode back to 0 before it dispatches Action, so
 * Action already sees Mode 0.
 */
#include "framework/Timer.h"

#include <QTimer>
#include <QWidget>

#include "framework/Dispatch.h"
#include "framework/Window.h"

namespace fw {

Timer::Timer(Window& owner) : Control(owner), timer_(new QTimer(owner.Content())) {
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Fire(); });
}

Timer::~Timer() { timer_->stop(); }

void Timer::Fire() {
  if (mode_ == 1) SetMode(0);
  Dispatch([this] {
    if (Action) Action(*this);
  });
}

void Timer::SetMode(int mode) {
  bool wasRunning = timer_->isActive();
  int previous = mode_;
  mode_ = mode;
  if (mode == 0) {
    timer_->stop();
    return;
  }
  timer_->setSingleShot(mode == 1);
  // It restarts only when the mode changes or the timer is idle: setting Mode 2 again on a running
  // repeating timer leaves its count going.
  if (!(wasRunning && previous == mode)) timer_->start(period_);
}

void Timer::SetPeriod(int milliseconds) {
  period_ = milliseconds;
  if (timer_->isActive())
    timer_->start(period_);
  else
    timer_->setInterval(period_);
}

bool Timer::SetProperty(const std::string& name, const Value& value) {
  if (name == "Mode") SetMode(AsInt(value, name));
  else if (name == "Period") SetPeriod(AsInt(value, name));
  else return Control::SetProperty(name, value);
  return true;
}

}  // namespace fw
