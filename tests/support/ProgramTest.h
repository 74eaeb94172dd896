// The base of every test fixture that touches the program's state. Each test starts as a fresh
// test process would: no window, no application object, no menu bar, the game's globals as the
// program's static initialisation leaves them, an empty preferences folder and runtime folder
// (XDG_RUNTIME_DIR) of its own, the temporary folder (TMPDIR) that the process started with, and
// the quiet seams. Its tear-down releases all of it again, so the tests of a program pass run in
// one process and in any order.
#pragma once
#include <gtest/gtest.h>

#include <functional>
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
  std::unique_ptr<QTemporaryDir> runtime_;
};

namespace detail {
std::string WindowName(const std::type_info& type);
// The titles of the toolkit's visible top-level windows, for a failure message.
std::string OpenWindows();
// Runs the event loop until the condition holds or the time is up; whether it holds.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds);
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

// Whether the program's window of the class closes within the time, which a window that is
// closed already does at once; a failure says what was still on screen.
template <class W>
testing::AssertionResult Closes(int milliseconds = 20000) {
  if (detail::WaitUntil([] { return fw::LiveInstance<W>() == nullptr; }, milliseconds))
    return testing::AssertionSuccess() << "closed";
  return testing::AssertionFailure() << IsOpen<W>().message() << ", still after " << milliseconds << " ms";
}

}  // namespace harness
