#include "framework/Application.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iterator>

#include "framework/Dispatch.h"
#include "framework/MsgBox.h"
#include "framework/private/QtConvert.h"
#include "framework/Text.h"
#include "framework/Window.h"
#include "framework/Errors.h"
#include "framework/Files.h"

namespace fw {

namespace {
Application* registered = nullptr;
}

Application::Application(Version version) : version_(version) {}

Application::~Application() {
  if (registered == this) registered = nullptr;
}

Application* Application::Current() { return registered; }

Application& Application::Running() { return Need(registered, "the application object"); }

void Application::Register() { registered = this; }

int Application::Run() {
  // The session ended while the program was starting: the toolkit forgets a quit asked for
  // before its loop runs, so the loop is not entered at all.
  if (SessionEnded()) return 0;
  QTimer::singleShot(0, qApp, [this] { RaiseOpen(); });
  return QApplication::exec();
}

void Application::RaiseOpen() {
  if (opened_) return;
  opened_ = true;
  Dispatch([this] { Event_Open(); });
  open_ = true;
}

void Application::Quit(int exitCode) {
  if (quitting_) return;
  quitting_ = true;
  // Each window's Close event runs first (the main window keeps its settings there).
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible()) top->close();
  QApplication::exit(exitCode);
}

void Application::EndSession() {
  // Every loop ends, a dialog's own included, and a dialog opened from here on (a notice raised
  // while the windows close) returns at once, unanswered: the person is leaving and must not be
  // kept waiting. Quit then closes the dialogs with the other windows.
  QApplication::exit(0);
  Quit(0);
}

namespace {

// While it lives, a modal dialog that opens does not wait for a person: it never reaches the
// screen, and its own loop dismisses it as cancelled as soon as it runs.
class DialogsDoNotWait : public QObject {
 public:
  DialogsDoNotWait() { qApp->installEventFilter(this); }
  ~DialogsDoNotWait() override { qApp->removeEventFilter(this); }
  DialogsDoNotWait(const DialogsDoNotWait&) = delete;
  DialogsDoNotWait& operator=(const DialogsDoNotWait&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window is shown right after this event: the attribute keeps it off the screen.
    if (event->type() == QEvent::Show)
      if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow() && dialog->isModal()) {
        dialog->setAttribute(Qt::WA_DontShowOnScreen);
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
      }
    return false;
  }
};

}  // namespace

void Application::SaveState() {
  if (!open_ || quitting_) return;
  DialogsDoNotWait unasked;
  Dispatch([this] { Event_SaveState(); });
}

int Application::MajorVersion() const { return version_.major; }
int Application::MinorVersion() const { return version_.minor; }
int Application::BugVersion() const { return version_.bug; }

std::string Application::ShortVersion() const {
  return Str(MajorVersion()) + "." + Str(MinorVersion()) + "." + Str(BugVersion());
}

std::string Application::LongVersion() const { return ShortVersion(); }

void UnhandledException(const std::string& kind, const std::string& message) {
  static bool reporting = false;
  if (reporting) return;  // an error while the first is being shown adds nothing
  reporting = true;
  MsgBox("Velloran met an error it could not handle and will close.\n\n" + kind + ": " + message, msgbox::StopIcon,
         "Velloran");
  reporting = false;
  if (Application* app = Application::Current())
    app->Quit(1);
  else
    QApplication::exit(1);
}

void UnhandledCurrentException() {
  try {
    throw;
  } catch (const RuntimeException& error) {
    UnhandledException(error.Kind(), error.what());
  } catch (const std::exception& error) {
    UnhandledException("Error", error.what());
  } catch (...) {
    UnhandledException("Error", "an unknown error");
  }
}

