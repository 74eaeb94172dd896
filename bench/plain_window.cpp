// The start-up benchmark's plain yardstick: the program's main window, its controls and its menu
// bar, written in plain Qt widgets (PlainWindow, from the description generated from the
// program when the benchmarks were built), shown at the same size, then the event loop; the
// benchmark ends it once the window is mapped. What it leaves out is the framework and
// everything else the program does at start-up.
#include <QApplication>

#include "PlainWindow.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  PlainWindow window(plain::MainWindow());
  window.show();
  return QApplication::exec();
}
