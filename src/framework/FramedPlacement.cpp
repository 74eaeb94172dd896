#include "framework/private/FramedPlacement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "framework/Dispatch.h"

namespace fw {

FramedPlacement::FramedPlacement(QWidget& window) : QObject(&window), window_(window) {
  window.installEventFilter(this);
  if (QWindow* handle = window.windowHandle()) handle->installEventFilter(this);
}

void FramedPlacement::Place(std::function<void(bool again)> placement) {
  placement(false);
  waiting_ = Extents().isNull() ? std::move(placement) : nullptr;
}

QMargins FramedPlacement::Extents() const {
  const QWindow* handle = window_.windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

// The window on the screen comes into being with its showing. The manager frames it before it
// maps it, and the toolkit learns the frame's extents as the window is exposed, or moved or
// resized into its frame. The window's move and resize are watched as the window hears of them,
// when its own geometry and frame have been brought up to date.
bool FramedPlacement::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == &window_) {
    if (type == QEvent::Show && window_.windowHandle()) window_.windowHandle()->installEventFilter(this);
    if (type == QEvent::Move || type == QEvent::Resize) PlaceAgainOnceFramed();
  } else if (type == QEvent::Expose && watched == window_.windowHandle()) {
    PlaceAgainOnceFramed();
  }
  return false;
}

void FramedPlacement::PlaceAgainOnceFramed() {
  if (!waiting_) return;
  const QWindow* handle = window_.windowHandle();
  if (!handle || !handle->isExposed() || Extents().isNull()) return;
  const auto placement = std::move(waiting_);
  waiting_ = nullptr;
  Dispatch([&placement] { placement(true); });
}

}  // namespace fw
