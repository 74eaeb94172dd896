#include "app/App.h"

#include "framework/Errors.h"
#include "game/Window1.h"
#include "printing/BingoPrint.h"
#include "shared/Build.h"

App::App() : fw::Application({build::MajorVersion, build::MinorVersion, build::BugVersion}) {}

App& App::Instance() {
  return dynamic_cast<App&>(fw::Need(fw::Application::Current(), "the application object"));
}

void App::Event_Open() { Window1::Instance().Show(); }

fw::Window* App::MainWindow() { return &Window1::Instance(); }

void App::BingoPrint() { printing::BingoPrint(); }
