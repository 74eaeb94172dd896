// A message box whose texts are too long for the screen, on a real desktop: whether the box
// finds them too long before it sizes itself or only after, the manager frames it with its
// title bar, its content and its bottom border inside the available area, so the person can
// read, move and close it. As for the main window, a side border may reach one border's width
// past the area's edge. A box whose texts scroll is sized and placed before the manager frames
// it, by the framework; once framed it is placed again by the frame the manager reports, centred
// over the main window where the area leaves room, its whole frame inside. The frame is read
// back from the X server, where the window manager put it.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdlib>
#include <ostream>
#include <string>

#include "desktop/Desktop.h"
#include "framework/MsgBox.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/ProgramTest.h"

using desktop::Available;
using desktop::ClientOnTheServer;
using desktop::FrameOnTheServer;
using desktop::Inside;
using desktop::Patience;

namespace {

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

struct LongExplanation {
  const char* name;
  std::string text;
  friend void PrintTo(const LongExplanation& c, std::ostream* os) { *os << c.name; }
};

class MessageBoxOnADesktop : public harness::ProgramTest, public testing::WithParamInterface<LongExplanation> {};

TEST_P(MessageBoxOnADesktop, LiesWithItsTitleBarAndContentInsideTheAvailableArea) {
  desktop::StartFramed(false);
  fw::Rect frame{};
  int boxes = 0;
  harness::Seen().onBox = [&](QMessageBox& box) {
    ++boxes;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // The frame but for its side borders, as the X server has it.
    const auto titleBarAndContent = [&box] {
      const fw::Rect whole = FrameOnTheServer(box), client = ClientOnTheServer(box);
      return fw::Rect{client.Left, whole.Top, client.Width, whole.Height};
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return FrameOnTheServer(box) != ClientOnTheServer(box); }, Patience))
        << "no window manager draws the box's frame";
    // A box placed before it was framed is placed once more when its borders are known.
    static_cast<void>(QTest::qWaitFor([&] { return Inside(titleBarAndContent(), Available()); }, Patience));
    frame = titleBarAndContent();
  };
  fw::MessageDialog dialog;
  dialog.Message = "Version 9 is now available.";
  dialog.Explanation = GetParam().text;
  dialog.CancelButton = "Cancel";
  dialog.AlternateButton = "Go to Website";
  dialog.ShowModal();
  ASSERT_EQ(boxes, 1);
  EXPECT_TRUE(Inside(frame, Available())) << testing::PrintToString(frame) << " in "
                                          << testing::PrintToString(Available());
}

// On one axis, from start and size: the frame centred over the other, to the pixel that halving
// an odd size leaves, or else against an edge of the area, where centring would take it out.
bool CentredOrAgainstAnEdge(int frame, int frameSize, int over, int overSize, int area, int areaSize) {
  return std::abs(2 * frame + frameSize - (2 * over + overSize)) <= 2 || frame == area ||
         frame + frameSize == area + areaSize;
}

testing::AssertionResult PlacedOver(const fw::Rect& frame, const fw::Rect& over, const fw::Rect& area) {
  if (Inside(frame, area) &&
      CentredOrAgainstAnEdge(frame.Left, frame.Width, over.Left, over.Width, area.Left, area.Width) &&
      CentredOrAgainstAnEdge(frame.Top, frame.Height, over.Top, over.Height, area.Top, area.Height))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "frame " << testing::PrintToString(frame) << " over "
                                     << testing::PrintToString(over) << " in " << testing::PrintToString(area);
}

// Its frame is centred by the extents the manager reports once it has framed the box, not by the
// room kept for a frame before then, which is larger than the frames these desktops draw.
TEST_P(MessageBoxOnADesktop, WhenItsTextsScrollItLiesCentredOverTheMainWindowByTheFrameItHas) {
  Window1& main = desktop::StartFramed(false);
  fw::Rect frame{}, over{};
  bool scrolls = false;
  harness::Seen().onBox = [&](QMessageBox& box) {
    for (const QPlainTextEdit* view : box.findChildren<QPlainTextEdit*>()) scrolls = scrolls || view->isVisible();
    if (!scrolls) return;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    ASSERT_TRUE(QTest::qWaitFor([&] { return FrameOnTheServer(box) != ClientOnTheServer(box); }, Patience))
        << "no window manager draws the box's frame";
    over = FrameOnTheServer(*main.Frame());
    static_cast<void>(QTest::qWaitFor([&] { return PlacedOver(FrameOnTheServer(box), over, Available()); }, Patience));
    frame = FrameOnTheServer(box);
  };
  fw::MessageDialog dialog;
  dialog.Message = "Version 9 is now available.";
  dialog.Explanation = GetParam().text;
  dialog.ShowModal();
  if (!scrolls) GTEST_SKIP() << "its texts fit this screen: the toolkit places the box";
  EXPECT_TRUE(PlacedOver(frame, over, Available()));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MessageBoxOnADesktop,
    testing::Values(LongExplanation{"ThirtyTwoThousandShortLines", Repeated("x\n", 32000)},
                    // Too tall for the screen only once the box has wrapped its lines.
                    LongExplanation{"WrappedLinesJustTooTall", Repeated(Repeated("words ", 13) + "notes\n", 25)}),
    [](const testing::TestParamInfo<LongExplanation>& info) { return std::string(info.param.name); });

}  // namespace
