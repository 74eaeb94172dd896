#include "framework/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "framework/Errors.h"
#include "framework/Window.h"

namespace fw {

ScreenArea Screen(int index) {
  const auto screens = QGuiApplication::screens();
  if (screens.isEmpty()) throw NilObjectException("no screen");
  QScreen* screen = index == 0 ? QGuiApplication::primaryScreen() : screens.value(index);
  if (!screen) throw OutOfBoundsException("no screen " + std::to_string(index));
  QRect available = screen->availableGeometry();
  QRect whole = screen->geometry();
  return ScreenArea{available.x(), available.y(), available.width(), available.height(),
                    whole.x(),     whole.y(),     whole.width(),     whole.height()};
}

FrameMargins MarginsOf(const Window& window) {
  const Rect frame = window.Bounds();
  return FrameMargins{window.Left() - frame.Left, window.Top() - frame.Top,
                      frame.Left + frame.Width - (window.Left() + window.Width()),
                      frame.Top + frame.Height - (window.Top() + window.Height())};
}

namespace {

// The start of a frame of the given size, moved as little as needed into [start, start + room).
int Fitted(int frameStart, int frameSize, int start, int room) {
  return std::max(start, std::min(frameStart, start + room - frameSize));
}

}  // namespace

void MoveKeepingInside(Window& window, int left, int top, const ScreenArea& area) {
  const FrameMargins m = MarginsOf(window);
  const int areaRight = area.AvailableLeft + area.AvailableWidth;
  const int areaBottom = area.AvailableTop + area.AvailableHeight;
  int frameLeft = left - m.Left, frameTop = top - m.Top;
  int frameWidth = window.Width() + m.Left + m.Right, frameHeight = window.Height() + m.Top + m.Bottom;
  if (frameLeft + frameWidth > areaRight || frameTop + frameHeight > areaBottom) {
    if (frameWidth > area.AvailableWidth) window.SetWidth(area.AvailableWidth - m.Left - m.Right);
    if (frameHeight > area.AvailableHeight) window.SetHeight(area.AvailableHeight - m.Top - m.Bottom);
    frameWidth = window.Width() + m.Left + m.Right;
    frameHeight = window.Height() + m.Top + m.Bottom;
    frameLeft = Fitted(frameLeft, frameWidth, area.AvailableLeft, area.AvailableWidth);
    frameTop = Fitted(frameTop, frameHeight, area.AvailableTop, area.AvailableHeight);
  }
  window.SetTop(frameTop + m.Top);
  window.SetLeft(frameLeft + m.Left);
}

}  // namespace fw
