// The end of the person's session: SIGTERM and SIGHUP, which a logout or a shutdown sends,
// close the program as Quit does, through the event loop: the preferences file keeps the run's
// settings, and a modal dialog that is up (a real one, waiting for a person) is dismissed as
// cancelled. tests/app/session_end_test.sh does the same to the real program on an X server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <fstream>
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

// Sends the signal from inside the event loop as soon as a modal dialog of that kind is up.
template <class Dialog>
class SignalWhenUp {
 public:
  explicit SignalWhenUp(int signalNumber) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this, signalNumber] {
      if (!qobject_cast<Dialog*>(QApplication::activeModalWidget())) return;
      timer_.stop();
      up_ = true;
      raise(signalNumber);
    });
    timer_.start();
  }
  bool WasUp() const { return up_; }

 private:
  QTimer timer_;
  bool up_ = false;
};

struct Signal {
  const char* name;
  int number;
};
void PrintTo(const Signal& signal, std::ostream* out) { *out << signal.name; }

class SessionEnd : public harness::ProgramTest, public testing::WithParamInterface<Signal> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    watch_ = std::make_unique<fw::SessionEndWatch>();
  }
  void TearDown() override {
    watch_.reset();
    ProgramTest::TearDown();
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
  std::unique_ptr<fw::SessionEndWatch> watch_;
};

}  // namespace

TEST_P(SessionEnd, ClosesAsQuitDoesKeepingTheSettingsOfTheRun) {
  harness::StartProgram();
  Choose("FontColorRed");
  Choose("SoundOff");
  raise(GetParam().number);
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
  SignalWhenUp<QMessageBox> signal(GetParam().number);
  harness::Click(w.ClearGame());  // returns once the question is gone
  EXPECT_TRUE(signal.WasUp());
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
  SignalWhenUp<QPrintDialog> signal(GetParam().number);
  App::Instance().FilePrint_Action();  // returns once the dialog is gone
  EXPECT_TRUE(signal.WasUp());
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
  // A folder that holds a file, where the file should be: writing it fails, and the saver says
  // so in a box.
  ASSERT_TRUE(std::filesystem::remove(PreferencesFile()));
  ASSERT_TRUE(std::filesystem::create_directory(PreferencesFile()));
  std::ofstream(PreferencesFile() + "/kept") << "kept\n";
  // A person who answers any box that waits, and remembers having had to.
  bool waited = false;
  QTimer person;
  QObject::connect(&person, &QTimer::timeout, [&waited] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      waited = true;
      box->reject();
    }
  });
  person.start(0);
  raise(GetParam().number);
  EXPECT_TRUE(Quits());
  EXPECT_TRUE(harness::Closes<Window1>());
  EXPECT_FALSE(waited) << "a box waited for an answer while the session ended";
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEnd, testing::Values(Signal{"SIGTERM", SIGTERM}, Signal{"SIGHUP", SIGHUP}),
                         [](const testing::TestParamInfo<Signal>& info) { return std::string(info.param.name); });
