// The main window's frame on a real desktop: an X server with a window manager that draws a
// title bar and side and bottom borders. Growing fills the screen's available area with the
// whole frame, and Clear Game keeps a grown frame filling that area; a message box whose texts
// are too long for the screen lies with its whole frame inside that area. The frame is read back
// from the X server itself, where the manager put it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <ostream>

#include "framework/MsgBox.h"
#include "framework/Screen.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/ProgramTest.h"

namespace fw {
void PrintTo(const Rect& r, std::ostream* out) {
  *out << r.Width << " by " << r.Height << " at " << r.Left << ", " << r.Top;
}
}  // namespace fw

namespace {

// The X server and the window manager answer in their own time.
constexpr int TenSeconds = 10000;

QString XWinInfo(const QStringList& arguments) {
  QProcess xwininfo;
  xwininfo.start("xwininfo", arguments);
  EXPECT_TRUE(xwininfo.waitForFinished(10000)) << "xwininfo did not answer";
  return QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
}

QString Field(const QString& report, const QString& name) {
  const QRegularExpression pattern(name + R"(:\s+(\S+))");
  return pattern.match(report).captured(1);
}

// The frame around a top-level window as the X server has it: the manager reparents the
// program's window into frame windows of its own, the outermost one a child of the root.
fw::Rect FrameOnTheServer(QWidget& window) {
  QString id = QString::number(window.winId());
  for (int depth = 0; depth < 10; ++depth) {
    const QString tree = XWinInfo({"-children", "-id", id});
    const QString parent = Field(tree, "Parent window id"), root = Field(tree, "Root window id");
    if (parent.isEmpty() || parent == root) break;
    id = parent;
  }
  const QString info = XWinInfo({"-id", id});
  return fw::Rect{Field(info, "Absolute upper-left X").toInt(), Field(info, "Absolute upper-left Y").toInt(),
                  Field(info, "Width").toInt(), Field(info, "Height").toInt()};
}

fw::Rect Available() {
  const fw::ScreenArea screen = fw::Screen(0);
  return fw::Rect{screen.AvailableLeft, screen.AvailableTop, screen.AvailableWidth, screen.AvailableHeight};
}

// The program started and its window framed by the manager, borders and all.
Window1& FramedProgram() {
  Window1& w = harness::StartProgram();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(w.Frame()));
  EXPECT_TRUE(QTest::qWaitFor([&] {
    const fw::FrameMargins m = fw::MarginsOf(w);
    return m.Left > 0 && m.Right > 0 && m.Top > 0 && m.Bottom > 0;
  }, TenSeconds)) << "no window manager draws this window's frame";
  return w;
}

void ClearTheGame(Window1& w) {
  harness::Click(w.StartGame());
  harness::Seen().answers = {0};  // OK
  harness::Click(w.ClearGame());
  harness::Settle();
}

class FrameOnADesktop : public harness::ProgramTest {};

}  // namespace

TEST_F(FrameOnADesktop, GrowingFillsTheAvailableAreaWithTheWholeFrame) {
  Window1& w = FramedProgram();
  const fw::Rect area = Available();
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return w.BloomTimer().Mode() == 0 && FrameOnTheServer(*w.Frame()) == area && w.Bounds() == area;
  }, TenSeconds)) << "frame: " << testing::PrintToString(FrameOnTheServer(*w.Frame()))
      << ", bounds: " << testing::PrintToString(w.Bounds()) << ", available: " << testing::PrintToString(area);
}

