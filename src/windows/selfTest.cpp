/*
 * Builds the Self Test window from a design table of two labels and a button, and binds the second
 * label's Open event and the button's Action event to this window's handlers. CreateControls hands
 * the table to the framework, and the accessors find each control again by the name its row gives.
 * When Label2 opens, it shows the running application's long version. The button opens the Update
 * window.
 */
#include "windows/selfTest.h"

#include <string>
#include <utility>

#include "framework/Application.h"
#include "framework/Design.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "windows/Design.h"
#include "windows/updateWindow.h"

namespace {
// Every control here: locked to the left and top edges, in the bold interface font.
fw::Props Common(fw::Props place, int tabIndex, const fw::Props& more) {
  // The place comes first, then the settings shared by every control, then the caller's own. The
  // tab index given here sets the focus order of 0, 1 and 2 down the table.
  return fw::Join(fw::Join(std::move(place), {{"TextUnit", 0},      {"LockLeft", true},   {"LockTop", true},
                                              {"TextFont", std::string("System")}, {"Bold", true},
                                              {"Enabled", true},    {"Visible", true},    {"TabIndex", tabIndex}}),
                  more);
}

// A new table is returned on each call, and CreateControls is its only user here.
fw::DesignTable Design() {
  return {
      {fw::Kind<fw::Label>, "Label1", -1,
       Common(fw::Place(43, 20, 61, 20), 0,
              {{"Text", std::string("Version:")}, {"TextAlign", 0}, {"TextColor", fw::colors::Black}})},
      {fw::Kind<fw::Label>, "Label2", -1,
       Common(fw::Place(100, 20, 71, 20), 1, {{"TextAlign", 2}, {"TextColor", fw::colors::Black}}),
       fw::Bind<&fw::Label::Open, &selfTest::Label2_Open>},
      {fw::Kind<fw::PushButton>, "PushButton1", -1,
       Common(fw::Place(28, 61, 157, 21), 2,
              {{"Caption", std::string("Check for Updates")}, {"Default", true}, {"Cancel", false}}),
       fw::Bind<&fw::PushButton::Action, &selfTest::PushButton1_Action>},
  };
}
}  // namespace

selfTest& selfTest::Instance() { return fw::Instance<selfTest>(); }

void selfTest::Layout() {
  Apply(design::FixedWindow("Self Test", 212, 102, false));
}

void selfTest::CreateControls() { fw::BuildControls(*this, Design()); }

// These names must match the row names in Design exactly, or the lookup finds no control.
fw::Label& selfTest::Label1() const { return fw::ControlNamed<fw::Label>(*this, "Label1"); }
fw::Label& selfTest::Label2() const { return fw::ControlNamed<fw::Label>(*this, "Label2"); }
fw::PushButton& selfTest::PushButton1() const { return fw::ControlNamed<fw::PushButton>(*this, "PushButton1"); }

void selfTest::Label2_Open(fw::Label& label) { label.SetText(fw::Application::Running().LongVersion()); }

// An Update window that is already open is only brought forward: it has sent its request.
void selfTest::PushButton1_Action(fw::PushButton&) { updateWindow::Instance().Show(); }
