#include "windows/updateWindow.h"

#include "framework/Application.h"
#include "framework/Browser.h"
#include "framework/Errors.h"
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
  if (fw::Window* main = fw::Need(fw::Application::Current(), "the application object").MainWindow())
    main->SetFocus();
}

fw::Props Locked(fw::Props settings, int tabIndex) {
  settings.insert(settings.end(), {{"LockLeft", true}, {"LockTop", true}, {"TabIndex", tabIndex}});
  return settings;
}
}  // namespace

updateWindow& updateWindow::Instance() { return fw::Instance<updateWindow>(); }

void updateWindow::Layout() {
  // A movable modal dialog's frame.
  Apply(design::FixedWindow("Update", 300, 120, true, 1));
}

void updateWindow::CreateControls() {
  CreateControls0();
}

void updateWindow::CreateControls0() {
  fw::Label& label = New<fw::Label>("Label1");
  label.Apply({{"TextUnit", 0}, {"TextSize", 12}});
  label.Apply(Locked(fw::Place(20, 19, 266, 20), 0));
  label.Apply({{"Text", std::string("Checking for update...")}, {"TextFont", std::string("Arial")},
               {"Bold", false}, {"TextAlign", 0}, {"TextColor", fw::RGB(0, 0, 0)}});

  New<fw::ProgressBar>("ProgressBar1").Apply(Locked(fw::Place(20, 46, 260, 12), 1));
  ProgressBar1().Apply({{"Maximum", 100}, {"Value", 0}});

  fw::HTTPSocket& socket = New<fw::HTTPSocket>("hp");
  socket.PageReceived = [this](fw::HTTPSocket& s, const std::string& url, int status,
                               const fw::InternetHeaders& headers, const std::string& body) {
    hp_PageReceived(s, url, status, headers, body);
  };
  socket.Error = [this](fw::HTTPSocket& s, int code) { hp_Error(s, code); };

  fw::PushButton& cancel = New<fw::PushButton>("PushButton1");
  cancel.Apply({{"TextUnit", 0}});
  cancel.Apply(Locked(fw::Place(208, 80, 72, 20), 3));
  cancel.Apply({{"Caption", std::string("Cancel")}, {"TextFont", std::string("System")}, {"Bold", false},
                {"Default", true}, {"Cancel", true}});
  cancel.Action = [this](fw::PushButton& pressed) { PushButton1_Action(pressed); };
}

fw::Label& updateWindow::Label1() const { return fw::ControlNamed<fw::Label>(*this, "Label1"); }
fw::ProgressBar& updateWindow::ProgressBar1() const { return fw::ControlNamed<fw::ProgressBar>(*this, "ProgressBar1"); }
fw::HTTPSocket& updateWindow::hp() const { return fw::ControlNamed<fw::HTTPSocket>(*this, "hp"); }
fw::PushButton& updateWindow::PushButton1() const { return fw::ControlNamed<fw::PushButton>(*this, "PushButton1"); }

void updateWindow::Event_Open() {
  ProgressBar1().SetMaximum(0);  // activity without progress
  hp().Get(addresses::UpdateFile());
  // The game goes on while the request is under way.
  FocusMainWindow();
}

void updateWindow::hp_PageReceived(fw::HTTPSocket&, const std::string&, int, const fw::InternetHeaders&,
                                   const std::string& body) {
  // The status is not looked at: any body is read as the update file.
  if (body.empty()) {
    Close();
    return;
  }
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
