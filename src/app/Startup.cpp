#include "app/Startup.h"

#include <memory>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "framework/Dispatch.h"
#include "framework/Files.h"
#include "framework/Window.h"
#include "game/Module1.h"
#include "windows/MenuBar2.h"

namespace startup {

namespace {
std::unique_ptr<App>& TheApp() {
  static std::unique_ptr<App> app;
  return app;
}
}  // namespace

void EarlyStartup() {
  fw::IgnoreFileSizeLimitSignal();
  // The program declares no document file types.
  auto app = std::make_unique<App>();
  app->SetMenuBar(&MenuBar1::Instance());
  app->Register();
  TheApp() = std::move(app);
  ApplicationAddMenuHandlers();
}

void ApplicationAddMenuHandlers() {
  App& app = App::Instance();
  struct Binding {
    const char* name;
    bool (App::*handler)();
  };
  static const Binding bindings[] = {
      {"SoundOn", &App::SoundOn_Action},
      {"SoundOff", &App::SoundOff_Action},
      {"Helpshow", &App::Helpshow_Action},
      {"FilePrint", &App::FilePrint_Action},
      {"ReferenceShow", &App::ReferenceShow_Action},
      {"PrintBatchSizeBingoSheets1", &App::PrintBatchSizeBingoSheets1_Action},
      {"PrintBatchSizeBingoSheets2", &App::PrintBatchSizeBingoSheets2_Action},
      {"PrintBatchSizeBingoSheets3", &App::PrintBatchSizeBingoSheets3_Action},
      {"PrintBatchSizeBingoSheets", &App::PrintBatchSizeBingoSheets_Action},
      {"PrintBatchSizeBingoSheets4", &App::PrintBatchSizeBingoSheets4_Action},
      {"PrintBatchSizeBingoSheets5", &App::PrintBatchSizeBingoSheets5_Action},
      {"VelloranHelpAbout", &App::VelloranHelpAbout_Action},
      {"FontColorBlue", &App::FontColorBlue_Action},
      {"FontColorGreen", &App::FontColorGreen_Action},
      {"FontColorRed", &App::FontColorRed_Action},
      {"FontColorOrange", &App::FontColorOrange_Action},
      {"FontColorPurple", &App::FontColorPurple_Action},
      {"FilePrintHelp", &App::FilePrintHelp_Action},
      {"CheckforUpdateCheckNow", &App::CheckforUpdateCheckNow_Action},
      {"FontColorBlack", &App::FontColorBlack_Action},
  };
  for (const Binding& b : bindings) app.AddMenuHandler(b.name, [&app, h = b.handler] { return (app.*h)(); });
  app.RequireMenuCommands();
}

void Finalize() {
  fw::ReleaseAllWindows();
  Module1::Release();
  MenuBar1::Release();
  MenuBar2::Release();
  TheApp().reset();
}

int Main() {
  int exitCode = 1;  // kept when an error escapes the start-up before the event loop runs
  fw::Dispatch([&] {
    EarlyStartup();
    exitCode = App::Instance().Run();
  });
  Finalize();
  return exitCode;
}

}  // namespace startup
