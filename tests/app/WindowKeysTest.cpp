// The keys of the secondary windows, pressed as a person presses them on the real windows: the
// Update window's cancel button answers Escape, windows without default or cancel button answer
// neither key, and the main menu bar's shortcuts work in every window without a bar of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <functional>

#include "app/App.h"
#include "framework/PushButton.h"
#include "framework/Window.h"
#include "game/Module1.h"
#include "game/Window1.h"
#include "support/Harness.h"
#include "support/HttpTestServer.h"
#include "support/ProgramTest.h"
#include "windows/AboutBox.h"
#include "windows/Reference.h"
#include "windows/selfTest.h"
#include "windows/updateWindow.h"

namespace {

// Presses a key on the window that is active, as the keyboard does.
void PressOn(fw::Window& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  window.SetFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.Frame()));
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.Frame();
  QTest::keyClick(target, key, modifiers);
  harness::Settle();
}

// An Update window waiting for the reply that the held test server keeps back.
class UpdateWindowKeys : public harness::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    harness::StartProgram();
    fw::seams().updateHost = server_.HostPort();
    server_.Hold();
    App::Instance().CheckforUpdateCheckNow_Action();
    harness::Click(selfTest::Instance().PushButton1());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server_.Held() == 1; }, 10000));
  }
  harness::HttpTestServer server_;
};

}  // namespace

TEST_F(UpdateWindowKeys, EscapePressesCancelAndClosesTheWindow) {
  updateWindow& update = updateWindow::Instance();
  PressOn(update, Qt::Key_Escape);
  EXPECT_FALSE(harness::IsOpen<updateWindow>());
  EXPECT_TRUE(harness::IsOpen<selfTest>());  // Cancel closes the Update window alone
}

TEST_F(UpdateWindowKeys, TheWindowIsAModalDialogThatKeepsTheRestFromInput) {
  updateWindow& update = updateWindow::Instance();
  EXPECT_EQ(update.Frame()->windowType(), Qt::Dialog);
  EXPECT_EQ(update.Frame()->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(QApplication::activeModalWidget(), update.Frame());
  // The Self Test window, a document window, stays an ordinary one.
  EXPECT_EQ(selfTest::Instance().Frame()->windowType(), Qt::Window);
  EXPECT_EQ(selfTest::Instance().Frame()->windowModality(), Qt::NonModal);
}

namespace {

// A secondary window without a menu bar of its own, opened by its name.
struct WindowCase {
  const char* name;
  std::function<fw::Window&()> open;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

const WindowCase References{"References", []() -> fw::Window& { return Reference::Instance(); }};
const WindowCase About{"About", []() -> fw::Window& { return AboutBox::Instance(); }};
const WindowCase SelfTest{"SelfTest", []() -> fw::Window& { return selfTest::Instance(); }};

auto CaseName(const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); }

// Windows with neither a default nor a cancel button: Return, Enter and Escape change nothing.
class PlainWindowKeys : public harness::ProgramTest, public testing::WithParamInterface<WindowCase> {};

}  // namespace

TEST_P(PlainWindowKeys, ReturnEnterAndEscapePressNothing) {
  harness::StartProgram();
  fw::Window& window = GetParam().open();
  window.Show();
  int pressed = 0;
  for (int i = 0; i < window.ControlCount(); ++i)
    if (auto* button = dynamic_cast<fw::PushButton*>(&window.ControlAt(i)))
      button->Action = [&pressed](fw::PushButton&) { ++pressed; };
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) PressOn(window, key);
  EXPECT_EQ(pressed, 0);
  EXPECT_TRUE(window.Visible());
  EXPECT_TRUE(harness::Seen().urls.empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, PlainWindowKeys, testing::Values(References, About), CaseName);

// The main menu bar's shortcuts while a window without a bar of its own is the active one.
class MainBarShortcuts : public harness::ProgramTest, public testing::WithParamInterface<WindowCase> {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    harness::StartProgram();
    // Each printout goes to a PDF file, so a bingo batch advances the card number.
    fw::seams().printDialog = [this] {
      ++printDialogs_;
      return fw::PrintAnswer{harness::PreferencesFolder() + "/printout.pdf"};
    };
    window_ = &GetParam().open();
    window_->Show();
  }
  int printDialogs_ = 0;
  fw::Window* window_ = nullptr;
};

TEST_P(MainBarShortcuts, PrintBingoCardBatchAndPrintHelpReachTheApplication) {
  // A printed bingo batch advances the card number; the printed help leaves it.
  const int cardNumber = Module1::CardNumber;
  PressOn(*window_, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(printDialogs_, 1);
  const int afterBatch = Module1::CardNumber;
  EXPECT_NE(afterBatch, cardNumber);
  PressOn(*window_, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(printDialogs_, 2);
  EXPECT_EQ(Module1::CardNumber, afterBatch);
}

TEST_P(MainBarShortcuts, QuitQuitsTheApplication) {
  PressOn(*window_, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(App::Instance().Quitting());
  EXPECT_FALSE(harness::IsOpen<Window1>());
}

INSTANTIATE_TEST_SUITE_P(Windows, MainBarShortcuts, testing::Values(References, About, SelfTest), CaseName);

TEST_F(UpdateWindowKeys, TheMainBarsShortcutsWorkInTheUpdateWindow) {
  int printDialogs = 0;
  fw::seams().printDialog = [&printDialogs] {
    ++printDialogs;
    return fw::PrintAnswer{};
  };
  updateWindow& update = updateWindow::Instance();
  PressOn(update, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(printDialogs, 1);
  PressOn(update, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(App::Instance().Quitting());
}

namespace {
class MainWindowTitle : public harness::ProgramTest {};
}  // namespace

TEST_F(MainWindowTitle, TheTitleBarShowsNoText) {
  Window1& window = harness::StartProgram();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.Frame()));
  EXPECT_EQ(window.Title(), "");
  // What the window system is handed for the title bar; every platform shows the application's
  // name in place of an empty one.
  QString shown = window.Frame()->windowHandle()->title();
  if (shown.isEmpty()) shown = QApplication::applicationName();
  EXPECT_TRUE(shown.trimmed().isEmpty()) << shown.toStdString();
}
