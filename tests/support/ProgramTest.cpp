#include "support/ProgramTest.h"

#include <cxxabi.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <optional>
#include <string>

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

// TMPDIR as the test process found it, or nothing where it was not set.
const std::optional<std::string>& StartingTemporaryFolder() {
  static const std::optional<std::string> folder =
      std::getenv("TMPDIR") != nullptr ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
  return folder;
}

}  // namespace

ProgramTest::ProgramTest() = default;
ProgramTest::~ProgramTest() = default;

void ProgramTest::SetUp() {
  if (const std::optional<std::string>& temporary = StartingTemporaryFolder())
    setenv("TMPDIR", temporary->c_str(), 1);
  else
    unsetenv("TMPDIR");
  preferences_ = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(preferences_->isValid());
  setenv("XDG_CONFIG_HOME", preferences_->path().toLocal8Bit().constData(), 1);
  // The user's own, as a session's is: made for the user alone.
  runtime_ = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(runtime_->isValid());
  setenv("XDG_RUNTIME_DIR", runtime_->path().toLocal8Bit().constData(), 1);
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
