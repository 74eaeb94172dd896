// The main window's frame on a real desktop: an X server with a window manager that draws a
// title bar and side and bottom borders, on the desktops that with-window-manager.sh makes (a
// bare screen, panels along its edges, a small screen with panels). The window opens and every
// game reset puts it at left 0, top 43 where its title bar and content then lie inside the
// available area, and otherwise moves it the least distance that brings its frame inside;
// growing fills that area with the whole frame. The frame is read back from the X server
// itself, where the manager put it.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>
#include <functional>

#include "desktop/Desktop.h"
#include "framework/Screen.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/ProgramTest.h"

using desktop::Available;
using desktop::FrameOnTheServer;
using desktop::Inside;
using desktop::Patience;
using desktop::TitleBarOnTheServer;

namespace {

// Each desktop the tests run on, known by its screen and available area, with the frame that
// the window at its design size (800 by 552) takes at open and at each reset.
struct Desktop {
  const char* name;
  fw::Rect screen, available;
  std::function<fw::Rect(const fw::FrameMargins&)> designFrame;
};

fw::Rect DesignFrameAt(int left, int top, const fw::FrameMargins& m) {
  return fw::Rect{left, top, 800 + m.Left + m.Right, 552 + m.Top + m.Bottom};
}

const Desktop Desktops[] = {
    // Left 0, top 43 hold: the title bar and the content lie inside; the left border reaches
    // one border's width past the screen's edge.
    {"a bare 1280 by 800 screen", {0, 0, 1280, 800}, {0, 0, 1280, 800},
     [](const fw::FrameMargins& m) { return DesignFrameAt(-m.Left, 43 - m.Top, m); }},
    // Panels: 60 along the top, 48 along the bottom, 30 on the left. At left 0, top 43 the
    // title bar would lie under the top panel: the frame moves right and down into the corner.
    {"1280 by 800 with panels", {0, 0, 1280, 800}, {30, 60, 1250, 692},
     [](const fw::FrameMargins& m) { return DesignFrameAt(30, 60, m); }},
    // An available area smaller than the window's minimum size: the window yields, and its
    // whole frame, title bar first, fills the area.
    {"800 by 600 with panels", {0, 0, 800, 600}, {30, 60, 770, 492},
     [](const fw::FrameMargins&) { return fw::Rect{30, 60, 770, 492}; }},
};

const Desktop* ThisDesktop() {
  const fw::ScreenArea s = fw::Screen(0);
  const fw::Rect screen{s.Left, s.Top, s.Width, s.Height};
  for (const Desktop& d : Desktops)
    if (d.screen == screen && d.available == Available()) return &d;
  ADD_FAILURE() << "no expectations for a screen of " << testing::PrintToString(screen) << " with the available area "
                << testing::PrintToString(Available()) << "; run the test under with-window-manager.sh with "
                << "the options that CMake gives it";
  return nullptr;
}

void ClearTheGame(Window1& w) {
  harness::Click(w.StartGame());
  harness::Seen().answers = {0};  // OK
  harness::Click(w.ClearGame());
  harness::Settle();
}

// The frame on the server reaches the place; a failure shows where it is instead.
testing::AssertionResult FrameReaches(Window1& w, const fw::Rect& expected) {
  if (QTest::qWaitFor([&] { return FrameOnTheServer(*w.Frame()) == expected && w.Bounds() == expected; }, Patience))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "frame on the server: " << testing::PrintToString(FrameOnTheServer(*w.Frame()))
                                     << ", bounds: " << testing::PrintToString(w.Bounds())
                                     << ", expected: " << testing::PrintToString(expected);
}

testing::AssertionResult TitleBarInside(Window1& w) {
  const fw::Rect title = TitleBarOnTheServer(*w.Frame());
  if (title.Height > 0 && Inside(title, Available())) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "title bar: " << testing::PrintToString(title)
                                     << ", available: " << testing::PrintToString(Available());
}

class FrameOnADesktop : public harness::ProgramTest {};

}  // namespace

TEST_F(FrameOnADesktop, AtOpenTheFrameStandsInItsPlace) {
  Window1& w = desktop::StartFramed(false);
  const Desktop* d = ThisDesktop();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(FrameReaches(w, d->designFrame(fw::MarginsOf(w)))) << d->name;
  EXPECT_TRUE(TitleBarInside(w)) << d->name;
}

TEST_F(FrameOnADesktop, AtTheDesignSizeClearGamePutsTheFrameInItsPlace) {
  Window1& w = desktop::StartFramed(false);
  const Desktop* d = ThisDesktop();
  ASSERT_NE(d, nullptr);
  // Moved away first, as a person might drag it, so that the reset has to place it.
  const fw::Rect area = Available();
  w.SetLeft(area.Left + 100);
  w.SetTop(area.Top + 80);
  ASSERT_TRUE(QTest::qWaitFor([&] { return FrameOnTheServer(*w.Frame()) == w.Bounds(); }, Patience));
  const fw::Rect expected = d->designFrame(fw::MarginsOf(w));
  ASSERT_NE(w.Bounds(), expected);

  ClearTheGame(w);
  EXPECT_EQ(w.ThisCall().Text(), "Ready");
  EXPECT_TRUE(FrameReaches(w, expected)) << d->name;
  EXPECT_TRUE(TitleBarInside(w)) << d->name;
}

TEST_F(FrameOnADesktop, GrowingFillsTheAvailableAreaWithTheWholeFrame) {
  Window1& w = desktop::StartFramed(true);
  const fw::Rect area = Available();
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return w.BloomTimer().Mode() == 0 && FrameOnTheServer(*w.Frame()) == area && w.Bounds() == area;
  }, Patience)) << "frame: " << testing::PrintToString(FrameOnTheServer(*w.Frame()))
      << ", bounds: " << testing::PrintToString(w.Bounds()) << ", available: " << testing::PrintToString(area);
  EXPECT_TRUE(TitleBarInside(w));
}

TEST_F(FrameOnADesktop, AfterGrowingClearGameLeavesTheFrameFillingTheAvailableArea) {
  Window1& w = desktop::StartFramed(true);
  const fw::Rect area = Available();
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.BloomTimer().Mode() == 0 && FrameReaches(w, area); }, Patience))
      << FrameReaches(w, area).message();

  ClearTheGame(w);
  EXPECT_EQ(w.ThisCall().Text(), "Ready");
  EXPECT_TRUE(FrameReaches(w, area));
  EXPECT_TRUE(TitleBarInside(w));
}

TEST_F(FrameOnADesktop, ClearGameLeavesAWindowThatFillsTheAvailableAreaFillingIt) {
  Window1& w = desktop::StartFramed(false);
  // The window made to fill the available area, frame and all, as the user might drag it.
  const fw::Rect area = Available();
  const fw::FrameMargins m = fw::MarginsOf(w);
  w.SetLeft(area.Left + m.Left);
  w.SetTop(area.Top + m.Top);
  w.SetWidth(area.Width - m.Left - m.Right);
  w.SetHeight(area.Height - m.Top - m.Bottom);
  ASSERT_TRUE(FrameReaches(w, area));

  ClearTheGame(w);
  EXPECT_EQ(w.ThisCall().Text(), "Ready");
  EXPECT_TRUE(FrameReaches(w, area));
}
