// Every test program starts here: headless Qt on a 1920 by 1080 screen, a fresh temporary
// preferences folder, and seams that keep speech and dialogs away from a person.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "support/Harness.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" VELLORAN_TEST_SCREENS, 1);
  QTemporaryDir config;
  setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
  QApplication toolkit(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  harness::InstallQuietSeams();
  return RUN_ALL_TESTS();
}
