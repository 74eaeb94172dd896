#include "framework/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include "framework/Errors.h"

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

}  // namespace fw
