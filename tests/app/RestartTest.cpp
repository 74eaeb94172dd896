// Finalisation releases the windows, the global state and the menu bar so completely that the
// program can start again in the same process (as a repeated start-up benchmark does).
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>

#include "app/App.h"
#include "app/Startup.h"
#include "game/Module1.h"
#include "game/Window1.h"
#include "support/Harness.h"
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
