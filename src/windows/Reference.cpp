/*
 * Builds the references window from one label and three push buttons, all in the bold interface
 * font, inside a fixed 321 by 197 window without a minimize button. Each button's action opens the
 * page with its own number from the shared address list. The accessors find controls by the names
 * the design table gives them, so both must change together.
 */
#include "windows/Reference.h"

#include <string>
#include <utility>

#include "framework/Browser.h"
#include "framework/Design.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "shared/Addresses.h"
#include "windows/Design.h"

namespace {
// Every control here shows its text in the bold interface font.
fw::Props Bold(fw::Props place, const fw::Props& more) {
  // The placement comes first, then the shared font settings, then the control's own settings.
  return fw::Join(fw::Join(std::move(place), {{"TextFont", std::string("System")}, {"Bold", true}, {"TextUnit", 0}}),
                  more);
}

// Buttons sit 40 apart starting at top 77, at left 101 with width 120 and height 20; only the top,
// caption, tab order and action differ.
fw::ControlDesign Button(const char* name, int top, const char* caption, int tabIndex, fw::Binding bind) {
  return {fw::Kind<fw::PushButton>, name, -1,
          Bold(fw::Place(101, top, 120, 20), {{"Caption", std::string(caption)}, {"Default", false},
                                              {"Cancel", false}, {"ButtonStyle", 0}, {"TabIndex", tabIndex}}),
          bind};
}

fw::DesignTable Design() {
  // Tab indexes run from 0 for the label to 3 for the last button, in table order.
  return {
      {fw::Kind<fw::Label>, "StaticText1", -1,
       Bold(fw::Place(21, 19, 280, 37),
            {{"Text", std::string("Here are three wonderful bingo references available on the internet.")},
             {"TextAlign", 1}, {"Multiline", true}, {"TextColor", fw::colors::Black}, {"Selectable", false},
             {"Transparent", false}, {"TabIndex", 0}})},
      Button("PushButton1", 77, "Reference 1", 1, fw::Bind<&fw::PushButton::Action, &Reference::PushButton1_Action>),
      Button("PushButton2", 117, "Reference 2", 2, fw::Bind<&fw::PushButton::Action, &Reference::PushButton2_Action>),
      Button("PushButton3", 157, "Reference 3", 3, fw::Bind<&fw::PushButton::Action, &Reference::PushButton3_Action>),
  };
}
}  // namespace

Reference& Reference::Instance() { return fw::Instance<Reference>(); }

void Reference::Layout() {
  Apply(design::FixedWindow("Internet References", 321, 197, false));
}

void Reference::CreateControls() { fw::BuildControls(*this, Design()); }

// Each name here must match its entry in Design().
fw::Label& Reference::StaticText1() const {
  return fw::ControlNamed<fw::Label>(*this, "StaticText1");
}
fw::PushButton& Reference::PushButton1() const {
  return fw::ControlNamed<fw::PushButton>(*this, "PushButton1");
}
fw::PushButton& Reference::PushButton2() const {
  return fw::ControlNamed<fw::PushButton>(*this, "PushButton2");
}
fw::PushButton& Reference::PushButton3() const {
  return fw::ControlNamed<fw::PushButton>(*this, "PushButton3");
}

// Each button passes its own number. ReferencePage returns the empty text outside 1 to 3, so only
// these three numbers reach a page.
void Reference::PushButton1_Action(fw::PushButton&) { fw::ShowURL(addresses::ReferencePage(1)); }
void Reference::PushButton2_Action(fw::PushButton&) { fw::ShowURL(addresses::ReferencePage(2)); }
void Reference::PushButton3_Action(fw::PushButton&) { fw::ShowURL(addresses::ReferencePage(3)); }
