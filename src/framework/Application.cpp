#include "framework/Application.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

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
  QTimer::singleShot(0, qApp, [this] { RaiseOpen(); });
  return QApplication::exec();
}

void Application::RaiseOpen() {
  if (opened_) return;
  opened_ = true;
  Dispatch([this] { Event_Open(); });
}

void Application::Quit(int exitCode) {
  if (quitting_) return;
  quitting_ = true;
  // Each window's Close event runs first (the main window keeps its settings there).
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible()) top->close();
  QApplication::exit(exitCode);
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

int RunWithToolkit(int& argc, char** argv, const std::string& name, const std::string& maker,
                   const std::function<int()>& body) {
  // Before the toolkit writes anything: a file-size limit must fail a write, not kill us.
  IgnoreFileSizeLimitSignal();
  QApplication toolkit(argc, argv);
  QApplication::setApplicationName(ToQt(name));
  QApplication::setOrganizationName(ToQt(maker));
  return body();
}

}  // namespace fw
