#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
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

// The program closing on a message (its settings could not be kept) is not handed a later
// start, which it could not serve: it tells that start it waits for the person, and brings
// the message forward.
TEST_F(Startup, AProgramClosingOnAMessageTellsALaterStartAndBringsTheMessageForward) {
  QWidget other;
  std::optional<fw::OneCopy::Start> later;
  bool messageActive = false;
  harness::Seen().onBox = [&](QMessageBox& message) {
    other.show();
    other.activateWindow();
    if (!QTest::qWaitFor([&] { return !message.isActiveWindow(); })) return;
    fw::OneCopy start("velloran30");
    later = start.Begin([] { return fw::OneCopy::Answer::Front; }, 10000);
    messageActive = QTest::qWaitForWindowActive(&message);
  };
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    Window1* main = fw::LiveInstance<Window1>();
    if (main == nullptr || !main->Visible()) return;
    poll.stop();
    // The settings file has become a folder with something in it: the close cannot keep the
    // settings, and says so.
    std::filesystem::remove(harness::PreferencesFile());
    std::filesystem::create_directory(harness::PreferencesFile());
    harness::WriteBytes(harness::PreferencesFile() + "/kept.txt", "x");
    App::Instance().Quit();
  });
  poll.start(10);

  EXPECT_EQ(startup::Main(), 0);
  ASSERT_EQ(harness::Seen().dialogs.size(), 1u);
  EXPECT_NE(harness::Seen().dialogs[0].Message.find("not kept"), std::string::npos);
  EXPECT_EQ(later, fw::OneCopy::Start::Closing);
  EXPECT_TRUE(messageActive);
}
