/*
 * Records each control's design bounds and text size for one window, then rescales them from those
 * records whenever SizAll runs for that window. Init must come before SizAll or CenterWindow:
 * otherwise SizAll returns quietly and CenterWindow goes through Need on the stored window. The
 * kit's own widget is an empty control that lets the mouse through.
 */
#include "framework/RubberViews.h"

#include <QWidget>
#include <cmath>

#include "framework/Errors.h"
#include "framework/private/Fonts.h"
#include "framework/Screen.h"
#include "framework/Window.h"

namespace fw {

namespace {
int Scaled(int design, int now, int designTotal) {
  // Rounds to the nearest integer: a design left of 30 with the window now 801 wide against 400
  // design units gives 60.075, so 60.
  return static_cast<int>(std::lround(static_cast<double>(design) * now / designTotal));
}
}  // namespace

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
  designs_.reserve(static_cast<size_t>(window.ControlCount()));
  // A standard-size text still has to grow with the window, so it scales from the size the
  // standard font has here.
  const double standard = StandardTextSize();
  for (int i = 0; i < window.ControlCount(); ++i) {
    Control& c = window.ControlAt(i);
    double size = c.TextSize();
    designs_.push_back(Design{&c, c.Left(), c.Top(), c.Width(), c.Height(), size, size > 0 ? size : standard});
  }
}

void RubberViews::CenterWindow() {
  Window& window = Need(window_, "the window handed to Init");
  ScreenArea screen = Screen(0);
  Rect frame = window.Bounds();
  // Move the frame; the content follows it by the same amount.
  int left = screen.AvailableLeft + (screen.AvailableWidth - frame.Width) / 2;
  int top = screen.AvailableTop + (screen.AvailableHeight - frame.Height) / 2;
  window.SetLeft(window.Left() + left - frame.Left);
  window.SetTop(window.Top() + top - frame.Top);
}

void RubberViews::SizAll(Window& window, bool, bool) {
  if (&window != window_ || designWidth_ <= 0 || designHeight_ <= 0) return;  // not initialised for it
  const int width = window.Width(), height = window.Height();
  const bool atDesign = width == designWidth_ && height == designHeight_;
  // For a window grown from 600 by 400 to 900 by 600, the ratio is 1500 / 1000 = 1.5, so a
  // 12-point text becomes 18.
  const double textRatio = static_cast<double>(width + height) / (designWidth_ + designHeight_);
  for (const Design& d : designs_) {
    Control& c = *d.control;
    c.SetBounds(Scaled(d.left, width, designWidth_), Scaled(d.top, height, designHeight_),
                Scaled(d.width, width, designWidth_), Scaled(d.height, height, designHeight_));
    // At the design size the designed value itself is restored, so a standard-size text returns to
    // 0 rather than to the standard size measured at Init.
    double size = atDesign ? d.textSize : d.scaleBase * textRatio;
    if (size != c.TextSize()) c.SetTextSize(size);
  }
}

}  // namespace fw
