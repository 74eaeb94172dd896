#include "windows/selfTest.h"

#include <string>

#include "framework/Application.h"
#include "framework/Errors.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "windows/Design.h"
#include "windows/updateWindow.h"

namespace {
// Every control here: locked to the left and top edges, in the bold interface font.
fw::Props Common(fw::Props settings, int tabIndex) {
  settings.insert(settings.end(), {{"TextUnit", 0},      {"LockLeft", true},   {"LockTop", true},
                                   {"TextFont", std::string("System")}, {"Bold", true},
                                   {"Enabled", true},    {"Visible", true},    {"TabIndex", tabIndex}});
  return settings;
}
}  // namespace

selfTest& selfTest::Instance() { return fw::Instance<selfTest>(); }

void selfTest::Layout() {
  Apply(design::FixedWindow("Self Test", 212, 102, false));
}

void selfTest::CreateControls() {
  CreateControls0();
}

void selfTest::CreateControls0() {
  fw::Props title = Common(fw::Place(43, 20, 61, 20), 0);
  title.insert(title.end(), {{"Text", std::string("Version:")}, {"TextAlign", 0}, {"TextColor", fw::RGB(0, 0, 0)}});
  New<fw::Label>("Label1").Apply(title);

  fw::Props version = Common(fw::Place(100, 20, 71, 20), 1);
  version.insert(version.end(), {{"TextAlign", 2}, {"TextColor", fw::RGB(0, 0, 0)}});
  fw::Label& label2 = New<fw::Label>("Label2");
  label2.Apply(version);
  label2.Open = [this](fw::Label& label) { Label2_Open(label); };

  fw::Props check = Common(fw::Place(28, 61, 157, 21), 2);
  check.insert(check.end(), {{"Caption", std::string("Check for Updates")}, {"Default", true}, {"Cancel", false}});
  fw::PushButton& button = New<fw::PushButton>("PushButton1");
  button.Apply(check);
  button.Action = [this](fw::PushButton& pressed) { PushButton1_Action(pressed); };
}

fw::Label& selfTest::Label1() const { return fw::ControlNamed<fw::Label>(*this, "Label1"); }
fw::Label& selfTest::Label2() const { return fw::ControlNamed<fw::Label>(*this, "Label2"); }
fw::PushButton& selfTest::PushButton1() const { return fw::ControlNamed<fw::PushButton>(*this, "PushButton1"); }

void selfTest::Label2_Open(fw::Label& label) { label.SetText(fw::Need(fw::Application::Current(), "the application object").LongVersion()); }

// An Update window that is already open is only brought forward: it has sent its request.
void selfTest::PushButton1_Action(fw::PushButton&) { updateWindow::Instance().Show(); }
