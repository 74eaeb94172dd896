/*
 * Builds the about box from a design table of two push buttons and four labels. The buttons are
 * bound to the mail and home page addresses, and the version label's open event is bound to the
 * running version. Layout applies a fixed 264 by 258 window without a minimize button, and
 * CreateControls builds the table. The accessors find controls by their design names, so those
 * names and the table must agree.
 */
#include "windows/AboutBox.h"

#include <string>
#include <utility>

#include "framework/Application.h"
#include "framework/Browser.h"
#include "framework/Design.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "shared/Addresses.h"
#include "windows/Design.h"

namespace {
// Lines are separated by carriage returns, and the doubled one leaves a blank line between the two
// groups of the multiline label.
const char* const Credits = "Programming\rJ. Dovrake\r\rTesting\rM. Dovrake";

// All buttons share left 72, width 120 and height 21; only the top, caption, tab order and action
// differ.
fw::ControlDesign Button(const char* name, int top, const char* caption, int tabIndex, fw::Binding bind) {
  return {fw::Kind<fw::PushButton>, name, -1,
          fw::Join(fw::Place(72, top, 120, 21),
                   {{"TextUnit", 0}, {"Caption", std::string(caption)}, {"TextFont", std::string("System")},
                    {"Bold", true}, {"Default", false}, {"Cancel", false}, {"ButtonStyle", 0}, {"TabIndex", tabIndex}}),
          bind};
}

// A label of black, unselectable, opaque text; size 0 leaves the font at its standard size.
fw::ControlDesign Text(const char* name, double size, fw::Props place, const std::string& text, const char* font,
                       bool bold, int align, bool multiline, int tabIndex, fw::Binding bind = nullptr) {
  fw::Props settings = fw::Join(std::move(place), {{"TextUnit", 0}, {"Text", text}, {"TextFont", std::string(font)},
                                                   {"Bold", bold}, {"TextAlign", align}, {"Multiline", multiline},
                                                   {"TextColor", fw::colors::Black}, {"Selectable", false},
                                                   {"Transparent", false}, {"TabIndex", tabIndex}});
  // The size is put in front of the other settings only when it is positive. StaticText2 passes 0
  // and so keeps the standard size; the others pass 12 or 30.
  if (size > 0) settings.insert(settings.begin(), {"TextSize", size});
  return {fw::Kind<fw::Label>, name, -1, std::move(settings), bind};
}

// Tab indexes run from 0 to 5 in table order. The last label's design text is only a placeholder,
// replaced by its open handler.
fw::DesignTable Design() {
  return {
      Button("PushButton1", 180, "Email Author", 0, fw::Bind<&fw::PushButton::Action, &AboutBox::PushButton1_Action>),
      Button("PushButton2", 217, "Visit Web Site", 1,
             fw::Bind<&fw::PushButton::Action, &AboutBox::PushButton2_Action>),
      Text("StaticText2", 0, fw::Place(80, 86, 104, 87), Credits, "System", false, 1, true, 2),
      Text("StaticText1", 30, fw::Place(20, 20, 224, 45), "Velloran", "Arial", true, 1, false, 3),
      Text("StaticText3", 12, fw::Place(76, 60, 56, 20), "Version:", "Arial", true, 0, false, 4),
      Text("StaticText4", 12, fw::Place(133, 60, 55, 20), "4.0.0 Intel", "Arial", true, 2, false, 5,
           fw::Bind<&fw::Label::Open, &AboutBox::StaticText4_Open>),
  };
}
}  // namespace

AboutBox& AboutBox::Instance() { return fw::Instance<AboutBox>(); }

void AboutBox::Layout() {
  Apply(design::FixedWindow("About...", 264, 258, false));
}

void AboutBox::CreateControls() { fw::BuildControls(*this, Design()); }

// Each accessor looks up its control by the name given in Design(), so renaming one side alone
// breaks the lookup.
fw::PushButton& AboutBox::PushButton1() const { return fw::ControlNamed<fw::PushButton>(*this, "PushButton1"); }
fw::PushButton& AboutBox::PushButton2() const { return fw::ControlNamed<fw::PushButton>(*this, "PushButton2"); }
fw::Label& AboutBox::StaticText2() const { return fw::ControlNamed<fw::Label>(*this, "StaticText2"); }
fw::Label& AboutBox::StaticText1() const { return fw::ControlNamed<fw::Label>(*this, "StaticText1"); }
fw::Label& AboutBox::StaticText3() const { return fw::ControlNamed<fw::Label>(*this, "StaticText3"); }
fw::Label& AboutBox::StaticText4() const { return fw::ControlNamed<fw::Label>(*this, "StaticText4"); }

// Both buttons hand an address to the browser. The mailto address opens a new message to the
// author.
void AboutBox::PushButton1_Action(fw::PushButton&) { fw::ShowURL(addresses::AuthorMail()); }
void AboutBox::PushButton2_Action(fw::PushButton&) { fw::ShowURL(addresses::MakerHomePage()); }

// The version is filled in when the label opens, so it follows the running application rather than
// the design text.
void AboutBox::StaticText4_Open(fw::Label& label) { label.SetText(fw::Application::Running().LongVersion()); }
