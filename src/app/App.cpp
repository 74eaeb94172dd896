#include "app/App.h"

#include "framework/Errors.h"
#include "game/Window1.h"

App& App::Instance() {
  return dynamic_cast<App&>(fw::Need(fw::Application::Current(), "the application object"));
}

void App::Event_Open() { Window1::Instance().Show(); }
