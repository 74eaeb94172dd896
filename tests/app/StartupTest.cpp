#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <optional>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Startup.h"
#include "framework/OneCopy.h"
#include "game/Module1.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/MenuMarks.h"
#include "support/ProgramTest.h"

namespace {
class Startup : public harness::ProgramTest {};
}  // namespace

TEST_F(Startup, OpensExactlyTheMainWindowWithTheSharedMenuBar) {
  ASSERT_NE(Module1::NumberSet, nullptr);
  EXPECT_EQ(Module1::NumberSet->size(), 75u);
  Window1& window = harness::StartProgram();
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(App::Instance().GetMenuBar(), &MenuBar1::Instance());
  EXPECT_EQ(window.GetMenuBar(), &MenuBar1::Instance());
  EXPECT_EQ(&Window1::Instance(), &window);
}

// A start while another copy runs with the same preferences folder asks that copy to come
// forward and ends at once with status 0: no application object, no window, and the
// preferences file left alone (here, not even created).
TEST_F(Startup, ASecondStartHandsOverToTheRunningCopyAndEndsWithStatus0) {
  int asked = 0;
  fw::OneCopy running("velloran30");
  ASSERT_EQ(running.Begin(
                [&asked] {
                  ++asked;
                  return fw::OneCopy::Answer::Front;
                },
                1000),
            fw::OneCopy::Start::Runs);
  // Should the program run after all, it is ended once its window is up.
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (Window1* main = fw::LiveInstance<Window1>(); main != nullptr && main->Visible()) App::Instance().Quit();
  });
  guard.start(10);

  EXPECT_EQ(startup::Main(), 0);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(fw::Application::Current(), nullptr);
  EXPECT_EQ(fw::LiveInstance<Window1>(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(harness::PreferencesFile()));
}

// The program run as a real start runs it holds its folder: a later start is answered by its
// main window coming to the front, and once it has ended the folder is free again.
TEST_F(Startup, TheRunningProgramComesForwardForALaterStartAndLetsGoAtTheEnd) {
  QWidget other;
  std::optional<fw::OneCopy::Start> later;
  bool cameForward = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    Window1* main = fw::LiveInstance<Window1>();
    if (main == nullptr || !main->Visible() || later) return;
    poll.stop();
    other.show();
    other.activateWindow();
    if (QTest::qWaitForWindowActive(&other)) {
      fw::OneCopy start("velloran30");
      later = start.Begin([] { return fw::OneCopy::Answer::Front; }, 10000);
      cameForward = QTest::qWaitForWindowActive(main->Frame());
    }
    App::Instance().Quit();
  });
  poll.start(10);

  EXPECT_EQ(startup::Main(), 0);
  EXPECT_EQ(later, fw::OneCopy::Start::HandedOver);
  EXPECT_TRUE(cameForward);
  fw::OneCopy next("velloran30");
  EXPECT_EQ(next.Begin([] { return fw::OneCopy::Answer::Front; }, 1000), fw::OneCopy::Start::Runs);
}
