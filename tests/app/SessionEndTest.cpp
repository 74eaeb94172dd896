// The end of the person's session: SIGTERM and SIGHUP, which a logout or a shutdown sends,
// SIGINT (Ctrl+C) and the session manager's Die, which the toolkit hands on as a request to
// quit, close the program as Quit does, through the event loop: the preferences file keeps the
// run's settings, and a modal dialog that is up (a real one, waiting for a person) is dismissed
// as cancelled. The session manager's save (a checkpoint, or before a logout) writes the
// preferences and the program runs on. tests/app/session_end_test.sh does the same to the real
// program on an X server, with a real session manager.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "framework/Application.h"
#include "framework/Errors.h"
#include "framework/Menu.h"
#include "framework/Seams.h"
#include "game/Module1.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/MenuMarks.h"
#include "support/ProgramTest.h"

namespace {

using harness::PreferencesFile;

std::vector<std::string> StoredPreferences() {
  std::ifstream in(PreferencesFile());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void Choose(const char* item) { fw::ChooseMenuItem(fw::Need(MenuBar1::Instance().Lookup(item), item)); }

// Does the given thing from inside the event loop as soon as a modal dialog of that kind is up.
template <class Dialog>
class WhenUp {
 public:
  explicit WhenUp(std::function<void()> action) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this, action = std::move(action)] {
      if (!qobject_cast<Dialog*>(QApplication::activeModalWidget())) return;
      timer_.stop();
      up_ = true;
      action();
    });
    timer_.start();
  }
  bool WasUp() const { return up_; }

 private:
  QTimer timer_;
  bool up_ = false;
};

// A person who answers any box that waits, and remembers having had to.
class Person {
 public:
  Person() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        waited_ = true;
        box->reject();
      }
    });
    timer_.start(0);
  }
  bool Waited() const { return waited_; }

 private:
  QTimer timer_;
  bool waited_ = false;
};

// A folder that holds a file, where the preferences file should be: writing it fails, and the
// saver says so in a box.
void MakePreferencesUnwritable() {
  std::filesystem::remove(PreferencesFile());
  std::filesystem::create_directory(PreferencesFile());
  std::ofstream(PreferencesFile() + "/kept") << "kept\n";
}

struct Ending {
  const char* name;
  int signalNumber;  // 0: the session manager's Die
};
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

// What the toolkit does when the session manager says the session is over.
void Die() {
  QEvent quit(QEvent::Quit);
  QCoreApplication::sendEvent(qApp, &quit);
}

// The program runs as a process started from a terminal would: the signals at their defaults,
// whatever this test process was started with; the end of the session is watched.
class SessionTest : public harness::ProgramTest {
 protected:
  void SetUp() override {
    for (size_t i = 0; i < std::size(Signals); ++i) previous_[i] = std::signal(Signals[i], SIG_DFL);
    ProgramTest::SetUp();
    watch_ = std::make_unique<fw::SessionEndWatch>();
  }
  void TearDown() override {
    watch_.reset();
    ProgramTest::TearDown();
    for (size_t i = 0; i < std::size(Signals); ++i) std::signal(Signals[i], previous_[i]);
  }
  // Every dialog waits for a person, as in the real program.
  static void RealDialogs() {
    fw::seams().modalAnswer = nullptr;
    fw::seams().printDialog = nullptr;
  }
  static testing::AssertionResult Quits() {
    if (harness::detail::WaitUntil([] { return App::Instance().Quitting(); }, 20000))
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the program did not quit";
  }

 private:
  static constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};
  std::unique_ptr<fw::SessionEndWatch> watch_;
  void (*previous_[std::size(Signals)])(int) = {};
};

class SessionEnd : public SessionTest, public testing::WithParamInterface<Ending> {
 protected:
  static void End() {
    if (GetParam().signalNumber != 0)
      raise(GetParam().signalNumber);
    else
      Die();
  }
};

using Checkpoint = SessionTest;

}  // namespace

TEST_P(SessionEnd, ClosesAsQuitDoesKeepingTheSettingsOfTheRun) {
  harness::StartProgram();
  Choose("FontColorRed");
  Choose("SoundOff");
  End();
  ASSERT_TRUE(Quits());
  EXPECT_TRUE(harness::Closes<Window1>());
  EXPECT_EQ(StoredPreferences(), (std::vector<std::string>{"False", "21084", "1", "1", "Red"}));
  EXPECT_TRUE(harness::Seen().dialogs.empty());
}

TEST_P(SessionEnd, WhileTheClearGameQuestionIsUpItIsCancelled) {
  Window1& w = harness::StartProgram();
  Choose("FontColorRed");
  harness::Click(w.StartGame());
  ASSERT_EQ(Module1::Balls, 1);
  RealDialogs();
  WhenUp<QMessageBox> ending(End);
  harness::Click(w.ClearGame());  // returns once the question is gone
  EXPECT_TRUE(ending.WasUp());
  EXPECT_TRUE(App::Instance().Quitting());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(Module1::Balls, 1) << "the game was cleared: the question was taken as OK";
  EXPECT_EQ(StoredPreferences().at(4), "Red");
}

