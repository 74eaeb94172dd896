// Finalisation releases the windows, the global state and the menu bar so completely that the
// program can start again in the same process (as a repeated start-up benchmark does).
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Startup.h"
#include "framework/Errors.h"
#include "framework/Menu.h"
#include "game/Module1.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/MenuMarks.h"
#include "support/ProgramTest.h"

namespace {
class Restart : public harness::ProgramTest {};
}  // namespace

TEST_F(Restart, FinalizeThenStartAgainOpensAFreshMainWindow) {
  Window1& first = harness::StartProgram();
  // The focus sits in the hidden chooser's field: tearing the window down moves it away.
  ASSERT_TRUE(QTest::qWaitForWindowActive(first.Frame()));
  ASSERT_TRUE(first.Dummy().HasFocus());
  first.StartGame_Action(first.StartGame());

  startup::Finalize();
  EXPECT_EQ(Module1::NumberSet, nullptr);
  Module1::Initialise();

  Window1& second = harness::StartProgram();
  EXPECT_TRUE(second.Visible());
  EXPECT_EQ(second.ThisCall().Text(), "Ready");
  EXPECT_EQ(Module1::Balls, 0);
  harness::Click(second.StartGame());
  EXPECT_EQ(Module1::Balls, 1);
  EXPECT_TRUE(harness::Seen().dialogs.empty());
}

// The module's initialiser, run again after finalisation, leaves every global as a new process's
// static initialisation does: a stored colour name outside the six then shows black, not the
// colour of the run before.
TEST_F(Restart, InitialiseAfterFinalizeGivesTheGlobalsOfANewProcess) {
  Window1& first = harness::StartProgram();
  fw::ChooseMenuItem(fw::Need(MenuBar1::Instance().Lookup("FontColorPurple"), "FontColorPurple"));
  harness::Click(first.StartGame());
  ASSERT_EQ(Module1::C, fw::RGB(242, 0, 255));

  startup::Finalize();
  Module1::Initialise();
  EXPECT_FALSE(Module1::SoundFlag);
  EXPECT_EQ(Module1::BatchSize, 0);
  EXPECT_EQ(Module1::FontColor, "");
  EXPECT_EQ(Module1::CardNumber, 0);
  ASSERT_NE(Module1::NumberSet, nullptr);
  EXPECT_EQ(*Module1::NumberSet, std::vector<int>(75, 0));
  EXPECT_EQ(Module1::String1, "");
  EXPECT_EQ(Module1::Balls, 0);
  EXPECT_EQ(Module1::Plays, 0);
  EXPECT_EQ(Module1::MyNumber, 0);
  EXPECT_EQ(Module1::C, fw::RGB(0, 0, 0));

  harness::WriteBytes(harness::PreferencesFile(), "False\n5000\n9\n7\nPink\n");
  Window1& second = harness::StartProgram();
  EXPECT_EQ(Module1::FontColor, "Pink");
  EXPECT_EQ(second.ThisCall().TextColor(), fw::RGB(0, 0, 0));
  EXPECT_EQ(second.StaticText1().TextColor(), fw::RGB(0, 0, 0));
}
