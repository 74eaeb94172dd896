#include "app/Startup.h"

#include <memory>

#include "app/App.h"
#include "app/MenuBar1.h"
#include "framework/Application.h"
#include "framework/BidiIsolation.h"
#include "framework/BringToFront.h"
#include "framework/Dispatch.h"
#include "framework/Files.h"
#include "framework/MsgBox.h"
#include "framework/OneCopy.h"
#include "framework/Window.h"
#include "game/Module1.h"
#include "windows/MenuBar2.h"

namespace startup {

namespace {
std::unique_ptr<App>& TheApp() {
  static std::unique_ptr<App> app;
  return app;
}

// Not an object in static storage: it holds a toolkit object, and where the toolkit ends the
// process itself (the display gone), static objects are destroyed after the toolkit's own.
fw::OneCopy*& TheCopy() {
  static fw::OneCopy* copy = nullptr;
  return copy;
}

// How long a later start waits for the running copy to answer, or to finish closing.
constexpr int WaitForTheRunningCopy = 10000;

// The running copy's answer to a later start: what it shows comes to the front. Before the main
// window opens there is nothing to bring forward but a message it may show; the window shows
// itself in front once it is ready. A copy that is closing says so, and whether it waits for
// the person to answer a message first, which comes to the front.
fw::OneCopy::Answer MainWindowToFront() {
  using Answer = fw::OneCopy::Answer;
  fw::Application* app = fw::Application::Current();
  const bool closing = app == nullptr || app->Quitting();
  const bool asks = fw::BringToFront(closing ? nullptr : app->LiveMainWindow());
  if (!closing) return Answer::Front;
  return asks ? Answer::ClosingAsks : Answer::Closing;
}

// Where the start cannot reach the running copy, the person is told why and what to do, in a
// message: started from a menu, nothing else would show. Gives whether the start goes on.
bool GoesOnAfterTelling(fw::OneCopy::Start start, const std::string& folder) {
  if (start == fw::OneCopy::Start::Closing) {
    // This message stands over the one the running copy waits on, which the next request
    // brings forward again once this one is closed.
    fw::MsgBox("Velloran is closing, but first it waits for you to answer its message.\n\n"
               "Choose OK to bring that message to the front. Answer it, then start Velloran again.",
               fw::msgbox::CautionIcon, "Velloran");
    return true;
  }
  return fw::MsgBox("Velloran is already running with its settings in the folder \"" + fw::Isolated(folder) +
                        "\", but it does not answer.\n\n"
                        "It may be busy or closing: wait a moment, then choose Retry. If it still does not "
                        "answer, close it (or end it in the system monitor), then choose Retry.",
                    fw::msgbox::RetryCancelButtons | fw::msgbox::CautionIcon, "Velloran") ==
         fw::msgbox::RetryPressed;
}

// One copy runs per preferences folder, so that no two hand out the same card numbers or save
// over each other's settings: a later start brings the running copy forward and ends.
bool RunsHere(int& exitCode) {
  using Start = fw::OneCopy::Start;
  bool toldClosing = false;
  for (;;) {
    auto copy = std::make_unique<fw::OneCopy>("velloran30");
    const Start start = copy->Begin(MainWindowToFront, WaitForTheRunningCopy);
    switch (start) {
      case Start::Runs:
        TheCopy() = copy.release();
        return true;
      case Start::Unguarded:
        // Where the preferences folder itself is not known there is no file for two copies to
        // share: the preferences will say that they cannot be kept.
        if (!copy->Folder().empty())
          fw::MsgBox("Velloran cannot make sure that it is the only copy running with its settings in the folder \"" +
                         fw::Isolated(copy->Folder()) +
                         "\".\n\nIt starts, but do not start it a second time: two copies would hand out the "
                         "same card numbers and save over each other's settings.",
                     fw::msgbox::CautionIcon, "Velloran");
        return true;
      // A copy that answered has taken over: this start has done its job. So has one whose
      // session ended while it waited for its turn.
      case Start::HandedOver:
      case Start::Ended:
        exitCode = 0;
        return false;
      case Start::Closing:
      case Start::NoAnswer:
        // Told once that the copy waits on its message, the person now has that message in front.
        if (start == Start::Closing && toldClosing) return false;
        toldClosing = toldClosing || start == Start::Closing;
        if (!GoesOnAfterTelling(start, copy->Folder())) {
          // Dismissed unanswered as the session ended: this start has ended with it.
          if (fw::SessionEnded()) exitCode = 0;
          return false;
        }
        break;
    }
  }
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
  // Last: the preferences were saved when the main window closed.
  delete TheCopy();
  TheCopy() = nullptr;
}

int Main() {
  int exitCode = 1;  // kept when an error escapes the start-up before the event loop runs
  fw::Dispatch([&] {
    if (!RunsHere(exitCode)) return;
    EarlyStartup();
    exitCode = App::Instance().Run();
  });
  Finalize();
  return exitCode;
}

}  // namespace startup
