// The secondary windows on a real desktop: each opens centred over the main window, inside the
// available area, at its own size, clear of the main window's menu bar, so that the next click
// on that menu bar reaches it. Positions are read back from the X server, where the window
// manager put the frames.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <cstdlib>
#include <functional>

#include "app/App.h"
#include "desktop/Desktop.h"
#include "framework/Seams.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/HttpTestServer.h"
#include "support/ProgramTest.h"
#include "windows/AboutBox.h"
#include "windows/Help.h"
#include "windows/Reference.h"
#include "windows/selfTest.h"
#include "windows/updateWindow.h"

using desktop::Available;
using desktop::ClientOnTheServer;
using desktop::FrameOnTheServer;
using desktop::Inside;
using desktop::Overlap;
using desktop::Patience;

namespace {

struct Secondary {
  const char* name;
  int width, height;  // the content's design size
  std::function<fw::Window&()> open;
};

const Secondary Windows[] = {
    {"Help", 546, 491, [] () -> fw::Window& { App::Instance().Helpshow_Action(); return Help::Instance(); }},
    {"References", 321, 197,
     [] () -> fw::Window& { App::Instance().ReferenceShow_Action(); return Reference::Instance(); }},
    {"About", 264, 258, [] () -> fw::Window& { App::Instance().VelloranHelpAbout_Action(); return AboutBox::Instance(); }},
    {"SelfTest", 212, 102,
     [] () -> fw::Window& { App::Instance().CheckforUpdateCheckNow_Action(); return selfTest::Instance(); }},
    {"Update", 300, 120, [] () -> fw::Window& {
       App::Instance().CheckforUpdateCheckNow_Action();
       harness::Click(selfTest::Instance().PushButton1());
       return updateWindow::Instance();
     }},
};

class SecondaryWindowOnADesktop : public harness::ProgramTest, public testing::WithParamInterface<Secondary> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // The update check waits on a server that holds its answer, so the Update window stays.
    server_.Hold();
    fw::seams().updateHost = server_.HostPort();
  }
  harness::HttpTestServer server_;
};

// The centre of a rectangle, twice over so that it stays whole.
int DoubleCentreX(const fw::Rect& r) { return 2 * r.Left + r.Width; }
int DoubleCentreY(const fw::Rect& r) { return 2 * r.Top + r.Height; }

}  // namespace

TEST_P(SecondaryWindowOnADesktop, OpensCentredOverTheGrownMainWindowClearOfItsMenuBar) {
  const Secondary& s = GetParam();
  Window1& main = desktop::StartFramed(true);
  const fw::Rect area = Available();
  ASSERT_TRUE(QTest::qWaitFor([&] { return main.BloomTimer().Mode() == 0 && FrameOnTheServer(*main.Frame()) == area; },
                              Patience))
      << "the main window did not grow: " << testing::PrintToString(FrameOnTheServer(*main.Frame()));
  const fw::Rect mainFrame = FrameOnTheServer(*main.Frame());
  // The main window's menu bar: the top of its own window on the server, as tall as the bar.
  const fw::Rect mainClient = ClientOnTheServer(*main.Frame());
  const fw::Rect menuBar{mainClient.Left, mainClient.Top, mainClient.Width, main.Frame()->menuWidget()->height()};
  ASSERT_GT(menuBar.Height, 0);

  fw::Window& window = s.open();
  desktop::WaitUntilFramed(window);
  // Centred: the frames' centres agree to the pixel that halving an odd size leaves.
  fw::Rect frame;
  const bool centred = QTest::qWaitFor([&] {
    frame = FrameOnTheServer(*window.Frame());
    return std::abs(DoubleCentreX(frame) - DoubleCentreX(mainFrame)) <= 2 &&
           std::abs(DoubleCentreY(frame) - DoubleCentreY(mainFrame)) <= 2 && frame == window.Bounds();
  }, Patience);
  EXPECT_TRUE(centred) << s.name << " frame: " << testing::PrintToString(frame)
                       << ", bounds: " << testing::PrintToString(window.Bounds())
                       << ", main window's frame: " << testing::PrintToString(mainFrame);
  EXPECT_TRUE(Inside(frame, area)) << s.name << " frame: " << testing::PrintToString(frame)
                                   << ", available: " << testing::PrintToString(area);
  EXPECT_FALSE(Overlap(frame, menuBar)) << s.name << " frame: " << testing::PrintToString(frame)
                                        << " covers the menu bar at " << testing::PrintToString(menuBar);
  EXPECT_EQ(window.Width(), s.width) << s.name;
  EXPECT_EQ(window.Height(), s.height) << s.name;
}

INSTANTIATE_TEST_SUITE_P(Windows, SecondaryWindowOnADesktop, testing::ValuesIn(Windows),
                         [](const testing::TestParamInfo<Secondary>& info) { return std::string(info.param.name); });
