#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// A copy that holds the preferences folder and gives each later start the same answer, counting
// the requests.
struct RunningCopy {
  explicit RunningCopy(fw::OneCopy::Answer answer) {
    EXPECT_EQ(claim.Begin(
                  [this, answer] {
                    ++asked;
                    return answer;
                  },
                  1000),
              fw::OneCopy::Start::Runs);
  }
  fw::OneCopy claim{"velloran30"};
  int asked = 0;
};

// Ends the program once its main window is up, and tells whether it came up.
class QuitOnceRunning {
 public:
  QuitOnceRunning() {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      if (Window1* main = fw::LiveInstance<Window1>(); main != nullptr && main->Visible()) {
        ran_ = true;
        App::Instance().Quit();
      }
    });
    poll_.start(10);
  }
  bool Ran() const { return ran_; }

 private:
  QTimer poll_;
  bool ran_ = false;
};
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
  const RunningCopy running(fw::OneCopy::Answer::Front);
  // Should the program run after all, it is ended once its window is up.
  const QuitOnceRunning guard;

  EXPECT_EQ(startup::Main(), 0);
  EXPECT_FALSE(guard.Ran());
  EXPECT_EQ(running.asked, 1);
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

// A start that cannot reach the running copy tells the person what is happening and what to do,
// in a message, not only on the terminal: started from a menu, nothing else would show. After
// the answer, once the running copy is gone, it runs.
struct UnreachedCase {
  const char* label;
  bool closingOnAMessage;  // the running copy's answer; else it holds the lock without one
  std::vector<std::string> told;
  bool namesTheFolder;
  std::vector<std::string> buttons;
};

void PrintTo(const UnreachedCase& c, std::ostream* out) { *out << c.label; }

class StartupUnreached : public Startup, public testing::WithParamInterface<UnreachedCase> {};

TEST_P(StartupUnreached, TellsThePersonAndRunsOnceTheCopyIsGone) {
  std::unique_ptr<RunningCopy> running;
  int silent = -1;
  if (GetParam().closingOnAMessage) {
    running = std::make_unique<RunningCopy>(fw::OneCopy::Answer::ClosingAsks);
  } else {
    // Holds the lock and never says where it can be asked, as a copy that hangs as it starts.
    std::filesystem::create_directories(harness::PreferencesFolder());
    silent = open((harness::PreferencesFolder() + "/velloran30.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(flock(silent, LOCK_EX | LOCK_NB), 0);
  }
  harness::Seen().onBox = [&](QMessageBox&) {
    running.reset();
    if (silent >= 0) close(silent);
    silent = -1;
  };
  harness::Seen().answers = {0};  // OK, Retry
  const QuitOnceRunning guard;

  EXPECT_EQ(startup::Main(), 0);
  EXPECT_TRUE(guard.Ran());
  ASSERT_EQ(harness::Seen().dialogs.size(), 1u);
  const fw::MessageRequest& told = harness::Seen().dialogs[0];
  for (const std::string& words : GetParam().told)
    EXPECT_NE(told.Message.find(words), std::string::npos) << "\"" << words << "\" missing from: " << told.Message;
  if (GetParam().namesTheFolder) {
    EXPECT_NE(told.Message.find(harness::PreferencesFolder()), std::string::npos) << told.Message;
  }
  EXPECT_EQ(told.Buttons, GetParam().buttons);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupUnreached,
    testing::Values(UnreachedCase{"ACopyClosingOnAMessage",
                                  true,
                                  {"closing", "answer its message", "Choose OK to bring that message to the front"},
                                  false,
                                  {"OK"}},
                    UnreachedCase{"ACopyThatDoesNotAnswer",
                                  false,
                                  {"already running", "does not answer", "choose Retry"},
                                  true,
                                  {"Retry", "Cancel"}}),
    [](const testing::TestParamInfo<UnreachedCase>& info) { return std::string(info.param.label); });

// Told that the running copy closes on a message, the person chooses OK: that message comes to
// the front, and the start ends with status 1, as it did not run.
TEST_F(Startup, AfterOKTheMessageThatHoldsTheCloseComesForwardAndTheStartEnds) {
  const RunningCopy running(fw::OneCopy::Answer::ClosingAsks);
  EXPECT_EQ(startup::Main(), 1);
  EXPECT_EQ(harness::Seen().dialogs.size(), 1u);
  EXPECT_EQ(running.asked, 2);
  EXPECT_EQ(fw::Application::Current(), nullptr);
  EXPECT_EQ(fw::LiveInstance<Window1>(), nullptr);
}

// Where no lock can be had anywhere, the program runs, but says that it cannot keep a second
// copy out.
TEST_F(Startup, AStartThatCannotGuardItsSettingsSaysSoAndRuns) {
  const std::string folder = harness::PreferencesFolder();
  std::filesystem::create_directories(folder);
  ASSERT_EQ(symlink("elsewhere", (folder + "/velloran30.lock").c_str()), 0);
  harness::NoRuntimeFolder();
  const QuitOnceRunning guard;

  EXPECT_EQ(startup::Main(), 0);
  EXPECT_TRUE(guard.Ran());
  ASSERT_GE(harness::Seen().dialogs.size(), 1u);
  const std::string& told = harness::Seen().dialogs[0].Message;
  EXPECT_NE(told.find("cannot make sure"), std::string::npos) << told;
  EXPECT_NE(told.find(folder), std::string::npos) << told;
}
