/*
 * Sets the platform and the config folder in the environment before QApplication is built, since
 * the toolkit reads both at start-up.
 */
#include "support/Headless.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

namespace harness {

Headless::Headless(int& argc, char** argv) : config_(std::make_unique<QTemporaryDir>()) {
  // Both are read when the toolkit starts.
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" VELLORAN_TEST_SCREENS, 1);
  setenv("XDG_CONFIG_HOME", config_->path().toLocal8Bit().constData(), 1);
  toolkit_ = std::make_unique<QApplication>(argc, argv);
}

Headless::~Headless() = default;

}  // namespace harness
