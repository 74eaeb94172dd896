#include "support/ProgramTest.h"

#include <cxxabi.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "app/Startup.h"
#include "game/Module1.h"
#include "support/Harness.h"

namespace harness {

namespace {

// Closes what the test left on screen outside the program's own windows (a plain framework
// window, a message box); the framework destroys the closed windows it knows.
void CloseLeftovers() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible()) top->close();
  fw::ReleaseAllWindows();
}

// A quit asked for outside an event loop is remembered by the toolkit, which would end the next
// modal dialog at once. A short run of the application's own loop forgets it, and on the way
// runs what is still posted: the framework's deferred window deletions, its zero-time timers.
void ForgetQuitAndDrainEvents() {
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  QApplication::exec();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

ProgramTest::ProgramTest() = default;
ProgramTest::~ProgramTest() = default;

void ProgramTest::SetUp() {
  preferences_ = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(preferences_->isValid());
  setenv("XDG_CONFIG_HOME", preferences_->path().toLocal8Bit().constData(), 1);
  InstallQuietSeams();
}

void ProgramTest::TearDown() {
  // First, so that nothing released below reaches a seam that holds the test's local state.
  InstallQuietSeams();
  startup::Finalize();
  CloseLeftovers();
  Module1::Initialise();  // what the next process's static initialisation would do
  ForgetQuitAndDrainEvents();
}

namespace detail {

std::string WindowName(const std::type_info& type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : type.name();
  std::free(readable);
  return name;
}

std::string OpenWindows() {
  std::string titles;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    const std::string title = top->windowTitle().toStdString();
    titles += (titles.empty() ? "" : ", ") + (title.empty() ? std::string("an untitled window") : "\"" + title + "\"");
  }
  return titles.empty() ? "nothing" : titles;
}

bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
  return QTest::qWaitFor(condition, milliseconds);
}

}  // namespace detail

}  // namespace harness
