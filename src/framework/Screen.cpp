/*
 * Reads screen geometry from the toolkit and positions a window's frame inside a screen's
 * available area. Frame margins are the difference between the frame bounds and the content
 * position and size; MoveFrame sets the content to the frame target plus those margins.
 * MoveKeepingInside and CentreOver hand their placement to Window::Place as a callback that takes
 * a flag for a repeated run.
 */
#include "framework/Screen.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>

#include "framework/Errors.h"
#include "framework/Window.h"

namespace fw {

namespace {

ScreenArea AreaOf(const QScreen& screen) {
  const QRect available = screen.availableGeometry(), whole = screen.geometry();
  return ScreenArea{available.x(), available.y(), available.width(), available.height(),
                    whole.x(),     whole.y(),     whole.width(),     whole.height()};
}

}  // namespace

ScreenArea Screen(int index) {
  const auto screens = QGuiApplication::screens();
  if (screens.isEmpty()) throw NilObjectException("no screen");
  // Index 0 is the primary screen even where it is not first in the toolkit's list; any other
  // index out of range yields a null pointer from value, and so an OutOfBoundsException.
  QScreen* screen = index == 0 ? QGuiApplication::primaryScreen() : screens.value(index);
  if (!screen) throw OutOfBoundsException("no screen " + std::to_string(index));
  return AreaOf(*screen);
}

FrameMargins MarginsOf(const Window& window) {
  const Rect frame = window.Bounds();
  return FrameMargins{window.Left() - frame.Left, window.Top() - frame.Top,
                      frame.Left + frame.Width - (window.Left() + window.Width()),
                      frame.Top + frame.Height - (window.Top() + window.Height())};
}

ScreenArea ScreenOf(const Window& window) {
  const QScreen* screen = window.Frame()->screen();
  // Falls back to the main screen when the frame has no screen.
  return screen ? AreaOf(*screen) : Screen(0);
}

int Fitted(int frameStart, int frameSize, int start, int room) {
  // The upper limit is applied first, then the lower one wins. In a room from 0 to 1000, a frame
  // of size 300 at 100 stays at 100; at 800 it becomes 700; a frame of size 1200 becomes 0.
  return std::max(start, std::min(frameStart, start + room - frameSize));
}

namespace {

bool Within(int start, int size, int roomStart, int room) { return start >= roomStart && start + size <= roomStart + room; }

bool FrameInside(const Window& window, const ScreenArea& area) {
  const Rect frame = window.Bounds();
  return Within(frame.Left, frame.Width, area.AvailableLeft, area.AvailableWidth) &&
         Within(frame.Top, frame.Height, area.AvailableTop, area.AvailableHeight);
}

// Top first, then left, each through the content: the frame follows by the same amount.
void MoveFrame(Window& window, int frameLeft, int frameTop, const FrameMargins& m) {
  window.SetTop(frameTop + m.Top);
  window.SetLeft(frameLeft + m.Left);
}

int FrameWidth(const Window& window, const FrameMargins& m) { return window.Width() + m.Left + m.Right; }
int FrameHeight(const Window& window, const FrameMargins& m) { return window.Height() + m.Top + m.Bottom; }

// The frame moved the least distance that brings it inside the area's available part.
void MoveFrameInside(Window& window, int frameLeft, int frameTop, const FrameMargins& m, const ScreenArea& area) {
  MoveFrame(window, Fitted(frameLeft, FrameWidth(window, m), area.AvailableLeft, area.AvailableWidth),
            Fitted(frameTop, FrameHeight(window, m), area.AvailableTop, area.AvailableHeight), m);
}

}  // namespace

void MoveKeepingInside(Window& window, int left, int top, const ScreenArea& area) {
  window.Place([&window, left, top, area](bool again) {
    // Once framed, a window that the platform has already brought wholly inside stays.
    if (again && FrameInside(window, area)) return;
    FrameMargins m = MarginsOf(window);
    // Shrinks the content so that content plus margins fits the available part, then reads the
    // margins again, since resizing may change them.
    window.LimitSize(area.AvailableWidth - m.Left - m.Right, area.AvailableHeight - m.Top - m.Bottom);
    m = MarginsOf(window);
    const int frameTop = top - m.Top;
    // The frame but for its side borders: at left 0 a left border lies past the screen's edge.
    if (Within(left, window.Width(), area.AvailableLeft, area.AvailableWidth) &&
        Within(frameTop, FrameHeight(window, m), area.AvailableTop, area.AvailableHeight))
      MoveFrame(window, left - m.Left, frameTop, m);
    else
      MoveFrameInside(window, left - m.Left, frameTop, m, area);
  });
}

void CentreOver(Window& window, const Window& other, const ScreenArea& area) {
  const Rect over = other.Bounds();
  // The other window's bounds are taken once, before the call, while this window's own margins are
  // read inside the callback each time it runs.
  window.Place([&window, over, area](bool) {
    const FrameMargins m = MarginsOf(window);
    MoveFrameInside(window, over.Left + (over.Width - FrameWidth(window, m)) / 2,
                    over.Top + (over.Height - FrameHeight(window, m)) / 2, m, area);
  });
}

}  // namespace fw
