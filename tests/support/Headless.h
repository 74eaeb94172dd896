// Headless Qt on the tests' 1920 by 1080 screen with a fresh temporary preferences folder, for
// every test program and every benchmark.
#pragma once
#include <memory>

class QApplication;
class QTemporaryDir;

namespace harness {

class Headless {
 public:
  Headless(int& argc, char** argv);
  ~Headless();
  Headless(const Headless&) = delete;
  Headless& operator=(const Headless&) = delete;

 private:
  std::unique_ptr<QTemporaryDir> config_;  // outlives the toolkit
  std::unique_ptr<QApplication> toolkit_;
};

}  // namespace harness