namespace {

// SIGQUIT is left alone: it asks for a core dump, not for a clean end.
constexpr int SessionEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's writing end, for the signal handler; -1 while no watch lives.
std::atomic<int> wakeFd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free descriptor");

void WakeEventLoop(int signalNumber) {
  const int savedErrno = errno;
  const char byte = static_cast<char>(signalNumber);
  if (const int fd = wakeFd.load(); fd >= 0) {
    ssize_t ignored = write(fd, &byte, 1);  // a full pipe already holds a wake-up
    (void)ignored;
  }
  errno = savedErrno;
}

// Set once the session has ended, while a watch lives: a start still waiting for its turn, or
// not yet in its event loop, ends instead of running on.
bool sessionEnded = false;

void EndTheSession() {
  sessionEnded = true;
  if (Application* app = Application::Current())
    Dispatch([app] { app->EndSession(); });
  else
    QApplication::exit(0);
}

// The toolkit's request to quit the application: the session manager's Die, which comes from
// the window system, or a quit asked of the toolkit by the program itself. It ends the session
// as the signals do; the toolkit's own handling, which closes the windows itself, is not
// wanted. The Die ends a quit that is under way too, which may be waiting for the person (a
// notice as the main window closes); the toolkit's own request during the program's quit (its
// last window has closed) is that same quit, whose exit status stands.
class QuitRequests : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Quit || watched != qApp) return false;
    const Application* app = Application::Current();
    if (event->spontaneous() || app == nullptr || !app->Quitting()) EndTheSession();
    return true;
  }
};

}  // namespace

struct SessionEndWatch::Watch {
  int fds[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier;
  QuitRequests quitRequests;
  struct sigaction previous[std::size(SessionEndSignals)] = {};
  bool installed[std::size(SessionEndSignals)] = {};
};

bool SessionEnded() { return sessionEnded; }

SessionEndWatch::SessionEndWatch() : watch_(std::make_unique<Watch>()) {
  if (wakeFd.load() >= 0) throw RuntimeException("the end of the session is already watched");
  sessionEnded = false;
  if (pipe2(watch_->fds, O_CLOEXEC | O_NONBLOCK) != 0)
    throw IOException("no pipe for the end of the session: " + std::string(std::strerror(errno)));
  watch_->notifier = std::make_unique<QSocketNotifier>(watch_->fds[0], QSocketNotifier::Read);
  const int readFd = watch_->fds[0];
  QObject::connect(watch_->notifier.get(), &QSocketNotifier::activated, watch_->notifier.get(), [readFd] {
    char bytes[64];
    while (read(readFd, bytes, sizeof bytes) > 0) {
    }
    EndTheSession();
  });
#if QT_CONFIG(sessionmanager)
  // Every save the session manager asks for, a checkpoint as well as the one before a logout,
  // comes as this request, and the program runs on after it: the session ends at the manager's
  // Die, or not at all when the logout is cancelled. The answer goes back when this returns.
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, watch_->notifier.get(), [](QSessionManager&) {
    if (Application* app = Application::Current()) app->SaveState();
  });
#endif
  qApp->installEventFilter(&watch_->quitRequests);
  wakeFd.store(watch_->fds[1]);
  for (size_t i = 0; i < std::size(SessionEndSignals); ++i) {
    sigaction(SessionEndSignals[i], nullptr, &watch_->previous[i]);
    // A signal that whoever started the program ignores (nohup) stays ignored.
    if (watch_->previous[i].sa_handler == SIG_IGN) continue;
    struct sigaction action = {};
    action.sa_handler = WakeEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    watch_->installed[i] = sigaction(SessionEndSignals[i], &action, nullptr) == 0;
  }
}

SessionEndWatch::~SessionEndWatch() {
  qApp->removeEventFilter(&watch_->quitRequests);
  for (size_t i = 0; i < std::size(SessionEndSignals); ++i)
    if (watch_->installed[i]) sigaction(SessionEndSignals[i], &watch_->previous[i], nullptr);
  wakeFd.store(-1);
  sessionEnded = false;
  watch_->notifier.reset();
  close(watch_->fds[0]);
  close(watch_->fds[1]);
}

int RunWithToolkit(int& argc, char** argv, const std::string& name, const std::string& maker,
                   const std::function<int()>& body) {
  // Before the toolkit writes anything: a file-size limit must fail a write, not kill us.
  IgnoreFileSizeLimitSignal();
  QApplication toolkit(argc, argv);
  QApplication::setApplicationName(ToQt(name));
  QApplication::setOrganizationName(ToQt(maker));
  SessionEndWatch sessionEnd;
  return body();
}

}  // namespace fw
