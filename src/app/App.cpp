/*
 * Routes application events to the main window and printing to bingo printing.
 */
#include "app/App.h"

#include "game/Window1.h"
#include "printing/BingoPrint.h"
#include "shared/Build.h"

App::App() : fw::Application({build::MajorVersion, build::MinorVersion, build::BugVersion}) {}

App& App::Instance() {
  // Throws std::bad_cast if the running application is not an App.
  return dynamic_cast<App&>(fw::Application::Running());
}

void App::Event_Open() { Window1::Instance().Show(); }

void App::Event_SaveState() {
  // Skips saving when no main window is live.
  if (Window1* main = fw::LiveInstance<Window1>()) main->savePlist();
}

fw::Window* App::MainWindow() { return &Window1::Instance(); }

fw::Window* App::LiveMainWindow() { return fw::LiveInstance<Window1>(); }

void App::BingoPrint() { printing::BingoPrint(); }