TEST_F(FrameOnADesktop, ClearGameLeavesAWindowThatFillsTheAvailableAreaFillingIt) {
  Window1& w = FramedProgram();
  w.BloomTimer().SetMode(0);
  // The window made to fill the available area, frame and all, as the user might drag it.
  const fw::Rect area = Available();
  const fw::FrameMargins m = fw::MarginsOf(w);
  w.SetLeft(area.Left + m.Left);
  w.SetTop(area.Top + m.Top);
  w.SetWidth(area.Width - m.Left - m.Right);
  w.SetHeight(area.Height - m.Top - m.Bottom);
  ASSERT_TRUE(QTest::qWaitFor([&] { return FrameOnTheServer(*w.Frame()) == area; }, TenSeconds))
      << "frame: " << testing::PrintToString(FrameOnTheServer(*w.Frame()));

  ClearTheGame(w);
  EXPECT_EQ(w.ThisCall().Text(), "Ready");
  EXPECT_TRUE(QTest::qWaitFor([&] { return FrameOnTheServer(*w.Frame()) == area && w.Bounds() == area; }, TenSeconds))
      << "frame: " << testing::PrintToString(FrameOnTheServer(*w.Frame()))
      << ", bounds: " << testing::PrintToString(w.Bounds());
}

TEST_F(FrameOnADesktop, AtTheDesignSizeClearGameLeavesTheWindowAtLeft0Top43) {
  Window1& w = FramedProgram();
  w.BloomTimer().SetMode(0);  // the window keeps its design size
  ClearTheGame(w);
  const fw::FrameMargins m = fw::MarginsOf(w);
  const fw::Rect area = Available();
  // The frame's right and bottom edges stay on the screen; its side border may lie just left
  // of it, where the reset puts the content's left edge.
  const fw::Rect expected{-m.Left, 43 - m.Top, 800 + m.Left + m.Right, 552 + m.Top + m.Bottom};
  EXPECT_TRUE(QTest::qWaitFor([&] { return FrameOnTheServer(*w.Frame()) == expected; }, TenSeconds))
      << "frame: " << testing::PrintToString(FrameOnTheServer(*w.Frame()));
  EXPECT_EQ(w.Top(), 43);
  EXPECT_EQ(w.Left(), 0);
  EXPECT_EQ(w.Width(), 800);
  EXPECT_EQ(w.Height(), 552);
  EXPECT_LE(expected.Left + expected.Width, area.Left + area.Width);
  EXPECT_LE(expected.Top + expected.Height, area.Top + area.Height);
}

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

}  // namespace

// Whether the box finds its texts too long before it sizes itself or only after, the manager
// frames it with its title bar on the screen: the person can read, move and close it.
TEST_P(MessageBoxOnADesktop, LiesWithItsWholeFrameInsideTheAvailableArea) {
  FramedProgram().BloomTimer().SetMode(0);
  fw::Rect frame{};
  int boxes = 0;
  harness::Seen().onBox = [&](QMessageBox& box) {
    ++boxes;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.frameGeometry() != box.geometry(); }, TenSeconds))
        << "no window manager draws the box's frame";
    frame = FrameOnTheServer(box);
  };
  fw::MessageDialog dialog;
  dialog.Message = "Version 9 is now available.";
  dialog.Explanation = GetParam().text;
  dialog.CancelButton = "Cancel";
  dialog.AlternateButton = "Go to Website";
  dialog.ShowModal();
  ASSERT_EQ(boxes, 1);
  const fw::Rect area = Available();
  EXPECT_GE(frame.Left, area.Left) << testing::PrintToString(frame);
  EXPECT_GE(frame.Top, area.Top) << testing::PrintToString(frame);
  EXPECT_LE(frame.Left + frame.Width, area.Left + area.Width) << testing::PrintToString(frame);
  EXPECT_LE(frame.Top + frame.Height, area.Top + area.Height) << testing::PrintToString(frame);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MessageBoxOnADesktop,
    testing::Values(LongExplanation{"ThirtyTwoThousandShortLines", Repeated("x\n", 32000)},
                    // Too tall for the screen only once the box has wrapped its lines.
                    LongExplanation{"WrappedLinesJustTooTall", Repeated(Repeated("words ", 13) + "notes\n", 25)}),
    [](const testing::TestParamInfo<LongExplanation>& info) { return std::string(info.param.name); });

// The script around the program provides the X server and the window manager.
int main(int argc, char** argv) {
  QApplication toolkit(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
