// The main window's size: it opens at its design size, grows to the screen one second later,
// rescales every control from its design values on each resize, and never gets smaller than
// its design size.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "framework/private/Fonts.h"
#include "framework/Screen.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/ProgramTest.h"

namespace {

struct Placed {
  int left, top, width, height;
  double textSize;
  bool operator==(const Placed&) const = default;
};

std::vector<Placed> Everything(Window1& w) {
  std::vector<Placed> all;
  for (int i = 0; i < w.ControlCount(); ++i) {
    fw::Control& c = w.ControlAt(i);
    all.push_back({c.Left(), c.Top(), c.Width(), c.Height(), c.TextSize()});
  }
  return all;
}

void ExpectGameButtonsAligned(Window1& w) {
  fw::PushButton& pause = w.PauseContinue();
  EXPECT_EQ(w.StartGame().Width(), pause.Width());
  EXPECT_EQ(w.ClearGame().Width(), pause.Width());
  EXPECT_EQ(w.ClearGame().Left(), pause.Left() + pause.Width());
  EXPECT_EQ(w.ClearGame().Top(), w.StartGame().Top() + 14);
}

bool IsGameButton(Window1& w, const fw::Control& c) {
  return &c == &w.StartGame() || &c == &w.ClearGame();
}

class Sizing : public harness::ProgramTest {};

}  // namespace

TEST_F(Sizing, OpensAtTheDesignSizeAtTop43WithTheGameButtonsAligned) {
  Window1& w = harness::StartProgram();
  harness::Settle();
  EXPECT_EQ(w.Width(), 800);
  EXPECT_EQ(w.Height(), 552);
  EXPECT_EQ(w.Top(), 43);
  // Left 0, or as near as the platform lets the content come while keeping the frame on screen.
  EXPECT_EQ(w.Bounds().Left, 0);
  EXPECT_LE(w.Left(), 2);
  EXPECT_EQ(w.BloomTimer().Mode(), 1);  // the grow step is still to come
  EXPECT_EQ(w.StartGame().Width(), 82);
  EXPECT_EQ(w.PauseContinue().Width(), 82);
  EXPECT_EQ(w.ClearGame().Width(), 82);
  EXPECT_EQ(w.StartGame().Left(), 497);
  EXPECT_EQ(w.StartGame().Top(), 408);
  EXPECT_EQ(w.ClearGame().Left(), 666);
  EXPECT_EQ(w.ClearGame().Top(), 422);
}

TEST_F(Sizing, GrowsToFillTheScreensAvailableAreaWithEveryControlInProportion) {
  Window1& w = harness::StartProgram();
  harness::Settle();
  const std::vector<Placed> design = Everything(w);
  const fw::ScreenArea screen = fw::Screen(0);
  const fw::Rect available{screen.AvailableLeft, screen.AvailableTop, screen.AvailableWidth, screen.AvailableHeight};
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.Bounds() == available; }))
      << "frame at " << w.Bounds().Left << ", " << w.Bounds().Top << ", " << w.Bounds().Width << " by "
      << w.Bounds().Height;
  EXPECT_EQ(w.BloomTimer().Mode(), 0);  // once only

  const double x = w.Width() / 800.0, y = w.Height() / 552.0, text = (w.Width() + w.Height()) / 1352.0;
  ASSERT_GT(x, 2.0);
  const double standard = fw::StandardTextSize();
  for (int i = 0; i < w.ControlCount(); ++i) {
    fw::Control& c = w.ControlAt(i);
    const Placed& d = design[static_cast<size_t>(i)];
    SCOPED_TRACE(c.Name() + " " + std::to_string(c.Index()));
    // The game buttons' rule overrides their widths, Clear Game's left and its top.
    if (&c != &w.ClearGame()) {
      EXPECT_LE(std::abs(c.Top() - d.top * y), 0.5);
    }
    EXPECT_LE(std::abs(c.Height() - d.height * y), 0.5);
    if (!IsGameButton(w, c)) {
      EXPECT_LE(std::abs(c.Left() - d.left * x), 0.5);
      EXPECT_LE(std::abs(c.Width() - d.width * x), 0.5);
    }
    // A text of the standard size grows from the standard size.
    EXPECT_NEAR(c.TextSize(), (d.textSize > 0 ? d.textSize : standard) * text, 1e-9);
  }
  ExpectGameButtonsAligned(w);
}

TEST_F(Sizing, EveryResizeScalesFromTheDesignAndTheDesignSizeRestoresItExactly) {
  Window1& w = harness::StartProgram();
  harness::Settle();
  const std::vector<Placed> design = Everything(w);
  ASSERT_EQ(w.StaticText8().TextSize(), 0);  // "Slow" has the standard size
  w.BloomTimer().SetMode(0);  // a slow run would otherwise see the window grow under its steps

  w.SetWidth(1731);
  w.SetHeight(1013);
  harness::Settle();
  const std::vector<Placed> large = Everything(w);
  ExpectGameButtonsAligned(w);
  EXPECT_GT(w.StaticText8().TextSize(), fw::StandardTextSize() * 1.9);
  // Many small steps in between would drift if each step scaled from the one before.
  for (int step = 0; step < 40; ++step) {
    w.SetWidth(801 + 17 * step);
    w.SetHeight(553 + 11 * step);
    harness::Settle();
  }
  w.SetWidth(1731);
  w.SetHeight(1013);
  harness::Settle();
  EXPECT_TRUE(Everything(w) == large);

  w.SetWidth(800);
  w.SetHeight(552);
  harness::Settle();
  EXPECT_TRUE(Everything(w) == design);
  EXPECT_EQ(w.StaticText8().TextSize(), 0);
  EXPECT_EQ(w.ClearGame().Left(), 666);
}

TEST_F(Sizing, TheWindowCannotBeMadeSmallerThanItsDesignAndHasNoMaximiseButton) {
  Window1& w = harness::StartProgram();
  harness::Settle();
  w.Frame()->resize(640, 400);  // as the user dragging the frame's corner inwards
  harness::Settle();
  EXPECT_EQ(w.Width(), 800);
  EXPECT_EQ(w.Height(), 552);
  w.SetWidth(700);
  w.SetHeight(500);
  EXPECT_EQ(w.Width(), 800);
  EXPECT_EQ(w.Height(), 552);
  EXPECT_FALSE(w.Frame()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}
