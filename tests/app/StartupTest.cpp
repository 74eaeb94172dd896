#include <gtest/gtest.h>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "game/Module1.h"
#include "game/Window1.h"
#include "support/Harness.h"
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
