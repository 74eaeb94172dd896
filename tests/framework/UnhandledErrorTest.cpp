// An error that escapes a handler never reaches the toolkit's event loop: the one
// unhandled-exception routine names it in a message box and the application quits. The exit
// status that the program's process then ends with is read in tests/app/ExitStatusTest.cpp.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/Application.h"
#include "framework/Canvas.h"
#include "framework/Errors.h"
#include "framework/PushButton.h"
#include "framework/Timer.h"
#include "framework/Window.h"
#include "support/Harness.h"
#include "support/ProgramTest.h"

namespace {

// A plain window of the framework, closed and destroyed by the framework itself.
fw::Window& NewWindow() {
  auto* window = new fw::Window();
  window->Show();
  return *window;
}

const fw::MessageRequest& OnlyDialog() {
  EXPECT_EQ(harness::Seen().dialogs.size(), 1u);
  return harness::Seen().dialogs.back();
}

class UnhandledError : public harness::ProgramTest {};

}  // namespace

TEST_F(UnhandledError, ErrorInAButtonHandlerIsShownAndTheApplicationQuits) {
  fw::Application app;
  app.Register();
  fw::Window& window = NewWindow();
  fw::PushButton& button = window.New<fw::PushButton>("Fail");
  button.SetWidth(80);
  button.SetHeight(20);
  button.Action = [](fw::PushButton&) { throw fw::NilObjectException("no object: the main window"); };

  EXPECT_NO_THROW(harness::Click(button));
  const fw::MessageRequest& shown = OnlyDialog();
  EXPECT_NE(shown.Message.find("NilObjectException"), std::string::npos) << shown.Message;
  EXPECT_NE(shown.Message.find("no object: the main window"), std::string::npos) << shown.Message;
  EXPECT_EQ(shown.Icon, 16);
  EXPECT_TRUE(app.Quitting());
  EXPECT_FALSE(window.Visible());
  harness::Settle();
}

TEST_F(UnhandledError, ErrorsFromTimersAndMousePressesAreCaughtToo) {
  fw::Window& window = NewWindow();
  fw::Timer& timer = window.New<fw::Timer>("Failing");
  timer.Action = [](fw::Timer&) { throw fw::IOException("the disk is full"); };
  timer.SetPeriod(1);
  timer.SetMode(1);
  EXPECT_NO_THROW(harness::Wait(50));
  EXPECT_NE(OnlyDialog().Message.find("IOException: the disk is full"), std::string::npos);

  harness::Seen().dialogs.clear();
  fw::Canvas& canvas = window.New<fw::Canvas>("Surface");
  canvas.SetWidth(50);
  canvas.SetHeight(50);
  canvas.MouseDown = [](fw::Canvas&, int, int) -> bool { throw std::logic_error("not a run-time error"); };
  EXPECT_NO_THROW(harness::PressAt(canvas.Widget(), 10, 10));
  EXPECT_NE(OnlyDialog().Message.find("not a run-time error"), std::string::npos);
}
