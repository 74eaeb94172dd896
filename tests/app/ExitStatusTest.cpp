// The status the program's process ends with: 0 after a quit, 1 after an error that escaped
// every handler, whether it escaped a menu command during the run or the start-up itself. Each
// case runs the program's whole run (the same Main that main hands to the toolkit) in a process
// of its own and reads that process's exit status.
#include <gtest/gtest.h>

#include <QAction>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/MenuBar1.h"
#include "app/Startup.h"
#include "framework/Errors.h"
#include "framework/Menu.h"
#include "framework/Seams.h"
#include "framework/Window.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/MenuMarks.h"
#include "support/ProgramTest.h"

namespace {

// Chooses the item through its menu action once the main window is on screen, from inside the
// program's own event loop.
void ChooseOnceTheMainWindowIsOpen(const std::string& item) {
  auto* poll = new QTimer();
  QObject::connect(poll, &QTimer::timeout, poll, [poll, item] {
    Window1* main = fw::LiveInstance<Window1>();
    if (!main || !main->Visible()) return;
    poll->stop();
    poll->deleteLater();
    fw::Need(MenuBar1::Instance().Lookup(item), item).Action()->trigger();
  });
  poll->start(10);
}

// Runs the program as main does and ends this process with the status main would return. It
// ends at once, as the status is all that is looked at here: the toolkit that the test program
// made outlives the run, and tearing it down is no part of the program's exit.
[[noreturn]] void RunTheProgram() { std::_Exit(startup::Main()); }

class ExitStatus : public harness::ProgramTest {
 protected:
  void SetUp() override {
    // A fresh process runs each case: the status is that of a whole run of the program.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ProgramTest::SetUp();
  }
};

}  // namespace

TEST_F(ExitStatus, IsZeroAfterQuit) {
  EXPECT_EXIT(
      {
        ChooseOnceTheMainWindowIsOpen("FileQuit");
        RunTheProgram();
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(ExitStatus, IsOneAfterAnErrorEscapesAMenuCommand) {
  EXPECT_EXIT(
      {
        // The person picks a PDF file in a folder that cannot exist (its parent is a file): the
        // printer cannot start, and nothing on the way to the menu command catches that.
        const std::string plainFile = harness::PreferencesFolder() + "/plain-file";
        harness::WriteBytes(plainFile, "x");
        fw::seams().printDialog = [plainFile] { return fw::PrintAnswer{plainFile + "/sheets.pdf"}; };
        ChooseOnceTheMainWindowIsOpen("FilePrint");
        RunTheProgram();
      },
      testing::ExitedWithCode(1), "");
}

TEST_F(ExitStatus, IsOneAfterAnErrorEscapesTheStartUp) {
  EXPECT_EXIT(
      {
        // A bar that lacks an item the start-up binds a command to: the binding is refused
        // before the event loop ever runs.
        MenuBar1::Instance().Lookup("ReferenceShow")->SetName("ReferencesShow");
        RunTheProgram();
      },
      testing::ExitedWithCode(1), "");
}
