/*
 * Reads window geometry back from the X server by running the xwininfo tool and picking named
 * fields out of its text report, and adds the rectangle tests and waits that the desktop tests
 * share. FrameOnTheServer climbs from the widget's own window through parent ids to the outermost
 * window below the root, ClientOnTheServer reads the widget's own window, and TitleBarOnTheServer
 * takes the strip between the two. StartFramed starts the program, may switch the grow timer off
 * before the event loop runs, and then waits, through WaitUntilFramed, until the manager has drawn
 * all four borders.
 */
#include "desktop/Desktop.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "game/Window1.h"
#include "support/Harness.h"

namespace fw {
// Lets gtest print a Rect in failure messages, for example "800 by 552 at 0, 43"; it sits in fw so
// that argument-dependent lookup finds it.
void PrintTo(const Rect& r, std::ostream* out) {
  *out << r.Width << " by " << r.Height << " at " << r.Left << ", " << r.Top;
}
}  // namespace fw

namespace desktop {

namespace {

// A timeout adds a non-fatal failure and still returns whatever output arrived, which may be
// empty.
QString XWinInfo(const QStringList& arguments) {
  QProcess xwininfo;
  xwininfo.start("xwininfo", arguments);
  EXPECT_TRUE(xwininfo.waitForFinished(Patience)) << "xwininfo did not answer";
  return QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
}

QString Field(const QString& report, const QString& name) {
  // Takes the first run of non-space characters after "name:", so "Width: 800" gives "800"; an
  // absent field gives an empty string, which toInt reads as 0.
  const QRegularExpression pattern(name + R"(:\s+(\S+))");
  return pattern.match(report).captured(1);
}

fw::Rect Geometry(const QString& id) {
  const QString info = XWinInfo({"-id", id});
  return fw::Rect{Field(info, "Absolute upper-left X").toInt(), Field(info, "Absolute upper-left Y").toInt(),
                  Field(info, "Width").toInt(), Field(info, "Height").toInt()};
}

}  // namespace

fw::Rect FrameOnTheServer(QWidget& window) {
  QString id = QString::number(window.winId());
  // At most ten steps up; an empty parent id, as from a failed xwininfo, also ends the climb.
  for (int depth = 0; depth < 10; ++depth) {
    const QString tree = XWinInfo({"-children", "-id", id});
    const QString parent = Field(tree, "Parent window id"), root = Field(tree, "Root window id");
    // A parent equal to the root means id is the outermost frame window; an unreparented window
    // stays at its own id.
    if (parent.isEmpty() || parent == root) break;
    id = parent;
  }
  return Geometry(id);
}

fw::Rect ClientOnTheServer(QWidget& window) { return Geometry(QString::number(window.winId())); }

fw::Rect TitleBarOnTheServer(QWidget& window) {
  const fw::Rect frame = FrameOnTheServer(window), client = ClientOnTheServer(window);
  // With the frame's top at 20 and the client's at 48 this gives a bar 28 high, as wide as the
  // client, so the side borders are left out.
  return fw::Rect{client.Left, frame.Top, client.Width, client.Top - frame.Top};
}

fw::Rect Available() {
  const fw::ScreenArea screen = fw::Screen(0);
  return fw::Rect{screen.AvailableLeft, screen.AvailableTop, screen.AvailableWidth, screen.AvailableHeight};
}

// Shared edges count as inside: an inner right edge equal to the outer one passes.
bool Inside(const fw::Rect& inner, const fw::Rect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top &&
         inner.Left + inner.Width <= outer.Left + outer.Width && inner.Top + inner.Height <= outer.Top + outer.Height;
}

// Half-open on both axes, so rectangles that only touch, or one of zero width, do not overlap.
bool Overlap(const fw::Rect& a, const fw::Rect& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
         b.Top < a.Top + a.Height;
}

void WaitUntilFramed(fw::Window& window) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.Frame()));
  ASSERT_TRUE(QTest::qWaitFor([&] {
    const fw::FrameMargins m = fw::MarginsOf(window);
    // Positive margins on every side show that the manager has reported its frame extents.
    return m.Left > 0 && m.Right > 0 && m.Top > 0 && m.Bottom > 0;
  }, Patience)) << "no window manager draws the frame of \"" << window.Title() << "\"";
}

Window1& StartFramed(bool grow) {
  Window1& w = harness::StartProgram();
  // Before the event loop runs: the grow step comes one second after the window opens.
  if (!grow) w.BloomTimer().SetMode(0);
  WaitUntilFramed(w);
  return w;
}

}  // namespace desktop
