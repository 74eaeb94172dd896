// The start-up benchmark's yardstick: the least a Qt Widgets program does to put a main window
// on screen. One QApplication and one empty QMainWindow at the program's design size (800 by
// 552), shown, then the event loop; the benchmark ends it once the window is mapped.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(800, 552);
  window.show();
  return QApplication::exec();
}
