#include "framework/RubberViews.h"

#include <QWidget>

#include "framework/Window.h"

namespace fw {

RubberViews::RubberViews(Window& owner) : Control(owner) {
  auto* widget = new QWidget(owner.Content());
  widget->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetWidget(widget);
}

void RubberViews::Init(Window& window, int designWidth, int designHeight) {
  window_ = &window;
  designWidth_ = designWidth > 0 ? designWidth : window.Width();
  designHeight_ = designHeight > 0 ? designHeight : window.Height();
  designs_.clear();
  for (int i = 0; i < window.ControlCount(); ++i) {
    Control& c = window.ControlAt(i);
    designs_.push_back(Design{&c, c.Left(), c.Top(), c.Width(), c.Height(), c.TextSize()});
  }
}

void RubberViews::CenterWindow() {}

void RubberViews::SizAll(Window&, bool, bool) {}

}  // namespace fw
