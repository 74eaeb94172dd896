// The desktop tests run on an X server with a window manager, which the script around them
// (with-window-manager.sh) provides.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  QApplication toolkit(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
