// The base of every test fixture that touches the program's state. Each test starts as a fresh
// test process would: no window, no application object, no menu bar, the game's globals as the
// program's static initialisation leaves them, an empty preferences folder of its own and the
// quiet seams. Its tear-down releases all of it again, so the tests of a program pass run in one
// process and in any order.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/Window.h"

class QTemporaryDir;

namespace harness {

class ProgramTest : public testing::Test {
 protected:
  ProgramTest();
  ~ProgramTest() override;
  void SetUp() override;
  void TearDown() override;

 private:
  std::unique_ptr<QTemporaryDir> preferences_;
};

namespace detail {
std::string WindowName(const std::type_info& type);
// The titles of the toolkit's visible top-level windows, for a failure message.
std::string OpenWindows();
}  // namespace detail

// Whether the program has a live window of the class (built and not yet closed), saying which
// window that is and what else is open, so that a failed check reads as what was on screen.
template <class W>
testing::AssertionResult IsOpen() {
  const std::string name = detail::WindowName(typeid(W));
  if (W* window = fw::LiveInstance<W>())
    return testing::AssertionSuccess() << "the " << name << " window (\"" << window->Title() << "\") is open";
  return testing::AssertionFailure() << "no " << name << " window is open; on screen: " << detail::OpenWindows();
}

}  // namespace harness
