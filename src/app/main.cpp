#include <QApplication>

#include "app/Startup.h"

int main(int argc, char** argv) {
  QApplication toolkit(argc, argv);
  QApplication::setApplicationName("Velloran");
  QApplication::setOrganizationName("Dovrake");
  return startup::Main();
}