TEST_P(SessionEnd, WhileThePrintDialogIsUpItIsCancelled) {
  harness::StartProgram();
  Choose("FontColorRed");
  RealDialogs();
  const int firstCard = Module1::CardNumber;
  WhenUp<QPrintDialog> ending(End);
  App::Instance().FilePrint_Action();  // returns once the dialog is gone
  EXPECT_TRUE(ending.WasUp());
  EXPECT_TRUE(App::Instance().Quitting());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(Module1::CardNumber, firstCard) << "cards were printed: the dialog was taken as Print";
  EXPECT_EQ(StoredPreferences(), (std::vector<std::string>{"True", "21084", std::to_string(firstCard), "1", "Red"}));
}

// A notice raised while the windows close (here: the preferences cannot be written) does not
// wait for a person who has left.
TEST_P(SessionEnd, ANoticeRaisedWhileClosingDoesNotWait) {
  harness::StartProgram();
  RealDialogs();
  MakePreferencesUnwritable();
  Person person;
  End();
  EXPECT_TRUE(Quits());
  EXPECT_TRUE(harness::Closes<Window1>());
  EXPECT_FALSE(person.Waited()) << "a box waited for an answer while the session ended";
}

INSTANTIATE_TEST_SUITE_P(Endings, SessionEnd,
                         testing::Values(Ending{"SIGTERM", SIGTERM}, Ending{"SIGHUP", SIGHUP}, Ending{"SIGINT", SIGINT},
                                         Ending{"Die", 0}),
                         [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

TEST_F(Checkpoint, WritesTheSettingsOfTheRunAndTheProgramRunsOn) {
  harness::StartProgram();
  Choose("FontColorRed");
  Choose("SoundOff");
  App::Instance().SaveState();
  EXPECT_EQ(StoredPreferences(), (std::vector<std::string>{"False", "21084", "1", "1", "Red"}));
  EXPECT_FALSE(App::Instance().Quitting());
  EXPECT_TRUE(harness::IsOpen<Window1>());
  // The close writes what changed since.
  Choose("FontColorGreen");
  App::Instance().Quit();
  EXPECT_EQ(StoredPreferences().at(4), "Green");
}

TEST_F(Checkpoint, LeavesTheQuestionThatIsUpToThePerson) {
  Window1& w = harness::StartProgram();
  Choose("FontColorRed");
  harness::Click(w.StartGame());
  RealDialogs();
  bool upAfter = false;
  WhenUp<QMessageBox> checkpoint([&upAfter] {
    App::Instance().SaveState();
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    upAfter = box && box->isVisible();
    // The person then answers OK.
    if (box)
      for (QAbstractButton* button : box->buttons())
        if (button->text() == "OK") button->click();
  });
  harness::Click(w.ClearGame());  // returns once the question is gone
  EXPECT_TRUE(checkpoint.WasUp());
  EXPECT_TRUE(upAfter) << "the checkpoint closed the question";
  EXPECT_EQ(Module1::Balls, 0) << "the person's OK did not clear the game";
  EXPECT_EQ(StoredPreferences().at(4), "Red");
  EXPECT_FALSE(App::Instance().Quitting());
}

// The session manager waits for the answer and has not let the program ask anything: the notice
// that the file cannot be written waits for nobody then. The person hears of it at the close,
// where the file is written again.
TEST_F(Checkpoint, AFileThatCannotBeWrittenKeepsNobodyWaitingAndIsToldAtTheClose) {
  harness::StartProgram();
  RealDialogs();
  MakePreferencesUnwritable();
  {
    Person person;
    App::Instance().SaveState();  // returns without a person
    EXPECT_FALSE(person.Waited()) << "a box waited for an answer during the checkpoint";
  }
  EXPECT_FALSE(App::Instance().Quitting());
  Person person;
  App::Instance().Quit();
  EXPECT_TRUE(person.Waited()) << "the close did not tell the person that the settings are not kept";
}

// Before the start has read the preferences there is nothing of this run to keep: a checkpoint
// while the start says that it cannot read them (its notice is up) writes no file in their place.
TEST_F(Checkpoint, WhileTheStartCannotReadThePreferencesWritesNothing) {
  const std::string unreadable = std::string(70 * 1024, 'x') + "\n";
  harness::WriteBytes(PreferencesFile(), unreadable);
  harness::Seen().onBox = [](QMessageBox&) { App::Instance().SaveState(); };
  harness::StartProgram();
  ASSERT_EQ(harness::Seen().dialogs.size(), 1U) << "the start did not say that it cannot read the preferences";
  EXPECT_FALSE(std::filesystem::exists(PreferencesFile())) << "the checkpoint wrote settings the start had not read";
  EXPECT_EQ(harness::ReadBytes(PreferencesFile() + ".refused"), unreadable);
}
