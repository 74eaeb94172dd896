#include "windows/updateWindow.h"

#include <utility>

#include "framework/Application.h"
#include "framework/Browser.h"
#include "framework/Design.h"
#include "framework/Label.h"
#include "framework/MsgBox.h"
#include "framework/ProgressBar.h"
#include "framework/PushButton.h"
#include "framework/Text.h"
#include "shared/Addresses.h"
#include "windows/Design.h"
#include "windows/selfTest.h"

namespace {
// The main window is the program's, above this folder; the application object hands it out.
void FocusMainWindow() {
  if (fw::Window* main = fw::Application::Running().MainWindow())
    main->SetFocus();
}

// Every control here is locked to the left and top edges.
fw::Props Locked(fw::Props place, int tabIndex) {
  return fw::Join(std::move(place), {{"LockLeft", true}, {"LockTop", true}, {"TabIndex", tabIndex}});
}

fw::DesignTable Design() {
  return {
      {fw::Kind<fw::Label>, "Label1", -1,
       fw::Join(fw::Join({{"TextUnit", 0}, {"TextSize", 12}}, Locked(fw::Place(20, 19, 266, 20), 0)),
                {{"Text", std::string("Checking for update...")}, {"TextFont", std::string("Arial")},
                 {"Bold", false}, {"TextAlign", 0}, {"TextColor", fw::colors::Black}})},
      {fw::Kind<fw::ProgressBar>, "ProgressBar1", -1,
       fw::Join(Locked(fw::Place(20, 46, 260, 12), 1), {{"Maximum", 100}, {"Value", 0}})},
      {fw::Kind<fw::HTTPSocket>, "hp", -1, {},
       fw::BindAll<fw::Bind<&fw::HTTPSocket::PageReceived, &updateWindow::hp_PageReceived>,
                   fw::Bind<&fw::HTTPSocket::Error, &updateWindow::hp_Error>>},
      {fw::Kind<fw::PushButton>, "PushButton1", -1,
       fw::Join(fw::Join({{"TextUnit", 0}}, Locked(fw::Place(208, 80, 72, 20), 3)),
                {{"Caption", std::string("Cancel")}, {"TextFont", std::string("System")}, {"Bold", false},
                 {"Default", true}, {"Cancel", true}}),
       fw::Bind<&fw::PushButton::Action, &updateWindow::PushButton1_Action>},
  };
}
}  // namespace

updateWindow& updateWindow::Instance() { return fw::Instance<updateWindow>(); }

void updateWindow::Layout() {
  // A movable modal dialog's frame.
  Apply(design::FixedWindow("Update", 300, 120, true, 1));
}

void updateWindow::CreateControls() { fw::BuildControls(*this, Design()); }

fw::Label& updateWindow::Label1() const { return fw::ControlNamed<fw::Label>(*this, "Label1"); }
fw::ProgressBar& updateWindow::ProgressBar1() const { return fw::ControlNamed<fw::ProgressBar>(*this, "ProgressBar1"); }
fw::HTTPSocket& updateWindow::hp() const { return fw::ControlNamed<fw::HTTPSocket>(*this, "hp"); }
fw::PushButton& updateWindow::PushButton1() const { return fw::ControlNamed<fw::PushButton>(*this, "PushButton1"); }

void updateWindow::Event_Open() {
  ProgressBar1().SetMaximum(0);  // activity without progress
  hp().SetLimits(TransferLimits);
  hp().Get(addresses::UpdateFile());
  // The game goes on while the request is under way.
  FocusMainWindow();
}

void updateWindow::hp_PageReceived(fw::HTTPSocket& socket, const std::string&, int status,
                                   const fw::InternetHeaders&, const std::string& body) {
  // A login page of a hotel's network, a server's error page: a reply, but not the update file.
  if (status < 200 || status > 299) return hp_Error(socket, status);
  if (body.empty()) {
    Close();
    return;
  }
  if (!HasElement(body, "CurrentVersion")) return hp_Error(socket, NotAnUpdateFileError);
  const std::string version = returnValue(body, "CurrentVersion");
  const std::string description = returnValue(body, "Description");
  const bool free = returnValue(body, "Free") == "Yes";
  ProgressBar1().SetVisible(false);
  if (!IsRunningVersion(version)) {
    // The file names no download address: the offer sends the browser to the maker's
    // download page.
    askUpgrade(version, description, addresses::DownloadPage(), free);
    return;
  }
  Label1().SetText("This version is current.");
  Label1().Refresh(true);
  fw::MsgBox("You are using the current version. No update is available.");
  Close();
  design::CloseIfOpen<selfTest>();
}

void updateWindow::hp_Error(fw::HTTPSocket&, int code) {
  fw::Beep();
  fw::MsgBox("There was a communication error with the website. Please try again later. (Code: " + fw::Str(code) +
             ")");
  Close();
  design::CloseIfOpen<selfTest>();
  FocusMainWindow();
}

void updateWindow::PushButton1_Action(fw::PushButton&) { Close(); }
